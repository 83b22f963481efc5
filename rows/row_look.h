#pragma once
// The colours of a row, for painting it again in other colours once it is built (high contrast
// turned on or off). Glyph: the colour of a check box glyph, nullopt for the type's own; a colour
// swatch always shows its colour. Attention: the colour of a marker that asks to be looked at
// (a conflict), nullopt for the panel's own red.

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
    std::optional<uint32_t> Attention;
};

// A marker of the group tree is drawn in the grid line's colour; one that asks for attention in
// a red that reads at once against the row.
enum class TMarkerTone { Tree, Attention };
inline constexpr uint32_t kAttentionColor = 0x0000C8;

}  // namespace prefdeck
