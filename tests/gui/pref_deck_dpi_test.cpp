// The panel on a screen of any density: every figure is its 96-DPI figure scaled to the DPI of
// the panel's window, and every text fits the cell it stands in. The test command runs these
// tests at 96 DPI with the others, and again in a Wine prefix set to 144 and to 192 DPI
// (PD_EXPECT_DPI names the DPI that prefix was given).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "editors/color_edit.h"
#include "editors/font_edit.h"
#include "editors/list_edit.h"
#include "editors/number_edit.h"
#include "ui/dpi.h"
#include "ui/edit.h"
#include "ui/list_view.h"

using namespace prefdeck;
using namespace pref_deck_test;

namespace {

const std::vector<std::string> kSettings{
    "[SectionList]",
    "Main=Main settings|3|Main",
    "Other=Other settings|4|Other",
    "[Main]",
    "Name;User name=Who you are|2|Administrator",
    "##Looks=How it looks",
    "Fore;Text colour=Colour of text|8|clBlack",
    "Flag;Show tips=Tick|14|1|Yes,No",
    "##",
    "Size;Font size=Size|1|10",
    "[Other]",
    "A;A=a|1|1",
};

TNumberEdit* NumberEditor() { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }

// Keys as the keyboard delivers them, straight to the window (the test needs no focus).
void TypeInto(HWND window, const std::string& keys) {
    for (char ch : keys) {
        const WPARAM vk = ch == '\r' ? VK_RETURN : LOBYTE(VkKeyScanA(ch));
        SendMessageA(window, WM_KEYDOWN, vk, 1);
        SendMessageA(window, WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(window, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
    }
}

// The extent of the text in the font the control draws with.
SIZE TextExtent(const TControl& control, const std::string& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, control.FontHandle());
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

void ExpectTextFits(const TControl& cell, const std::string& text, const std::string& what) {
    const SIZE extent = TextExtent(cell, text);
    EXPECT_LE(extent.cy, cell.ClientRect().Height()) << what << " \"" << text << "\"";
}

class PrefDeckDpiTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeNavigated() {
        Folder.Write("Test.ini", kSettings);
        return MakeDeckWithoutFile([](THIPrefDeck& d) {
            d.Width = 900;
            d.Height = 700;
            d.ShowSections = true;
            d.SectionsWidth = 120;
            d.Section.clear();
        });
    }
};

}  // namespace

// The prefix the test command set up for a DPI gives the panel that DPI, and the panel takes
// its window's.
TEST_F(PrefDeckDpiTest, ThePanelTakesTheDpiOfItsWindow) {
    THIPrefDeck& deck = MakeNavigated();
    EXPECT_EQ(deck.Dpi(), WindowDpi(deck.Control()->Handle()));
    if (const char* expected = std::getenv("PD_EXPECT_DPI")) {
        EXPECT_EQ(deck.Dpi(), std::atoi(expected));
    }
}

TEST_F(PrefDeckDpiTest, EveryFigureIsScaled) {
    THIPrefDeck& deck = MakeNavigated();
    const int dpi = deck.Dpi();
    auto px = [dpi](int figure) { return Scaled(figure, dpi); };

    EXPECT_EQ(deck.Navigator->Width(), px(120));
    EXPECT_EQ(deck.HeaderBar->Height(), px(22));
    EXPECT_EQ(deck.HelpArea->Height(), px(40));
    EXPECT_EQ(deck.HeaderSplitter->Width(), px(2));
    EXPECT_EQ(deck.HeaderSplitter->MinSizeNeighbour(), px(80));
    EXPECT_EQ(deck.HelpSplitter->MinSizeRest(), px(40));
    EXPECT_EQ(deck.NameCaption->Width(), px(150));

    // Unfolded, the group's rows have their windows too.
    TValueBox& looks = Row(1);
    ASSERT_TRUE(looks.IsGroup());
    deck.ToggleGroup(looks);
    ASSERT_FALSE(Rows().empty());
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row->Record().Prop.Name);
        ASSERT_TRUE(row->RowPanel);
        EXPECT_EQ(row->RowPanel->Height(), px(20));
        EXPECT_EQ(row->MarkerCell->Width(), px(20));
        EXPECT_EQ(row->NameCell->Width(), px(150) - px(20));
        if (!row->IsGroup()) {
            EXPECT_GE(row->GlyphCell->Width(), px(5));
        }
    }
    // A group is whole rows high unfolded, one row folded.
    TControl& container = *looks.RowPanel->Parent();
    EXPECT_GE(container.Height(), 3 * px(20));
    EXPECT_EQ(container.Height() % px(20), 0);
    deck.ToggleGroup(looks);
    EXPECT_EQ(container.Height(), px(20));
}

