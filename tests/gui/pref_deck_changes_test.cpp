// What changed and taking it back, driven by real clicks and keys: the bold names of unsaved
// rows, the row's context menu (right click, the Menu key, Shift+F10) with Revert and the two
// copies, the save prompt's list of changes, and undo and redo of the section's edits.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "demos/one/scheme.h"
#include "demos/shared/scheme_support.h"
#include "demos/two/scheme.h"
#include "editors/number_edit.h"
#include "editors/string_edit.h"
#include "prefdeck/prefdeck.h"
#include "rows/row_glyph.h"
#include "rows/scramble.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/canvas.h"
#include "ui/clipboard.h"
#include "ui/edit.h"
#include "ui/ini_file.h"
#include "ui/list_view.h"

using namespace prefdeck;
using namespace pref_deck_test;

namespace {

void RightClick(const TControl& cell) {
    SendMessageA(cell.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, Point(4, 4));
    SendMessageA(cell.Handle(), WM_RBUTTONUP, 0, Point(4, 4));
}

// Makes a ComboEx row current and clicks its check mark: one edit.
void Toggle(TValueBox& row) {
    Click(*row.NameCell);
    Click(*row.ValueCell);
}

bool Bold(const TValueBox& row) { return (row.NameCell->FontSpec().Rec.Style & fsBold) != 0; }

const std::string kPassLine = "P;Pass=Secret|40|" + Scramble("abc", kDefaultScrambleKey);

const std::vector<std::string> kRows{
    "W;Width=Width|1|10",
    "F;Flag=Tick it|14|0|Yes,No",
    "G;Grid=Grid lines|14|1|Yes,No",
    kPassLine,
    "L;Lines=A list|5|a#13#10b",
    "C;Choice=A choice|4|1|one,two,three",
};

class PrefDeckChangesTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeMarked(const std::vector<std::string>& lines = kRows) {
        THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) {
            d.MarkChanges = true;
            d.UndoEdits = true;
        });
        deck.onChangeName.Link(TWorkPoint{[this](TData& d, int) { Names.push_back(d.ToText()); }});
        deck.onChangeValue.Link(
            TWorkPoint{[this](TData& d, int) { Values.push_back(d.ToText()); }});
        return deck;
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    // The one menu the last gesture opened.
    const TDialogCall& Menu() const {
        EXPECT_FALSE(Script.Calls.empty());
        EXPECT_EQ(Script.Calls.back().Kind, TDialogKind::Menu);
        return Script.Calls.back();
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (const TMenuItem& item : Menu().Items)
            enabled.push_back(item.Enabled);
        return enabled;
    }
    std::vector<std::string> ValueTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : Rows())
            texts.push_back(row->ValueText());
        return texts;
    }
    std::vector<std::string> Names;
    std::vector<std::string> Values;
};

}  // namespace

// A changed row is bold; its menu's Revert sets it back to the file's value as an edit does:
// the record, the cells, the glyph and the model, one report, and no change left to save.
TEST_F(PrefDeckChangesTest, RevertFromTheContextMenuPutsBackTheFileValue) {
    THIPrefDeck& deck = MakeMarked();
    TValueBox& flag = Row(1);
    EXPECT_FALSE(Bold(flag));
    Toggle(flag);
    ASSERT_EQ(flag.ValueText(), "No");
    EXPECT_TRUE(Bold(flag));
    EXPECT_TRUE(deck.RowUnsaved(1));
    EXPECT_FALSE(Bold(Row(0)));

    Script.Queue(TDialogAnswer::ChooseItem(kMenuRevert));
    RightClick(*flag.ValueCell);
    ASSERT_EQ(Script.Calls.size(), 1u);
    ASSERT_EQ(Menu().Items.size(), 3u);
    EXPECT_EQ(Menu().Items[0].Text, "Revert");
    EXPECT_EQ(Menu().Items[1].Text, "Copy value");
    EXPECT_EQ(Menu().Items[2].Text, "Copy line");
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Script.AllAnswered());

    EXPECT_EQ(flag.Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(flag.ValueText(), "Yes");
    EXPECT_EQ(flag.GlyphCell->Text(), CheckBoxGlyph(0));
    EXPECT_EQ(deck.Model().Row(1).ValueText, "Yes");
    EXPECT_FALSE(Bold(flag));
    EXPECT_FALSE(deck.RowUnsaved(1));
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Names, (std::vector<std::string>{"F", "F"}));
    EXPECT_EQ(Values, (std::vector<std::string>{"0", "1"}));

    // Nothing is left to write; a row that holds the file's value offers no Revert.
    TData none;
    deck.doSave.Call(none);
    EXPECT_EQ(deck.LastSave().Status, TSaveStatus::NothingToSave);
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::Menu));
    RightClick(*Row(0).NameCell);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(deck.Current(), &Row(0));
    EXPECT_EQ(Names.size(), 2u);
}

