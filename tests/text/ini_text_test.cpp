// The INI text as the profile functions read it, and a section rewritten inside it: in place,
// with every byte outside its body unchanged and the lines those functions do not show kept.
#include "ui/ini_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace prefdeck;

namespace {

using Lines = std::vector<std::string>;

}  // namespace

// As Wine showed these lines (see tests/gui/ini_file_test.cpp for the same against Wine).
TEST(IniText, ProfileLineAsTheProfileFunctionsShowIt) {
    struct Case {
        const char* text;
        const char* shown;  // nullptr: not shown
    } cases[] = {
        {"  lead=1", "lead=1"},
        {" key = value ", "key=value"},
        {"bare text", "bare text"},
        {"=no key", "=no key"},
        {";semicolon", nullptr},
        {"  ;B=2", nullptr},
        {"", nullptr},
        {"\t\v\f\x1A", nullptr},
        {"[S]", nullptr},
        {"[T] junk", nullptr},
        {"[xx", "[xx"},
        {"\xA0"
         "A=1",
         "\xA0"
         "A=1"},
        {"C=;3", "C=;3"},
        {"\x01"
         "A",
         "\x01"
         "A"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> shown = ProfileLine(c.text);
        if (c.shown)
            EXPECT_EQ(shown, std::optional<std::string>(c.shown)) << c.text;
        else
            EXPECT_FALSE(shown) << c.text;
    }
    // A NUL cuts the line only after the trimming: what is left may end in a blank.
    EXPECT_EQ(ProfileLine(std::string_view("A=1\0X=9", 7)), std::optional<std::string>("A=1"));
    EXPECT_EQ(ProfileLine(std::string_view("A\t\0 x ", 6)), std::optional<std::string>("A\t"));
    EXPECT_EQ(ProfileLine(std::string_view("\0A", 2)), std::optional<std::string>(""));
    EXPECT_TRUE(IniSectionHoldsNul(std::string_view("[Main]\r\nA\0\r\n[B]\r\n", 16), "main"));
    EXPECT_FALSE(IniSectionHoldsNul(std::string_view("[Main]\r\nA\r\n[B]\r\n\0", 16), "Main"));
    EXPECT_EQ(SectionHeaderName("[a]b]"), std::optional<std::string>("a]b"));
    EXPECT_EQ(SectionHeaderName(" [ S ] "), std::optional<std::string>("S"));
}

// Findings of the fuzz target: a line that starts with a NUL ends what the section shows, and a
// save of what was read keeps every byte, such a line included.
TEST(IniText, SectionLinesEndAtALineShownEmpty) {
    const std::string file("[Main]\r\nA=1\r\n\0x\r\nB=2\r\n", 22);
    const std::vector<std::string> read = IniSectionLines(file, "Main");
    EXPECT_EQ(read, (Lines{"A=1"}));
    const std::string cut(
        "[Main]\r\n\x00"
        "0\r\n[B]\r\n",
        15);
    EXPECT_EQ(RewriteIniSection(cut, "Main", {""}, {""}), cut);
    EXPECT_EQ(IniSectionLines("[Main]\r\nA = 1\r\n; c\r\n\r\nB\r\n[main]\r\nC=3", "MAIN"),
              (Lines{"A=1", "B"}));
}

TEST(IniText, LinesEndAtCrOrLf) {
    const std::vector<TIniRawLine> lines = SplitIniLines("a\r\nb\rc\nd\r\r\ne");
    std::vector<std::string> texts, ends;
    for (const TIniRawLine& line : lines) {
        texts.emplace_back(line.Text);
        ends.emplace_back(line.End);
    }
    EXPECT_EQ(texts, (Lines{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(ends, (Lines{"\r\n", "\r", "\n", "\r", "\r\n", ""}));
}

TEST(IniText, EncodingByTheFirstBytes) {
    EXPECT_EQ(DetectIniEncoding("\xFF\xFE[\0S\0]\0"), TIniEncoding::Utf16);
    EXPECT_EQ(DetectIniEncoding("\xFE\xFF\0["), TIniEncoding::Utf16);
    EXPECT_EQ(DetectIniEncoding("\xEF\xBB\xBF[S]"), TIniEncoding::Utf8);
    EXPECT_EQ(DetectIniEncoding("[S]"), TIniEncoding::Ansi);
    EXPECT_EQ(DetectIniEncoding(""), TIniEncoding::Ansi);
}

struct TRewriteCase {
    const char* Name;
    std::string Before;
    Lines Read;
    Lines Written;
    std::string After;
};

class IniTextRewrite : public testing::TestWithParam<TRewriteCase> {};

TEST_P(IniTextRewrite, FileBytes) {
    const TRewriteCase& c = GetParam();
    EXPECT_EQ(RewriteIniSection(c.Before, "Main", c.Read, c.Written), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniTextRewrite,
    testing::Values(
        TRewriteCase{"InPlaceAmongOthers",
                     "; top\r\n\r\n[A]\r\na=1\r\n\r\n[Main]\r\nx=1\r\n\r\n[B]\r\nb=2\r\n",
                     {"x=1"},
                     {"x;x=1"},
                     "; top\r\n\r\n[A]\r\na=1\r\n\r\n[Main]\r\nx;x=1\r\n\r\n[B]\r\nb=2\r\n"},
        TRewriteCase{"CommentsAndBlankLinesStayWhereTheyStood",
                     "[Main]\r\n; about\r\n#note\r\n  spaced = row\r\n\r\n;tail\r\n",
                     {"#note", "spaced=row"},
                     {"#note", "spaced;spaced=row"},
                     "[Main]\r\n; about\r\n#note\r\nspaced;spaced=row\r\n\r\n;tail\r\n"},
        TRewriteCase{"UnchangedLinesKeepTheirBytes",
                     "[Main]\r\n#  a = b \r\n",
                     {"#  a=b"},
                     {"#  a=b"},
                     "[Main]\r\n#  a = b \r\n"},
        TRewriteCase{"LineBreaksOfTheFileStay",
                     "[Main]\nx=1\rc=2\n[B]\nb\n",
                     {"x=1", "c=2"},
                     {"X=1", "C=2"},
                     "[Main]\nX=1\rC=2\n[B]\nb\n"},
        TRewriteCase{"DroppedLineTakesItsBreakWithIt",
                     "[Main]\r\nx=1\r\ny=2\r\n",
                     {"x=1", "y=2"},
                     {"", "Y=2"},
                     "[Main]\r\nY=2\r\n"},
        TRewriteCase{"LastLineWithoutBreak", "[Main]\r\nx=1", {"x=1"}, {"X=1"}, "[Main]\r\nX=1"},
        TRewriteCase{"FileChangedSinceTheLoad",
                     "[Main]\r\nother=1\r\n\r\n[B]\r\n",
                     {"x=1"},
                     {"X=1"},
                     "[Main]\r\nX=1\r\n\r\n[B]\r\n"},
        TRewriteCase{"FirstOfTwoSectionsOfTheName",
                     "[main]\r\nx=1\r\n[MAIN]\r\nx=1\r\n",
                     {"x=1"},
                     {"X=1"},
                     "[main]\r\nX=1\r\n[MAIN]\r\nx=1\r\n"},
        TRewriteCase{"MissingSectionAddedAtTheEnd",
                     "[A]\na=1",
                     {},
                     {"x=1", "", "##"},
                     "[A]\na=1\n[Main]\nx=1\n##\n"},
        TRewriteCase{"NewFile", "", {}, {"x=1"}, "[Main]\r\nx=1\r\n"},
        TRewriteCase{
            "HeaderOnTheLastLine", "[A]\r\n[Main]", {}, {"x=1"}, "[A]\r\n[Main]\r\nx=1\r\n"},
        TRewriteCase{
            "HeaderOnTheLastLineWithNothingToWrite", "[A]\r\n[Main]=x", {}, {}, "[A]\r\n[Main]=x"},
        TRewriteCase{"HeaderWithTrailingText",
                     "[Main] old\r\nx=1\r\n[B]\r\n",
                     {"x=1"},
                     {"y=1"},
                     "[Main] old\r\ny=1\r\n[B]\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });
