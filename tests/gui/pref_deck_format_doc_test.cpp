// The examples of docs/settings-format.md, read from the document itself: every line of its
// example tables loaded on its own must show the name and value the table gives and be saved
// back as the table says; every `ini` block loaded as a settings file must be saved back
// exactly as it stands, section by section.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/ini_file.h"
#include "ui/list_view.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// Compared with the raw cell before CellText runs, so a code span holding the same words would
// count as a row's name and not as this marker.
constexpr const char* kNoRow = "(no row)";

// One row of an example table. When MakesRow is false, Name still holds the marker text, so the
// test must not compare it.
struct TDocLine {
    int SourceLine = 0;
    bool Flat = false;
    std::string Line;
    bool MakesRow = true;
    std::string Name;
    std::string Value;
    std::string Saved;  // empty: not written
};

// One `ini` block. SourceLine is the line after the opening fence, so a failure points at the
// block's first line.
struct TDocFile {
    int SourceLine = 0;
    std::vector<std::string> Lines;
};

struct TDoc {
    std::vector<TDocLine> Lines;
    std::vector<TDocFile> Files;
};

// The source folder as this program sees it: under Wine a Unix path is on drive Z:.
std::string DocPath() {
    std::string path = std::string(PD_SOURCE_DIR) + "/docs/settings-format.md";
    // For example, "/src/docs/settings-format.md" becomes "Z:\src\docs\settings-format.md" once
    // the slashes are turned below.
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// The cells of a table row, split at '|' that is not escaped, trimmed.
std::vector<std::string> Cells(const std::string& row) {
    // The loop starts at 1 to pass the leading '|', and a cell is stored only when its closing '|'
    // comes. So "| a | b\|c |" gives "a" and "b\|c", and text after the last bar is dropped.
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            // The escape stays in the cell as it was; CellText resolves it later, once the cell
            // borders are settled.
            cell += "\\|";
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    for (std::string& c : cells) {
        const size_t first = c.find_first_not_of(' ');
        const size_t last = c.find_last_not_of(' ');
        // A cell of blanks only has no first character to cut from, and substr with npos would
        // throw.
        c = first == std::string::npos ? "" : c.substr(first, last - first + 1);
    }
    return cells;
}

// A cell's text: a code span's content with "\|" as '|', "(empty)" as nothing.
std::string CellText(std::string cell) {
    // Tested before the backticks go, so a code span with "(empty)" in it stays literal text.
    if (cell == "(empty)") return "";
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
        cell = cell.substr(1, cell.size() - 2);
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        // Only the backslash is skipped; the next pass adds the '|'. A backslash before anything
        // else is kept.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == '|') continue;
        text += cell[i];
    }
    // The document is read as UTF-8, while the rows and the settings file are compared as ANSI
    // text.
    return Utf8ToAnsi(text);
}

// Walks the document once, line by line: fences are handled first, so a table inside a fence is
// never read as examples. A document that cannot be opened gives an empty TDoc, which the tests
// catch by their minimum counts.
TDoc ReadDoc() {
    TDoc doc;
    std::ifstream in(DocPath(), std::ios::binary);
    std::string line;
    int number = 0;
    bool inFence = false, inIni = false, inTable = false, flatTable = false;
    while (std::getline(in, line)) {
        ++number;
        // The stream is binary, so a CRLF document leaves '\r' on each line; it would spoil the
        // exact "```ini" match and the test for an empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("```", 0) == 0) {
            if (!inFence) {
                inFence = true;
                // Any fence opens a block, but only one tagged exactly "ini" is collected; the
                // others are passed over up to their closing fence.
                inIni = line == "```ini";
                if (inIni) doc.Files.push_back(TDocFile{number + 1, {}});
            } else {
                inFence = inIni = false;
            }
            continue;
        }
        if (inFence) {
            // Blank lines are left out here, so neither the file written from the block nor the
            // expected sections contain them.
            if (inIni && !line.empty()) doc.Files.back().Lines.push_back(Utf8ToAnsi(line));
            continue;
        }
        // A header starts a table and sets the mode for its rows; the mode holds until the next
        // header. The first line that does not begin with '|' ends the table.
        if (line.rfind("| Line", 0) == 0) {
            inTable = true;
            flatTable = line.find("(flat mode)") != std::string::npos;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() != 4) {
            // Marks the calling test as failed but reads on, so one malformed row does not hide
            // the others.
            ADD_FAILURE() << "settings-format.md:" << number << ": a table row without 4 cells";
            continue;
        }
        TDocLine example;
        example.SourceLine = number;
        example.Flat = flatTable;
        example.Line = CellText(cells[0]);
        example.MakesRow = cells[1] != kNoRow;
        example.Name = CellText(cells[1]);
        example.Value = CellText(cells[2]);
        // "(not written)" and "(empty)" both end as an empty Saved, which the test takes as a
        // section without lines.
        example.Saved = cells[3] == "(not written)" ? "" : CellText(cells[3]);
        doc.Lines.push_back(example);
    }
    return doc;
}