// A revert of the current row while its editor holds a typed value: the editor is shown the
// file's value and let go, so the next row's click reports nothing more.
TEST_F(PrefDeckChangesTest, RevertOfTheRowBeingEditedLeavesNothingToCommit) {
    THIPrefDeck& deck = MakeMarked();
    TValueBox& width = Row(0);
    Click(*width.ValueCell);
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    SetWindowTextA(editor->EditBox()->Handle(), "");
    Type(editor->EditBox()->Handle(), "77");

    Script.Queue(TDialogAnswer::ChooseItem(kMenuRevert));
    RightClick(*width.NameCell);
    // The right click committed 77 first, and the revert took it back.
    EXPECT_EQ(Values, (std::vector<std::string>{"77", "10"}));
    EXPECT_EQ(width.ValueText(), "10");
    EXPECT_EQ(width.Record().Prop.Value, "10");
    Click(*Row(1).NameCell);
    EXPECT_EQ(Values.size(), 2u);
    EXPECT_FALSE(deck.IsChanged());
}

// The Menu key and Shift+F10 open the current row's menu once; the copies put the value as a
// user pastes it, or the row's line, on the clipboard; a password's value is not offered.
TEST_F(PrefDeckChangesTest, MenuKeysOpenTheCurrentRowsMenuAndCopy) {
    THIPrefDeck& deck = MakeMarked();
    struct Case {
        size_t Row;
        const char* Item;
        std::string Clipboard;
    } cases[] = {
        {0, kMenuCopyValue, "10"},     {0, kMenuCopyLine, "W;Width=Width|1|10"},
        {4, kMenuCopyValue, "a\r\nb"}, {5, kMenuCopyValue, "two"},
        {3, kMenuCopyLine, kPassLine},
    };
    for (const Case& c : cases) {
        Click(*Row(c.Row).NameCell);
        ASSERT_EQ(deck.Current(), &Row(c.Row));
        SetClipboardText(nullptr, "");
        Script.Queue(TDialogAnswer::ChooseItem(c.Item));
        Key(Area(), VK_APPS);
        EXPECT_EQ(ClipboardText(), c.Clipboard) << c.Row << " " << c.Item;
        EXPECT_EQ(Enabled()[1], c.Row != 3) << c.Row;
    }
    EXPECT_EQ(Script.Calls.size(), std::size(cases));

    Click(*Row(0).NameCell);
    Script.Queue(TDialogAnswer::ChooseItem(kMenuCopyLine));
    {
        TKeysHeld shift{VK_SHIFT};
        SendMessageA(Area(), WM_SYSKEYDOWN, VK_F10, 1);
        SendMessageA(Area(), WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(0xC0000001));
    }
    EXPECT_EQ(Script.Calls.size(), std::size(cases) + 1);
    EXPECT_EQ(ClipboardText(), "W;Width=Width|1|10");
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_TRUE(Names.empty());
}

// The prompt of a section switch lists the changed rows, caption: old -> new, passwords as
// stars, after its question and above its buttons.
TEST_F(PrefDeckChangesTest, SavePromptListsTheChangedRows) {
    Folder.Write("Test.ini", {"[S1]", "F;Flag=Tick|14|0|Yes,No", kPassLine, "W;Width=W|1|10",
                              "[S2]", "G;Other=Other|6|"});
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionList = "One=Help one|1|S1\r\nTwo=Help two|2|S2";
        d.Section.clear();
        d.SaveQuestion = "Внимание...,Настройки изменены. \r\n Сохранить настройки?";
        d.MarkChanges = true;
        d.UndoEdits = true;
    });
    Toggle(Row(0));
    Click(*Row(1).ValueCell);
    TStringEdit* editor = EditorSlots().As<TStringEdit>(TEditorKind::String);
    ASSERT_NE(editor, nullptr);
    SetWindowTextA(editor->EditBox()->Handle(), "");
    Type(editor->EditBox()->Handle(), "hello");
    Click(*Row(2).NameCell);
    ASSERT_TRUE(deck.RowUnsaved(1));
    EXPECT_EQ(deck.EditHistory().UndoCount(), 2u);

    Script.Queue(TDialogAnswer::Press(IDNO));
    deck.Navigator.Get()->SetSelected(1);
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Caption, "Внимание...");
    EXPECT_EQ(Script.Calls[0].Text,
              "Настройки изменены. \r\n Сохранить настройки?\r\n\r\n"
              "Flag: Yes -> No\r\nPass: *** -> *****");
    EXPECT_EQ(deck.Section, "S2");
    // The history ends with the section.
    EXPECT_EQ(deck.EditHistory().UndoCount(), 0u);
    deck.Navigator.Get()->SetSelected(0);
    EXPECT_FALSE(deck.UndoEdit());
    EXPECT_EQ(Row(0).ValueText(), "Yes");
}