TEST_F(PrefDeckDpiTest, NoTextIsCut) {
    THIPrefDeck& deck = MakeNavigated();
    deck.ToggleGroup(Row(1));
    ExpectTextFits(*deck.NameCaption, deck.NameCaption->Text(), "name caption");
    ExpectTextFits(*deck.ValueCaption, deck.ValueCaption->Text(), "value caption");
    for (const auto& row : Rows()) {
        ASSERT_TRUE(row->RowPanel) << row->Record().Prop.Name;
        ExpectTextFits(*row->NameCell, row->NameCell->Text(), "name of " + row->Record().Prop.Name);
        ExpectTextFits(*row->ValueCell, row->ValueCell->Text(), "value of " + row->Record().Prop.Name);
    }
    // The help area holds a line of help below its margins.
    TLabel& help = *deck.HelpLabel;
    ExpectTextFits(help, "Who you are", "help");
}

// The editors' own figures: the colour pop-up (166 x 289 at 96 DPI) with its palette cells,
// recent row and bottom bar, the list's overlap of a low value cell, the font editor's margin.
// Sums of rounded figures may stray by a pixel per cell from the scaled whole.
TEST_F(PrefDeckDpiTest, TheEditorsFiguresAreScaled) {
    THIPrefDeck& deck = MakeDeck({"Fore;Text=Text colour|8|clBlack", "M;Mode=Mode|4|0|low,mid,high",
                                  "F;Font=Font|15|Arial,10,0,0,204"});
    const int dpi = deck.Dpi();
    auto px = [dpi](int figure) { return Scaled(figure, dpi); };

    Click(*Row(0).ValueCell);
    Click(*Row(0).ValueCell);
    TColorEdit* colour = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
    ASSERT_NE(colour, nullptr);
    ASSERT_TRUE(colour->PopupOpen());
    const TForm& popup = *colour->Popup();
    if (dpi == kBaseDpi) {
        EXPECT_EQ(popup.Width(), 166);
        EXPECT_EQ(popup.Height(), 289);
    }
    EXPECT_NEAR(popup.Width(), px(166), 12);
    EXPECT_NEAR(popup.Height(), px(289), 18);
    struct TMatrixCase {
        const char* What;
        TColorMatrix& Matrix;
        int Cell;
    };
    for (const TMatrixCase& m : {TMatrixCase{"palette", colour->Palette(), 10},
                                 TMatrixCase{"recent row", colour->RecentRow(), 12}}) {
        SCOPED_TRACE(m.What);
        EXPECT_EQ(m.Matrix.CellWidth(), px(m.Cell));
        EXPECT_EQ(m.Matrix.CellHeight(), px(m.Cell));
        EXPECT_EQ(m.Matrix.HorzSpacing, px(3));
        EXPECT_EQ(m.Matrix.VertSpacing, px(3));
        // Every cell lies inside the control that shows it.
        const RECT last = m.Matrix.CellRect(m.Matrix.Rows() - 1, m.Matrix.Cols() - 1);
        EXPECT_LE(last.right, m.Matrix.Panel()->ClientRect().Width());
        EXPECT_LE(last.bottom, m.Matrix.Panel()->ClientRect().Height());
    }
    EXPECT_EQ(colour->RecentRow().Panel()->Height(), px(16));
    TControl& bar = *colour->ColorList().Control()->Parent();
    EXPECT_EQ(bar.Height(), px(22));
    EXPECT_EQ(bar.Margins(), TMargins::All(px(2)));
    EXPECT_EQ(colour->Link().Control()->Parent(), &bar);
    ExpectTextFits(*colour->Link().Control(), "More colors...", "link");

    Click(*Row(1).ValueCell);
    TListEdit* list = EditorSlots().As<TListEdit>(TEditorKind::List);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(Row(1).ValueCell->Height(), px(24));
    const TMargins overlap = Row(1).ValueCell->Margins();
    EXPECT_EQ(overlap.Top, -px(2));
    EXPECT_EQ(overlap.Left, -px(2));
    EXPECT_EQ(overlap.Right, -px(2));

    Click(*Row(2).ValueCell);
    TFontEdit* font = EditorSlots().As<TFontEdit>(TEditorKind::Font);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->EditorPanel()->Margins().Top, -px(2));
    EXPECT_EQ(font->FaceList()->Top(), -px(2));
}

