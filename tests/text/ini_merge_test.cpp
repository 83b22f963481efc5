// The merging writer of a save: only the changed rows are written, into the section as it is on
// disk at the time of the save; every other byte stays.
#include "ui/ini_merge.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "panel/save_lines.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace {

using Lines = std::vector<std::string>;

// The save of a panel that loaded Section from Loaded and changed the given lines (by index into
// what the load showed).
TIniSectionSave Edited(const std::string& loaded, const std::map<size_t, std::string>& edits,
                       const std::string& section = "Main") {
    TIniSectionSave save;
    save.Section = section;
    for (const std::string& line : IniSectionLines(loaded, section))
        save.Lines.push_back({line, line});
    for (const auto& [index, text] : edits)
        save.Lines.at(index).Text = text;
    save.KeyOf = [](std::string_view line) { return RowLineKey(line, TNameMode::Split); };
    return save;
}

// The file's text after the save; the file as it was when nothing is written.
std::string Saved(const std::string& disk, const TIniSectionSave& save) {
    TIniMerge merge = MergeIniSection(disk, save);
    EXPECT_NE(merge.Status, TIniMergeStatus::Unicode);
    EXPECT_NE(merge.Status, TIniMergeStatus::NulBytes);
    return merge.Status == TIniMergeStatus::Merged ? merge.Bytes : disk;
}

// What the loads of the table below read: a section with a comment, a group, and a blank line
// and another section after it.
const std::string kLoaded =
    "; settings\r\n"
    "[SectionList]\r\n"
    "One=Help|1|Main\r\n"
    "[Main]\r\n"
    "; colours\r\n"
    "##Colours;Colours=Colour settings\r\n"
    "Fore;Text colour=Colour of text|8|clBlack\r\n"
    "Back;Background=Colour of background|8|clWhite\r\n"
    "##\r\n"
    "Size;Size=Size|1|10\r\n"
    "Name;Name=Your name|2|Bob\r\n"
    "\r\n"
    "[Other]\r\n"
    "k=v\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct TDiskCase {
    const char* Name;
    std::string Disk;  // the file at the time of the save
    std::map<size_t, std::string> Edits;
    std::string After;
    Lines Conflicts;
};

class IniMergeOnDisk : public testing::TestWithParam<TDiskCase> {};

TEST_P(IniMergeOnDisk, FileBytes) {
    const TDiskCase& c = GetParam();
    const TIniMerge merge = MergeIniSection(c.Disk, Edited(kLoaded, c.Edits));
    EXPECT_EQ(merge.Status == TIniMergeStatus::Merged ? merge.Bytes : c.Disk, c.After);
    EXPECT_EQ(merge.Conflicts, c.Conflicts);
    if (c.Edits.empty()) {
        EXPECT_EQ(merge.Status, TIniMergeStatus::Unchanged);
    }
}

const std::string kSize20 = "Size;Size=Size|1|20";

