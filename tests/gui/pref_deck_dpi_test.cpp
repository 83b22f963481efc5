// The panel on a screen of any density: every figure is its 96-DPI figure scaled to the DPI of
// the panel's window, and every text fits the cell it stands in. The test command runs these
// tests at 96 DPI with the others, and again in a Wine prefix set to 144 and to 192 DPI
// (PD_EXPECT_DPI names the DPI that prefix was given).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "editors/color_edit.h"
#include "editors/font_edit.h"
#include "editors/list_edit.h"
#include "editors/number_edit.h"
#include "editors/string_list_window.h"
#include "rows/row_glyph.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/dpi.h"
#include "ui/edit.h"
#include "ui/list_view.h"
#include "ui/tooltip.h"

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
    "Face;Caption font=Font|15|Arial,10,1,0,204",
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

// The logical height of the font a control draws with.
int FontHeightOf(const TControl& control) {
    LOGFONTA lf{};
    GetObjectA(control.FontHandle(), sizeof lf, &lf);
    return lf.lfHeight;
}

// The height of the system's tooltip font, at the system's DPI, and of the font the panel's
// tooltip control shows its texts in.
int SystemTipFontHeight() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfStatusFont.lfHeight;
}

int TipFontHeight(const THIPrefDeck& deck) {
    LOGFONTA lf{};
    const auto font =
        reinterpret_cast<HGDIOBJ>(SendMessageA(deck.Tips()->Handle(), WM_GETFONT, 0, 0));
    GetObjectA(font, sizeof lf, &lf);
    return lf.lfHeight;
}

// What the system sends a top-level window that moved to a screen of another DPI: the new DPI
// and the window's rectangle scaled to it.
void SendDpiChange(HWND form, int from, int to) {
    RECT r{};
    GetWindowRect(form, &r);
    RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, to, from),
                   r.top + MulDiv(r.bottom - r.top, to, from)};
    SendMessageA(form, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(to, to),
                 reinterpret_cast<LPARAM>(&suggested));
}

