// The text and choice editors inside a real panel, driven by real clicks and keys: no key
// reaches an editor the panel has hidden, the one string editor and the one list move from row
// to row across types, a load while the list window is open, and what saving writes of the
// values edited.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editors/list_edit.h"
#include "editors/number_edit.h"
#include "editors/string_edit.h"
#include "editors/string_list_window.h"
#include "rows/scramble.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// Keys as the keyboard delivers them: to whichever window has the focus at that moment.
void TypeIntoFocus(const std::string& keys) {
    for (char ch : keys) {
        HWND focus = GetFocus();
        if (!focus) continue;
        const WPARAM vk = ch == '\t' ? VK_TAB : ch == '\r' ? VK_RETURN : LOBYTE(VkKeyScanA(ch));
        SendMessageA(focus, WM_KEYDOWN, vk, 1);
        SendMessageA(focus, WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(focus, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
    }
}

TNumberEdit* NumberEditor() { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }
TStringEdit* StringEditor() { return EditorSlots().As<TStringEdit>(TEditorKind::String); }
TListEdit* ListEditor() { return EditorSlots().As<TListEdit>(TEditorKind::List); }

class PrefDeckEditTest : public PrefDeckTest {
protected:
    void Record(THIPrefDeck& deck) {
        deck.onChangeName.Link(TWorkPoint{[this](TData& d, int) { Names.push_back(d.ToText()); }});
        deck.onChangeValue.Link(TWorkPoint{[this](TData& d, int) { Values.push_back(d); }});
    }

    std::string Saved() {
        TData none;
        Deck->doSave.Call(none);
        return Folder.Read("Test.ini");
    }

    std::vector<std::string> Names;
    std::vector<TData> Values;
};

bool Holds(const std::string& file, const std::string& line) {
    return file.find(line + "\r\n") != std::string::npos;
}

}  // namespace

// 10, Enter, then 7, Tab, 8 and a click on another row: the hidden number box got none of the
// keys, so the value stays 10 and only the Enter was reported.
TEST_F(PrefDeckEditTest, NumberEnterLeavesNoKeyToTheHiddenBox) {
    THIPrefDeck& deck = MakeDeck({"W;Width=Width|1|5", "H;Height=Height|1|20"});
    Record(deck);
    Click(*Row(0).ValueCell);
    TEdit& edit = *NumberEditor()->EditBox();
    edit.SelectAll();
    TypeIntoFocus("10\r");
    EXPECT_FALSE(NumberEditor()->EditorPanel()->Visible());
    EXPECT_EQ(GetFocus(), deck.RowsArea->Handle());
    TypeIntoFocus("7\t8");
    EXPECT_EQ(edit.Text(), "10");

    Click(*Row(1).NameCell);
    EXPECT_EQ(Row(0).Record().Prop.Value, "10");
    EXPECT_EQ(Row(0).ValueText(), "10");
    EXPECT_EQ(Names, (std::vector<std::string>{"W"}));
    EXPECT_EQ(Values, (std::vector<TData>{TData::Integer(10)}));
    EXPECT_TRUE(Holds(Saved(), "W;Width=Width|1|10"));
}

// The same for the text editors: Enter on a String row, a pick in a file dialog, and a Combo
// row let go while its list has the focus.
TEST_F(PrefDeckEditTest, TextAndChoiceEditorsLeaveNoKeyToHiddenControls) {
    THIPrefDeck& deck = MakeDeck({
        "T;Title=Title|2|old",
        "O;Output=Output|35|out.log",
        "M;Mode=Mode|4|0|low,mid,high",
        "N;Note=Nothing|6|",
    });
    Click(*Row(0).ValueCell);
    TEdit& edit = *StringEditor()->EditBox();
    edit.SelectAll();
    TypeIntoFocus("new\r");
    EXPECT_EQ(GetFocus(), deck.RowsArea->Handle());
    TypeIntoFocus("xy\t");
    EXPECT_EQ(edit.Text(), "new");

    Click(*Row(1).ValueCell);
    Script.Queue(TDialogAnswer::Choose(TDialogKind::SaveFile, "C:\\new.log"));
    StringEditor()->Button()->SetFocus();
    SendMessageA(StringEditor()->Button()->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(StringEditor()->EditorPanel()->Visible());
    EXPECT_EQ(GetFocus(), deck.RowsArea->Handle());

    Click(*Row(2).ValueCell);
    TComboBox& list = *ListEditor()->List();
    list.SetFocus();
    TypeIntoFocus("\t");
    Click(*Row(3).NameCell);
    EXPECT_FALSE(list.Visible());
    EXPECT_NE(GetFocus(), list.Handle());
    EXPECT_EQ(GetFocus(), deck.RowsArea->Handle());
    EXPECT_EQ(Row(2).Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(Row(0).Record().Prop.Value, "new");
    EXPECT_EQ(Row(1).Record().Prop.Value, "C:\\new.log");
}

// One string editor and one list serve every row of their types, whatever came in between.
TEST_F(PrefDeckEditTest, EditorsMoveFromRowToRowAcrossTypes) {
    THIPrefDeck& deck = MakeDeck({
        "S;Name=Name|2|abc",
        "M;Mode=Mode|4|1|low,mid,high",
        "L;Lines=Lines|5|a#13#10b",
        "W;Width=Width|1|10",
        "P;Paper=Paper|4|0|A4,A3",
        "O;Open=Open|36|in.csv",
    });
    Record(deck);
    Click(*Row(0).ValueCell);
    TStringEdit* text = StringEditor();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->EditorPanel()->Parent(), Row(0).ValueCell.Get());

    Click(*Row(1).ValueCell);
    TListEdit* choice = ListEditor();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(text->EditorPanel()->Visible());
    EXPECT_EQ(choice->List()->ItemIndex(), 1);
    EXPECT_EQ(Row(1).GlyphCell->Width(), 0);

    Click(*Row(2).ValueCell);
    EXPECT_FALSE(choice->List()->Visible());
    EXPECT_EQ(Row(1).ValueText(), "mid");
    EXPECT_EQ(StringEditor(), text);
    EXPECT_EQ(text->EditorPanel()->Parent(), Row(2).ValueCell.Get());
    EXPECT_EQ(text->EditorPanel()->Text(), "[Список]");
    EXPECT_FALSE(text->EditBox()->Visible());

    Click(*Row(3).ValueCell);
    Click(*Row(4).ValueCell);
    EXPECT_EQ(ListEditor(), choice);
    EXPECT_EQ(choice->List()->Parent(), Row(4).ValueCell.Get());
    SendMessageA(choice->List()->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(Names, (std::vector<std::string>{"P"}));
    EXPECT_EQ(Values, (std::vector<TData>{TData::Integer(1)}));
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 1);

    // After a StrList row an OpenFile row shows its edit box with the path.
    Click(*Row(5).ValueCell);
    EXPECT_EQ(StringEditor(), text);
    EXPECT_TRUE(text->EditBox()->Visible());
    EXPECT_EQ(text->EditBox()->Text(), "in.csv");
    EXPECT_EQ(Row(4).ValueText(), "A3");
    EXPECT_EQ(Row(5).GlyphCell->Color(), clWindow);
    EXPECT_TRUE(deck.IsChanged());
}

// A load destroys the rows first; the string editor then goes with its list window, open or
// not, and the next text row gets a new one.
TEST_F(PrefDeckEditTest, LoadWhileTheListWindowIsOpen) {
    THIPrefDeck& deck = MakeDeck({"L;Lines=Lines|5|a", "M;Mode=Mode|4|0|x,y"});
    Click(*Row(1).ValueCell);
    Click(*Row(0).ValueCell);
    SendMessageA(StringEditor()->Button()->Handle(), BM_CLICK, 0, 0);
    HWND window = StringEditor()->ListWindow()->Window()->Handle();
    ASSERT_TRUE(IsWindowVisible(window));
    TData none;
    deck.doLoad.Call(none);
    EXPECT_TRUE(EditorSlots().AllEmpty());
    EXPECT_FALSE(IsWindow(window));
    Click(*Row(0).ValueCell);
    ASSERT_NE(StringEditor(), nullptr);
    EXPECT_EQ(StringEditor()->ListWindow(), nullptr);
    EXPECT_EQ(StringEditor()->EditorPanel()->Parent(), Row(0).ValueCell.Get());
}

// In flat mode a ComboEx with more than two items is a Combo row, edited with the list.
TEST_F(PrefDeckEditTest, FlatModeChoiceRowsUseTheList) {
    MakeDeck({"Position=Where the window opens|14|1|Left,Top,Right"}, [](THIPrefDeck& deck) {
        deck.FlatMode = true;
        deck.Section = "Main";
    });
    ASSERT_EQ(Rows().size(), 1u);
    Click(*Row(0).ValueCell);
    ASSERT_NE(ListEditor(), nullptr);
    EXPECT_EQ(EditorSlots()[TEditorKind::Boolean], nullptr);
    TComboBox& list = *ListEditor()->List();
    EXPECT_EQ(list.ItemIndex(), 1);
    SendMessageA(list.Handle(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, 2);
}

// Every edited value is written in its written form: texts with their escapes, string lists
// escaped, passwords scrambled, choice lists by their index.
TEST_F(PrefDeckEditTest, SavingWritesTheEditedValues) {
    THIPrefDeck& deck = MakeDeck({
        "S;Name=Name|2|abc",
        "L;Lines=Lines|5|a#13#10b",
        "P;Pass=Pass|40|" + Scramble("abc", kDefaultScrambleKey),
        "M;Mode=Mode|4|0|low,mid,high",
        "N;Note=Nothing|6|",
    });
    Record(deck);
    Click(*Row(0).ValueCell);
    TStringEdit& editor = *StringEditor();
    editor.EditBox()->CaretToEnd();
    TypeIntoFocus("#13#10def");
    SendMessageA(editor.Button()->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(editor.ListWindow()->Text(), "abc\r\ndef");

    Click(*Row(1).ValueCell);
    EXPECT_EQ(Row(0).Record().Prop.Value, "abc#13#10def");
    SendMessageA(editor.Button()->Handle(), BM_CLICK, 0, 0);
    editor.ListWindow()->SetText("a\r\nb\r\nc");
    SendMessageA(editor.ListWindow()->Window()->Handle(), WM_CLOSE, 0, 0);

    Click(*Row(2).ValueCell);
    EXPECT_EQ(editor.EditBox()->Text(), "abc");
    editor.EditBox()->CaretToEnd();
    TypeIntoFocus("d\r");
    EXPECT_EQ(Row(2).ValueText(), "****");

    Click(*Row(3).ValueCell);
    SendMessageA(ListEditor()->List()->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    SendMessageA(ListEditor()->List()->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    Click(*Row(4).NameCell);
    EXPECT_EQ(Row(3).ValueText(), "high");

    EXPECT_EQ(Names, (std::vector<std::string>{"S", "L", "P", "M", "M"}));
    EXPECT_EQ(Values,
              (std::vector<TData>{TData::String("abc\r\ndef"), TData::String("a\r\nb\r\nc"),
                                  TData::String("abcd"), TData::Integer(1), TData::Integer(2)}));
    const std::string file = Saved();
    EXPECT_TRUE(Holds(file, "S;Name=Name|2|abc#13#10def")) << file;
    EXPECT_TRUE(Holds(file, "L;Lines=Lines|5|a#13#10b#13#10c")) << file;
    EXPECT_TRUE(Holds(file, "P;Pass=Pass|40|" + Scramble("abcd", kDefaultScrambleKey))) << file;
    EXPECT_TRUE(Holds(file, "M;Mode=Mode|4|2|low,mid,high")) << file;
}
