#pragma once
// Sizes on screens of any density: every pixel figure of the panel and its editors is a figure
// for 96 DPI, scaled by the DPI of the window it is in.

#include <windows.h>

namespace prefdeck {

inline constexpr int kBaseDpi = 96;

// The DPI of the window: GetDpiForWindow where the system has it (Windows 10 1607 and later,
// per monitor for a program that declares it is aware of that), the screen's LOGPIXELSY
// otherwise. A null window gives the screen's.
int WindowDpi(HWND window);

// A 96-DPI figure at the given DPI, rounded as MulDiv rounds.
inline int Scaled(int px, int dpi) { return MulDiv(px, dpi, kBaseDpi); }

}  // namespace prefdeck
