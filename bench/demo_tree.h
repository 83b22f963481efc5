#pragma once
// The windows another program shows, read from outside it (class, text, styles, rectangles,
// z-order, list view items and columns), and their text file: the start-up floor program
// rebuilds them with plain Win32.

#include <windows.h>

#include <string>
#include <vector>

struct TDemoWindow {
    int Depth = 0;  // 0 for a top-level window, then one more per level of nesting
    std::string ClassName;
    std::string Text;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    RECT Bounds{};         // a top-level window on the screen, a child in its parent's client area
    bool HasFont = false;  // the window answers WM_GETFONT with a font
    int Items = -1;        // a list view's item count (-1: not a list view)
    DWORD ListExStyle = 0;
    std::vector<int> Columns;  // a list view's column widths
    int ScrollMax = -1;        // a vertical scroll range, where the system gave it (-1: none)
    UINT ScrollPage = 0;
    int Check = 0;  // a button's check state
};

// The demo's own classes are named "PD...".
bool IsOwnClass(const std::string& name);
// The system class whose procedure runs a window of this class: the class itself, or the system
// class one of the demo's own only renames ("PDStatic"); empty for a class of its own procedure.
std::string SystemClassOf(const std::string& name);

// Every visible top-level window of the process, the main window first and then the others in
// EnumWindows order, each followed by its children depth first in z-order (topmost first). A
// system control's own children (a list view's header, ...) are left to the control, which makes
// them again.
std::vector<TDemoWindow> SnapshotProcessWindows(DWORD process, HWND main);

// One line per window, fields separated by tabs, the text last with \t, \r, \n and \\ escaped.
bool WriteDemoTree(const std::string& path, const std::vector<TDemoWindow>& windows);
std::vector<TDemoWindow> ReadDemoTree(const std::string& path);
