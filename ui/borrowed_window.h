#pragma once
// TBorrowedWindow: a control object over a window that other code created and destroys, such
// as a window of a program that embeds the library's controls. Children added to it become
// child windows of that window, are laid out in its client area by their alignment, and get
// their notifications from it. Destroying the object destroys the children and hands the
// window back as it was; the window itself stays.

#include "ui/control.h"

namespace prefdeck {

class TBorrowedWindow : public TControl {
public:
    explicit TBorrowedWindow(HWND wnd);
};

}  // namespace prefdeck
