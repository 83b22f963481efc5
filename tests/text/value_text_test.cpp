/*
 * Checks the functions that turn text into values and back: cutting separated fields, reading
 * integers, hex and reals, writing decimals, and escaping line breaks. The table tests name the
 * failing input through SCOPED_TRACE. They pin the lenient results as well as the plain ones:
 * where a reader stops, what it gives without digits, and how it treats numbers that don't fit.
 * Escaping and unescaping are tested apart and then chained, since they are inverse only for some
 * texts.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "rows/value_text.h"

using namespace prefdeck;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Cut returns the part before the first separator and leaves the part after it in its argument.
// Without a separator the whole text is returned and the argument stays as it was, as "abc" shows;
// nothing is trimmed.
TEST(Cut, SplitsAtFirstSeparatorOnly) {
    struct Case {
        std::string Text;
        char Sep;
        std::string Head;
        std::string Rest;
    } cases[] = {
        {"a,b,c", ',', "a", "b,c"},
        {",b", ',', "", "b"},
        {"a,", ',', "a", ""},
        {",", ',', "", ""},
        {"abc", ',', "abc", "abc"},
        {"", ',', "", ""},
        {" a , b", ',', " a ", " b"},
        {"A;a;b", 'a', "A;", ";b"},
        {"x=\xC0\xC1=y", '=', "x", "\xC0\xC1=y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::string text = c.Text;
        EXPECT_EQ(Cut(text, c.Sep), c.Head);
        EXPECT_EQ(text, c.Rest);
    }
}

// A loop over Cut can't wait for the text to become empty: with no separator left, each further
// cut returns "b" and leaves it there.
TEST(Cut, RepeatedCutsKeepReturningTheLastField) {
    std::string text = "a,b";
    EXPECT_EQ(Cut(text, ','), "a");
    EXPECT_EQ(Cut(text, ','), "b");
    EXPECT_EQ(Cut(text, ','), "b");
    EXPECT_EQ(text, "b");
}

// Reading stops at the first character that is no digit, and a leading space already stops it. Too
// large a number keeps its low 32 bits: 99999999999 - 23 * 4294967296 = 1215752191.
TEST(ReadInt, IsLenientWithGenuine32BitWrap) {
    struct Case {
        const char* Text;
        int32_t Value;
    } cases[] = {
        {"42", 42},
        {"-7x", -7},
        {"3.9", 3},
        {" 5", 0},
        {" 12", 0},
        {"", 0},
        {"+12", 12},
        {"-0", 0},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},
        {"007", 7},
        {"2147483647", kMax},
        {"2147483648", kMin},
        {"-2147483648", kMin},
        {"-2147483649", kMax},
        {"4294967295", -1},
        {"4294967296", 0},
        {"4294967297", 1},
        {"99999999999", 1215752191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadInt(c.Text), c.Value);
    }
}

// Digits beyond 32 bits push the upper ones out: $100000001 leaves 1. The second $ in "$$1" is no
// hex digit, so it ends the reading with 0.
TEST(ReadHex, SkipsOneDollarAndStopsAtNonHex) {
    struct Case {
        const char* Text;
        uint32_t Value;
    } cases[] = {
        {"$FF0000", 0xFF0000},
        {"$1G", 1},
        {"ff", 0xFF},
        {"aBcD", 0xABCD},
        {"$", 0},
        {"", 0},
        {"$$1", 0},
        {" $1", 0},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"$FF00000F", 0xFF00000F},
        {"$100000001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadHex(c.Text), c.Value);
    }
}

// Unlike with ReadInt, one bad character rejects the whole text; leading spaces pass, a tab or a
// trailing space doesn't. Decimal must fit the signed range, but hex may fill all 32 bits, so
// $80000000 gives kMin while 2147483648 gives the default.
TEST(ReadIntDef, AcceptsOnlyWholeNumbersThatFit) {
    // No case spells -99, so this result can only be the default.
    constexpr int32_t kDef = -99;
    struct Case {
        const char* Text;
        int32_t Value;
    } cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {" 12", 12},
        {"   -3", -3},
        {"0", 0},
        {"007", 7},
        {"$ff", 255},
        {"$FF", 255},
        {"0x10", 16},
        {"0X10", 16},
        {"x1F", 31},
        {"X1f", 31},
        {"-$10", -16},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"0000000000000000012", 12},
        {"", kDef},
        {"-", kDef},
        {"+", kDef},
        {" ", kDef},
        {"12 ", kDef},
        {"1 2", kDef},
        {"12.0", kDef},
        {"1a", kDef},
        {"$", kDef},
        {"0x", kDef},
        {"$fg", kDef},
        {"$-1", kDef},
        {"$ 1", kDef},
        {"0x0x1", kDef},
        {"--1", kDef},
        {"\t12", kDef},
        {"2147483648", kDef},
        {"-2147483649", kDef},
        {"99999999999", kDef},
        {"$100000000", kDef},
        {"0x1FFFFFFFF", kDef},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadIntDef(c.Text, kDef), c.Value);
    }
}

// The longest valid beginning counts, so "1e" and "1e 2" give 1. The exponent wraps at 32 bits:
// 4294967298 is 2^32 + 2, which acts as 2 and gives 100. "0.0001e310" must give 1e306, though
// 1e310 alone is beyond a double.
TEST(ReadReal, ReadsSignDigitsPointAndExponent) {
    struct Case {
        const char* Text;
        double Value;
    } cases[] = {
        {"", 0.0},
        {"abc", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"1.5", 1.5},
        {"-2.25", -2.25},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0.1", 0.1},
        {"1.2.3", 1.2},
        {"1,5", 1.0},
        {"12abc", 12.0},
        {"1e3", 1000.0},
        {"1.5E-3", 0.0015},
        {"2e+2", 200.0},
        {"1e", 1.0},
        {"1ex", 1.0},
        {"1e2x", 100.0},
        {"1e 2", 1.0},
        {"1e4294967298", 100.0},
        {"1e-999", 0.0},
        {"0.0001e310", 1e306},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_DOUBLE_EQ(ReadReal(c.Text), c.Value);
    }
}

TEST(ReadReal, OverflowGivesSignedInfinity) {
    EXPECT_EQ(ReadReal("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadReal("-1e999"), -std::numeric_limits<double>::infinity());
}

// A locale whose decimal separator is ',' must not change how values are read.
TEST(ReadReal, PointIsTheSeparatorWhateverTheLocale) {
    struct LocaleGuard {
        // Copied to a string, because a later setlocale call may overwrite the buffer behind the
        // returned pointer.
        std::string Saved = std::setlocale(LC_ALL, nullptr);
        ~LocaleGuard() { std::setlocale(LC_ALL, Saved.c_str()); }
    } guard;
    // Locale names differ between systems. If neither exists, setlocale changes nothing and the
    // checks run in the current locale.
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) std::setlocale(LC_ALL, "ru_RU.utf8");
    EXPECT_DOUBLE_EQ(ReadReal("3.25"), 3.25);
    EXPECT_DOUBLE_EQ(ReadReal("3,25"), 3.0);
}

TEST(DecimalWriting, PlainDigits) {
    EXPECT_EQ(WriteDecByte(0), "0");
    EXPECT_EQ(WriteDecByte(8), "8");
    EXPECT_EQ(WriteDecByte(255), "255");
    EXPECT_EQ(WriteDecInt32(0), "0");
    EXPECT_EQ(WriteDecInt32(204), "204");
    EXPECT_EQ(WriteDecInt32(-1), "-1");
    EXPECT_EQ(WriteDecInt32(kMin), "-2147483648");
    // 0x80000008 as a signed number is -2147483648 + 8.
    EXPECT_EQ(WriteDecInt32(static_cast<int32_t>(0x80000008u)), "-2147483640");
    EXPECT_EQ(ReadInt(WriteDecInt32(static_cast<int32_t>(0xFF00000Fu))),
              static_cast<int32_t>(0xFF00000Fu));
}

// A real CR LF and the four characters \r\n both become #13#10, while a lone CR or LF becomes #13
// or #10. A backslash pair that isn't part of the full four characters stays, and so does #13#10
// already in the text.
TEST(EscapeLineBreaks, LeavesNoLineBreakInTheLine) {
    struct Case {
        std::string Text;
        std::string Written;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\r\nb", "a#13#10b"},
        {"a\\r\\nb", "a#13#10b"},
        {"\\r\\n\r\n", "#13#10#13#10"},
        {"a\rb", "a#13b"},
        {"a\nb", "a#10b"},
        {"\n\r", "#10#13"},
        {"\r\r\n", "#13#13#10"},
        {"\r\n\n", "#13#10#10"},
        {"\\r", "\\r"},
        {"\\n\\r", "\\n\\r"},
        {"\\\r\n", "\\#13#10"},
        {"#13#10", "#13#10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(EscapeLineBreaks(c.Text), c.Written);
    }
}

TEST(EscapeLineBreaks, NoByteValueSplitsTheLine) {
    for (int b = 0; b < 256; ++b) {
        std::string text = "x";
        text += static_cast<char>(b);
        text += "\r\n";
        text += static_cast<char>(b);
        std::string written = EscapeLineBreaks(text);
        EXPECT_EQ(written.find_first_of("\r\n"), std::string::npos) << "byte " << b;
    }
}

// A half or reversed pair stays as text; in "#13#13#10" the first #13 stays and the match starts
// at the second.
TEST(UnescapeLineBreaks, OnlyTheFullPairBecomesCrLf) {
    struct Case {
        std::string Written;
        std::string Text;
    } cases[] = {
        {"a#13#10b", "a\r\nb"},   {"#13#10#13#10", "\r\n\r\n"},
        {"#13#13#10", "#13\r\n"}, {"#13", "#13"},
        {"#10", "#10"},           {"#10#13", "#10#13"},
        {"#13#1", "#13#1"},       {"a\\r\\nb", "a\\r\\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        EXPECT_EQ(UnescapeLineBreaks(c.Written), c.Text);
    }
}

TEST(UnescapeLineBreaks, LinesJoinedByCrLfRoundTrip) {
    const std::string texts[] = {"", "a\r\nb", "\r\n", "line one\r\n\r\nline \xC0\xC1\r\n"};
    for (const std::string& text : texts)
        EXPECT_EQ(UnescapeLineBreaks(EscapeLineBreaks(text)), text);
}

// A lone CR or LF keeps its line in the file, and reads back as its written text.
TEST(UnescapeLineBreaks, LoneBreaksReadBackAsTheirWrittenText) {
    EXPECT_EQ(UnescapeLineBreaks(EscapeLineBreaks("a\rb")), "a#13b");
    EXPECT_EQ(UnescapeLineBreaks(EscapeLineBreaks("a\nb")), "a#10b");
    // The four characters are written as #13#10, so they come back as a real break, not as typed.
    EXPECT_EQ(UnescapeLineBreaks(EscapeLineBreaks("a\\r\\nb")), "a\r\nb");
}

TEST(UnescapeBackslashLineBreaks, TurnsTheFourCharactersIntoCrLf) {
    EXPECT_EQ(UnescapeBackslashLineBreaks("a\\r\\nb"), "a\r\nb");
    EXPECT_EQ(UnescapeBackslashLineBreaks("\\r\\n\\r\\n"), "\r\n\r\n");
    EXPECT_EQ(UnescapeBackslashLineBreaks("\\r \\n"), "\\r \\n");
    EXPECT_EQ(UnescapeBackslashLineBreaks("#13#10"), "#13#10");
    EXPECT_EQ(UnescapeBackslashLineBreaks(UnescapeLineBreaks("a#13#10b\\r\\nc")), "a\r\nb\r\nc");
}

// The item is the result of the last cut, so an index past the end repeats the last field: "z" for
// "x,y,z", empty for "x,y,". Index -1 still gives the first item, and 2147483647 must work
// although adding one to it would not fit an int.
TEST(PickListItem, CutsIndexPlusOneTimes) {
    struct Case {
        const char* List;
        int Index;
        const char* Item;
    } cases[] = {
        {"x,y,z", 0, "x"},   {"x,y,z", 1, "y"},       {"x,y,z", 2, "z"},
        {"x,y,z", 3, "z"},   {"x,y,z", 255, "z"},     {"x,y,", 1, "y"},
        {"x,y,", 2, ""},     {"x,y,", 5, ""},         {"", 0, ""},
        {"", 3, ""},         {",a", 0, ""},           {"a,,b", 1, ""},
        {" a , b", 1, " b"}, {"single", 4, "single"}, {"x,y", -1, "x"},
        {"x,y,z", 2147483647, "z"}, {"x,y,", 2147483647, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.List) + " @" + std::to_string(c.Index));
        EXPECT_EQ(PickListItem(c.List, c.Index), c.Item);
    }
}

}  // namespace
