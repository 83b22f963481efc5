// Colour rows in the settings panel, driven by real clicks: the one colour editor attached to
// every colour row that becomes current and released when it is let go, picks that reach the
// panel's change events and the saved file, and the recent colours across a reload.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editors/color_edit.h"
#include "tests/gui/combo_support.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/colors.h"
#include "ui/named_colors.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

TColorEdit* ColorEditor() { return EditorSlots().As<TColorEdit>(TEditorKind::Colour); }

void ClickCell(TColorMatrix& matrix, int row, int col) {
    const RECT r = matrix.CellRect(row, col);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(matrix.Panel()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(matrix.Panel()->Handle(), WM_LBUTTONUP, 0, at);
}

std::string Line(const std::string& file, const std::string& key) {
    const size_t at = file.find("\r\n" + key);
    if (at == std::string::npos) return {};
    const size_t end = file.find("\r\n", at + 2);
    return file.substr(at + 2, end - at - 2);
}

class PrefDeckColorTest : public PrefDeckTest {
protected:
    void SetUp() override {
        PrefDeckTest::SetUp();
        RecentColors() = TRecentColors{};
    }
    void TearDown() override {
        PrefDeckTest::TearDown();
        RecentColors() = TRecentColors{};
    }

    THIPrefDeck& MakeColours() {
        THIPrefDeck& deck = MakeDeck({"Fore;Text=Text colour|8|clWindowText", "N;Num=A number|1|5",
                                      "Back;Back=Back colour|8|$00808080"});
        deck.onChangeValue.Link(TWorkPoint{[this](TData& d, int) { Values.push_back(d); }});
        return deck;
    }
    void Save() {
        TData none;
        Deck->doSave.Call(none);
    }

    std::vector<TData> Values;
};

}  // namespace

// The first click attaches, the second opens, a palette pick is applied, reported to the
// panel and saved as the value cell shows it.
TEST_F(PrefDeckColorTest, APalettePickIsReportedAndSaved) {
    MakeColours();
    TValueBox& fore = Row(0);
    Click(*fore.ValueCell);
    TColorEdit* editor = ColorEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Deck->Current(), &fore);
    EXPECT_FALSE(editor->PopupOpen());
    EXPECT_EQ(fore.ValueCell->Color(), clWindow);
    EXPECT_EQ(fore.GlyphCell->Color(), clWindow);

    Click(*fore.ValueCell);
    ASSERT_TRUE(editor->PopupOpen());
    ClickCell(editor->Palette(), 5, 0);
    EXPECT_EQ(fore.ValueText(), "clRed");
    EXPECT_TRUE(Deck->IsChanged());
    ASSERT_EQ(Values.size(), 1u);
    EXPECT_EQ(Values[0], TData::Integer(0x000000FF));
    EXPECT_FALSE(editor->PopupOpen());

    Click(*fore.ValueCell);
    ClickCell(editor->Palette(), 2, 3);  // red 102, green 0, blue 153
    EXPECT_EQ(fore.ValueText(), "$00990066");
    Save();
    const std::string file = Folder.Read("Test.ini");
    EXPECT_EQ(Line(file, "Fore"), "Fore;Text=Text colour|8|$00990066");
    EXPECT_EQ(Line(file, "Back"), "Back;Back=Back colour|8|$00808080");
}

// Moving on releases the colour row (its cells and glyph come back, the pop-up closes); the
// same editor is attached to the next colour row.
TEST_F(PrefDeckColorTest, TheOneEditorMovesFromColourRowToColourRow) {
    MakeColours();
    TValueBox& fore = Row(0);
    TValueBox& back = Row(2);
    const uint32_t rowColor = fore.Rec.RowColor;
    Click(*fore.ValueCell);
    Click(*fore.ValueCell);
    TColorEdit* editor = ColorEditor();
    ASSERT_TRUE(editor && editor->PopupOpen());

    Click(*Row(1).ValueCell);
    EXPECT_FALSE(editor->PopupOpen());
    EXPECT_FALSE(IsWindowVisible(editor->Popup()->Handle()));
    EXPECT_EQ(fore.ValueCell->Color(), rowColor);
    EXPECT_EQ(fore.GlyphCell->Color(), rowColor);
    EXPECT_EQ(fore.GlyphCell->Width(), Deck->RowHeight);

    Click(*back.NameCell);
    EXPECT_EQ(ColorEditor(), editor);
    EXPECT_EQ(back.ValueCell->Color(), clWindow);
    Click(*back.GlyphCell);
    EXPECT_TRUE(editor->PopupOpen());
    Click(*fore.ValueCell);
    EXPECT_FALSE(editor->PopupOpen());
    EXPECT_EQ(back.ValueCell->Color(), rowColor);
    EXPECT_TRUE(Values.empty());
}

