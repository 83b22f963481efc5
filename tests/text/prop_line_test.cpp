#include "rows/prop_line.h"

#include <gtest/gtest.h>

#include <string>

#include "rows/scramble.h"
#include "tests/text/round_trip_law.h"

using namespace prefdeck;

namespace {

constexpr std::string_view kKey = kDefaultScrambleKey;

TPropLine Split(std::string_view line) { return ParsePropLine(line, TNameMode::Split, kKey); }
TPropLine Flat(std::string_view line) { return ParsePropLine(line, TNameMode::Flat, kKey); }

// Written back the way the panel writes a row: the caption is the name cell's text.
std::string WriteBack(const TPropLine& p, TNameMode mode = TNameMode::Split) {
    return FormatPropLine(p, {p.Caption, p.Value}, mode, kKey);
}

}  // namespace

TEST(PropLine, ClassifiesLines) {
    struct Case {
        const char* line;
        TLineKind kind;
    } cases[] = {
        {"", TLineKind::Ignored},        {"x", TLineKind::Ignored},
        {"##", TLineKind::GroupClose},   {"###", TLineKind::Ignored},
        {"##ab", TLineKind::GroupTitle}, {"#note", TLineKind::Comment},
        {"#", TLineKind::Ignored},       {"ab", TLineKind::Property},
        {"## ", TLineKind::Ignored},     {"@W=H|1|2", TLineKind::Property},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyLine(c.line), c.kind) << c.line;
}

