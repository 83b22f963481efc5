#pragma once
// THICheckBox: a check box; each click by the user fires onCheck with 1 (checked) or 0.

#include <string>

#include "runtime/win_element.h"
#include "ui/button.h"

namespace prefdeck {

class THICheckBox : public THIWin {
public:
    explicit THICheckBox(TControl* parent);

    // Properties.
    std::string Caption;
    bool Checked = false;

    // Work points: check (integer other than 0) or uncheck the box; fires nothing.
    TWorkPoint doCheck{[this](TData& data, int) { SetChecked(data.ToInt() != 0); }};

    // Event points.
    TEventPoint onCheck;

    void Init() override;

    // The box's state now (the Checked property before initialisation).
    bool IsChecked() const;
    void SetChecked(bool checked);

    TCheckBox* Box() const { return ControlAs<TCheckBox>(); }
};

}  // namespace prefdeck
