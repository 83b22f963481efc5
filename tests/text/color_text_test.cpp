/*
 * Checks how a colour text becomes a 32-bit value and how plain colours are told from system ones.
 * The library's table of names is compared, in order, with a second list written out here, so a
 * change to one side alone fails. That list then drives the decoder and the name lookup, with the
 * "cl" prefix put before its names. Hex, decimal and malformed texts have a table of their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rows/color_text.h"

using namespace prefdeck;

namespace {

// Names stand without the "cl" prefix, as they do in the library's table. Plain values keep red in
// the lowest byte: Red is 0x000000FF and Blue 0x00FF0000.
struct TExpectedColor {
    const char* Name;
    uint32_t Value;
};

// Written out independently of the table under test, in the editor's order.
constexpr TExpectedColor kExpected[47] = {
    {"Black", 0x00000000},
    {"Maroon", 0x00000080},
    {"Green", 0x00008000},
    {"Olive", 0x00008080},
    {"Navy", 0x00800000},
    {"Purple", 0x00800080},
    {"Teal", 0x00808000},
    {"Gray", 0x00808080},
    {"Silver", 0x00C0C0C0},
    {"Red", 0x000000FF},
    {"Lime", 0x0000FF00},
    {"Yellow", 0x0000FFFF},
    {"Blue", 0x00FF0000},
    {"Fuchsia", 0x00FF00FF},
    {"Aqua", 0x00FFFF00},
    {"White", 0x00FFFFFF},
    {"MoneyGreen", 0x00C0DCC0},
    {"SkyBlue", 0x00F0CAA6},
    {"Cream", 0x00F0FBFF},
    {"MedGray", 0x00A4A0A0},
    {"ActiveBorder", 0x8000000A},
    {"ActiveCaption", 0x80000002},
    {"AppWorkSpace", 0x8000000C},
    {"Background", 0x80000001},
    {"BtnFace", 0x8000000F},
    {"BtnHighlight", 0x80000014},
    {"BtnShadow", 0x80000010},
    {"BtnText", 0x80000012},
    {"CaptionText", 0x80000009},
    {"Default", 0x20000000},
    {"GrayText", 0x80000011},
    {"Highlight", 0x8000000D},
    {"HighlightText", 0x8000000E},
    {"InactiveBorder", 0x8000000B},
    {"InactiveCaption", 0x80000003},
    {"InactiveCaptionText", 0x80000013},
    {"InfoBk", 0x80000018},
    {"InfoText", 0x80000017},
    {"Menu", 0x80000004},
    {"MenuText", 0x80000007},
    {"None", 0x1FFFFFFF},
    {"ScrollBar", 0x80000000},
    {"3DDkShadow", 0x80000015},
    {"3DLight", 0x80000016},
    {"Window", 0x80000005},
    {"WindowFrame", 0x80000006},
    {"WindowText", 0x80000008},
};

TEST(NamedColors, TableMatchesEntryByEntryInOrder) {
    // The loop indexes both lists by one counter, so a difference in length has to end the test
    // here.
    ASSERT_EQ(kNamedColors.size(), std::size(kExpected));
    for (size_t i = 0; i < kNamedColors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kNamedColors[i].Name, kExpected[i].Name);
        EXPECT_EQ(kNamedColors[i].Value, kExpected[i].Value);
    }
}

TEST(NamedColors, EveryNameDecodesToItsOwnValue) {
    for (const TExpectedColor& e : kExpected) {
        std::string text = std::string("cl") + e.Name;
        SCOPED_TRACE(text);
        EXPECT_EQ(DecodeColorText(text), e.Value);
        const TNamedColor* found = FindNamedColor(text);
        // Ends the test before a null result is dereferenced below.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Name, e.Name);
    }
}

TEST(ColorValues, SpecialAndSystemColors) {
    EXPECT_EQ(clDefault, 0x20000000u);
    EXPECT_EQ(clNone, 0x1FFFFFFFu);
    struct Case {
        uint32_t Color;
        bool System;
        uint8_t Index;
    } cases[] = {
        {0x8000000F, true, 15},  {0xFF00000F, true, 15}, {0x80000000, true, 0},
        {0xFFFFFFFF, true, 255}, {clDefault, false, 0},  {clNone, false, 0},
        {0x00FFFFFF, false, 0},  {0x7FFFFFFF, false, 0},
    };
    // The top bit decides and the low byte is the index: 0xFF00000F is system colour 15, while
    // 0x7FFFFFFF and clDefault are no system colours.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Color);
        EXPECT_EQ(IsSystemColor(c.Color), c.System);
        // The index in the other cases is only a filler and is not compared.
        if (c.System) {
            EXPECT_EQ(SystemColorIndex(c.Color), c.Index);
        }
    }
    EXPECT_EQ(SystemColor(8), 0x80000008u);
}

// Names are case-sensitive and must match whole, and a text that can't be read gives 0, the same
// value as black. Numbers are read up to the first character that doesn't fit: in "$12cl" the c is
// still a hex digit, which gives 0x12C. A negative decimal keeps its 32-bit pattern, so
// -2147483640 becomes 0x80000008.
TEST(DecodeColorText, NameHexOrDecimal) {
    struct Case {
        const char* Text;
        uint32_t Value;
    } cases[] = {
        {"clRed", 0x0000FF},
        {"clred", 0},
        {"CLRed", 0},
        {"clBtnFace", 0x8000000F},
        {"clRed ", 0},
        {"cl", 0},
        {"clUnknown", 0},
        {"Red", 0},
        {"c", 0},
        {"$00FF00", 0x00FF00},
        {"$", 0},
        {"$FF00000F", 0xFF00000F},
        {"$12cl", 0x12C},
        {"16711680", 0xFF0000},
        {"-2147483640", 0x80000008},
        {"12abc", 12},
        {" $FF", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DecodeColorText(c.Text), c.Value);
    }
}

}  // namespace
