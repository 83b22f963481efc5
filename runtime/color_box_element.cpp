/*
 * Fills an owner-drawn drop-down list with the named colours and paints a swatch beside each name.
 * Every item carries its resolved RGB value as item data, and selecting, reading and painting a
 * colour all go by that data rather than by the name. Until Init has created the control,
 * SetListColor only stores its argument and the getters answer -1, 0 or an empty text.
 */
#include "runtime/color_box_element.h"

#include <algorithm>

#include "ui/canvas.h"
#include "ui/color_swatch.h"
#include "ui/colors.h"
#include "ui/named_colors.h"

namespace prefdeck {

namespace {

constexpr int kSwatchWidth = 16;
constexpr int kSwatchHeight = 8;
constexpr uint32_t kSwatchFrame = 0x000000;
// 2 pixels of margin, the 16-pixel swatch and a gap of 4 put the text at 22. Measuring and
// painting share this value, so the dropped width fits what is drawn.
constexpr int kTextLeft = 2 + kSwatchWidth + 4;

}  // namespace

ThiColorBox::ThiColorBox(TControl* parent) : THIWin(parent) {
    Color = clWindow;
    Width = 100;
}

void ThiColorBox::Init() {
    TComboBox& box = CreateControl<TComboBox>(TComboKind::DropDownList, TOwnerDraw::Fixed);
    THIWin::Init();
    box.SetItemHeight(ItemHeight);
    for (const TNamedColor& entry : kNamedColors) {
        const int index = box.Add(std::string(entry.Name));
        // Stored in resolved form; SetListColor has to resolve its argument the same way or the
        // comparison would miss.
        box.SetItemData(index, static_cast<intptr_t>(ColorToRGB(entry.Value)));
    }
    FitDroppedWidth(box);
    box.OnDrawItem = [this](TControl& sender, const DRAWITEMSTRUCT& item) {
        DrawItem(static_cast<TComboBox&>(sender), item);
    };
    box.OnSelChange = [this](TControl&) {
        onChange.FireInt(static_cast<int32_t>(SelectedValue()));
    };
    // Needs the filled list, so it follows the loop; it applies a ListColor that was set before
    // Init.
    SetListColor(ListColor);
}

void ThiColorBox::SetListColor(uint32_t color) {
    ListColor = color;
    TComboBox* box = Box();
    if (!box) return;
    const uint32_t painted = ColorToRGB(color);
    // The first item wins when two names share an RGB value. Without a match the selection stays
    // as it was, although ListColor has changed.
    for (int i = 0; i < box->Count(); ++i)
        if (static_cast<uint32_t>(box->ItemData(i)) == painted) {
            box->SetItemIndex(i);
            return;
        }
}

// The dropped list is at least as wide as the longest name with its swatch needs.
void ThiColorBox::FitDroppedWidth(TComboBox& box) {
    HDC dc = GetDC(box.Handle());
    int widest = 0;
    {
        // The inner block ends the canvas before its device context is released below.
        TCanvas canvas(dc);
        canvas.SetFont(box.FontSpec());
        for (const TNamedColor& entry : kNamedColors)
            widest =
                std::max(widest, static_cast<int>(canvas.TextExtent(std::string(entry.Name)).cx));
    }
    ReleaseDC(box.Handle(), dc);
    // With a widest name of 60 pixels and a scroll bar of 17 this gives 22 + 60 + 4 + 17 = 103.
    const int width = kTextLeft + widest + 4 + GetSystemMetrics(SM_CXVSCROLL);
    SendMessageA(box.Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

int ThiColorBox::ItemIndex() const {
    TComboBox* box = Box();
    return box ? box->ItemIndex() : -1;
}

uint32_t ThiColorBox::SelectedValue() const {
    const int index = ItemIndex();
    // 0 is also the RGB value of black; ItemIndex tells the two cases apart.
    return index < 0 ? 0 : static_cast<uint32_t>(Box()->ItemData(index));
}

std::string ThiColorBox::SelectedName() const {
    const int index = ItemIndex();
    return index < 0 ? std::string() : Box()->Item(index);
}

void ThiColorBox::DrawItem(TComboBox& box, const DRAWITEMSTRUCT& item) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    TCanvas canvas(item.hDC);
    canvas.FillRect(item.rcItem, selected ? clHighlight : box.Color());
    // An item ID of -1 means there is no item to draw; the background is already filled, and going
    // on would ask the box for item -1.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const int index = static_cast<int>(item.itemID);
    const RECT& r = item.rcItem;
    // Centres the swatch: a row 16 pixels high leaves (16 - 8) / 2 = 4 above it.
    const int top = r.top + (r.bottom - r.top - kSwatchHeight) / 2;
    DrawSwatch(canvas, RECT{r.left + 2, top, r.left + 2 + kSwatchWidth, top + kSwatchHeight},
               static_cast<uint32_t>(box.ItemData(index)), kSwatchFrame);
    canvas.SetFont(box.FontSpec());
    canvas.SetTextColor(selected ? clHighlightText : box.Font().Color);
    RECT text = r;
    text.left += kTextLeft;
    canvas.DrawText(box.Item(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace prefdeck