INSTANTIATE_TEST_SUITE_P(
    Cases, IniMergeOnDisk,
    testing::Values(
        TDiskCase{"NothingChanged", kLoaded, {}, kLoaded, {}},
        TDiskCase{"NothingChangedHereWhileTheFileChanged", Replaced(kLoaded, "name|2|Bob", "name|2|Alice"),
                  {}, Replaced(kLoaded, "name|2|Bob", "name|2|Alice"), {}},
        TDiskCase{"OneRowChanged",
                  kLoaded,
                  {{4, kSize20}},
                  Replaced(kLoaded, "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"OtherRowChangedOnDisk",
                  Replaced(kLoaded, "name|2|Bob", "name|2|Alice"),
                  {{4, kSize20}},
                  Replaced(Replaced(kLoaded, "name|2|Bob", "name|2|Alice"),
                           "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"SameRowChangedOnDiskThePanelWins",
                  Replaced(kLoaded, "Size;Size=Size|1|10", "Size;Groesse=Size|1|15"),
                  {{4, kSize20}},
                  Replaced(kLoaded, "Size;Size=Size|1|10", kSize20),
                  {"Size"}},
        TDiskCase{"SameChangeOnBothSidesIsNoConflict",
                  Replaced(kLoaded, "Size;Size=Size|1|10", kSize20),
                  {{4, kSize20}},
                  Replaced(kLoaded, "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"RowAddedOnDisk",
                  Replaced(kLoaded, "Name;Name", "Zoom;Zoom=Zoom|7|1.5\r\nName;Name"),
                  {{4, kSize20}},
                  Replaced(Replaced(kLoaded, "Name;Name", "Zoom;Zoom=Zoom|7|1.5\r\nName;Name"),
                           "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"ChangedRowDeletedOnDiskComesBackAfterItsNeighbour",
                  Replaced(kLoaded, "Size;Size=Size|1|10\r\n", ""),
                  {{4, kSize20}},
                  Replaced(kLoaded, "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"ChangedMemberDeletedOnDiskStaysInItsGroup",
                  Replaced(kLoaded, "Back;Background=Colour of background|8|clWhite\r\n", ""),
                  {{2, "Back;Background=Colour of background|8|clRed"}},
                  Replaced(kLoaded, "|8|clWhite", "|8|clRed"),
                  {}},
        TDiskCase{"UnchangedRowDeletedOnDiskStaysDeleted",
                  Replaced(kLoaded, "Name;Name=Your name|2|Bob\r\n", ""),
                  {{4, kSize20}},
                  Replaced(Replaced(kLoaded, "Name;Name=Your name|2|Bob\r\n", ""),
                           "Size;Size=Size|1|10", kSize20),
                  {}},
        TDiskCase{"SectionDeletedGetsTheWholeSectionAtTheEnd",
                  "; settings\r\n[Other]\r\nk=v\r\n",
                  {{4, kSize20}},
                  "; settings\r\n[Other]\r\nk=v\r\n[Main]\r\n##Colours;Colours=Colour settings\r\n"
                  "Fore;Text colour=Colour of text|8|clBlack\r\n"
                  "Back;Background=Colour of background|8|clWhite\r\n##\r\n" +
                      kSize20 + "\r\nName;Name=Your name|2|Bob\r\n",
                  {}},
        TDiskCase{"WholeFileReplaced",
                  "[main]\nOther;Other=x|1|1\n; end\n",
                  {{4, kSize20}},
                  "[main]\nOther;Other=x|1|1\n" + kSize20 + "\n; end\n",
                  {}},
        TDiskCase{"FileDeleted",
                  "",
                  {{4, kSize20}},
                  "[Main]\r\n##Colours;Colours=Colour settings\r\n"
                  "Fore;Text colour=Colour of text|8|clBlack\r\n"
                  "Back;Background=Colour of background|8|clWhite\r\n##\r\n" +
                      kSize20 + "\r\nName;Name=Your name|2|Bob\r\n",
                  {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// After a good save what was written is what the next save compares with: the section's
// comments and blank lines survive any number of saves.
TEST(IniMerge, EverySaveComparesWithWhatTheLastOneWrote) {
    TIniSectionSave save = Edited(kLoaded, {{4, kSize20}});
    const std::string first = Saved(kLoaded, save);
    for (TIniSaveLine& line : save.Lines)
        line.Loaded = line.Text;
    EXPECT_EQ(MergeIniSection(first, save).Status, TIniMergeStatus::Unchanged);
    save.Lines[5].Text = "Name;Name=Your name|2|Ann";
    EXPECT_EQ(Saved(first, save),
              Replaced(Replaced(kLoaded, "Size;Size=Size|1|10", kSize20), "|2|Bob", "|2|Ann"));
}

// Lines as real INI files hold them, which the panel shows as rows of its own written form:
// unchanged they are not written; one edited row changes its one line.
TEST(IniMerge, RealWorldLinesStayUnlessEdited) {
    const Lines real{
        "memory_limit = 128M",
        "precision = 14",
        "X=Help",
        "##Rights=Права доступа",
        "; a comment",
        "#a note",
        "",
        "   ",
        "engine=On ; trailing",
        "[Last]",
    };
    std::string file = "[Main]\r\n";
    for (const std::string& line : real)
        file += line + "\r\n";
    TIniSectionSave save = Edited(file, {});
    EXPECT_EQ(MergeIniSection(file, save).Status, TIniMergeStatus::Unchanged);
    ASSERT_EQ(save.Lines.size(), 6u);
    for (size_t i = 0; i < save.Lines.size(); ++i) {
        TIniSectionSave one = save;
        one.Lines[i].Text = "edited;edited=Help|1|" + std::to_string(i);
        const std::string saved = Saved(file, one);
        const std::vector<TIniRawLine> before = SplitIniLines(file);
        const std::vector<TIniRawLine> after = SplitIniLines(saved);
        ASSERT_EQ(after.size(), before.size()) << save.Lines[i].Text;
        int differ = 0;
        for (size_t k = 0; k < before.size(); ++k)
            differ += before[k].Text != after[k].Text || before[k].End != after[k].End;
        EXPECT_EQ(differ, 1) << save.Lines[i].Text;
    }
}

// A run of empty keys: the reader shows the first only, and the save keeps all of them.
TEST(IniMerge, LinesTheLoadDidNotShowStay) {
    const std::string file = "[Main]\r\n=a\r\n=b\r\n=c\r\nk;k=x|1|1\r\n\r\n=d\r\n";
    TIniSectionSave save = Edited(file, {});
    ASSERT_EQ(save.Lines.size(), 3u);  // "=a", "k;k=x|1|1", "=d"
    save.Lines[1].Text = "k;k=x|1|2";
    EXPECT_EQ(Saved(file, save), "[Main]\r\n=a\r\n=b\r\n=c\r\nk;k=x|1|2\r\n\r\n=d\r\n");
}

// The name of the section is the load's, untrimmed: " Main" loaded nothing and names no section
// of the file, so "[Main]" is never written over.
TEST(IniMerge, SectionNameIsTheLoadsAsItStands) {
    const std::string file = "[Main]\r\nk;k=x|1|1\r\n";
    TIniSectionSave save = Edited(file, {}, " Main");
    EXPECT_TRUE(save.Lines.empty());
    EXPECT_EQ(MergeIniSection(file, save).Status, TIniMergeStatus::Unchanged);
    // What the reader found under a name the header spells with blanks is what is written.
    const std::string spaced = "[ Main ]\r\nk;k=x|1|1\r\n";
    save = Edited(spaced, {{0, "k;k=x|1|2"}});
    EXPECT_EQ(Saved(spaced, save), "[ Main ]\r\nk;k=x|1|2\r\n");
}

TEST(IniMerge, LineBreaksAndLastLines) {
    struct Case {
        const char* Name;
        std::string Disk;
        std::string Loaded;  // empty: the disk
        std::map<size_t, std::string> Edits;
        std::string After;
    } cases[] = {
        {"LineBreaksOfTheFileStay", "[Main]\nx=1\rc=2\n[B]\nb\n", "", {{0, "X=1"}}, "[Main]\nX=1\rc=2\n[B]\nb\n"},
        {"LastLineWithoutBreak", "[Main]\r\nx=1", "", {{0, "X=1"}}, "[Main]\r\nX=1"},
        {"WrittenBackAfterALastLineWithoutBreak", "[Main]\r\nx=1", "[Main]\r\nx=1\r\ny=2",
         {{1, "y=3"}}, "[Main]\r\nx=1\r\ny=3\r\n"},
        {"HeaderOnTheLastLine", "[A]\r\n[Main]", "[Main]\r\nx=1", {{0, "x=2"}}, "[A]\r\n[Main]\r\nx=2\r\n"},
        {"DroppedLineTakesItsBreakWithIt", "[Main]\r\nx=1\r\ny=2\r\n", "", {{0, ""}}, "[Main]\r\ny=2\r\n"},
        {"FirstOfTwoSectionsOfTheName", "[main]\r\nx=1\r\n[MAIN]\r\nx=1\r\n", "", {{0, "X=1"}},
         "[main]\r\nX=1\r\n[MAIN]\r\nx=1\r\n"},
        {"NewFileGetsCrLf", "", "[Main]\nx=1", {{0, "x=2"}}, "[Main]\r\nx=2\r\n"},
        // A finding of the fuzz target: the CR of a new line must not join the LF of a blank line.
        {"NewLineWithCrBeforeABlankLfLine", "[Main]\rx=1\n\nz=1\r", "[Main]\rx=1\ry=2\r",
         {{1, "y=3"}}, "[Main]\rx=1\ny=3\r\n\nz=1\r"},
        {"HeaderWithTrailingText", "[Main] old\r\nx=1\r\n[B]\r\n", "", {{0, "y=1"}},
         "[Main] old\r\ny=1\r\n[B]\r\n"},
    };
    for (const Case& c : cases) {
        const TIniSectionSave save = Edited(c.Loaded.empty() ? c.Disk : c.Loaded, c.Edits);
        EXPECT_EQ(Saved(c.Disk, save), c.After) << c.Name;
    }
}

// Rows that did not come from this file have nothing loaded: each replaces the line of its key
// or is added, and the other lines of the file stay.
TEST(IniMerge, RowsFromElsewhereReplaceByKeyOrAreAdded) {
    const std::string disk = "[Main]\r\n; mine\r\nA;A=x|1|1\r\nB;B=x|1|2\r\n";
    const TIniSectionSave save{
        "Main",
        SectionSaveLines({"A;A=y|1|5", "#c", "C;C=y|1|7"},
                         {{0, "A;A=y|1|5", false}, {2, "C;C=y|1|7", false}}, TRowsFrom::Elsewhere),
        [](std::string_view line) { return RowLineKey(line, TNameMode::Split); }};
    const TIniMerge merge = MergeIniSection(disk, save);
    EXPECT_EQ(merge.Bytes, "[Main]\r\n; mine\r\nA;A=y|1|5\r\nC;C=y|1|7\r\nB;B=x|1|2\r\n");
    EXPECT_TRUE(merge.Conflicts.empty());
}

TEST(IniMerge, RefusesWhatItCannotKeep) {
    const std::string nul("[Main]\r\nx=1\r\ny=\0z\r\n", 19);
    EXPECT_EQ(MergeIniSection(nul, Edited("[Main]\r\nx=1\r\n", {{0, "x=2"}})).Status,
              TIniMergeStatus::NulBytes);
    // A code page that lacks '~': the line to replace would lose it.
    const TIniLineCodec noTilde{[](std::string_view text) {
                                    std::string panel(text);
                                    for (char& c : panel)
                                        if (c == '~') c = '?';
                                    return panel;
                                },
                                [](std::string_view text) { return std::string(text); }};
    const std::string tilde = "\xEF\xBB\xBF[Main]\r\nx=~\r\ny=~\r\n";
    TIniSectionSave save = Edited("[Main]\r\nx=?\r\ny=?\r\n", {{1, "y=2"}});
    EXPECT_EQ(MergeIniFile(tilde, save, noTilde).Status, TIniMergeStatus::Unicode);
}

// UTF-16 in both byte orders is saved in its own encoding and byte order, with its mark.
TEST(IniMerge, Utf16InItsOwnByteOrder) {
    auto utf16 = [](const std::string& ascii, TByteOrder order) {
        return std::string(order == TByteOrder::HighFirst ? "\xFE\xFF" : "\xFF\xFE") +
               Utf8ToUtf16(ascii, order);
    };
    const TIniLineCodec same{[](std::string_view t) { return std::string(t); },
                             [](std::string_view t) { return std::string(t); }};
    const std::string before = "; c\r\n[Main]\r\nx=1\r\ny=2\r\n[B]\r\nb=1\r\n";
    for (TByteOrder order : {TByteOrder::LowFirst, TByteOrder::HighFirst}) {
        const TIniMerge merge =
            MergeIniFile(utf16(before, order), Edited(before, {{1, "y=3"}}), same);
        ASSERT_EQ(merge.Status, TIniMergeStatus::Merged);
        EXPECT_EQ(merge.Bytes, utf16(Replaced(before, "y=2", "y=3"), order));
    }
    // A lone surrogate does not survive the way through UTF-8.
    const std::string broken = utf16(before, TByteOrder::LowFirst) + std::string("\x00\xD8", 2);
    EXPECT_EQ(MergeIniFile(broken, Edited(before, {{1, "y=3"}}), same).Status,
              TIniMergeStatus::Unicode);
    EXPECT_EQ(Utf16ToUtf8(std::string("\x3D\xD8\x00\xDE", 4), TByteOrder::LowFirst), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToUtf16("\xD0\x98", TByteOrder::HighFirst), std::string("\x04\x18", 2));
}

}  // namespace
