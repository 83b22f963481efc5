// The current row of the settings panel, driven by real clicks: its sunken look, its help text,
// rows that stay where they are, and the editors the panel binds and lets go (number editor
// committing on the move, a fresh boolean editor each time, group title rows without editor).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editors/bool_edit.h"
#include "editors/number_edit.h"
#include "rows/row_glyph.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/colors.h"
#include "ui/edit.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

constexpr DWORD kCurrentStyle = 0x5600118C;
constexpr DWORD kCurrentExStyle = 0x30000;

void Type(TEdit& edit, const std::string& chars) {
    for (char ch : chars) {
        SendMessageA(edit.Handle(), WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(edit.Handle(), WM_KEYUP, LOBYTE(VkKeyScanA(ch)),
                     static_cast<LPARAM>(0xC0000001));
    }
}

TNumberEdit* NumberEditor() { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }

class PrefDeckSelectTest : public PrefDeckTest {
protected:
    // Records the panel's three change events in the order they fire.
    void Record(THIPrefDeck& deck) {
        deck.onChangeName.Link(
            TWorkPoint{[this](TData& d, int) { Events.push_back("name " + d.ToText()); }});
        deck.onChangeValue.Link(TWorkPoint{[this](TData& d, int) {
            Events.push_back("value " + d.ToText());
            Values.push_back(d);
        }});
        deck.onChange.Link(TWorkPoint{[this](TData& d, int) {
            Events.push_back(d.IsEmpty() ? "change" : "change with data");
        }});
    }

    std::vector<std::string> Events;
    std::vector<TData> Values;
};

void ExpectCurrentLook(const TValueBox& row) {
    EXPECT_EQ(row.RowPanel->Style(), kCurrentStyle) << row.Record().Prop.Name;
    EXPECT_EQ(row.RowPanel->ExStyle(), kCurrentExStyle) << row.Record().Prop.Name;
}

void ExpectPlainLook(const TValueBox& row) {
    EXPECT_EQ(row.RowPanel->Style(), row.Rec.RowStyle) << row.Record().Prop.Name;
    EXPECT_EQ(row.RowPanel->ExStyle(), row.Rec.RowExStyle) << row.Record().Prop.Name;
    EXPECT_EQ(row.NameCell->Color(), row.Rec.RowColor) << row.Record().Prop.Name;
}

}  // namespace

TEST_F(PrefDeckSelectTest, ClickOnNameOrValueMakesTheRowCurrent) {
    THIPrefDeck& deck = MakeDeck({
        "A;Alpha=Help of alpha|6|",
        "B;Beta=Help of beta|6|",
        "C;Gamma=Help of gamma|6|",
    });
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(deck.Current(), nullptr);
    std::vector<int> tops;
    for (const auto& row : Rows())
        tops.push_back(row->RowPanel->Top());

    Click(*Row(0).NameCell);
    EXPECT_EQ(deck.Current(), &Row(0));
    ExpectCurrentLook(Row(0));
    EXPECT_EQ(Row(0).NameCell->Color(), Row(0).Rec.CurrentColor);
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Help of alpha");
    EXPECT_EQ(Row(0).Host.Get(), deck.RowsArea.Get());
    ExpectPlainLook(Row(1));

    Click(*Row(1).ValueCell);
    EXPECT_EQ(deck.Current(), &Row(1));
    ExpectCurrentLook(Row(1));
    ExpectPlainLook(Row(0));
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Help of beta");
    // The restyled rows keep their places and sizes.
    for (size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_EQ(Row(i).RowPanel->Top(), tops[i]);
        EXPECT_EQ(Row(i).RowPanel->Height(), deck.RowHeight);
    }
    // Rows of a type without editor get none.
    EXPECT_TRUE(EditorSlots().AllEmpty());
}

