/*
 * Holds the wanted state in a property until Init creates the control and copies it there; from
 * then on the control's own state is the one read and reported.
 */
#include "runtime/check_box_element.h"

namespace prefdeck {

THICheckBox::THICheckBox(TControl* parent) : THIWin(parent) {}

void THICheckBox::Init() {
    TCheckBox& box = CreateControl<TCheckBox>(Caption);
    THIWin::Init();
    box.SetChecked(Checked);
    box.OnClick = [this](TControl&) { onCheck.FireInt(IsChecked() ? 1 : 0); };
}

bool THICheckBox::IsChecked() const {
    TCheckBox* box = Box();
    return box ? box->Checked() : Checked;
}

void THICheckBox::SetChecked(bool checked) {
    Checked = checked;
    if (TCheckBox* box = Box()) box->SetChecked(checked);
}

}  // namespace prefdeck
