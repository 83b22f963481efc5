#pragma once
// A font as values carry it: face, size in points, style bits, colour and character set.

#include <cstdint>
#include <string>

namespace prefdeck {

enum TFontStyleBits : uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

struct TFontRec {
    std::string Name = "MS Sans Serif";
    uint8_t Size = 8;
    uint8_t Style = 0;
    uint32_t Color = 0;
    uint8_t CharSet = 0;

    bool operator==(const TFontRec&) const = default;
};

}  // namespace prefdeck