TEST_F(PrefDeckSelectTest, MakingARowCurrentDoesNotScroll) {
    THIPrefDeck& deck = MakeDeck(PlainRows(30));
    deck.ScrollTo(100);
    const int position = deck.ScrollPos();
    ASSERT_GT(position, 0);
    // The rows that have windows (those in view and a screenful around them) stay put.
    std::vector<int> screenTops;
    for (const auto& row : Rows())
        screenTops.push_back(row->RowPanel ? row->RowPanel->ScreenRect().Top : -1);
    ASSERT_NE(screenTops[12], -1);

    Click(*Row(10).NameCell);
    Click(*Row(12).ValueCell);
    EXPECT_EQ(deck.Current(), &Row(12));
    EXPECT_EQ(deck.ScrollPos(), position);
    EXPECT_EQ(deck.RowsArea.Get()->ScrollPos(), position);
    for (size_t i = 0; i < Rows().size(); ++i) {
        if (screenTops[i] != -1 && Row(i).RowPanel) {
            EXPECT_EQ(Row(i).RowPanel->ScreenRect().Top, screenTops[i]) << i;
        }
    }
}

TEST_F(PrefDeckSelectTest, IntegerEditIsCommittedWhenMovingOn) {
    THIPrefDeck& deck = MakeDeck({
        "W;Width=Width of the window|1|10",
        "H;Height=Height of the window|1|20",
    });
    Record(deck);
    TValueBox& width = Row(0);
    TValueBox& height = Row(1);

    Click(*width.ValueCell);
    TNumberEdit* editor = NumberEditor();
    ASSERT_NE(editor, nullptr);
    TEdit& edit = *editor->EditBox();
    EXPECT_EQ(editor->EditorPanel()->Parent(), width.ValueCell.Get());
    EXPECT_EQ(width.GlyphCell->Color(), clWindow);
    EXPECT_EQ(GetFocus(), edit.Handle());
    edit.SelectAll();
    Type(edit, "12");
    EXPECT_TRUE(Events.empty());

    Click(*height.NameCell);
    EXPECT_EQ(Events, (std::vector<std::string>{"name W", "value 12", "change"}));
    ASSERT_EQ(Values.size(), 1u);
    EXPECT_EQ(Values[0], TData::Integer(12));
    EXPECT_EQ(width.Record().Prop.Value, "12");
    EXPECT_EQ(width.ValueText(), "12");
    EXPECT_EQ(width.GlyphCell->Color(), width.Rec.RowColor);
    EXPECT_TRUE(deck.IsChanged());

    // The one editor moved on to the next row; leaving that one unchanged reports nothing.
    EXPECT_EQ(NumberEditor(), editor);
    EXPECT_EQ(editor->EditorPanel()->Parent(), height.ValueCell.Get());
    EXPECT_EQ(edit.Text(), "20");
    Click(*width.NameCell);
    EXPECT_EQ(Events.size(), 3u);
    EXPECT_EQ(height.Record().Prop.Value, "20");
    EXPECT_EQ(width.ValueText(), "12");
}

