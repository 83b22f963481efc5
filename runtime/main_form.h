#pragma once
// THIMainForm: the program's main window. Its initialisation creates the (hidden) form and
// places it; at the start it shows itself when Visible is set. Closing it ends the message loop.

#include <string>

#include "runtime/win_element.h"
#include "ui/form.h"

namespace prefdeck {

enum class TFormPosition : uint8_t {
    Designed,      // Left and Top as set
    ScreenCenter,  // centred on the screen at initialisation
};

class THIMainForm : public THIWin {
public:
    THIMainForm();
    ~THIMainForm() override;

    // Properties. Left, Top, Width and Height are the window's outer bounds on the screen.
    std::string Caption;
    TFormBorder Border = TFormBorder::Fixed;
    // Name of an icon resource of the program ("ASMA"); empty keeps the class icon.
    std::string Icon;
    TFormPosition Position = TFormPosition::Designed;
    bool Visible = true;

    void Init() override;

    TForm* Form() const { return ControlAs<TForm>(); }
};

}  // namespace prefdeck
