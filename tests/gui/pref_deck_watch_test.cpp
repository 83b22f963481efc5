// Edits of the settings file on disk by another process while the panel shows it, in the
// extras profile: the rows nobody changed follow, a row changed on both sides keeps the user's
// value with a conflict mark, the current row's editor is left alone, the panel's own save is
// no outside edit, and the watch never writes the file.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "demos/one/scheme.h"
#include "demos/shared/scheme_support.h"
#include "demos/two/scheme.h"
#include "editors/number_edit.h"
#include "panel/pref_deck_changes.h"
#include "prefdeck/prefdeck.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/label.h"

using namespace prefdeck;
using namespace pref_deck_test;

namespace {

bool Bold(const TValueBox& row) { return (row.NameCell->FontSpec().Rec.Style & fsBold) != 0; }

// Whether the control, painted as the screen shows it, has a pixel of Color.
bool PaintedWith(TControl& control, uint32_t color) {
    TBitmap bitmap(control.Width(), control.Height());
    control.PaintTo(bitmap.Dc());
    for (int y = 0; y < control.Height(); ++y)
        for (int x = 0; x < control.Width(); ++x)
            if (bitmap.Pixel(x, y) == color) return true;
    return false;
}

std::string HelperPath() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self);
    return path.substr(0, path.rfind('\\') + 1) + "pd_disk_edit.exe";
}

const std::vector<std::string> kRows{
    "W;Width=Width|1|10",
    "H;Height=Height|1|20",
    "D;Depth=Depth|1|30",
    "F;Flag=Tick it|14|0|Yes,No",
};

class PrefDeckWatchTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeWatched(const std::vector<std::string>& lines = kRows) {
        THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.SetExtras(true); });
        deck.onChangeName.Link(TWorkPoint{[this](TData& d, int) { Names.push_back(d.ToText()); }});
        return deck;
    }

    // Another process edits the settings file (HOW is "write", "replace" or "delete") so that it
    // holds Main as its section "Main"; the messages run while it works.
    void EditOnDisk(const std::string& how, const std::vector<std::string>& main = {}) {
        const std::string source = Folder.Write("edit.src", IniWith(main));
        std::string command = "\"" + HelperPath() + "\" " + how + " \"" + SettingsFile() + "\"";
        if (how != "delete") command += " \"" + source + "\"";
        STARTUPINFOA start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE,
                                   CREATE_NO_WINDOW, nullptr, nullptr, &start, &process))
            << command;
        const bool ended = PumpUntil(
            [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, 30000);
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        ASSERT_TRUE(ended);
        ASSERT_EQ(code, 0u) << command;
    }

    // Types Text into the number editor of the row, which becomes current; the edit stays open.
    HWND TypeInto(TValueBox& row, const std::string& text) {
        Click(*row.ValueCell);
        TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
        EXPECT_NE(editor, nullptr);
        if (!editor) return nullptr;
        const HWND box = editor->EditBox()->Handle();
        SetWindowTextA(box, "");
        Type(box, text);
        return box;
    }

    std::string Help() const { return Deck->HelpLabel->Text(); }
    std::string Marker(size_t row) const { return Row(row).Marker(); }

    std::vector<std::string> Names;
};

}  // namespace

