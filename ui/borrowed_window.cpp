#include "ui/borrowed_window.h"

TBorrowedWindow::TBorrowedWindow(HWND wnd) : TControl(nullptr) { BorrowHandle(wnd); }
