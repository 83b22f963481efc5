#pragma once
// The table of named colours: 47 names with their colour values, in the fixed order that colour
// texts, the colour list of the runtime and the colour editor share. No <windows.h> here.

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/colors.h"

namespace prefdeck {

struct TNamedColor {
    std::string_view Name;  // without the "cl" that colour texts put in front
    uint32_t Value;
};

// The order is part of the colour editor's list; do not sort.
inline constexpr std::array<TNamedColor, 47> kNamedColors = {{
    {"Black", 0x000000},
    {"Maroon", 0x000080},
    {"Green", 0x008000},
    {"Olive", 0x008080},
    {"Navy", 0x800000},
    {"Purple", 0x800080},
    {"Teal", 0x808000},
    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},
    {"Red", 0x0000FF},
    {"Lime", 0x00FF00},
    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},
    {"Fuchsia", 0xFF00FF},
    {"Aqua", 0xFFFF00},
    {"White", 0xFFFFFF},
    {"MoneyGreen", 0xC0DCC0},
    {"SkyBlue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"MedGray", 0xA4A0A0},
    {"ActiveBorder", SystemColor(10)},
    {"ActiveCaption", SystemColor(2)},
    {"AppWorkSpace", SystemColor(12)},
    {"Background", SystemColor(1)},
    {"BtnFace", SystemColor(15)},
    {"BtnHighlight", SystemColor(20)},
    {"BtnShadow", SystemColor(16)},
    {"BtnText", SystemColor(18)},
    {"CaptionText", SystemColor(9)},
    {"Default", clDefault},
    {"GrayText", SystemColor(17)},
    {"Highlight", SystemColor(13)},
    {"HighlightText", SystemColor(14)},
    {"InactiveBorder", SystemColor(11)},
    {"InactiveCaption", SystemColor(3)},
    {"InactiveCaptionText", SystemColor(19)},
    {"InfoBk", SystemColor(24)},
    {"InfoText", SystemColor(23)},
    {"Menu", SystemColor(4)},
    {"MenuText", SystemColor(7)},
    {"None", clNone},
    {"ScrollBar", SystemColor(0)},
    {"3DDkShadow", SystemColor(21)},
    {"3DLight", SystemColor(22)},
    {"Window", SystemColor(5)},
    {"WindowFrame", SystemColor(6)},
    {"WindowText", SystemColor(8)},
}};

// The first table entry whose value is exactly Code, or nullptr.
constexpr const TNamedColor* FindNamedColorByValue(uint32_t code) {
    for (const TNamedColor& entry : kNamedColors)
        if (entry.Value == code) return &entry;
    return nullptr;
}

}  // namespace prefdeck
