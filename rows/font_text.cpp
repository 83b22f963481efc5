#include "rows/font_text.h"

#include "rows/value_text.h"

namespace prefdeck {

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string TrimBlanks(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

uint8_t Low8(int32_t value) { return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu); }

}  // namespace

TFontRec ParseFontText(std::string_view text) {
    std::string rest(text);
    TFontRec font;
    font.Name = TrimBlanks(Cut(rest, ','));
    font.Size = Low8(ReadInt(Cut(rest, ',')));
    font.Style = Low8(ReadInt(Cut(rest, ',')));
    font.Color = static_cast<uint32_t>(ReadInt(Cut(rest, ',')));
    font.CharSet = Low8(ReadInt(rest));
    return font;
}

std::string FormatFontText(const TFontRec& font) {
    return font.Name + "," + WriteDecByte(font.Size) + "," + WriteDecByte(font.Style) + "," +
           WriteDecInt32(static_cast<int32_t>(font.Color)) + "," + WriteDecByte(font.CharSet);
}

TFontRec FontFromValueText(std::string_view text) {
    if (text.size() < kMinFontTextLength) return TFontRec{};
    return ParseFontText(text);
}

std::string FontCaption(const TFontRec& font) {
    return "[" + font.Name + "]-" + WriteDecByte(font.Size);
}

// The blanks that lengthen the text follow the face, which is read trimmed.
std::string WrittenFontText(const TFontRec& font) {
    std::string text = FormatFontText(font);
    if (text.size() < kMinFontTextLength)
        text.insert(font.Name.size(), kMinFontTextLength - text.size(), ' ');
    return text;
}

}  // namespace prefdeck