// The bounds of the panel's parts and of every row's cells, named, to compare layouts.
std::vector<std::string> Geometry(const THIPrefDeck& deck, const TRowList& rows) {
    std::vector<std::string> parts;
    auto add = [&parts](const std::string& name, const TControl* part) {
        const TRect r = part ? part->Bounds() : TRect{};
        parts.push_back(name + " " + std::to_string(r.Left) + "," + std::to_string(r.Top) + " " +
                        std::to_string(r.Width()) + "x" + std::to_string(r.Height()));
    };
    add("frame", deck.Control());
    add("navigator", deck.Navigator.Get());
    add("header", deck.HeaderBar.Get());
    add("help", deck.HelpArea.Get());
    add("name caption", deck.NameCaption.Get());
    for (const auto& row : rows) {
        add(row->Record().Prop.Name + " row", row->RowPanel.Get());
        add(row->Record().Prop.Name + " name", row->NameCell.Get());
        add(row->Record().Prop.Name + " value", row->ValueCell.Get());
        add(row->Record().Prop.Name + " glyph", row->GlyphCell.Get());
        add(row->Record().Prop.Name + " marker", row->MarkerCell.Get());
    }
    return parts;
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

// The list window stands on the screen, not in the panel: its figures follow the screen's DPI.
TEST_F(PrefDeckDpiTest, TheListWindowsButtonsAreScaled) {
    const int dpi = WindowDpi(nullptr);
    TStringListWindow window(TFontSpec{}, "List", TListButtons::OkCancel);
    TButton& ok = *window.OkButton();
    TButton& cancel = *window.CancelButton();
    EXPECT_EQ(window.Window()->Width(), Scaled(400, dpi));
    EXPECT_EQ(ok.Parent()->Height(), Scaled(32, dpi));
    EXPECT_EQ(ok.Parent()->Margins().Top, Scaled(8, dpi));
    for (TButton* button : {&ok, &cancel}) {
        EXPECT_EQ(button->Width(), Scaled(80, dpi));
        const SIZE extent = TextExtent(*button, button->Text());
        EXPECT_LT(extent.cx, button->ClientRect().Width()) << button->Text();
        ExpectTextFits(*button, button->Text(), "list window button");
    }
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

// The form told by the system that it moved to screens of 144, 192 and 96 DPI and back: the
// panel's frame, every font of the panel, its rows, its tooltips and the open editor is made
// for the new DPI, the navigator's icons are as large as the DPI makes them, and every text fits
// its cell; the current row, the editor with its typed text and the change stay, a Font row's
// value is what it was, and back at the first DPI every part stands where it stood.
TEST_F(PrefDeckDpiTest, TheFormsDpiChangeGivesEveryFontItsDpi) {
    THIPrefDeck& deck = MakeNavigated();
    const int first = deck.Dpi();
    const HWND form = Host()->Handle();
    deck.ToggleGroup(Row(1));
    TValueBox& face = Row(5);
    ASSERT_EQ(face.Record().Prop.Name, "Face");
    const std::string faceLine = face.WrittenLine(TNameMode::Split);
    TValueBox& size = Row(4);
    Click(*size.ValueCell);
    TEdit& edit = *NumberEditor()->EditBox();
    edit.SelectAll();
    TypeInto(edit.Handle(), "12\r");
    ASSERT_TRUE(deck.IsChanged());
    Click(*size.ValueCell);
    edit.SelectAll();
    TypeInto(edit.Handle(), "3");
    const std::vector<std::string> before = Geometry(deck, Rows());

    int from = first;
    for (const int now : {144, 192, 96, first}) {
        SCOPED_TRACE(now);
        SendDpiChange(form, from, now);
        from = now;
        EXPECT_EQ(deck.Dpi(), now);
        EXPECT_EQ(deck.Control()->Width(), Scaled(900, now));
        const int points8 = -MulDiv(8, now, 72);
        EXPECT_EQ(FontHeightOf(*deck.Navigator), points8);
        int iconWidth = 0, iconHeight = 0;
        ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(SendMessageA(
                                  deck.Navigator->Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0)),
                              &iconWidth, &iconHeight);
        EXPECT_EQ(iconWidth, Scaled(32, now));
        EXPECT_EQ(iconHeight, Scaled(32, now));
        EXPECT_EQ(FontHeightOf(*deck.HelpLabel), points8);
        EXPECT_EQ(FontHeightOf(edit), points8);
        EXPECT_EQ(TipFontHeight(deck), MulDiv(SystemTipFontHeight(), now, WindowDpi(nullptr)));
        ExpectTextFits(*deck.NameCaption, deck.NameCaption->Text(), "name caption");
        // A bitmap face ("MS Sans Serif") comes in the sizes made for the screen's DPI: below
        // it, its smallest size may outgrow a box scaled down.
        if (now >= WindowDpi(nullptr)) ExpectTextFits(edit, edit.Text(), "editor");
        for (const auto& row : Rows()) {
            SCOPED_TRACE(row->Record().Prop.Name);
            EXPECT_EQ(FontHeightOf(*row->NameCell), points8);
            EXPECT_EQ(FontHeightOf(*row->ValueCell), points8);
            EXPECT_EQ(row->MarkerCell->FontSpec().PixelHeight, Scaled(20, now));
            ExpectTextFits(*row->NameCell, row->NameCell->Text(), "name");
            ExpectTextFits(*row->ValueCell, row->ValueCell->Text(), "value");
            if (row->GlyphCell && row->GlyphCell->FontSpec().PixelHeight > 0) {
                EXPECT_EQ(row->GlyphCell->FontSpec().PixelHeight, row->GlyphCell->Height());
            }
        }
        EXPECT_EQ(face.WrittenLine(TNameMode::Split), faceLine);
        EXPECT_EQ(face.ValueCell->Font().Name, "Arial");
        EXPECT_EQ(deck.Current(), &size);
        EXPECT_TRUE(NumberEditor()->EditorPanel()->Visible());
        EXPECT_EQ(edit.Text(), "3");
        EXPECT_TRUE(deck.IsChanged());
    }
    EXPECT_EQ(Geometry(deck, Rows()), before);
}

// An open colour pop-up is built again at the row's new DPI and stays open under the glyph
// cell, its link in a font for that DPI, the keys in its palette on the same cell, and the focus
// frame's two rings and the cells' borders a pixel each at 96 DPI, wider at a higher one; the
// colour picked before stays the row's.
TEST_F(PrefDeckDpiTest, AnOpenColourPopupFollowsADpiChange) {
    MakeDeck({"Fore;Text=Text colour|8|clBlack"}, [](THIPrefDeck& d) { d.SetExtras(true); });
    Click(*Row(0).NameCell);
    TColorEdit* colour = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
    ASSERT_NE(colour, nullptr);
    ASSERT_TRUE(colour->OpenByKey(TEditorKey::Open));
    colour->PalettePick(PaletteColor(0, 5));
    const std::string picked = Row(0).ValueText();
    ASSERT_NE(picked, "clBlack");
    if (!colour->PopupOpen()) {
        ASSERT_TRUE(colour->OpenByKey(TEditorKey::Open));
    }
    ASSERT_EQ(colour->KeyPart(), TColorEdit::TPart::Palette);
    const TMatrixCell at = colour->KeyCell();

    const int dpi = Deck->Dpi();
    for (const int now : {2 * dpi, dpi}) {
        SCOPED_TRACE(now);
        Deck->SetDpi(now);
        colour = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
        ASSERT_NE(colour, nullptr);
        EXPECT_TRUE(colour->PopupOpen());
        EXPECT_TRUE(IsWindowVisible(colour->Popup()->Handle()));
        EXPECT_EQ(colour->Palette().CellWidth(), Scaled(10, now));
        EXPECT_NEAR(colour->Popup()->Width(), Scaled(166, now), 12);
        EXPECT_EQ(FontHeightOf(*colour->Link().Control()), -MulDiv(8, now, 72));
        // Below the glyph cell, or above it where the screen ends first.
        const TRect glyph = Row(0).GlyphCell->ScreenRect();
        const TForm& popup = *colour->Popup();
        EXPECT_TRUE(popup.Top() == glyph.Bottom || popup.Top() + popup.Height() == glyph.Top)
            << popup.Top() << " for the cell " << glyph.Top << ".." << glyph.Bottom;
        EXPECT_EQ(Row(0).ValueText(), picked);

        ASSERT_EQ(colour->KeyPart(), TColorEdit::TPart::Palette);
        EXPECT_EQ(colour->KeyCell().Row, at.Row);
        EXPECT_EQ(colour->KeyCell().Col, at.Col);
        TColorMatrix& palette = colour->Palette();
        SendMessageA(palette.Panel()->Handle(), WM_PAINT, 0, 0);
        const RECT focus = palette.CellRect(at.Row, at.Col);
        const int line = Scaled(1, now);
        const int y = focus.top + 1;
        EXPECT_EQ(palette.Image().Pixel(focus.left - line, y), ColorToRGB(clWindow));
        EXPECT_EQ(palette.Image().Pixel(focus.left - line - 1, y), ColorToRGB(clWindowText));
        EXPECT_EQ(palette.Image().Pixel(focus.left - 2 * line, y), ColorToRGB(clWindowText));
        // Every cell's border is as wide.
        const RECT cell = palette.CellRect(17, 0);
        const int middle = (cell.top + cell.bottom) / 2;
        EXPECT_EQ(palette.Image().Pixel(cell.left + line - 1, middle), palette.BorderColor);
        EXPECT_EQ(palette.Image().Pixel(cell.left + line, middle), PaletteColor(17, 0));
    }
}

// The lines of the group tree are a pixel wide at 96 DPI and scaled with the row.
TEST_F(PrefDeckDpiTest, TheGroupTreeLinesScale) {
    THIPrefDeck& deck = MakeNavigated();
    deck.ToggleGroup(Row(1));
    TValueBox& member = Row(2);
    ASSERT_EQ(member.Marker(), std::string(1, kMarkerMember));
    for (const int now : {96, 144, 192}) {
        SCOPED_TRACE(now);
        deck.SetDpi(now);
        TLabel& marker = *member.MarkerCell;
        TBitmap image(marker.Width(), marker.Height());
        marker.PaintTo(image.Dc());
        // Across the vertical line near the top, and down the horizontal one at the right.
        int across = 0, down = 0;
        for (int x = 0; x < marker.Width(); ++x)
            across += image.Pixel(x, 1) == ColorToRGB(member.Rec.LineColor);
        for (int y = 0; y < marker.Height(); ++y)
            down += image.Pixel(marker.Width() - 2, y) == ColorToRGB(member.Rec.LineColor);
        EXPECT_EQ(across, Scaled(1, now));
        EXPECT_EQ(down, Scaled(1, now));
    }
}

// Rows of a large section that take their windows only when scrolled to after a DPI change,
// and those that give theirs back and take them again on the way back, have the row height
// and the fonts of the new DPI.
TEST_F(PrefDeckDpiTest, RowsRealisedAfterADpiChangeTakeItsFonts) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3000));
    const int now = 2 * deck.Dpi();
    ASSERT_FALSE(Row(2500).Realised());
    deck.SetDpi(now);
    for (const size_t shown : {2500u, 0u}) {
        SCOPED_TRACE(shown);
        deck.ScrollTo(deck.Model().RowY(static_cast<int>(shown)));
        ASSERT_TRUE(Row(shown).RowPanel.Alive());
        int checked = 0;
        for (const auto& row : Rows()) {
            if (!row->RowPanel.Alive()) continue;
            SCOPED_TRACE(row->Record().Prop.Name);
            EXPECT_EQ(row->RowPanel->Height(), Scaled(20, now));
            EXPECT_EQ(FontHeightOf(*row->NameCell), -MulDiv(8, now, 72));
            EXPECT_EQ(FontHeightOf(*row->ValueCell), -MulDiv(8, now, 72));
            EXPECT_EQ(row->MarkerCell->FontSpec().PixelHeight, Scaled(20, now));
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}