// Width and Height nobody changed follow the file at once (Height's step that could be redone
// goes: the file replaced that value); Depth, changed in the panel and on disk, keeps the
// panel's value, stays bold and shows the conflict mark. The watch never writes; the save that
// follows merges as a save does and reports the conflict, and is itself no edit on disk.
TEST_F(PrefDeckWatchTest, RowsNobodyChangedFollowTheFileAndAChangedRowKeepsItsValue) {
    THIPrefDeck& deck = MakeWatched();
    ASSERT_TRUE(deck.WatchingFile());
    TypeInto(Row(1), "21");
    Click(*Row(3).NameCell);
    ASSERT_TRUE(deck.UndoEdit());
    ASSERT_EQ(Row(1).ValueText(), "20");
    ASSERT_EQ(deck.EditHistory().RedoCount(), 1u);
    TypeInto(Row(2), "33");
    Click(*Row(3).NameCell);
    ASSERT_TRUE(deck.RowUnsaved(2));
    Names.clear();

    const std::vector<std::string> onDisk{"W;Width=Width|1|15", "H;Height=Height|1|25",
                                          "D;Depth=Depth|1|35", "F;Flag=Tick it|14|0|Yes,No"};
    EditOnDisk("write", onDisk);
    ASSERT_TRUE(PumpUntil([&] { return Row(0).ValueText() == "15"; }, 2000));
    PumpFor(300);

    EXPECT_EQ(Row(1).ValueText(), "25");
    EXPECT_EQ(Row(1).Record().Prop.Value, "25");
    EXPECT_EQ(deck.Model().Row(1).ValueText, "25");
    for (int row : {0, 1, 3}) {
        EXPECT_FALSE(deck.RowUnsaved(row)) << row;
        EXPECT_FALSE(deck.RowConflict(row)) << row;
        EXPECT_FALSE(Bold(Row(static_cast<size_t>(row)))) << row;
    }
    EXPECT_EQ(Row(2).ValueText(), "33");
    EXPECT_TRUE(deck.RowUnsaved(2));
    EXPECT_TRUE(deck.RowConflict(2));
    EXPECT_TRUE(Bold(Row(2)));
    EXPECT_EQ(Marker(2), kConflictMark);
    // The mark reads at once: red, not the faint grey of the grid lines.
    EXPECT_TRUE(PaintedWith(*Row(2).MarkerCell, kAttentionColor));
    EXPECT_FALSE(PaintedWith(*Row(2).MarkerCell, ColorToRGB(deck.LineColor)));
    EXPECT_EQ(Marker(0), "");
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_EQ(Names, (std::vector<std::string>{"W", "H"}));
    EXPECT_EQ(Help(), "2 rows took the values on disk, 1 conflicts.");
    EXPECT_EQ(deck.DiskNote(), Help());
    EXPECT_EQ(deck.EditHistory().RedoCount(), 0u);
    EXPECT_EQ(deck.EditHistory().UndoCount(), 1u);
    EXPECT_EQ(Folder.Read("Test.ini"), Folder.Read("edit.src"));

    TData none;
    deck.doSave.Call(none);
    ASSERT_EQ(deck.LastSave().Status, TSaveStatus::Saved);
    EXPECT_TRUE(deck.LastSave().ConflictNoted);
    EXPECT_NE(deck.LastSave().Text.find(" D"), std::string::npos) << deck.LastSave().Text;
    EXPECT_EQ(Folder.Read("Test.ini"),
              "[Main]\r\nW;Width=Width|1|15\r\nH;Height=Height|1|25\r\nD;Depth=Depth|1|33\r\n"
              "F;Flag=Tick it|14|0|Yes,No\r\n");
    EXPECT_FALSE(deck.RowConflict(2));
    EXPECT_EQ(Marker(2), "");
    EXPECT_FALSE(deck.IsChanged());

    // The save's own write is not taken for somebody else's, not even with Depth edited again
    // before the watch looks.
    const std::string saved = Folder.Read("Test.ini");
    Names.clear();
    TypeInto(Row(2), "34");
    Click(*Row(0).NameCell);
    const std::string help = Help();
    PumpFor(1200);
    EXPECT_EQ(Names, std::vector<std::string>{"D"});
    EXPECT_FALSE(deck.RowConflict(2));
    EXPECT_EQ(Marker(2), "");
    EXPECT_EQ(Row(2).ValueText(), "34");
    EXPECT_EQ(Help(), help);
    EXPECT_EQ(Folder.Read("Test.ini"), saved);
}

// An editor saves by rename (ReplaceFile) while the user types into Width: the box keeps the
// typed text and the row waits; Height follows. Moving on with nothing to commit lets Width
// follow; a typed value committed after the next change on disk is a conflict.
TEST_F(PrefDeckWatchTest, TheCurrentRowsEditorIsLeftAloneUntilItCloses) {
    THIPrefDeck& deck = MakeWatched();
    const HWND box = TypeInto(Row(0), "77");
    ASSERT_NE(box, nullptr);
    EditOnDisk("replace", {"W;Width=Width|1|15", "H;Height=Height|1|25", "D;Depth=Depth|1|30",
                           "F;Flag=Tick it|14|0|Yes,No"});
    ASSERT_TRUE(PumpUntil([&] { return Row(1).ValueText() == "25"; }, 2000));
    PumpFor(300);
    char text[16] = {};
    GetWindowTextA(box, text, sizeof text);
    EXPECT_STREQ(text, "77");
    EXPECT_EQ(Row(0).Record().Prop.Value, "10");
    EXPECT_TRUE(deck.HoldsEdit());

    // The user types the row's own value back and moves on: nothing to commit.
    SetWindowTextA(box, "");
    Type(box, "10");
    Click(*Row(3).NameCell);
    ASSERT_TRUE(PumpUntil([&] { return Row(0).ValueText() == "15"; }, 2000));
    EXPECT_FALSE(deck.RowUnsaved(0));
    EXPECT_FALSE(deck.RowConflict(0));

    TypeInto(Row(0), "88");
    EditOnDisk("replace", {"W;Width=Width|1|16", "H;Height=Height|1|26", "D;Depth=Depth|1|30",
                           "F;Flag=Tick it|14|0|Yes,No"});
    ASSERT_TRUE(PumpUntil([&] { return Row(1).ValueText() == "26"; }, 2000));
    Click(*Row(3).NameCell);
    ASSERT_TRUE(PumpUntil([&] { return deck.RowConflict(0); }, 2000));
    EXPECT_EQ(Row(0).ValueText(), "88");
    EXPECT_EQ(Marker(0), kConflictMark);
    EXPECT_EQ(Help(), "0 rows took the values on disk, 1 conflicts.");

    // Revert goes to what the file now holds, and the conflict is over.
    ASSERT_TRUE(deck.RevertRow(0));
    EXPECT_EQ(Row(0).ValueText(), "16");
    EXPECT_FALSE(deck.RowConflict(0));
    EXPECT_EQ(Marker(0), "");
    EXPECT_FALSE(deck.IsChanged());

    // So is a conflict whose row the file comes to agree with.
    TypeInto(Row(0), "99");
    Click(*Row(3).NameCell);
    Folder.Write("Test.ini", IniWith({"W;Width=Width|1|17", "H;Height=Height|1|26",
                                      "D;Depth=Depth|1|30", "F;Flag=Tick it|14|0|Yes,No"}));
    ASSERT_TRUE(PumpUntil([&] { return deck.RowConflict(0); }, 2000));
    Folder.Write("Test.ini", IniWith({"W;Width=Width|1|99", "H;Height=Height|1|26",
                                      "D;Depth=Depth|1|30", "F;Flag=Tick it|14|0|Yes,No"}));
    ASSERT_TRUE(PumpUntil([&] { return !deck.RowConflict(0); }, 2000));
    EXPECT_EQ(Marker(0), "");
    EXPECT_FALSE(deck.RowUnsaved(0));
    EXPECT_FALSE(deck.IsChanged());
}

