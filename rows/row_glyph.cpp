#include "rows/row_glyph.h"

#include "rows/color_text.h"

namespace prefdeck {

std::string CheckBoxGlyph(int32_t choiceIndex) {
    return std::string(1, choiceIndex == 0 ? kGlyphTicked : kGlyphUnticked);
}

TGlyphLook GlyphLook(const TPropLine& prop) { return GlyphLook(prop, FindValueType(prop.TypeRead)); }

TGlyphLook GlyphLook(const TPropLine& prop, const TValueTypeInfo* type) {
    switch (type ? type->Glyph : TGlyphKind::None) {
    case TGlyphKind::None: return {};
    case TGlyphKind::Swatch: {
        const uint32_t color =
            type->Read == TValueRead::Font ? prop.FontValue.Color : DecodeColorText(prop.Value);
        return {TGlyphKind::Swatch, std::string(1, kGlyphSwatch), color};
    }
    case TGlyphKind::CheckBox:
        return {TGlyphKind::CheckBox, CheckBoxGlyph(prop.ChoiceIndex), kCheckGlyphColor};
    }
    return {};
}

}  // namespace prefdeck
