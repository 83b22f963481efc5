#pragma once
// THIButton: a push button; a click fires onClick.

#include <string>

#include "runtime/win_element.h"
#include "ui/button.h"

namespace prefdeck {

class THIButton : public THIWin {
public:
    explicit THIButton(TControl* parent);

    // Properties.
    std::string Caption;

    // Event points.
    TEventPoint onClick;

    void Init() override;

    TButton* Button() const { return ControlAs<TButton>(); }
};

}  // namespace prefdeck
