#pragma once
// The colours of a row, for painting it again in other colours once it is built (high contrast
// turned on or off). Glyph: the colour of a check box glyph, nullopt for the type's own; a colour
// swatch always shows its colour.

#include <cstdint>
#include <optional>

namespace prefdeck {

struct TRowLook {
    uint32_t Row = 0;
    uint32_t Group = 0;
    uint32_t Line = 0;
    uint32_t Text = 0;
    uint32_t GroupText = 0;
    std::optional<uint32_t> Glyph;
};

}  // namespace prefdeck
