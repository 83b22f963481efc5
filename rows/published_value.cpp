#include "rows/published_value.h"

#include "rows/color_text.h"
#include "rows/value_text.h"
#include "ui/colors.h"
#include "ui/numbers.h"

namespace prefdeck {

TData PublishedValue(const TPropLine& prop) {
    return PublishedValue(prop, FindValueType(prop.ValueType));
}

TData PublishedValue(const TPropLine& prop, const TValueTypeInfo* type) {
    switch (type ? type->Published : TPublished::None) {
    case TPublished::None: return TData();
    case TPublished::Integer: return TData::Integer(ReadIntSaturated(prop.Value));
    case TPublished::Choice: return TData::Integer(prop.ChoiceIndex);
    case TPublished::Check: return TData::Integer(prop.ChoiceIndex == 0 ? 1 : 0);
    case TPublished::Text:
        return TData::String(UnescapeBackslashLineBreaks(UnescapeLineBreaks(prop.Value)));
    // In file and folder names "\r\n" is part of the name ("C:\r\new").
    case TPublished::Path: return TData::String(UnescapeLineBreaks(prop.Value));
    case TPublished::Plain: return TData::String(prop.Value);
    case TPublished::Real: return TData::Real(ReadReal(prop.Value));
    case TPublished::Color:
        // A named colour is painted, and so handed over, as its RGB value.
        if (const TNamedColor* named = FindNamedColor(prop.Value))
            return TData::Integer(static_cast<int32_t>(ColorToRGB(named->Value)));
        return TData::Integer(static_cast<int32_t>(DecodeColorText(prop.Value)));
    }
    return TData();
}

}  // namespace prefdeck