// A file deleted and not put back is said to be gone, and nothing writes it; when it comes back
// with a row more, the rows follow it and the note says the next load shows the new row.
TEST_F(PrefDeckWatchTest, AFileGoneAndBackWithANewRow) {
    THIPrefDeck& deck = MakeWatched();
    EditOnDisk("delete");
    ASSERT_TRUE(PumpUntil([&] { return Help() == deck.DiskGoneText; }, 4000));
    EXPECT_EQ(Row(0).ValueText(), "10");
    EXPECT_EQ(GetFileAttributesA(SettingsFile().c_str()), INVALID_FILE_ATTRIBUTES);

    EditOnDisk("write", {"W;Width=Width|1|15", "N;New=New one|1|5", "H;Height=Height|1|20",
                         "D;Depth=Depth|1|30", "F;Flag=Tick it|14|0|Yes,No"});
    ASSERT_TRUE(PumpUntil([&] { return Row(0).ValueText() == "15"; }, 2000));
    EXPECT_EQ(Help(), "1 rows took the values on disk, 0 conflicts. " + deck.DiskRowsText);
    EXPECT_EQ(Rows().size(), 4u);

    TData none;
    deck.doLoad.Call(none);
    ASSERT_EQ(Rows().size(), 5u);
    EXPECT_EQ(Row(1).ValueText(), "5");
}

// Outside the extras nothing is watched: the demos without "/extras" stay as they were
// designed; with it, and in the library, the file is watched.
TEST_F(PrefDeckWatchTest, OffWithoutTheExtras) {
    THIPrefDeck& deck = MakeDeck(kRows);
    EXPECT_FALSE(deck.WatchingFile());
    Folder.Write("Test.ini", IniWith({"W;Width=Width|1|15"}));
    PumpFor(600);
    EXPECT_EQ(Row(0).ValueText(), "10");
    EXPECT_TRUE(deck.DiskNote().empty());

    for (const char* line : {"prefdeck_iniview.exe /extras", "prefdeck_iniview.exe"}) {
        ReadExtrasSwitch(line);
        const bool extras = DemoExtras();
        auto two = std::make_unique<TClassMainForm_5832300>();
        EXPECT_EQ(two->Panel->WatchFile, extras) << line;
        auto one = std::make_unique<TClassMainForm_5661CF0>();
        EXPECT_EQ(one->Panel->WatchFile, extras) << line;
    }
    ReadExtrasSwitch("");
    TPrefDeck library;
    library.SetFile(Folder.Write("Flat.ini", IniWith(kRows, "Property")));
    library.SetFlat(true);
    ASSERT_TRUE(library.Create(Form->Handle()));
    EXPECT_TRUE(library.Panel()->WatchFile);
    EXPECT_TRUE(library.Panel()->WatchingFile());
}

// The library's panel with its navigator watches the section it shows, the sections listed by
// the file itself or given to it.
TEST_F(PrefDeckWatchTest, LibraryWithNavigatorWatches) {
    const std::vector<std::string> list{"Main=Main settings|0|Main", "Other=More|0|Other"};
    std::vector<std::string> body = IniWith(kRows);
    for (const std::string& line : IniWith({"X;Extra=Extra|1|1"}, "Other")) body.push_back(line);
    for (const bool listInFile : {true, false}) {
        std::vector<std::string> file = body;
        if (listInFile) file.insert(file.begin(), {"[SectionList]", list[0], list[1]});
        TPrefDeck library;
        library.SetFile(Folder.Write(listInFile ? "Listed.ini" : "Given.ini", file));
        if (!listInFile) library.SetSections(list[0] + "\r\n" + list[1]);
        ASSERT_TRUE(library.Create(Form->Handle()));
        PumpFor(100);
        const THIPrefDeck& deck = *library.Panel();
        EXPECT_EQ(deck.Section, "Main") << listInFile;
        EXPECT_EQ(deck.Model().RowCount(), 4) << listInFile;
        EXPECT_TRUE(deck.WatchingFile()) << listInFile;
    }
}
