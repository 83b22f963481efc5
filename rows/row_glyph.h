#pragma once
// What the glyph cell of a property row shows: a colour swatch on Color and Font rows, a check
// box on ComboEx rows, nothing on the others. The bytes are characters of the symbol fonts the
// cell is drawn in; the boolean editor draws its check box with the same bytes.

#include <cstdint>
#include <string>

#include "rows/prop_line.h"

namespace prefdeck {

inline constexpr char kGlyphSwatch = 'g';       // "Webdings": a filled square
inline constexpr char kGlyphTicked = '\xFE';    // "WingDings": a ticked box
inline constexpr char kGlyphUnticked = '\xA8';  // "WingDings": an empty box
inline constexpr uint32_t kCheckGlyphColor = 0x606060;

// Marker cell texts, in the "Terminal" font's OEM code page.
inline constexpr char kMarkerCollapsed = '+';
inline constexpr char kMarkerExpanded = '\xC2';  // a tee pointing down
inline constexpr char kMarkerMember = '\xC3';    // a tee pointing right
inline constexpr char kMarkerLast = '\xC0';      // a corner

inline constexpr int kPlainGlyphWidth = 5;  // the glyph cell of rows without a glyph

struct TGlyphLook {
    TGlyphKind Kind = TGlyphKind::None;
    std::string Text;
    // The colour as the value names it; a system colour stays one until it is painted.
    uint32_t Color = 0;
};

// ChoiceIndex 0 is the ticked state of a ComboEx.
std::string CheckBoxGlyph(int32_t choiceIndex);

// Decided on the type as read (after flat mode turned a ComboEx into a Combo), or on the type
// entry given.
TGlyphLook GlyphLook(const TPropLine& prop);
TGlyphLook GlyphLook(const TPropLine& prop, const TValueTypeInfo* type);

}  // namespace prefdeck
