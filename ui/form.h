#pragma once
// A top-level window. Its children are laid out in its client area like in any container.
// A close request (the close box, Alt+F4, Close()) asks OnClose; an accepted close hides the
// form and, for the program's main form, ends the message loop (PostQuitMessage).

#include <string>

#include "ui/control.h"

namespace prefdeck {

enum class TFormBorder : uint8_t {
    Fixed,     // caption, system menu and minimize button; no sizing frame
    Sizeable,  // caption, system menu, minimize and maximize buttons, sizing frame
    None,      // no caption and no frame (WS_POPUP)
};

enum class TQuitOnClose : uint8_t { No, Yes };

class TForm : public TControl {
public:
    // Parent null: an ownerless top-level window; otherwise the parent's window owns it.
    // Created hidden.
    explicit TForm(TControl* parent = nullptr, TFormBorder border = TFormBorder::Sizeable,
                   const std::string& caption = "");

    TFormBorder Border() const { return Border_; }
    void SetBorder(TFormBorder border);
    // Big and small icon; the form does not free it.
    void SetIcon(HICON icon);
    // Places the window in the middle of the screen: (screen - size) / 2.
    void CenterOnScreen();
    void SetClientSize(int width, int height);
    void SetQuitOnClose(TQuitOnClose quit) { Quit = quit; }
    // Sends a close request, answered like the close box.
    void Close();
    // Shows the window without activating it.
    void ShowNoActivate();
    void SetTopMost(bool on);
    // The control that gets the keyboard focus when the form is next activated, unless the
    // focus it had when it was last deactivated can go back. As in a dialog, the form gives
    // the focus back to the control that had it whenever it is activated again.
    void FocusWhenActivated(TControl& control);

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    bool HandleActivate(WPARAM wp, LPARAM lp, LRESULT& result);
    bool HandleDpiChanged(WPARAM wp, LPARAM lp, LRESULT& result);

    TFormBorder Border_;
    HWND FocusToRestore = nullptr;
    TQuitOnClose Quit = TQuitOnClose::No;
};

}  // namespace prefdeck
