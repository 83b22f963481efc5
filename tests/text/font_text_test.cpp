/*
 * Pins the one-line text of a font: face, size, style, colour and character set, joined by commas.
 * Formatting and parsing are checked against each other first. Then come the inputs the parser
 * tolerates, such as missing fields, odd numbers and blanks around the face. Last is the stricter
 * entry for value texts, which falls back to the default font.
 */
#include <gtest/gtest.h>

#include <string>

#include "rows/font_text.h"

using namespace prefdeck;

namespace {

TFontRec Font(std::string name, uint8_t size, uint8_t style, uint32_t color, uint8_t charSet) {
    TFontRec f;
    f.Name = std::move(name);
    f.Size = size;
    f.Style = style;
    f.Color = color;
    f.CharSet = charSet;
    return f;
}

// Compares field by field, so a failure names the field, while the callers' SCOPED_TRACE names the
// text.
void ExpectFont(const TFontRec& actual, const TFontRec& expected) {
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.Size, expected.Size);
    EXPECT_EQ(actual.Style, expected.Style);
    EXPECT_EQ(actual.Color, expected.Color);
    EXPECT_EQ(actual.CharSet, expected.CharSet);
}

// The colour is written as a signed 32-bit decimal, so 0x80000008 becomes -2147483640 and must
// parse back to the same bits.
TEST(FontText, FormatsAndParsesBack) {
    struct Case {
        TFontRec Font;
        std::string Text;
    } cases[] = {
        {Font("Arial", 10, 1, 0x80000008, 204), "Arial,10,1,-2147483640,204"},
        {Font("Arial", 10, 1, 255, 204), "Arial,10,1,255,204"},
        {TFontRec{}, "MS Sans Serif,8,0,0,0"},
        {Font("Courier New", 255, 15, 0xFFFFFFFF, 255), "Courier New,255,15,-1,255"},
        {Font("Tahoma", 0, 0, 0x20000000, 0), "Tahoma,0,0,536870912,0"},
        {Font("\xD2\xE0\xE9\xEC\xF1", 12, 2, 0xFF00000F, 204),
         "\xD2\xE0\xE9\xEC\xF1,12,2,-16777201,204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FormatFontText(c.Font), c.Text);
        ExpectFont(ParseFontText(c.Text), c.Font);
    }
}

// In "Arial,10,3,300" the character set repeats the colour's 300, cut to a byte: 300 - 256 = 44.
// In "Arial" the face itself is repeated, and as a number it reads as 0.
TEST(FontText, MissingFieldsRepeatTheLastOne) {
    struct Case {
        const char* Text;
        TFontRec Font;
    } cases[] = {
        {"Arial,10", Font("Arial", 10, 10, 10, 10)},
        {"Arial,10,3", Font("Arial", 10, 3, 3, 3)},
        {"Arial,10,3,300", Font("Arial", 10, 3, 300, 44)},
        {"Arial", Font("Arial", 0, 0, 0, 0)},
        {"Arial,", Font("Arial", 0, 0, 0, 0)},
        {",,,,", Font("", 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ExpectFont(ParseFontText(c.Text), c.Font);
    }
}

// Numbers wrap to the width of their field: size 264 gives 8, -1 gives 255, and colour 4294967296
// gives 0. Reading stops at the first character that does not fit, so "10.5" gives 10 and " 10"
// gives 0. A sixth field is ignored.
TEST(FontText, FieldsAreLenientAndKeptInTheirWidth) {
    struct Case {
        const char* Text;
        TFontRec Font;
    } cases[] = {
        {"Arial,264,257,0,460", Font("Arial", 8, 1, 0, 204)},
        {"Arial,-1,x,-2147483640,204,99", Font("Arial", 255, 0, 0x80000008, 204)},
        {"Arial, 10,1,255,204", Font("Arial", 0, 1, 255, 204)},
        {"Arial,10.5,1,4294967296,204", Font("Arial", 10, 1, 0, 204)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ExpectFont(ParseFontText(c.Text), c.Font);
    }
}

TEST(FontText, FaceLosesOnlyBlanksAndControlCharacters) {
    EXPECT_EQ(ParseFontText("  Courier New ,9,0,0,0").Name, "Courier New");
    // The literal is split because a hex escape would otherwise take the "A" of "Arial" as another
    // digit.
    EXPECT_EQ(ParseFontText("\t\x01"
                            "Arial\x1F ,9,0,0,0")
                  .Name,
              "Arial");
    // Byte A0 is above the ASCII blank and stays part of the face.
    EXPECT_EQ(ParseFontText("\xC0\xF0\xE8\xE0\xEB\xA0,9,0,0,0").Name, "\xC0\xF0\xE8\xE0\xEB\xA0");
    EXPECT_EQ(ParseFontText("   ,9,0,0,0").Name, "");
}

// Length decides here, not the number of fields: "Arial,10,1" has 10 characters and gives the
// default font, while "Arial,10,12" has 11 and is parsed, its 12 repeated into the missing fields.
TEST(FontText, ShortValueTextsGiveTheDefaultFont) {
    struct Case {
        const char* Text;
        TFontRec Font;
    } cases[] = {
        {"", TFontRec{}},
        {"Arial,10,1", TFontRec{}},
        {"Arial,10,12", Font("Arial", 10, 12, 12, 12)},
        {"Arial,10,1,255,204", Font("Arial", 10, 1, 255, 204)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ExpectFont(FontFromValueText(c.Text), c.Font);
    }
}

}  // namespace