std::vector<std::string> Strings(const TStrList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

// The lines of each INI section of a file given as lines, in file order.
std::vector<std::pair<std::string, std::vector<std::string>>> Sections(
    const std::vector<std::string>& file) {
    // Lines before the first header are dropped, and "[]" is too short to be a header. For
    // example, "[A]", "x=1", "[B]" gives A with one line and B with none.
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    for (const std::string& line : file) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else if (!sections.empty())
            sections.back().second.push_back(line);
    }
    return sections;
}

// Calls the save with empty data; the table test's second save passes a file path instead.
void Save(THIPrefDeck& deck) {
    TData none;
    deck.doSave.Call(none);
}

using SettingsFormatDocTest = PrefDeckTest;

}  // namespace

TEST_F(SettingsFormatDocTest, EveryTableLineShowsAndIsSavedAsTheDocumentSays) {
    const TDoc doc = ReadDoc();
    // Without a minimum, a moved or reformatted document would leave the loop empty and the test
    // would pass without checking anything.
    ASSERT_GE(doc.Lines.size(), 40u) << "the example tables of " << DocPath() << " were not found";
    for (const TDocLine& example : doc.Lines) {
        SCOPED_TRACE("settings-format.md:" + std::to_string(example.SourceLine) + ": " +
                     example.Line);
        THIPrefDeck& deck =
            MakeDeck({example.Line}, [&](THIPrefDeck& d) { d.FlatMode = example.Flat; });
        if (!example.MakesRow) {
            EXPECT_TRUE(Rows().empty());
        } else if (Rows().size() != 1) {
            // Row(0) is read only when there is exactly one row; any other count is reported and
            // the next example still runs.
            ADD_FAILURE() << "rows: " << Rows().size();
        } else {
            EXPECT_EQ(Row(0).NameCell->Text(), example.Name);
            EXPECT_EQ(Row(0).ValueCell->Text(), example.Value);
        }
        // Unchanged, the line stays as it stands; saved into a new file, it is written.
        const std::string before = Folder.Read("Test.ini");
        Save(deck);
        EXPECT_EQ(Folder.Read("Test.ini"), before);
        // Removes what the previous example saved, so the section read below can only come from
        // this save.
        DeleteFileA(Folder.File("Saved.ini").c_str());
        TData other = TData::String(Folder.File("Saved.ini"));
        // With FileName empty, the path in the data is the only file named to this save.
        deck.FileName.clear();
        deck.doSave.Call(other);
        // A line that makes no row stays where it stands.
        const std::vector<std::string> saved = Strings(
            TIniFile(example.MakesRow ? Folder.File("Saved.ini") : SettingsFile()).ReadSection("Main"));
        EXPECT_EQ(saved, example.Saved.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{example.Saved});
        // The deck goes before the shared editor slots are emptied, so the next example starts
        // with neither.
        Deck.reset();
        EditorSlots().EmptyAll();
    }
    EXPECT_TRUE(Script.AllAnswered());
}

TEST_F(SettingsFormatDocTest, EveryFileIsSavedBackAsItStands) {
    const TDoc doc = ReadDoc();
    ASSERT_GE(doc.Files.size(), 4u) << "the ini blocks of " << DocPath() << " were not found";
    for (const TDocFile& file : doc.Files) {
        SCOPED_TRACE("settings-format.md:" + std::to_string(file.SourceLine));
        Folder.Write("Test.ini", file.Lines);
        const auto sections = Sections(file.Lines);
        ASSERT_FALSE(sections.empty());
        // A block that begins with SectionList is opened with the navigator. Otherwise its first
        // section is opened directly, in flat mode if it is "Property".
        const bool navigator = sections.front().first == "SectionList";
        const std::string single = sections.front().first;
        THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
            d.ShowSections = navigator;
            d.FlatMode = !navigator && single == "Property";
            d.Section = navigator ? "" : single;
        });
        if (navigator) {
            ASSERT_TRUE(deck.Navigator);
            // Each line of SectionList must give one navigator item.
            EXPECT_EQ(static_cast<size_t>(deck.Navigator->Count()), sections.front().second.size());
            for (int item = 0; item < deck.Navigator->Count(); ++item) {
                // Selecting an item changes the section shown, so each listed section is loaded
                // and saved in turn.
                deck.Navigator->SetSelected(item);
                EXPECT_FALSE(Rows().empty()) << "section " << deck.Section;
                Save(deck);
            }
        } else {
            EXPECT_FALSE(Rows().empty());
            Save(deck);
        }
        // Compared only after all the saves, so a save of one section that damaged another, or
        // SectionList itself, shows up here.
        for (const auto& [name, lines] : sections) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Strings(TIniFile(SettingsFile()).ReadSection(name)), lines);
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
    EXPECT_TRUE(Script.AllAnswered());
}