// A colour from the dialog releases the row; the next click on its value cell attaches the
// editor again without opening the pop-up, and the one after that opens it.
TEST_F(PrefDeckColorTest, AfterTheDialogTheRowIsReleasedUntilTheNextClick) {
    MakeColours();
    TValueBox& fore = Row(0);
    const uint32_t rowColor = fore.Rec.RowColor;
    Click(*fore.ValueCell);
    Click(*fore.ValueCell);
    TColorEdit* editor = ColorEditor();
    ASSERT_TRUE(editor);
    Script.Queue(TDialogAnswer::PickColor(0x00204060));
    Click(*editor->Link().Control());
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_EQ(fore.ValueText(), "$00204060");
    EXPECT_EQ(fore.ValueCell->Color(), rowColor);
    EXPECT_EQ(fore.GlyphCell->Color(), rowColor);
    EXPECT_EQ(fore.GlyphCell->Font().Color, 0x00204060u);

    Click(*fore.ValueCell);
    EXPECT_FALSE(editor->PopupOpen());
    EXPECT_EQ(fore.ValueCell->Color(), clWindow);
    Click(*fore.ValueCell);
    EXPECT_TRUE(editor->PopupOpen());
}

// A named system colour picked from the list is saved by its name, whatever its RGB value.
TEST_F(PrefDeckColorTest, AListPickIsSavedByItsName) {
    MakeColours();
    TValueBox& back = Row(2);
    Click(*back.ValueCell);
    Click(*back.ValueCell);
    TColorEdit* editor = ColorEditor();
    ASSERT_TRUE(editor);
    int index = 0;
    while (kNamedColors[static_cast<size_t>(index)].Name != "BtnFace")
        ++index;
    ASSERT_TRUE(PickDroppedItem(*editor->ColorList().Box(), index));
    EXPECT_EQ(back.ValueText(), "clBtnFace");
    Save();
    EXPECT_EQ(Line(Folder.Read("Test.ini"), "Back"), "Back;Back=Back colour|8|clBtnFace");
}

// A reload drops the editor; the next one shows the recent colours of this run.
TEST_F(PrefDeckColorTest, TheRecentRowSurvivesAReload) {
    MakeColours();
    Click(*Row(0).ValueCell);
    Click(*Row(0).ValueCell);
    ClickCell(ColorEditor()->Palette(), 5, 0);
    Click(*Row(0).ValueCell);
    ClickCell(ColorEditor()->Palette(), 0, 5);

    TData none;
    Deck->doLoad.Call(none);
    EXPECT_EQ(ColorEditor(), nullptr);
    Click(*Row(2).ValueCell);
    TColorEdit* editor = ColorEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->RecentRow().GetCell(0, 0), 0x00FF0000u);
    EXPECT_EQ(editor->RecentRow().GetCell(0, 1), 0x000000FFu);
    EXPECT_EQ(editor->RecentRow().GetCell(0, 2), clWindow);
}

// With ScrollCloses a scroll of the rows (the wheel, a step or a page of the scroll bar, its
// thumb) closes the open pop-up without a pick: nothing is reported or changed, the row stays
// current and its next click opens the pop-up again. Without it the pop-up stays open, as
// designed.
TEST_F(PrefDeckColorTest, AScrollClosesThePopupWithoutAPick) {
    std::vector<std::string> lines = PlainRows(30);
    lines.insert(lines.begin() + 1, "Fore;Text=Text colour|8|clWindowText");
    const std::vector<std::pair<const char*, std::function<void(HWND)>>> scrolls{
        {"wheel", [](HWND area) { Wheel(area, -120); }},
        {"line", [](HWND area) { SendMessageA(area, WM_VSCROLL, SB_LINEDOWN, 0); }},
        {"page", [](HWND area) { SendMessageA(area, WM_VSCROLL, SB_PAGEDOWN, 0); }},
        {"thumb",
         [](HWND area) {
             SetScrollPos(area, SB_VERT, 200, TRUE);
             SendMessageA(area, WM_VSCROLL, 0xFFFF, 0);
         }},
    };
    for (const bool closes : {true, false})
        for (const auto& [name, scroll] : scrolls) {
            SCOPED_TRACE(std::string(name) + (closes ? ", ScrollCloses" : ""));
            Deck.reset();
            EditorSlots().EmptyAll();
            Values.clear();
            THIPrefDeck& deck = MakeDeck(lines, [closes](THIPrefDeck& d) { d.ScrollCloses = closes; });
            deck.onChangeValue.Link(TWorkPoint{[this](TData& d, int) { Values.push_back(d); }});
            TValueBox& fore = Row(1);
            Click(*fore.ValueCell);
            Click(*fore.ValueCell);
            TColorEdit* editor = ColorEditor();
            ASSERT_TRUE(editor && editor->PopupOpen());

            scroll(deck.RowsArea->Handle());
            EXPECT_GT(deck.ScrollPos(), 0);
            EXPECT_EQ(editor->PopupOpen(), !closes);
            EXPECT_EQ(IsWindowVisible(editor->Popup()->Handle()) != FALSE, !closes);
            EXPECT_EQ(deck.Current(), &fore);
            EXPECT_EQ(fore.ValueText(), "clWindowText");
            EXPECT_TRUE(Values.empty());
            EXPECT_FALSE(deck.IsChanged());
            if (closes) {
                Click(*fore.ValueCell);
                EXPECT_TRUE(editor->PopupOpen());
            }
        }
}
