#include "rows/row_glyph.h"

#include "rows/color_text.h"

std::string CheckBoxGlyph(uint8_t choiceIndex) {
    return std::string(1, choiceIndex == 0 ? kGlyphTicked : kGlyphUnticked);
}

TGlyphLook GlyphLook(const TPropLine& prop) {
    switch (prop.TypeRead) {
    case vtColor:
        return {TGlyphKind::Swatch, std::string(1, kGlyphSwatch), DecodeColorText(prop.Value)};
    case vtFont:
        return {TGlyphKind::Swatch, std::string(1, kGlyphSwatch), prop.FontValue.Color};
    case vtComboEx:
        return {TGlyphKind::CheckBox, CheckBoxGlyph(prop.ChoiceIndex), kCheckGlyphColor};
    default:
        return {};
    }
}