TEST_F(PrefDeckSelectTest, EnterCommitsWithoutLeavingTheRow) {
    THIPrefDeck& deck = MakeDeck({"R;Ratio=Ratio|7|1.5", "W;Width=Width|1|10"});
    Record(deck);
    Click(*Row(0).ValueCell);
    TEdit& edit = *NumberEditor()->EditBox();
    edit.SelectAll();
    Type(edit, "2.75");
    SendMessageA(edit.Handle(), WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(Events, (std::vector<std::string>{"name R", "value 2.75", "change"}));
    EXPECT_EQ(Values.at(0), TData::Real(2.75));
    EXPECT_EQ(deck.Current(), &Row(0));

    // Committed already: moving on has nothing more to report.
    Click(*Row(1).NameCell);
    EXPECT_EQ(Events.size(), 3u);
}

TEST_F(PrefDeckSelectTest, ComboExGetsAFreshBooleanEditorEachTime) {
    THIPrefDeck& deck = MakeDeck({
        "F;Flag=Tick it|14|0|Yes,No",
        "N;Note=Nothing to edit|6|",
    });
    Record(deck);
    TValueBox& flag = Row(0);
    const uint32_t rowColor = flag.Rec.RowColor;

    Click(*flag.NameCell);
    ASSERT_NE(EditorSlots()[TEditorKind::Boolean], nullptr);
    EXPECT_EQ(flag.ValueCell->Color(), clWindow);
    Click(*flag.ValueCell);
    Click(*flag.ValueCell);
    EXPECT_EQ(Events, (std::vector<std::string>{"name F", "value 0", "change", "name F", "value 1",
                                                "change"}));
    EXPECT_EQ(flag.ValueText(), "Yes");
    EXPECT_EQ(flag.GlyphCell->Text(), std::string(1, kGlyphTicked));

    Click(*Row(1).NameCell);
    EXPECT_EQ(EditorSlots()[TEditorKind::Boolean], nullptr);
    EXPECT_EQ(flag.ValueCell->Color(), rowColor);
    EXPECT_EQ(flag.GlyphCell->Color(), rowColor);
    EXPECT_EQ(flag.GlyphCell->Width(), deck.RowHeight);

    // The value cell is the row's own again: a click selects it and brings a new editor.
    Click(*flag.ValueCell);
    EXPECT_EQ(deck.Current(), &flag);
    ASSERT_NE(EditorSlots()[TEditorKind::Boolean], nullptr);
    EXPECT_EQ(Events.size(), 6u);
    Click(*flag.GlyphCell);
    EXPECT_EQ(flag.ValueText(), "No");
    EXPECT_EQ(Events.size(), 9u);

    // Saving writes the index, not the text.
    TData none;
    deck.doSave.Call(none);
    EXPECT_NE(Folder.Read("Test.ini").find("F;Flag=Tick it|14|1|Yes,No\r\n"), std::string::npos);
}

TEST_F(PrefDeckSelectTest, GroupTitleRowBecomesCurrentWithoutEditor) {
    THIPrefDeck& deck = MakeDeck({
        "W;Width=Width|1|10",
        "##Colours=Colour settings",
        "Fore;Text colour=Colour of text|8|clBlack",
        "##",
    });
    Click(*Row(0).ValueCell);
    ASSERT_NE(NumberEditor(), nullptr);
    TValueBox& title = Row(1);
    Click(*title.NameCell);
    EXPECT_EQ(deck.Current(), &title);
    ExpectCurrentLook(title);
    EXPECT_EQ(title.NameCell->Color(), deck.GroupColor);
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Colour settings");
    EXPECT_FALSE(NumberEditor()->EditorPanel()->Visible());
    EXPECT_EQ(EditorSlots()[TEditorKind::Boolean], nullptr);

    // Let go again, the title row's name cell takes its row colour (the group colour) back.
    Click(*Row(0).NameCell);
    EXPECT_EQ(title.NameCell->Color(), title.Rec.RowColor);
    EXPECT_EQ(title.RowPanel->Style(), title.Rec.RowStyle);
}

// The glyph cell around each editor: a Colour row gets its square glyph back when it is let go;
// a Combo row's cell has no width while its list is shown and the narrow width after; a text
// row's cell is in the window colour beside the edit box and in the row's colour after; a
// StrList row's cell keeps the row's colour all along.
TEST_F(PrefDeckSelectTest, GlyphCellsAroundTheCurrentRow) {
    THIPrefDeck& deck = MakeDeck({
        "C;Colour=Colour|8|clRed",
        "M;Mode=Mode|4|1|low,mid,high",
        "S;Name=Name|2|abc",
        "L;Lines=Lines|5|a#13#10b",
        "N;Note=Nothing to edit|6|",
    });
    TValueBox& colour = Row(0);
    TValueBox& mode = Row(1);
    TValueBox& name = Row(2);
    TValueBox& lines = Row(3);
    Click(*colour.NameCell);
    Click(*mode.NameCell);
    EXPECT_EQ(colour.GlyphCell->Width(), deck.RowHeight);
    EXPECT_EQ(colour.GlyphCell->Color(), colour.Rec.RowColor);
    EXPECT_EQ(mode.GlyphCell->Width(), 0);
    Click(*name.NameCell);
    EXPECT_EQ(mode.GlyphCell->Width(), kPlainGlyphWidth);
    EXPECT_EQ(name.GlyphCell->Color(), clWindow);
    Click(*lines.NameCell);
    EXPECT_EQ(name.GlyphCell->Color(), name.Rec.RowColor);
    EXPECT_EQ(lines.GlyphCell->Color(), lines.Rec.RowColor);
    Click(*Row(4).NameCell);
    EXPECT_EQ(lines.GlyphCell->Color(), lines.Rec.RowColor);
    EXPECT_EQ(Row(4).GlyphCell->Color(), Row(4).Rec.RowColor);
}

// The current row's sunken edge makes its cells two pixels lower. With ModernLooks a square
// glyph (colour, check mark, font) stays the square of its cell, in a font as high, as in a row
// whose cells are that high; without it the glyph keeps its width and font. Either way the value
// cell stands beside it, and let go, the glyph is the other rows' again.
TEST_F(PrefDeckSelectTest, TheCurrentRowsGlyphIsTheSquareOfItsCellsWithModernLooks) {
    for (bool modern : {true, false}) {
        SCOPED_TRACE(modern ? "ModernLooks" : "classic");
        MakeDeck({"C;Colour=Colour|8|clRed", "F;Flag=Tick|14|0|Yes,No",
                  "T;Font=Font|15|Arial,10,1,0,204", "N;Number=A number|1|1",
                  "D;Never current=Colour|8|clBlue"},
                 [&](THIPrefDeck& d) { d.ModernLooks = modern; });
        const TLabel& other = *Row(4).GlyphCell;
        const int rowSide = Row(0).GlyphCell->Height();
        for (size_t index : {0u, 1u, 2u}) {
            TValueBox& row = Row(index);
            SCOPED_TRACE(row.Record().Prop.Name);
            ASSERT_EQ(row.GlyphCell->Width(), rowSide);
            Click(*row.NameCell);
            const TLabel& glyph = *row.GlyphCell;
            const int side = row.ValueCell->Height();
            EXPECT_LT(side, rowSide);
            EXPECT_EQ(glyph.Height(), side);
            EXPECT_EQ(glyph.Width(), modern ? side : rowSide);
            EXPECT_EQ(glyph.FontSpec().PixelHeight,
                      modern ? side : other.FontSpec().PixelHeight);
            EXPECT_EQ(row.ValueCell->Left(), glyph.Left() + glyph.Width());

            Click(*Row(3).NameCell);
            EXPECT_EQ(glyph.Height(), rowSide);
            EXPECT_EQ(glyph.FontSpec().PixelHeight, other.FontSpec().PixelHeight);
            EXPECT_EQ(row.ValueCell->Left(), glyph.Left() + glyph.Width());
        }
    }
}

// A load destroys the rows first and then empties every slot: no row is current and the next
// Integer row gets a new number editor.
TEST_F(PrefDeckSelectTest, LoadWhileEditorsAreBound) {
    THIPrefDeck& deck = MakeDeck({"W;Width=Width|1|10", "F;Flag=Tick|14|0|Yes,No"});
    Click(*Row(0).ValueCell);
    Click(*Row(1).NameCell);
    ASSERT_NE(EditorSlots()[TEditorKind::Boolean], nullptr);
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(deck.Current(), nullptr);
    EXPECT_TRUE(EditorSlots().AllEmpty());
    Click(*Row(0).ValueCell);
    ASSERT_NE(NumberEditor(), nullptr);
    EXPECT_EQ(NumberEditor()->EditorPanel()->Parent(), Row(0).ValueCell.Get());
}
