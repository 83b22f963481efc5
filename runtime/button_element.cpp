/*
 * Creates a push button during Init and forwards its click to the element's event point.
 */
#include "runtime/button_element.h"

namespace prefdeck {

THIButton::THIButton(TControl* parent) : THIWin(parent) {}

void THIButton::Init() {
    TButton& button = CreateControl<TButton>(Caption);
    THIWin::Init();
    button.OnClick = [this](TControl&) { onClick.Fire(); };
}

}  // namespace prefdeck
