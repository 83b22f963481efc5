#pragma once
// Tab and Shift+Tab for a top-level window that is not a dialog, the way the dialog manager
// moves them: through the visible, enabled WS_TABSTOP windows in z-order, into containers
// marked WS_EX_CONTROLPARENT and not into any other. A control that asks for Tab itself
// (WM_GETDLGCODE answers DLGC_WANTTAB or DLGC_WANTALLKEYS) keeps it. Every other key is left
// alone, so Enter, Esc and the arrows reach the focused control as without this.

#include <windows.h>

namespace prefdeck {

// Handles a key message meant for a window inside Root. True when it was Tab or Shift+Tab and
// moved the focus: the caller then neither translates nor dispatches it.
bool HandleDialogTab(HWND root, const MSG& msg);

// The window the tab order counts the focused window as: Focus itself, or the outermost window
// around it whose parent is no WS_EX_CONTROLPARENT container (an editor's box inside a list of
// rows counts as the list). Null when Focus is not inside Root.
HWND TabItemOf(HWND root, HWND focus);

// True when the focused control asks for this key itself while it is pressed (WM_GETDLGCODE
// answers DLGC_WANTALLKEYS or DLGC_WANTMESSAGE): Enter in a multi-line box, Esc in an open
// drop-down list.
bool FocusedControlTakesKey(int key);

// True while HandleDialogTab moves the focus: a control that gains it knows it came by Tab.
bool FocusMovingByTab();

}  // namespace prefdeck