TEST(PropLine, ParsesFieldsAndWritesThemBack) {
    struct Case {
        const char* line;
        const char* name;
        const char* caption;
        const char* description;
        int type;
        const char* value;
        const char* cell;
        const char* written;
    } cases[] = {
        {"Size=Width of the window|1|640", "Size", "Size", "Width of the window", 1, "640", "640",
         "Size;Size=Width of the window|1|640"},
        {"w;Breite=Help|2|a|b", "w", "Breite", "Help", 2, "a|b", "a|b", "w;Breite=Help|2|a|b"},
        {"Mode=Help|4|1|low,mid,high", "Mode", "Mode", "Help", 4, "low,mid,high", "mid",
         "Mode;Mode=Help|4|1|low,mid,high"},
        {"Mode=Help|4|5|low,mid,high", "Mode", "Mode", "Help", 4, "low,mid,high", "high",
         "Mode;Mode=Help|4|5|low,mid,high"},
        {"Mode=Help|4|2|low,mid,", "Mode", "Mode", "Help", 4, "low,mid,", "",
         "Mode;Mode=Help|4|2|low,mid,"},
        // Without the index field the list text is read as the index (0) and stays the value.
        {"Mode=Help|4|low,mid,high", "Mode", "Mode", "Help", 4, "low,mid,high", "low",
         "Mode;Mode=Help|4|0|low,mid,high"},
        {"Title|2|abc", "Title|2|abc", "Title|2|abc", "Title", 2, "abc", "abc",
         "Title|2|abc;Title|2|abc=Title|2|abc"},
        // A type without meaning keeps its fields after the description as they were read.
        {"Icon=Help|6|abc", "Icon", "Icon", "Help", 6, "", "", "Icon;Icon=Help|6|abc"},
        {"T=Help| 1|5", "T", "T", "Help", 0, "", "", "T;T=Help| 1|5"},
        {"L=Help|5|a#13#10b", "L", "L", "Help", 5, "a\r\nb", "[Список]", "L;L=Help|5|a#13#10b"},
        {"S=Help|2|a#13#10b", "S", "S", "Help", 2, "a#13#10b", "a#13#10b", "S;S=Help|2|a#13#10b"},
        {"C=Help|8|clRed", "C", "C", "Help", 8, "clRed", "clRed", "C;C=Help|8|clRed"},
        {"E=Help|14|0|Yes,No", "E", "E", "Help", 14, "Yes,No", "Yes", "E;E=Help|14|0|Yes,No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TPropLine p = Split(c.line);
        EXPECT_EQ(p.Name, c.name);
        EXPECT_EQ(p.Caption, c.caption);
        EXPECT_EQ(p.Description, c.description);
        EXPECT_EQ(p.ValueType, c.type);
        EXPECT_EQ(p.Value, c.value);
        EXPECT_EQ(ValueCellText(p), c.cell);
        EXPECT_EQ(WriteBack(p), c.written);
    }
}

// Every index a list can hold reads and writes as it stands; a negative one reads in 8 bits,
// as it always has.
TEST(PropLine, ChoiceIndexesBeyondEightBits) {
    std::string list = "i0";
    for (int i = 1; i < 300; ++i)
        list += ",i" + std::to_string(i);
    struct Case {
        const char* index;
        int32_t read;
        const char* cell;
    } cases[] = {
        {"255", 255, "i255"}, {"256", 256, "i256"}, {"299", 299, "i299"},
        {"300", 300, "i299"}, {"-1", 255, "i255"},  {"70000", 70000, "i299"},
    };
    for (const Case& c : cases) {
        for (const char* type : {"4", "14"}) {
            const std::string line = std::string("C;C=H|") + type + "|" + c.index + "|" + list;
            const TPropLine p = Split(line);
            EXPECT_EQ(p.ChoiceIndex, c.read) << c.index;
            EXPECT_EQ(ValueCellText(p), c.cell) << c.index;
            const std::string written = WriteBack(p);
            EXPECT_EQ(written, std::string("C;C=H|") + type + "|" + std::to_string(c.read) + "|" +
                                   list)
                << c.index;
            EXPECT_EQ(Split(written).ChoiceIndex, c.read) << c.index;
        }
    }
}

TEST(PropLine, PrefixesLinkOrVanish) {
    TPropLine at = Split("@Width=Help|1|100");
    EXPECT_TRUE(at.Linked);
    EXPECT_EQ(WriteBack(at), "@Width;Width=Help|1|100");
    TPropLine plus = Split("+Width=Help|1|100");
    EXPECT_FALSE(plus.Linked);
    EXPECT_EQ(plus.Name, "Width");
    EXPECT_EQ(WriteBack(plus), "Width;Width=Help|1|100");
}

TEST(PropLine, FlatModeKeepsSemicolonsAndTurnsLongComboExIntoCombo) {
    TPropLine align = Flat("Align;x=Help|14|2|Left,Center,Right");
    EXPECT_EQ(align.Name, "Align;x");
    EXPECT_EQ(align.Caption, "Align;x");
    EXPECT_EQ(align.ValueType, vtCombo);
    EXPECT_EQ(ValueCellText(align), "Right");
    EXPECT_EQ(WriteBack(align, TNameMode::Flat), "Align;x=Help|4|2|Left,Center,Right");

    TPropLine flag = Flat("Flag=Help|14|0|Yes,No");
    EXPECT_EQ(flag.ValueType, vtComboEx);
    EXPECT_EQ(ValueCellText(flag), "Yes");

    EXPECT_EQ(Split("Align=Help|14|2|Left,Center,Right").ValueType, vtComboEx);
}

TEST(PropLine, FontRowsParseLongTextsOnly) {
    TPropLine f = Split("F=Help|15|Arial,10,1,255,204");
    EXPECT_EQ(f.FontValue, (TFontRec{"Arial", 10, 1, 255, 204}));
    EXPECT_EQ(f.Value, "");
    EXPECT_EQ(ValueCellText(f), "[Arial]-10");
    EXPECT_EQ(WriteBack(f), "F;F=Help|15|Arial,10,1,255,204");
    for (const char* shortText : {"F=Help|15|", "F=Help|15|Arial,10,1"}) {
        TPropLine d = Split(shortText);
        EXPECT_EQ(d.FontValue, TFontRec{}) << shortText;
        EXPECT_EQ(ValueCellText(d), "[MS Sans Serif]-8");
    }
}

TEST(PropLine, PasswordsAreHeldPlainAndWrittenScrambled) {
    std::string stored = Scramble("s3cret", kKey);
    TPropLine p = Split("P=Help|40|" + stored);
    EXPECT_EQ(p.Value, "s3cret");
    EXPECT_EQ(ValueCellText(p), "******");
    EXPECT_EQ(WriteBack(p), "P;P=Help|40|" + stored);
}

TEST(PropLine, LineBreaksAreEscapedOverTheWholeLine) {
    TPropLine p = Split("S=Help|2|x");
    p.Value = "a\r\nb";
    p.Description = "two\r\nlines";
    EXPECT_EQ(WriteBack(p), "S;S=two#13#10lines|2|a#13#10b");
    // The four characters \r\n are read as they stand, and so written.
    p.Description = "two\\r\\nlines";
    EXPECT_EQ(WriteBack(p), "S;S=two\\r\\nlines|2|a#13#10b");
    // A lone CR or LF never splits the written line.
    p.Value = "a\rb\nc";
    EXPECT_EQ(WriteBack(p).find_first_of("\r\n"), std::string::npos);
}

TEST(PropLine, BackslashPairsStayAsTheyWereRead) {
    for (int type : {35, 36, 37}) {
        TPropLine p = Split("D=Help|" + std::to_string(type) + "|C:\\r\\new");
        EXPECT_EQ(p.Value, "C:\\r\\new");
        EXPECT_EQ(WriteBack(p), "D;D=Help|" + std::to_string(type) + "|C:\\r\\new");
        p.Value = "a\r\nb";
        EXPECT_EQ(WriteBack(p), "D;D=Help|" + std::to_string(type) + "|a#13#10b");
    }
    TPropLine s = Split("S=Help|2|C:\\r\\new");
    EXPECT_EQ(WriteBack(s), "S;S=Help|2|C:\\r\\new");
}

TEST(PropLine, ColorRowsWriteTheirCellText) {
    TPropLine p = Split("C=Help|8|clRed");
    EXPECT_EQ(FormatPropLine(p, {"C", "$00FF00"}, TNameMode::Split, kKey), "C;C=Help|8|$00FF00");
}

TEST(PropLine, GroupLines) {
    TPropLine g = ParseGroupLine("##Colours=Colour settings|8|ignored", TNameMode::Split);
    EXPECT_EQ(g.Name, "Colours");
    EXPECT_EQ(g.Caption, "Colours");
    EXPECT_EQ(g.Description, "Colour settings");
    TPropLine s = ParseGroupLine("##c;Farben=Help", TNameMode::Split);
    EXPECT_EQ(s.Name, "c");
    EXPECT_EQ(s.Caption, "Farben");
    EXPECT_EQ(FormatGroupLine(s, TNameMode::Split), "##c;Farben=Help");
    EXPECT_EQ(FormatGroupLine(s, TNameMode::Flat), "##c=Help");
}

// Lines whose written form once read back as another row, as no row or as other fields. Each
// is checked in both name modes: read, written, read again, written again, and through the INI
// file's reader.
TEST(PropLine, RoundTripLawHoldsForLinesThatOnceBrokeIt) {
    const char* lines[] = {
        "##Quota;Квоты=Ограничения группы",  // a group caption
        "T3;T3=Type code 3|3|7|a,b,c",       // a type without meaning keeps its value part
        "N=Help|257|5",                      // a type read outside 0-255
        "N=Help|-255|5",
        "N=Help| 1|5",
        "N=plain text",  // no '|' at all
        "++X=Help|1|5",  // keys that start with a prefix, once dropped
        "+@X=Help|1|5",
        "+#X=Help|1|5",
        "+##X=Help|1|5",
        "+;X=Help|1|5",
        "+[X]=Help|1|5",
        "+ X=Help|1|5",
        "=Help|1|5",  // an empty key
        "+=Help|1|5",
        "##=|",                   // a group title without name or description
        "##X=desc |junk",         // a description ending in a blank
        "F=Help|15|A,1,0,0,0,0",  // a font whose plain text is too short
        "F=Help|15|          ,0,0,0,0",
        "F=Help|15|Arial Black Bold",
        "F=Help|15|Arial,10,1,-2147483648,204",
        "S=Help|2|a\\r\\nb",  // the four characters \r\n
        "L=Help|5|a\\r\\nb#13#10c",
        "D=a\\r\\nb|1|5",
        "P=Help|40|0g1",  // a scrambled text with odd and broken pairs
        "M=Help|4|300|a,b",
        "M=Help|4",
        "Title|2|abc",
        "a;b|2|x",
    };
    for (const char* line : lines) {
        for (TNameMode mode : {TNameMode::Split, TNameMode::Flat}) {
            EXPECT_EQ(round_trip_law::LineBreaksLaw(line, mode), "")
                << line << (mode == TNameMode::Flat ? " (flat)" : "");
        }
    }
}

TEST(PropLine, WrittenFormWhereItLosesNothing) {
    struct Case {
        const char* line;
        const char* written;
    } cases[] = {
        {"##Quota;Квоты=Ограничения группы", "##Quota;Квоты=Ограничения группы"},
        {"##Colours=Colour settings|8|ignored", "##Colours;Colours=Colour settings"},
        {"T3;T3=Type code 3|3|7|a,b,c", "T3;T3=Type code 3|3|7|a,b,c"},
        {"++X=Help|1|5", "++X;+X=Help|1|5"},
        {"+#X=Help|1|5", "+#X;#X=Help|1|5"},
        {"=Help|1|5", "+;=Help|1|5"},
        {"F=Help|15|A,1,0,0,0,0", "F;F=Help|15|A  ,1,0,0,0"},
        {"+Width=Help|1|100", "Width;Width=Help|1|100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(round_trip_law::Write(c.line, TNameMode::Split), c.written) << c.line;
    EXPECT_EQ(round_trip_law::Write("##=|", TNameMode::Flat), "##=|");
}

// Every line of a section that makes no row stays where it stood; the group structure stays.
TEST(PropLine, SectionKeepsItsRowsGroupsAndOtherLines) {
    const std::vector<std::string> lines{
        "#top", "##G;Группа=Help", "A=Help|1|1",          "#inside",     "x", "###", "##",
        "##",   "B=Help|2|b",      "##H=Open to the end", "C=Help|3|c|d"};
    const std::vector<std::string> written = round_trip_law::WriteSection(lines, TNameMode::Split);
    for (size_t i : {0u, 3u, 4u, 5u, 6u, 7u})
        EXPECT_EQ(written[i], lines[i]);
    EXPECT_EQ(written[2], "A;A=Help|1|1");
    EXPECT_EQ(written[10], "C;C=Help|3|c|d");
    EXPECT_TRUE(round_trip_law::SamePlan(PlanRows(lines), PlanRows(written)));
    EXPECT_EQ(round_trip_law::WriteSection(written, TNameMode::Split), written);
}
