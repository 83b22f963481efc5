#pragma once
// ThiColorBox: a drop-down list of the named colours, in the order of their table, each item
// with a swatch (16 x 8 pixels, black frame) and its name. Items cannot be typed, only picked.
// The value of an item is its colour as it was painted when the list was filled: a system
// colour becomes its RGB value then, Default and None keep their codes.

#include <cstdint>
#include <string>

#include "runtime/win_element.h"
#include "ui/combo_box.h"

namespace prefdeck {

class ThiColorBox : public THIWin {
public:
    explicit ThiColorBox(TControl* parent);

    // Properties.
    // The colour selected at initialisation (as SetListColor).
    uint32_t ListColor = 0;
    int ItemHeight = 12;

    // Work points: select the colour of the data (integer), as SetListColor; fires nothing.
    TWorkPoint doColor{
        [this](TData& data, int) { SetListColor(static_cast<uint32_t>(data.ToInt())); }};

    // Event points.
    TEventPoint onChange;  // integer: the value of the item the user selected

    void Init() override;

    // Selects the first item whose value equals the colour as painted now; when no item has
    // that value the selection stays as it is.
    void SetListColor(uint32_t color);
    // The selected item's value, and its name (without "cl"); 0 and "" without a selection.
    uint32_t SelectedValue() const;
    std::string SelectedName() const;
    int ItemIndex() const;

    TComboBox* Box() const { return ControlAs<TComboBox>(); }

private:
    void FitDroppedWidth(TComboBox& box);
    void DrawItem(TComboBox& box, const DRAWITEMSTRUCT& item);
};

}  // namespace prefdeck