// Ten edits of three rows, undone with Ctrl+Z and done again with Ctrl+Y and Ctrl+Shift+Z: each
// step one report, the values as they stood, the changed flag and the marks clear back at the
// file's state; a new edit ends the redo side, a save the whole history.
TEST_F(PrefDeckChangesTest, TenEditsUndoneAndRedone) {
    THIPrefDeck& deck = MakeMarked();
    std::vector<std::vector<std::string>> states{ValueTexts()};
    std::vector<std::string> edited;
    for (int i = 0; i < 10; ++i) {
        if (i % 4 == 3) {
            Click(*Row(0).ValueCell);
            HWND box = EditorSlots().As<TNumberEdit>(TEditorKind::Number)->EditBox()->Handle();
            SetWindowTextA(box, "");
            Type(box, std::to_string(20 + i));
            Key(box, VK_RETURN);
            Click(*Row(2).NameCell);
            edited.push_back("W");
        } else {
            Toggle(Row(i % 2 ? 2 : 1));
            edited.push_back(i % 2 ? "G" : "F");
        }
        states.push_back(ValueTexts());
        ASSERT_NE(states.back(), states[states.size() - 2]) << i;
    }
    ASSERT_EQ(Names, edited);
    ASSERT_EQ(deck.EditHistory().UndoCount(), 10u);
    ASSERT_TRUE(deck.IsChanged());

    Names.clear();
    {
        TKeysHeld ctrl{VK_CONTROL};
        for (int i = 9; i >= 0; --i) {
            Key(Area(), 'Z');
            EXPECT_EQ(ValueTexts(), states[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(Names.size(), static_cast<size_t>(10 - i));
            EXPECT_EQ(Names.back(), edited[static_cast<size_t>(i)]);
            EXPECT_EQ(deck.IsChanged(), i != 0) << i;
        }
        Key(Area(), 'Z');
    }
    EXPECT_EQ(Names.size(), 10u);
    for (size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_FALSE(Bold(Row(i))) << i;
        EXPECT_FALSE(Deck->RowUnsaved(static_cast<int>(i))) << i;
    }
    EXPECT_EQ(Row(0).Record().Prop.Value, "10");

    Names.clear();
    for (int i = 1; i <= 10; ++i) {
        if (i <= 5) {
            TKeysHeld ctrl{VK_CONTROL};
            Key(Area(), 'Y');
        } else {
            TKeysHeld ctrlShift{VK_CONTROL, VK_SHIFT};
            Key(Area(), 'Z');
        }
        EXPECT_EQ(ValueTexts(), states[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Names.back(), edited[static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(Names.size(), 10u);
    EXPECT_TRUE(deck.IsChanged());

    EXPECT_TRUE(deck.UndoEdit());
    Toggle(Row(1));
    EXPECT_EQ(deck.EditHistory().RedoCount(), 0u);
    TData none;
    deck.doSave.Call(none);
    EXPECT_EQ(deck.EditHistory().UndoCount(), 0u);
    EXPECT_FALSE(deck.UndoEdit());
    EXPECT_FALSE(Bold(Row(1)));
}

// Without the two properties a right click opens nothing, no name turns bold, Ctrl+Z does
// nothing; the demos have them with "/extras" only, the library always.
TEST_F(PrefDeckChangesTest, OffUnlessTurnedOn) {
    THIPrefDeck& deck = MakeDeck(kRows);
    Toggle(Row(1));
    EXPECT_FALSE(Bold(Row(1)));
    RightClick(*Row(1).NameCell);
    EXPECT_TRUE(Script.Calls.empty());
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'Z');
    }
    EXPECT_EQ(Row(1).ValueText(), "No");
    EXPECT_TRUE(deck.IsChanged());

    for (const char* line : {"prefdeck_iniview.exe /extras", "prefdeck_iniview.exe"}) {
        ReadExtrasSwitch(line);
        const bool extras = DemoExtras();
        auto two = std::make_unique<TClassMainForm_5832300>();
        EXPECT_EQ(two->Panel->MarkChanges, extras) << line;
        EXPECT_EQ(two->Panel->UndoEdits, extras) << line;
        auto one = std::make_unique<TClassMainForm_5661CF0>();
        EXPECT_EQ(one->Panel->MarkChanges, extras) << line;
        EXPECT_EQ(one->Panel->UndoEdits, extras) << line;
        EXPECT_EQ(one->Panel->DefaultsFile, extras ? "Test.defaults.ini" : "") << line;
    }
    ReadExtrasSwitch("");
    TPrefDeck library;
    library.SetFile(SettingsFile());
    ASSERT_TRUE(library.Create(Form->Handle()));
    EXPECT_TRUE(library.Panel()->MarkChanges);
    EXPECT_TRUE(library.Panel()->UndoEdits);
}

namespace {

bool Underlined(const TValueBox& row) {
    return (row.NameCell->FontSpec().Rec.Style & fsUnderline) != 0;
}

}  // namespace

// Rows that differ from the defaults file are underlined, unsaved ones bold, either or both;
// "Reset to default" and "Reset section to defaults" are edits: reported, marked, undone.
TEST_F(PrefDeckChangesTest, DefaultsMarkedAndReset) {
    Folder.Write("Defaults.ini", {"[Main]", "G;Grid=Grid lines|14|1|Yes,No",
                                  "W;Breite=Other caption|1|10", "F;Flag=Tick it|14|0|Yes,No",
                                  "P;Pass=Secret|40|" + Scramble("abc", kDefaultScrambleKey),
                                  "N;Note=Another type|1|5"});
    THIPrefDeck& deck = MakeDeck(
        {"W;Width=Width|1|25", "F;Flag=Tick it|14|1|Yes,No", "G;Grid=Grid lines|14|1|Yes,No",
         "P;Pass=Secret|40|" + Scramble("xyz", kDefaultScrambleKey), "N;Note=A note|6|hi",
         "O;Own=Only here|1|3"},
        [this](THIPrefDeck& d) {
            d.MarkChanges = true;
            d.UndoEdits = true;
            d.DefaultsFile = Folder.File("Defaults.ini");
        });
    deck.onChangeName.Link(TWorkPoint{[this](TData& d, int) { Names.push_back(d.ToText()); }});
    const std::vector<bool> nonDefault{true, true, false, true, false, false};
    for (size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_EQ(Underlined(Row(i)), nonDefault[i]) << i;
        EXPECT_EQ(deck.RowNonDefault(static_cast<int>(i)), nonDefault[i]) << i;
        EXPECT_FALSE(Bold(Row(i))) << i;
    }
    // The two marks apart and together.
    Toggle(Row(2));
    EXPECT_TRUE(Bold(Row(2)));
    EXPECT_TRUE(Underlined(Row(2)));

    Script.Queue(TDialogAnswer::ChooseItem(kMenuResetRow));
    RightClick(*Row(0).NameCell);
    ASSERT_EQ(Menu().Items.size(), 5u);
    EXPECT_EQ(Menu().Items[3].Text, "Reset to default");
    EXPECT_EQ(Menu().Items[4].Text, "Reset section to defaults");
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(Row(0).ValueText(), "10");
    EXPECT_EQ(Row(0).Caption(), "Width");
    EXPECT_TRUE(Bold(Row(0)));
    EXPECT_FALSE(Underlined(Row(0)));
    EXPECT_EQ(Names, (std::vector<std::string>{"G", "W"}));
    EXPECT_TRUE(deck.UndoEdit());
    EXPECT_EQ(Row(0).ValueText(), "25");
    EXPECT_TRUE(Underlined(Row(0)));
    EXPECT_FALSE(Bold(Row(0)));

    // A row without a default offers only the section's reset, which takes every other row.
    Names.clear();
    Script.Queue(TDialogAnswer::ChooseItem(kMenuResetSection));
    RightClick(*Row(5).ValueCell);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(Names, (std::vector<std::string>{"W", "F", "G", "P"}));
    EXPECT_EQ(ValueTexts(), (std::vector<std::string>{"10", "Yes", "No", "***", "", "3"}));
    EXPECT_EQ(Row(3).Record().Prop.Value, "abc");
    for (size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_FALSE(Underlined(Row(i))) << i;
        EXPECT_EQ(Bold(Row(i)), i != 2 && i < 4) << i;
    }
    EXPECT_FALSE(deck.ResetSectionToDefaults());
    // One undo takes the whole reset back; the check mark's own edit stays.
    EXPECT_TRUE(deck.UndoEdit());
    EXPECT_EQ(ValueTexts(), (std::vector<std::string>{"25", "No", "Yes", "***", "", "3"}));
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_TRUE(deck.RedoEdit());
    TData none;
    deck.doSave.Call(none);
    EXPECT_EQ(
        TIniFile(SettingsFile()).ReadSection("Main").Text(),
        "W;Width=Width|1|10\r\nF;Flag=Tick it|14|0|Yes,No\r\nG;Grid=Grid lines|14|1|Yes,No\r\n"
        "P;Pass=Secret|40|" +
            Scramble("abc", kDefaultScrambleKey) + "\r\nN;Note=A note|6|hi\r\nO;Own=Only here|1|3");
}

namespace {

// The name cell as it paints itself.
std::vector<uint32_t> NamePixels(const TValueBox& row) {
    const TPanel& name = *row.NameCell;
    TBitmap image(name.Width(), name.Height());
    SendMessageA(name.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < name.Height(); ++y)
        for (int x = 0; x < name.Width(); ++x)
            pixels.push_back(image.Pixel(x, y));
    return pixels;
}

}  // namespace

// The marks are seen: rows of one caption paint their names four ways, plain, bold (unsaved),
// underlined (not the default) and both.
TEST_F(PrefDeckChangesTest, TheTwoMarksPaintApart) {
    Folder.Write("Defaults.ini", {"[Main]", "A;Same=x|1|1", "B;Same=x|1|1", "C;Same=x|14|0|Yes,No",
                                  "D;Same=x|14|0|Yes,No"});
    MakeDeck({"A;Same=x|1|1", "B;Same=x|1|2", "C;Same=x|14|0|Yes,No", "D;Same=x|14|1|Yes,No",
              "E;Other=x|1|1"},
             [this](THIPrefDeck& d) {
                 d.MarkChanges = true;
                 d.DefaultsFile = Folder.File("Defaults.ini");
             });
    Toggle(Row(2));
    Toggle(Row(3));
    Click(*Row(4).NameCell);
    std::vector<std::vector<uint32_t>> looks;
    for (size_t i = 0; i < 4; ++i)
        looks.push_back(NamePixels(Row(i)));
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            EXPECT_NE(looks[i], looks[j]) << i << " " << j;
}

// Rows of a folded group have no windows yet: a reset of the section sets them all the same,
// and once the group unfolds they show the reset value, with the marks, and save it.
TEST_F(PrefDeckChangesTest, ResetReachesRowsOfAFoldedGroup) {
    Folder.Write("Defaults.ini", {"[Main]", "Fore;Text=x|8|clBlack", "Size;Size=x|1|10"});
    THIPrefDeck& deck = MakeDeck({"W;Width=Width|1|25", "##Colours;Colours=Colour settings",
                                  "Fore;Text=x|8|clRed", "Size;Size=x|1|12", "##"},
                                 [this](THIPrefDeck& d) {
                                     d.MarkChanges = true;
                                     d.UndoEdits = true;
                                     d.DefaultsFile = Folder.File("Defaults.ini");
                                 });
    ASSERT_FALSE(Row(2).Realised());
    EXPECT_TRUE(deck.RowNonDefault(2));
    ASSERT_TRUE(deck.ResetSectionToDefaults());
    EXPECT_EQ(Row(2).ValueText(), "clBlack");
    EXPECT_EQ(deck.Model().Row(2).ValueText, "clBlack");
    EXPECT_TRUE(deck.RowUnsaved(3));

    DoubleClick(*Row(1).NameCell);
    ASSERT_TRUE(Row(2).Realised());
    EXPECT_EQ(Row(2).ValueText(), "clBlack");
    EXPECT_EQ(Row(3).ValueText(), "10");
    EXPECT_TRUE(Bold(Row(2)));
    EXPECT_FALSE(Underlined(Row(2)));
    EXPECT_TRUE(deck.UndoEdit());
    EXPECT_EQ(Row(2).ValueText(), "clRed");
    EXPECT_TRUE(Underlined(Row(3)));
    EXPECT_FALSE(Bold(Row(3)));
    EXPECT_TRUE(deck.RedoEdit());
    TData none;
    deck.doSave.Call(none);
    EXPECT_EQ(TIniFile(SettingsFile()).ReadSection("Main").Text(),
              "W;Width=Width|1|25\r\n##Colours;Colours=Colour settings\r\nFore;Text=x|8|clBlack\r\n"
              "Size;Size=x|1|10\r\n##");
}

// A big section against a defaults file in the opposite order: every row finds its own default
// (the first line of its key, of its type), the section's reset reports the rows that differ
// in the section's order as one edit, and undo and redo take it back and forth, leaving nothing
// to save once every row holds the file's value again. The view ends on the last row set.
TEST_F(PrefDeckChangesTest, DefaultsOfABigSectionByKey) {
    constexpr int kCount = 3000;
    // Row i: its default is its value (i % 3 == 0), another value (1), of another type or
    // missing (2).
    std::vector<std::string> lines, defaults;
    for (int i = 0; i < kCount; ++i) {
        const std::string key = "K" + std::to_string(i);
        lines.push_back(key + ";" + key + "=Row " + std::to_string(i) + "|1|" + std::to_string(i));
        if (i % 3 == 0) defaults.push_back(key + ";" + key + "=x|1|" + std::to_string(i));
        if (i % 3 == 1) defaults.push_back(key + ";" + key + "=x|1|" + std::to_string(i + 1));
        if (i % 6 == 2) defaults.push_back(key + ";" + key + "=x|6|" + std::to_string(i + 1));
    }
    std::reverse(defaults.begin(), defaults.end());
    // A second line of a key does not count.
    defaults.push_back("K0;K0=x|1|99");
    defaults.push_back("K2;K2=x|1|99");
    defaults.insert(defaults.begin(), "[Main]");
    Folder.Write("Defaults.ini", defaults);
    THIPrefDeck& deck = MakeDeck(lines, [this](THIPrefDeck& d) {
        d.MarkChanges = true;
        d.UndoEdits = true;
        d.DefaultsFile = Folder.File("Defaults.ini");
    });
    deck.onChangeName.Link(TWorkPoint{[this](TData& d, int) { Names.push_back(d.ToText()); }});
    ASSERT_EQ(deck.Model().RowCount(), kCount);
    std::vector<std::string> differing;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(deck.RowNonDefault(i), i % 3 == 1) << i;
        if (i % 3 == 1) differing.push_back("K" + std::to_string(i));
    }
    EXPECT_TRUE(Underlined(Row(1)));
    EXPECT_FALSE(Underlined(Row(0)));

    ASSERT_TRUE(deck.ResetSectionToDefaults());
    EXPECT_EQ(Names, differing);
    EXPECT_TRUE(deck.IsChanged());
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(deck.Model().Row(i).ValueText, std::to_string(i % 3 == 1 ? i + 1 : i)) << i;
        ASSERT_EQ(deck.RowUnsaved(i), i % 3 == 1) << i;
        ASSERT_FALSE(deck.RowNonDefault(i)) << i;
    }
    ASSERT_TRUE(Row(kCount - 2).Realised());
    EXPECT_TRUE(Bold(Row(kCount - 2)));
    EXPECT_FALSE(Underlined(Row(kCount - 2)));
    EXPECT_FALSE(deck.ResetSectionToDefaults());

    EXPECT_EQ(deck.EditHistory().UndoCount(), 1u);
    ASSERT_TRUE(deck.UndoEdit());
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(deck.Model().Row(kCount - 2).ValueText, std::to_string(kCount - 2));
    ASSERT_TRUE(Row(1).Realised());
    EXPECT_FALSE(Bold(Row(1)));
    EXPECT_TRUE(Underlined(Row(1)));
    ASSERT_TRUE(deck.RedoEdit());
    EXPECT_TRUE(deck.IsChanged());
    ASSERT_TRUE(Row(kCount - 2).Realised());
    EXPECT_TRUE(Bold(Row(kCount - 2)));
    TData none;
    deck.doSave.Call(none);
    const std::vector<std::string> saved = TIniFile(SettingsFile()).ReadSection("Main").Lines();
    ASSERT_EQ(saved.size(), static_cast<size_t>(kCount));
    EXPECT_EQ(saved[1], "K1;K1=Row 1|1|2");
    EXPECT_EQ(saved[2], "K2;K2=Row 2|1|2");
}
