/*
 * Attaches a parentless control to an existing window through BorrowHandle.
 */
#include "ui/borrowed_window.h"

namespace prefdeck {

TBorrowedWindow::TBorrowedWindow(HWND wnd) : TControl(nullptr) { BorrowHandle(wnd); }

}  // namespace prefdeck
