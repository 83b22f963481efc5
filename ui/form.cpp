#include "ui/form.h"
#include "ui/events.h"

namespace prefdeck {

namespace {

DWORD BorderStyle(TFormBorder border) {
    switch (border) {
    case TFormBorder::Fixed: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case TFormBorder::Sizeable: return WS_OVERLAPPEDWINDOW;
    case TFormBorder::None: return WS_POPUP;
    }
    return WS_OVERLAPPEDWINDOW;
}

constexpr DWORD BorderMask = WS_OVERLAPPEDWINDOW | WS_POPUP;

}  // namespace

TForm::TForm(TControl* parent, TFormBorder border, const std::string& caption)
    : TControl(parent), Border_(border) {
    SetTopLevel(true);
    SetVisible(false);
    SetBounds(0, 0, 400, 300);
    SetText(caption);
    CreateHandle(OwnClass("PDForm", CS_DBLCLKS), BorderStyle(border) | WS_CLIPCHILDREN, 0);
}

void TForm::SetBorder(TFormBorder border) {
    Border_ = border;
    ChangeStyle(BorderStyle(border), BorderMask & ~BorderStyle(border));
}

void TForm::SetIcon(HICON icon) {
    if (!Handle()) return;
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void TForm::CenterOnScreen() {
    SetPosition((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2,
                (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2);
}

void TForm::SetClientSize(int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, Style(), FALSE, ExStyle());
    SetSize(r.right - r.left, r.bottom - r.top);
}

void TForm::Close() {
    if (Handle()) SendMessageA(Handle(), WM_CLOSE, 0, 0);
}

void TForm::ShowNoActivate() {
    if (!Handle()) return;
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    SetVisible(true);
}

void TForm::SetTopMost(bool on) {
    if (Handle())
        SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::FocusWhenActivated(TControl& control) { FocusToRestore = control.Handle(); }

// Deactivation notes the focused control; activation gives it back while it can take the
// focus (alive, inside the form, shown and enabled), else lets the system focus the form.
bool TForm::HandleActivate(WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)lp;
    HWND self = Handle();
    if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(self, focus)) FocusToRestore = focus;
        return false;
    }
    HWND target = FocusToRestore;
    if (!target || !IsWindow(target) || !IsChild(self, target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        return false;
    if (HIWORD(wp)) return false;  // minimized
    ::SetFocus(target);
    result = 0;
    return true;
}

// WM_DPICHANGED (Windows 8.1 and later; the SDK names it from 0x0603 on): the window moved to a
// screen of another DPI, named in wParam. It takes the place the system suggests, the size
// scaled with it; then its children are told with WM_DPICHANGED_AFTERPARENT.
constexpr UINT kDpiChanged = 0x02E0;
constexpr UINT kDpiChangedAfterParent = 0x02E3;

// The system tells the children itself only from Windows 10 1703 on, and Wine never: the form
// passes the message on, with the new DPI in the wParam the system leaves zero. A child that
// has it from the system as well finds its DPI unchanged the second time.
static BOOL CALLBACK TellChildDpi(HWND child, LPARAM dpi) {
    SendMessageA(child, kDpiChangedAfterParent, static_cast<WPARAM>(dpi), 0);
    return TRUE;
}

bool TForm::HandleDpiChanged(WPARAM wp, LPARAM lp, LRESULT& result) {
    const RECT& suggested = *reinterpret_cast<const RECT*>(lp);
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const int dpi = HIWORD(wp);
    if (dpi > 0) EnumChildWindows(Handle(), TellChildDpi, static_cast<LPARAM>(dpi));
    result = 0;
    return true;
}

bool TForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_ACTIVATE && HandleActivate(wp, lp, result)) return true;
    if (msg == kDpiChanged && lp) return HandleDpiChanged(wp, lp, result);
    if (msg == WM_CLOSE) {
        bool accept = true;
        Fire(OnClose, *this, accept);
        if (accept) {
            Hide();
            if (Quit == TQuitOnClose::Yes) PostQuitMessage(0);
        }
        result = 0;
        return true;
    }
    return TControl::HandleMessage(msg, wp, lp, result);
}

}  // namespace prefdeck