// A closed colour pop-up built at one DPI is built again at the row's new DPI when it opens.
TEST_F(PrefDeckDpiTest, TheColourPopupFollowsADpiChange) {
    THIPrefDeck& deck = MakeDeck({"Fore;Text=Text colour|8|clBlack"});
    const int dpi = deck.Dpi();
    Click(*Row(0).ValueCell);
    Click(*Row(0).ValueCell);
    TColorEdit* colour = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
    ASSERT_NE(colour, nullptr);
    ASSERT_TRUE(colour->PopupOpen());
    Click(*Row(0).ValueCell);
    ASSERT_FALSE(colour->PopupOpen());
    deck.SetDpi(2 * dpi);
    colour = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
    ASSERT_NE(colour, nullptr);
    Click(*Row(0).ValueCell);
    ASSERT_TRUE(colour->PopupOpen());
    EXPECT_EQ(colour->Palette().CellWidth(), Scaled(10, 2 * dpi));
    EXPECT_NEAR(colour->Popup()->Width(), Scaled(166, 2 * dpi), 12);
}

// Moving to a screen of twice the DPI and back: every figure follows each time, and the current
// row, its open editor with the text typed into it, the unfolded group and the reported change
// stay.
TEST_F(PrefDeckDpiTest, ADpiChangeLaysOutAgainInPlace) {
    THIPrefDeck& deck = MakeNavigated();
    const int dpi = deck.Dpi();
    TValueBox& looks = Row(1);
    deck.ToggleGroup(looks);
    TControl& container = *looks.RowPanel->Parent();
    const int unfolded = container.Height();
    TValueBox& size = Row(4);
    ASSERT_EQ(size.Record().Prop.Name, "Size");
    Click(*size.ValueCell);
    TEdit& edit = *NumberEditor()->EditBox();
    edit.SelectAll();
    TypeInto(edit.Handle(), "12\r");
    ASSERT_TRUE(deck.IsChanged());
    Click(*size.ValueCell);
    edit.SelectAll();
    TypeInto(edit.Handle(), "3");

    for (const int now : {2 * dpi, dpi}) {
        SCOPED_TRACE(now);
        deck.SetDpi(now);
        auto px = [now](int figure) { return Scaled(figure, now); };
        EXPECT_EQ(deck.Dpi(), now);
        EXPECT_EQ(deck.Navigator->Width(), px(120));
        EXPECT_EQ(deck.HeaderBar->Height(), px(22));
        EXPECT_EQ(deck.HelpArea->Height(), px(40));
        EXPECT_EQ(deck.HeaderSplitter->Width(), px(2));
        EXPECT_EQ(deck.NameCaption->Width(), px(150));
        for (const auto& row : Rows()) {
            SCOPED_TRACE(row->Record().Prop.Name);
            EXPECT_EQ(row->RowPanel->Height(), px(20));
            EXPECT_EQ(row->MarkerCell->Width(), px(20));
            EXPECT_EQ(row->NameCell->Width(), px(150) - px(20));
        }
        EXPECT_EQ(container.Height(), MulDiv(unfolded, now, dpi));
        EXPECT_EQ(deck.Current(), &size);
        EXPECT_TRUE(NumberEditor()->EditorPanel()->Visible());
        EXPECT_EQ(edit.Text(), "3");
        EXPECT_TRUE(deck.IsChanged());
    }
}

// The message the system sends when the window has moved: the panel takes its window's DPI,
// which here stays the same.
TEST_F(PrefDeckDpiTest, TheDpiChangeMessageReadsTheWindowsDpi) {
    THIPrefDeck& deck = MakeNavigated();
    const int dpi = deck.Dpi();
    const int rowHeight = Row(0).RowPanel->Height();
    deck.SetDpi(2 * dpi);
    SendMessageA(deck.Control()->Handle(), 0x02E3 /* WM_DPICHANGED_AFTERPARENT */, 0, 0);
    EXPECT_EQ(deck.Dpi(), WindowDpi(deck.Control()->Handle()));
    EXPECT_EQ(Row(0).RowPanel->Height(), rowHeight);
}
