#include "rows/color_text.h"

#include <cstdio>

#include "rows/value_text.h"

namespace prefdeck {

const TNamedColor* FindNamedColor(std::string_view colorText) {
    if (!colorText.starts_with("cl")) return nullptr;
    std::string_view name = colorText.substr(2);
    for (const TNamedColor& entry : kNamedColors)
        if (entry.Name == name) return &entry;
    return nullptr;
}

uint32_t DecodeColorText(std::string_view text) {
    if (text.starts_with("cl")) {
        const TNamedColor* entry = FindNamedColor(text);
        return entry ? entry->Value : 0;
    }
    if (text.starts_with('$')) return ReadHex(text);
    return static_cast<uint32_t>(ReadInt(text));
}

std::string ColorValueText(uint32_t code) {
    if (const TNamedColor* entry = FindNamedColorByValue(code))
        return "cl" + std::string(entry->Name);
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(code));
    return text;
}

}  // namespace prefdeck
