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

// Findings of the fuzz target: a line that starts with a NUL ends what the section shows.
TEST(IniText, SectionLinesEndAtALineShownEmpty) {
    const std::string file("[Main]\r\nA=1\r\n\0x\r\nB=2\r\n", 22);
    const std::vector<std::string> read = IniSectionLines(file, "Main");
    EXPECT_EQ(read, (Lines{"A=1"}));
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
    EXPECT_EQ(DetectIniEncoding("\xFE\xFF\0["), TIniEncoding::Utf16Be);
    EXPECT_EQ(DetectIniEncoding("\xEF\xBB\xBF[S]"), TIniEncoding::Utf8);
    EXPECT_EQ(DetectIniEncoding("[S]"), TIniEncoding::Ansi);
    EXPECT_EQ(DetectIniEncoding(""), TIniEncoding::Ansi);
}

// The section names and the keys as Wine's reader takes them (tests/gui/ini_file_test.cpp holds
// the same cases against Wine): a name is looked up as it stands, and a line with an empty key
// right after another one is not shown.
TEST(IniText, ReaderModelOfNamesAndEmptyKeys) {
    struct Case {
        const char* Text;
        const char* Section;
        Lines Shown;
    } cases[] = {
        {"[Main]\r\nk=1\r\n", " Main", {}},
        {"[Main]\r\nk=1\r\n", "Main ", {}},
        {"[ Main ]\r\nk=1\r\n", "main", {"k=1"}},
        {"[S]\r\n=a\r\n=b\r\n=c\r\n", "S", {"=a"}},
        {"[S]\r\n=a\r\n\r\n=b\r\n", "S", {"=a"}},
        {"[S]\r\n=a\r\n;c\r\n=b\r\n", "S", {"=a", "=b"}},
        {"[S]\r\n\r\n=a\r\n", "S", {"=a"}},
        {"[S]\r\n  =a\r\n = b\r\n", "S", {"=a"}},
        {"[S]\r\n=\r\n=\r\nk=1\r\n=\r\n", "S", {"=", "k=1", "="}},
        {"[T]\r\n=z\r\n[S]\r\n=a\r\n", "S", {"=a"}},
        {"[S]\r\n=a\r\nk=1\r\n=b\r\n=c\r\nm\r\n=d\r\n", "S", {"=a", "k=1", "=b", "m", "=d"}},
        {"[S]\r\n=a\r\n[xx\r\n=b\r\n", "S", {"=a", "[xx", "=b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniSectionLines(c.Text, c.Section), c.Shown) << c.Text << " [" << c.Section << "]";
}
