// A large section scrolled far and back by the bar, its thumb, the wheel and the keys: what the
// rows area shows at every position (each row at its place with its name, value, change mark
// and the current row's frame, and its pixels as a full repaint paints them), the model behind
// it, an open editor that scrolls away and back, and the save of changes made to rows that are
// out of view; and unfolded groups paged into view, their rows inside their containers.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "editors/number_edit.h"
#include "rows/row_glyph.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/canvas.h"
#include "ui/edit.h"
#include "ui/font_rec.h"
#include "ui/label.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// The size of the large section every test here loads.
constexpr int kRows = 100000;

// Four kinds of row in turn: a number, a text, a colour and a check mark, each with a help text
// of its own.
std::vector<std::string> LargeSection() {
    std::vector<std::string> lines;
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
        case 0: lines.push_back("R" + n + ";Row " + n + "=Help " + n + "|1|" + n); break;
        case 1: lines.push_back("S" + n + ";Row " + n + "=Help " + n + "|2|text " + n); break;
        case 2: lines.push_back("C" + n + ";Row " + n + "=Help " + n + "|8|clRed"); break;
        default:
            lines.push_back("F" + n + ";Row " + n + "=Help " + n + "|14|" +
                            std::to_string(i / 4 % 2) + "|Yes,No");
            break;
        }
    }
    return lines;
}

bool Bold(const TValueBox& row) { return (row.NameCell->FontSpec().Rec.Style & fsBold) != 0; }

TNumberEdit* NumberEditor() { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }

// Whether a test lets the message loop run after the load, which makes the band's margins.
enum class TAfterLoad : uint8_t { Pump, Wait };

class PrefDeckScrollFarTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeLarge(TAfterLoad after = TAfterLoad::Pump) {
        THIPrefDeck& deck = MakeDeck(LargeSection(), [](THIPrefDeck& d) {
            d.KeyboardNavigation = true;
            d.MarkChanges = true;
        });
        EXPECT_EQ(static_cast<int>(Rows().size()), kRows);
        EXPECT_FALSE(deck.IsSectionRefused());
        // The rows below the view, clicked by some tests, come once the message loop runs.
        if (after == TAfterLoad::Pump) PumpMessages();
        for (int i = 0; i < deck.Model().RowCount(); ++i)
            Shown.push_back(deck.Model().Row(i).ValueText);
        return deck;
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    int AreaHeight() const { return Deck->RowsArea.Get()->ClientRect().Height(); }

