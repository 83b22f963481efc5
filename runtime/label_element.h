#pragma once
// THILabel: a text label that reports clicks, and that can look like a link: while the mouse
// is over it, its text takes the hover colour and, when asked, an underline.

#include <cstdint>
#include <string>

#include "runtime/win_element.h"
#include "ui/label.h"

namespace prefdeck {

class THILabel : public THIWin {
public:
    explicit THILabel(TControl* parent);

    // Properties.
    std::string Caption;
    // The text colour while the mouse is over the label; clNone keeps the font's colour.
    uint32_t HoverColor = clNone;
    bool HoverUnderline = false;

    // Event points.
    TEventPoint onClick;

    void Init() override;

    bool Hovered() const { return Hovered_; }
    TLabel* Label() const { return ControlAs<TLabel>(); }

private:
    void SetHover(bool hovered);

    bool Hovered_ = false;
};

}  // namespace prefdeck
