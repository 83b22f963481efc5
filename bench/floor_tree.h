#pragma once
// The floor of a load: the same window tree (classes, nesting, styles, rectangles, texts and
// fonts) made and destroyed with plain Win32 and nothing else, to compare the panel against.

#include <windows.h>

#include <string>
#include <vector>

struct TFloorWindow {
    std::string ClassName;
    std::string Text;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    RECT Bounds{};  // in the parent's client coordinates
    HFONT Font = nullptr;
    int ScrollMax = -1;  // a vertical scroll bar's range (-1: none), with its page
    UINT ScrollPage = 0;
    std::vector<TFloorWindow> Children;
};

// The window and everything inside it, as they stand now.
TFloorWindow SnapshotTree(HWND root);
int WindowCount(const TFloorWindow& tree);
// The tree with only the windows that stand, wholly or in part, within the root's top Height
// pixels: one screenful of it.
TFloorWindow VisiblePart(const TFloorWindow& tree, int height);

// Makes the tree inside Parent: the root hidden, then every window inside it in order at its
// rectangle with its style, text and font (set without a repaint), then shows the root.
HWND BuildFloorTree(HWND parent, const TFloorWindow& tree);
// Counts the windows inside a window, itself included.
int CountWindowsIn(HWND root);
