/*
 * Creates the label control, forwards its clicks and switches its font as the mouse enters and
 * leaves.
 */
#include "runtime/label_element.h"

namespace prefdeck {

THILabel::THILabel(TControl* parent) : THIWin(parent) {}

void THILabel::Init() {
    TLabel& label = CreateControl<TLabel>(Caption);
    THIWin::Init();
    label.OnMouseEnter = [this](TControl&) { SetHover(true); };
    label.OnMouseLeave = [this](TControl&) { SetHover(false); };
    label.OnClick = [this](TControl&) { onClick.Fire(); };
}

void THILabel::SetHover(bool hovered) {
    Hovered_ = hovered;
    TLabel* label = Label();
    if (!label) return;
    // Starts from the Font property each time, so leaving brings the plain look back.
    TFontRec font = Font;
    if (hovered) {
        if (HoverColor != clNone) font.Color = HoverColor;
        if (HoverUnderline) font.Style |= fsUnderline;
    }
    label->SetFont(font);
}

}  // namespace prefdeck
