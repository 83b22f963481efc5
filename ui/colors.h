#pragma once
// Colour values as the whole program carries them: 32 bits, 0x00BBGGRR for a plain colour; a
// value with the top bit set names the Win32 system colour of its low byte (0x8000000F and
// 0xFF00000F are both the button face colour). No <windows.h> here.

#include <cstdint>

namespace prefdeck {

// Special values that are not colours at all; ColorToRGB leaves them unchanged.
inline constexpr uint32_t clDefault = 0x20000000;
inline constexpr uint32_t clNone = 0x1FFFFFFF;

// Every value with the top bit set names the system colour given by its low byte.
constexpr bool IsSystemColor(uint32_t color) { return (color & 0x80000000u) != 0; }
constexpr uint8_t SystemColorIndex(uint32_t color) { return static_cast<uint8_t>(color & 0xFFu); }
constexpr uint32_t SystemColor(uint8_t index) { return 0x80000000u + index; }

// System colours in the form the control library writes them.
constexpr uint32_t clScrollBar = 0x80000000;
constexpr uint32_t clBackground = 0x80000001;
constexpr uint32_t clActiveCaption = 0x80000002;
constexpr uint32_t clWindow = 0x80000005;
constexpr uint32_t clWindowText = 0x80000008;
constexpr uint32_t clBtnFace = 0x8000000F;
constexpr uint32_t clBtnShadow = 0x80000010;
constexpr uint32_t clBtnText = 0x80000012;
constexpr uint32_t clHighlight = 0x8000000D;
constexpr uint32_t clHighlightText = 0x8000000E;

// The colour as it is painted now: a system colour becomes its current RGB value (GetSysColor
// of the low byte); plain colours and the special values come back unchanged.
uint32_t ColorToRGB(uint32_t color);

}  // namespace prefdeck
