#pragma once
// List view in report mode with an image list, and the image list itself.

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/static_control.h"

namespace prefdeck {

// Owns an image list (ImageList_Destroy when it goes).
class TImageList {
public:
    TImageList(int width, int height, UINT flags = ILC_COLOR32, int initial = 1, int grow = 1);
    TImageList(const TImageList&) = delete;
    TImageList& operator=(const TImageList&) = delete;
    ~TImageList();

    HIMAGELIST Handle() const { return List; }
    int Count() const;
    // Adds a copy of the icon (the caller still owns the icon); returns its index or -1.
    int AddIcon(HICON icon);
    void SetBkColor(uint32_t color);

private:
    HIMAGELIST List;
};

class TListView : public TControl {
public:
    // Report mode, single selection, selection always shown; shares (does not free) the image
    // lists given to it, the TListView owns them instead.
    explicit TListView(TControl* parent);

    int AddColumn(const std::string& caption, int width, THorzAlign align = THorzAlign::Left);
    int ColumnCount() const;
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    bool HeaderVisible() const;
    void SetHeaderVisible(bool visible);
    void SetFullRowSelect(bool on);

    int AddItem(const std::string& text, int image = -1);
    int Count() const;
    void Clear();
    void DeleteItem(int index);
    std::string ItemText(int item, int subItem = 0) const;
    void SetItemText(int item, int subItem, const std::string& text);
    int ItemImage(int item) const;
    void SetItemImage(int item, int image);
    RECT ItemRect(int item) const;
    // The item at a point of the client area, -1 for none.
    int ItemAt(int x, int y) const;
    // True when the item's text is wider than the room its label has, or runs past an edge of
    // the client area (a list that scrolls sideways shows only part of its labels).
    bool ItemTextClipped(int item) const;

    // First selected item, -1 for none.
    int Selected() const;
    bool IsSelected(int item) const;
    // Selects and focuses the one item (others lose the selection); -1 clears the selection.
    void SetSelected(int item);

    void SetSmallImages(std::unique_ptr<TImageList> images);
    TImageList* SmallImages() const { return Small.get(); }

    void SetBkColor(uint32_t color);
    void SetTextBkColor(uint32_t color);
    void SetTextColor(uint32_t color);
    // Lets the list work out its item metrics and scroll bars now, off the screen: it otherwise
    // does so in its first paint, drawing each scroll bar twice more while it is shown.
    void SettleMetrics();

    // OnSelChange: an item's state changed (LVN_ITEMCHANGED with LVIF_STATE); OnClick:
    // NM_CLICK; OnDblClick: NM_DBLCLK.

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);

private:
    std::unique_ptr<TImageList> Small;
};

}  // namespace prefdeck
