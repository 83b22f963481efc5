#include "ui/dialog_navigation.h"

namespace prefdeck {

namespace {

bool IsControlParent(HWND wnd) {
    return (GetWindowLongPtrA(wnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

}  // namespace

HWND TabItemOf(HWND root, HWND focus) {
    if (!root || !focus || (focus != root && !IsChild(root, focus))) return nullptr;
    HWND item = focus;
    for (HWND p = GetParent(focus); p && p != root; p = GetParent(p))
        if (!IsControlParent(p)) item = p;
    return item;
}

namespace {

bool TabMoving = false;

}  // namespace

bool FocusMovingByTab() { return TabMoving; }

bool HandleDialogTab(HWND root, const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB || !root || !IsWindowVisible(root))
        return false;
    if (msg.hwnd != root && !IsChild(root, msg.hwnd)) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const LRESULT code =
        SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;

    const bool back = GetKeyState(VK_SHIFT) < 0;
    HWND from = TabItemOf(root, GetFocus());
    if (from == root) from = nullptr;
    HWND next = GetNextDlgTabItem(root, from, back ? TRUE : FALSE);
    if (!next || next == root) return false;
    SendMessageA(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    {
        TabMoving = true;
        struct TReset {
            ~TReset() { TabMoving = false; }
        } reset;
        SetFocus(next);
    }
    // An edit box reached by Tab has its text selected, so that typing replaces it.
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(next, EM_SETSEL, 0, -1);
    return true;
}

bool FocusedControlTakesKey(int key) {
    HWND focus = GetFocus();
    if (!focus) return false;
    MSG msg{focus, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {0, 0}};
    const LRESULT code =
        SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    return (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

}  // namespace prefdeck
