#pragma once
// Drop-down list (read-only, or with an edit field), optionally owner-drawn. Height is the
// height of the closed box as the system sizes it; the list below it has its own height.

#include <cstdint>
#include <string>

#include "ui/control.h"

namespace prefdeck {

enum class TComboKind : uint8_t { DropDownList, DropDown };
enum class TOwnerDraw : uint8_t { None, Fixed, Variable };

using TDrawItemEvent = std::function<void(TControl& sender, const DRAWITEMSTRUCT& item)>;
using TMeasureItemEvent = std::function<void(TControl& sender, MEASUREITEMSTRUCT& item)>;

class TComboBox : public TControl {
public:
    // Always CBS_NOINTEGRALHEIGHT and a vertical scroll bar; owner-drawn lists keep strings.
    explicit TComboBox(TControl* parent, TComboKind kind = TComboKind::DropDownList,
                       TOwnerDraw ownerDraw = TOwnerDraw::None);

    int Add(const std::string& item);
    // Puts the item at Index (the others move down); returns its index.
    int Insert(int index, const std::string& item);
    void Delete(int index);
    void Clear();
    int Count() const;
    std::string Item(int index) const;
    void SetItemData(int index, intptr_t data);
    intptr_t ItemData(int index) const;
    // Selected item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Height of the list items (CB_SETITEMHEIGHT 0).
    int ItemHeight() const;
    void SetItemHeight(int pixels);
    void SetDropDownHeight(int pixels);
    void ShowDropDown(bool show);
    bool DroppedDown() const;
    // The least width of the dropped list (CB_SETDROPPEDWIDTH).
    void SetDroppedWidth(int pixels);
    // The width of the widest item in the list's font.
    int WidestItem() const;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    // The dropped list closes with a pick (Enter, a click) or without one (Esc, elsewhere).
    TNotifyEvent OnSelEndOk;
    TNotifyEvent OnSelEndCancel;

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void ApplyBounds(const TRect& bounds) override;

private:
    int ListHeight = 160;
};

}  // namespace prefdeck