    // The scroll bar moved as a user moves it: a button or page click, or the thumb dragged to
    // Position and let go.
    void Bar(int code) { SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(code, 0), 0); }
    void Thumb(int position) {
        SetScrollPos(Area(), SB_VERT, position, FALSE);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    }

    // Gives row Index the number typed, through its editor: a click on its value (the row is
    // scrolled into view first), the text, Enter.
    void EditNumber(int index, const std::string& text) {
        THIPrefDeck& deck = *Deck;
        deck.ScrollTo(deck.Model().RowY(index));
        Click(*Row(static_cast<size_t>(index)).ValueCell);
        ASSERT_NE(NumberEditor(), nullptr);
        const HWND edit = NumberEditor()->EditBox()->Handle();
        ASSERT_EQ(GetFocus(), edit) << index;
        SendMessageA(edit, EM_SETSEL, 0, -1);
        Type(edit, text);
        Key(edit, VK_RETURN);
        Shown[static_cast<size_t>(index)] = text;
        Changed.insert(index);
    }

    // What the rows area shows at the scroll position it is at, and the model of every row:
    // each row that reaches into the view stands at its place, in its window, with its name, its
    // value and its change mark; the current row alone has the current row's frame.
    void ExpectView(const std::string& step) {
        SCOPED_TRACE(step);
        const THIPrefDeck& deck = *Deck;
        const TSectionModel& model = deck.Model();
        const int position = deck.ScrollPos();
        ASSERT_EQ(GetScrollPos(Area(), SB_VERT), position);
        for (int i = 0; i < model.RowCount(); ++i) {
            ASSERT_EQ(model.Row(i).ValueText, Shown[static_cast<size_t>(i)]) << i;
            ASSERT_EQ(model.Row(i).Changed, Changed.count(i) == 1) << i;
            ASSERT_EQ(deck.RowUnsaved(i), Changed.count(i) == 1) << i;
        }
        int inView = 0;
        std::set<HWND> panels;
        for (int i = 0; i < model.RowCount(); ++i) {
            const int top = model.RowY(i) - position;
            if (top + model.RowHeight() <= 0 || top >= AreaHeight()) continue;
            ++inView;
            const TValueBox& row = Row(static_cast<size_t>(i));
            ASSERT_TRUE(row.RowPanel.Alive()) << i;
            const HWND panel = row.RowPanel->Handle();
            panels.insert(panel);
            ASSERT_TRUE(IsWindowVisible(panel)) << i;
            RECT r{};
            GetWindowRect(panel, &r);
            MapWindowPoints(nullptr, Area(), reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(r.top, top) << i;
            // The window a click at the row's place reaches is the row's.
            const POINT at{2, std::max(top, 0)};
            EXPECT_EQ(ChildWindowFromPointEx(Area(), at, CWP_SKIPINVISIBLE), panel) << i;
            EXPECT_EQ(row.Caption(), "Row " + std::to_string(i)) << i;
            EXPECT_EQ(row.ValueText(), Shown[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(Bold(row), Changed.count(i) == 1) << i;
            const bool framed = (GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_STATICEDGE) != 0;
            EXPECT_EQ(framed, model.Current() == i) << i;
            // A current row's frame narrows its cells, and its glyph keeps the width it had.
            if (model.Current() != i) ExpectGlyph(row, i);
        }
        EXPECT_GE(inView, AreaHeight() / model.RowHeight());
        ExpectNoStrayWindows(panels);
        ExpectPixelsAsRepainted();
        if (CurrentIndex >= 0) {
            EXPECT_EQ(deck.Current(), &Row(static_cast<size_t>(CurrentIndex)));
            EXPECT_EQ(model.Current(), CurrentIndex);
            EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Help " + std::to_string(CurrentIndex));
        }
    }

    // The glyph cell as a row made anew has it, whichever row's windows it took.
    void ExpectGlyph(const TValueBox& row, int i) {
        const TLabel& glyph = *row.GlyphCell;
        const TFontSpec& font = glyph.FontSpec();
        switch (i % 4) {
        case 2:
            EXPECT_EQ(glyph.Text(), std::string(1, kGlyphSwatch)) << i;
            EXPECT_EQ(font.Rec.Name, "Webdings") << i;
            EXPECT_EQ(font.Rec.Color, 0x0000FFu) << i;
            break;
        case 3:
            EXPECT_EQ(glyph.Text(), CheckBoxGlyph(row.Record().Prop.ChoiceIndex)) << i;
            EXPECT_EQ(font.Rec.Name, "WingDings") << i;
            break;
        default:
            EXPECT_EQ(glyph.Text(), "") << i;
            EXPECT_EQ(font.Rec.Name, "Webdings") << i;
            EXPECT_EQ(font.PixelHeight, 0) << i;
            EXPECT_EQ(glyph.Width(), kPlainGlyphWidth) << i;
            EXPECT_EQ(glyph.VertAlign(), TVertAlign::Top) << i;
            return;
        }
        EXPECT_EQ(glyph.Width(), glyph.Height()) << i;
        EXPECT_EQ(font.PixelHeight, glyph.Height()) << i;
        EXPECT_EQ(glyph.VertAlign(), TVertAlign::Center) << i;
    }

    // What the screen shows of the rows area once its paints are done is what painting all of
    // it again shows: every window that came into view has its pixels, none shows old ones.
    void ExpectPixelsAsRepainted() {
        RedrawWindow(Area(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        HideCaret(nullptr);
        const std::vector<uint32_t> shown = AreaPixels();
        RedrawWindow(Area(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::vector<uint32_t> repainted = AreaPixels();
        ShowCaret(nullptr);
        const int width = Deck->RowsArea.Get()->ClientRect().Width();
        ASSERT_EQ(shown.size(), repainted.size());
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(shown[i], repainted[i]) << "pixel " << i % width << ", " << i / width;
    }
    std::vector<uint32_t> AreaPixels() const {
        const TRect client = Deck->RowsArea.Get()->ClientRect();
        TBitmap image(client.Width(), client.Height());
        HDC dc = GetDCEx(Area(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
        BitBlt(image.Dc(), 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
        ReleaseDC(Area(), dc);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                pixels.push_back(image.Pixel(x, y));
        return pixels;
    }

    // Every window shown in view is the row panel of a row in view: windows given up, by rows
    // that left the band or stopped being current, stand out of sight.
    void ExpectNoStrayWindows(const std::set<HWND>& inView) {
        for (HWND child = GetWindow(Area(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, Area(), reinterpret_cast<POINT*>(&r), 2);
            if (!IsWindowVisible(child) || r.bottom <= 0 || r.top >= AreaHeight()) continue;
            EXPECT_EQ(inView.count(child), 1u) << "a window of no row in view at " << r.top;
        }
    }

    std::vector<std::string> Shown;  // each row's value text as it should be
    std::set<int> Changed;
    int CurrentIndex = -1;
};

}  // namespace

// Changes near the top, in the middle and at the end, and a current row in the middle; the
// bar's buttons, pages, thumb and the wheel take the view to the end and back to the top, and at
// every stop the rows in view and the model are what they were.
TEST_F(PrefDeckScrollFarTest, ScrollingFarAndBackKeepsTextsChangesAndTheCurrentRow) {
    THIPrefDeck& deck = MakeLarge();
    EXPECT_EQ(Shown[1], "text 1");
    EXPECT_EQ(Shown[3], "Yes");
    EXPECT_EQ(Shown[7], "No");
    const int last = kRows - 4;
    for (int index : {4, kRows / 2, last}) EditNumber(index, std::to_string(90000 + index));
    deck.ScrollTo(deck.Model().RowY(kRows / 2 + 1) - 3 * deck.RowHeight);
    Click(*Row(kRows / 2 + 1).NameCell);
    CurrentIndex = kRows / 2 + 1;
    ExpectView("the current row");

    const int limit = deck.RowsArea.Get()->MaxScrollPos();
    Bar(SB_TOP);
    ASSERT_EQ(deck.ScrollPos(), 0);
    ExpectView("top");
    Bar(SB_BOTTOM);
    ASSERT_EQ(deck.ScrollPos(), limit);
    ExpectView("bottom");
    for (int page = 0; page < 5; ++page) Bar(SB_PAGEUP);
    EXPECT_EQ(deck.ScrollPos(), limit - 5 * AreaHeight());
    ExpectView("five pages up");
    Bar(SB_LINEDOWN);
    ExpectView("a line down");
    Thumb(limit / 3);
    EXPECT_EQ(deck.ScrollPos(), limit / 3);
    ExpectView("thumb at a third");
    Thumb(deck.Model().RowY(kRows / 2) - 7);
    ExpectView("thumb in the middle, a row cut at the top");
    for (int notch = 0; notch < 10; ++notch) Wheel(deck.Handle(), -120);
    ExpectView("ten notches down");
    for (int notch = 0; notch < 15; ++notch) Wheel(deck.Handle(), 120);
    ExpectView("fifteen notches up");
    Bar(SB_TOP);
    for (int page = 0; page < 8; ++page) Bar(SB_PAGEDOWN);
    EXPECT_EQ(deck.ScrollPos(), 8 * AreaHeight());
    ExpectView("eight pages down");
    Thumb(limit);
    ExpectView("thumb at the end");
    Thumb(0);
    EXPECT_EQ(deck.ScrollPos(), 0);
    ExpectView("thumb back at the top");
}

// Rows changed and then scrolled out of view are saved with every other row as read; the file
// loaded again shows them.
TEST_F(PrefDeckScrollFarTest, ChangedRowsScrolledOutOfViewAreSaved) {
    THIPrefDeck& deck = MakeLarge();
    std::string expected = Folder.Read("Test.ini");
    const std::string distant = std::to_string(kRows - 8);
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("R8;Row 8=Help 8|1|8\r", "R8;Row 8=Help 8|1|-8\r");
    replace("R" + distant + ";Row " + distant + "=Help " + distant + "|1|" + distant + "\r",
            "R" + distant + ";Row " + distant + "=Help " + distant + "|1|12345\r");
    EditNumber(8, "-8");
    EditNumber(kRows - 8, "12345");
    Bar(SB_TOP);
    Thumb(deck.RowsArea.Get()->MaxScrollPos() / 2);
    ASSERT_TRUE(deck.IsChanged());
    TData none;
    deck.doSave.Call(none);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Folder.Read("Test.ini"), expected);

    deck.doLoad.Call(none);
    ASSERT_EQ(static_cast<int>(Rows().size()), kRows);
    EXPECT_EQ(deck.Model().Row(8).ValueText, "-8");
    EXPECT_EQ(deck.Model().Row(kRows - 8).ValueText, "12345");
    EXPECT_FALSE(deck.Model().Row(8).Changed);
}

// An open editor with a text not yet committed scrolls out of view and back with its row: the
// text and the focus stay, and Enter then commits it to its row, in view or not.
TEST_F(PrefDeckScrollFarTest, AnOpenEditorSurvivesScrolling) {
    THIPrefDeck& deck = MakeLarge();
    std::vector<std::string> reported;
    deck.onChangeValue.Link(TWorkPoint{[&](TData& d, int) { reported.push_back(d.ToText()); }});
    Click(*Row(12).ValueCell);
    ASSERT_NE(NumberEditor(), nullptr);
    const HWND edit = NumberEditor()->EditBox()->Handle();
    ASSERT_EQ(GetFocus(), edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "4321");
    CurrentIndex = 12;

    auto editorInItsRow = [&](const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(GetFocus(), edit);
        EXPECT_EQ(NumberEditor()->EditBox()->Text(), "4321");
        EXPECT_TRUE(IsChild(Row(12).ValueCell->Handle(), edit));
        EXPECT_TRUE(deck.HoldsEdit());
        EXPECT_TRUE(reported.empty());
    };
    Bar(SB_BOTTOM);
    editorInItsRow("at the bottom");
    for (int notch = 0; notch < 5; ++notch) Wheel(deck.Handle(), 120);
    Thumb(deck.RowsArea.Get()->MaxScrollPos() / 2);
    editorInItsRow("in the middle");
    Bar(SB_TOP);
    editorInItsRow("back at the top");
    EXPECT_TRUE(IsWindowVisible(edit));
    ExpectView("the editor's row in view");

    Bar(SB_BOTTOM);
    Key(edit, VK_RETURN);
    EXPECT_EQ(reported, std::vector<std::string>{"4321"});
    EXPECT_EQ(GetFocus(), Area());
    Shown[12] = "4321";
    Changed.insert(12);
    ExpectView("committed out of view");
    Bar(SB_TOP);
    ExpectView("and back");
    EXPECT_EQ(Row(12).ValueText(), "4321");
}

// Before the message loop has made the band's margins, the bar, the wheel and the keys show
// every row in view as ever; the margins come after them, and a load made again before they
// came makes its own.
TEST_F(PrefDeckScrollFarTest, ScrollsAndKeysBeforeTheMarginsShowEveryRow) {
    THIPrefDeck& deck = MakeLarge(TAfterLoad::Wait);
    const int below = AreaHeight() / deck.RowHeight + 2;
    ExpectView("loaded");
    EXPECT_FALSE(Row(static_cast<size_t>(below)).Realised());
    Bar(SB_PAGEDOWN);
    ExpectView("a page down");
    Wheel(deck.Handle(), -120);
    ExpectView("a notch down");
    deck.RowsArea.Get()->SetFocus();
    Key(Area(), VK_END);
    CurrentIndex = kRows - 1;
    ExpectView("end");
    Key(Area(), VK_HOME);
    CurrentIndex = 0;
    ExpectView("home");
    Key(Area(), VK_NEXT);
    CurrentIndex = deck.Model().Current();
    EXPECT_GT(CurrentIndex, 0);
    ExpectView("a page down from home");
    Key(Area(), VK_HOME);
    CurrentIndex = 0;
    EXPECT_FALSE(Row(static_cast<size_t>(below)).Realised());
    PumpMessages();
    ExpectView("margins made");
    EXPECT_TRUE(Row(static_cast<size_t>(below)).Realised());

    TData none;
    deck.doLoad.Call(none);
    deck.doLoad.Call(none);
    CurrentIndex = -1;
    ExpectView("loaded twice");
    EXPECT_FALSE(Row(static_cast<size_t>(below)).Realised());
    PumpMessages();
    ExpectView("loaded twice, margins made");
    EXPECT_TRUE(Row(static_cast<size_t>(below)).Realised());
}

// The first pass of the message loop after a load paints its rows in view, plain rows and the
// title rows of folded groups, as painting the whole rows area again paints them; so it does
// after a load that came before the last one's first pass.
TEST_F(PrefDeckScrollFarTest, TheFirstPassPaintsALoadAsAFullRepaintDoes) {
    const std::vector<std::string> rows = LargeSection();
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        if (i % 5 == 2) {
            lines.push_back("##G" + n + ";Group " + n + "=Group help " + n);
            lines.push_back("M" + n + ";Member " + n + "=Member help|8|clBlue");
            lines.push_back("##");
        }
        lines.push_back(rows[static_cast<size_t>(i)]);
    }
    THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.MarkChanges = true; });
    PumpMessages();
    {
        SCOPED_TRACE("loaded");
        ExpectPixelsAsRepainted();
    }
    TData none;
    deck.doLoad.Call(none);
    deck.doLoad.Call(none);
    PumpMessages();
    SCOPED_TRACE("loaded twice");
    ExpectPixelsAsRepainted();
}

// End and Home walk the current row from one end of the section to the other, each scrolling it
// into view; pages go down from the top and up from the end by a screenful of rows.
TEST_F(PrefDeckScrollFarTest, EndAndHomeReachBothEndsOfTheSection) {
    THIPrefDeck& deck = MakeLarge();
    EditNumber(kRows / 2, "5");
    deck.RowsArea.Get()->SetFocus();
    const int limit = deck.RowsArea.Get()->MaxScrollPos();
    auto currentInView = [&] {
        const int top = deck.Model().RowY(deck.Model().Current()) - deck.ScrollPos();
        return top >= 0 && top + deck.RowHeight <= AreaHeight();
    };

    Key(Area(), VK_END);
    CurrentIndex = kRows - 1;
    EXPECT_EQ(deck.ScrollPos(), limit);
    EXPECT_TRUE(currentInView());
    ExpectView("end");
    Key(Area(), VK_HOME);
    CurrentIndex = 0;
    EXPECT_EQ(deck.ScrollPos(), 0);
    ExpectView("home");
    Key(Area(), VK_END);
    Key(Area(), VK_PRIOR);
    EXPECT_LT(deck.Model().Current(), kRows - 1);
    EXPECT_TRUE(currentInView());
    Key(Area(), VK_HOME);
    Key(Area(), VK_NEXT);
    EXPECT_GT(deck.Model().Current(), 0);
    EXPECT_TRUE(currentInView());
    CurrentIndex = deck.Model().Current();
    ExpectView("a page down from home");
    Key(Area(), VK_END);
    CurrentIndex = kRows - 1;
    ExpectView("end again");
}

// Unfolded groups paged into view from below and back: each group's rows come into sight inside
// their container, and every one of them shows the pixels a full repaint paints.
TEST_F(PrefDeckScrollFarTest, UnfoldedGroupsPagedIntoViewShowTheirRows) {
    std::vector<std::string> lines;
    for (int g = 0; g < 400; ++g) {
        const std::string n = std::to_string(g);
        lines.push_back("P" + n + ";Plain " + n + "=Help|1|" + n);
        lines.push_back("##G" + n + ";Group " + n + "=Group help");
        lines.push_back("A" + n + ";Member " + n + " a=Help|8|clBlue");
        lines.push_back("B" + n + ";Member " + n + " b=Help|2|text " + n);
        lines.push_back("C" + n + ";Member " + n + " c=Help|14|0|Yes,No");
        lines.push_back("##");
    }
    THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    PumpMessages();
    for (int i = 0; i < deck.Model().RowCount(); ++i)
        if (deck.Model().Row(i).IsGroup) deck.ToggleGroup(Row(static_cast<size_t>(i)));
    PumpMessages();
    ExpectPixelsAsRepainted();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE("page down " + std::to_string(page));
        Bar(SB_PAGEDOWN);
        ExpectPixelsAsRepainted();
    }
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE("page up " + std::to_string(page));
        Bar(SB_PAGEUP);
        ExpectPixelsAsRepainted();
    }
}
