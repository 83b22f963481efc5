// The value encodings: every reader and writer pair that should give back what it was given,
// the line-break escapes, the password scramble, font texts, numbers and colour texts.
#include <string>

#include "rows/color_text.h"
#include "rows/font_text.h"
#include "rows/scramble.h"
#include "rows/value_text.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/date_time_text.h"

using namespace prefdeck;

// The number, the byte and a short key are drawn first and the rest becomes the text, which then
// goes through every encoding in turn. Calls cast to void have their result ignored: they only
// have to return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzBytes in(data, size);
    const int32_t number = in.Int();
    const uint8_t byte = in.Byte();
    const std::string key = in.Text(8);
    const std::string text(in.Rest());

    Require(ReadInt(WriteDecInt32(number)) == number, "decimal: " + WriteDecInt32(number));
    // ~number never equals number (for 5 it is -6), so falling back to the default cannot pass as
    // a successful read.
    Require(ReadIntDef(WriteDecInt32(number), ~number) == number,
            "strict decimal: " + WriteDecInt32(number));
    Require(ReadInt(WriteDecByte(byte)) == byte, "byte: " + WriteDecByte(byte));
    (void)ReadInt(text);
    (void)ReadHex(text);
    (void)ReadIntDef(text, number);
    (void)ReadReal(text);

    const std::string plain = Descramble(Scramble(text, key), key);
    Require(plain == text, "scramble with key " + Shown(key) + ": " + Shown(text));
    const std::string stored = Descramble(text, key);
    // The input need not be something Scramble produced, so the first result is not compared with
    // it; only that result has to survive the round trip.
    Require(Descramble(Scramble(stored, key), key) == stored, "descramble: " + Shown(text));

    for (TLineBreakForms forms : {TLineBreakForms::WithBackslashPairs, TLineBreakForms::RealOnly})
        Require(EscapeLineBreaks(text, forms).find_first_of("\r\n") == std::string::npos,
                "a line break left: " + Shown(text));
    // Texts with a raw CR or LF are left out, since the escaped result holds neither and could not
    // equal them.
    if (text.find_first_of("\r\n") == std::string::npos)
        Require(EscapeLineBreaks(UnescapeLineBreaks(text), TLineBreakForms::RealOnly) == text,
                "line breaks: " + Shown(text));
    (void)UnescapeBackslashLineBreaks(text);

    // The records are compared, not the texts, because different texts may parse to the same font.
    const TFontRec font = ParseFontText(text);
    Require(ParseFontText(FormatFontText(font)) == font, "font: " + Shown(text));
    (void)FontFromValueText(text);

    (void)DecodeColorText(text);
    if (const TNamedColor* named = FindNamedColor(text))
        Require(DecodeColorText(text) == named->Value, "named colour: " + Shown(text));
    (void)PickListItem(text, number % 300);

    // The casts keep the low 16 bits, so 70000 becomes 4464, and fields far outside any calendar
    // range reach FormatDateTime, with the raw text as its format.
    TDateTimeRec when{static_cast<uint16_t>(number),
                      static_cast<uint16_t>(byte),
                      static_cast<uint16_t>(number >> 8),
                      static_cast<uint16_t>(number >> 16),
                      byte,
                      static_cast<uint16_t>(byte * 3),
                      0};
    (void)FormatDateTime(when, text);
    return 0;
}
