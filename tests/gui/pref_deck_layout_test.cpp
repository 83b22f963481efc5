// The right pane of the settings panel: window tree, captions, the shared name column width
// with its splitters, group toggling, wheel scrolling, showing and hiding header and help, and
// the gradient painting of the captions.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "panel/row_plan.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

const std::vector<std::string> kGroupSection{
    "Top;Top row=First|1|1",
    "##Colours=Colour settings",
    "Fore;Text colour=Colour of text|8|clBlack",
    "Back;Background=Colour of background|8|clWhite",
    "##",
    "Size;Size=Size|1|10",
};

std::string Byte(char c) { return std::string(1, c); }

// Every row's name cell is the name column width less the marker cell; the members of a folded
// group are unfolded first, which gives them their windows.
void ExpectNameCellsFollow(THIPrefDeck& deck, int columnWidth) {
    for (const auto& row : deck.RowList())
        if (row->IsGroup() && deck.Model().GroupHeight(deck.Model().Row(deck.RowIndex(*row)).Group) <=
                                  deck.RowHeight)
            DoubleClick(*row->NameCell);
    for (const auto& row : deck.RowList())
        EXPECT_EQ(row->NameCell->Width(), columnWidth - deck.RowHeight) << row->Record().Prop.Name;
}

}  // namespace

using PrefDeckLayoutTest = PrefDeckTest;

TEST_F(PrefDeckLayoutTest, RightPaneWindowTreeInCreationOrder) {
    THIPrefDeck& deck = MakeDeck(kGroupSection, [](THIPrefDeck& d) {
        d.LineColor = 0x00123456;
        d.HeaderColor = 0x00A0B0C0;
        d.HelpColor = 0x00F0FBFF;
    });
    TPanel& pane = *deck.RightPane.Get();
    ASSERT_EQ(pane.ChildCount(), 4u);
    EXPECT_EQ(pane.Child(0), deck.HeaderBar.Get());
    EXPECT_EQ(pane.Child(1), deck.HelpArea.Get());
    EXPECT_EQ(pane.Child(2), deck.HelpSplitter.Get());
    EXPECT_EQ(pane.Child(3), deck.RowsArea.Get());

    TPanel& header = *deck.HeaderBar.Get();
    EXPECT_EQ(header.Align(), TAlign::Top);
    EXPECT_EQ(header.Height(), 22);
    EXPECT_EQ(header.Color(), 0x00A0B0C0u);
    ASSERT_EQ(header.ChildCount(), 3u);
    EXPECT_EQ(header.Child(0), deck.NameCaption.Get());
    EXPECT_EQ(header.Child(1), deck.HeaderSplitter.Get());
    EXPECT_EQ(header.Child(2), deck.ValueCaption.Get());
    for (TLabel* caption : {deck.NameCaption.Get(), deck.ValueCaption.Get()}) {
        EXPECT_EQ(caption->Color(), 0x00A0B0C0u);
        EXPECT_EQ(caption->VertAlign(), TVertAlign::Center);
        EXPECT_TRUE(caption->Style() & SS_CENTERIMAGE);
        EXPECT_TRUE(caption->DoubleBuffered());
        EXPECT_EQ(caption->Height(), 22);
    }
    EXPECT_EQ(deck.NameCaption.Get()->Align(), TAlign::Left);
    EXPECT_EQ(deck.ValueCaption.Get()->Align(), TAlign::Fill);
    EXPECT_TRUE(header.DoubleBuffered());

    TSplitter& split = *deck.HeaderSplitter.Get();
    EXPECT_EQ(split.Align(), TAlign::Left);
    EXPECT_EQ(split.Width(), 2);
    EXPECT_EQ(split.MinSizeNeighbour(), 80);
    EXPECT_EQ(split.MinSizeRest(), 80);
    EXPECT_TRUE(split.Enabled());
    EXPECT_TRUE(split.DoubleBuffered());
    EXPECT_EQ(split.Neighbour(), deck.NameCaption.Get());
    EXPECT_EQ(split.Left(), deck.NameCaption.Get()->Width());
    EXPECT_EQ(deck.ValueCaption.Get()->Left(), split.Left() + 2);

    TPanel& help = *deck.HelpArea.Get();
    EXPECT_EQ(help.Align(), TAlign::Bottom);
    EXPECT_EQ(help.Height(), 40);
    EXPECT_EQ(help.Edge(), TEdge::Sunken);
    EXPECT_EQ(help.Margins(), TMargins::All(5));
    EXPECT_EQ(help.Color(), 0x00F0FBFFu);
    EXPECT_EQ(help.Top() + help.Height(), pane.ClientRect().Height());
    TLabel& helpText = *deck.HelpLabel.Get();
    EXPECT_EQ(helpText.Parent(), &help);
    EXPECT_EQ(helpText.Align(), TAlign::Fill);
    EXPECT_EQ(helpText.WordWrap(), TWordWrap::On);
    EXPECT_EQ(helpText.TextAlign(), THorzAlign::Left);
    EXPECT_EQ(helpText.Style() & SS_TYPEMASK, static_cast<DWORD>(SS_LEFT));
    EXPECT_TRUE(helpText.DoubleBuffered());
    EXPECT_EQ(helpText.Color(), 0x00F0FBFFu);

    TSplitter& helpSplit = *deck.HelpSplitter.Get();
    EXPECT_EQ(helpSplit.Align(), TAlign::Bottom);
    EXPECT_EQ(helpSplit.Height(), 1);
    EXPECT_EQ(helpSplit.Color(), 0x00123456u);
    EXPECT_EQ(helpSplit.MinSizeNeighbour(), 20);
    EXPECT_EQ(helpSplit.MinSizeRest(), 40);
    EXPECT_EQ(helpSplit.Neighbour(), &help);
    EXPECT_EQ(helpSplit.Top() + 1, help.Top());

    TScrollBox& rows = *deck.RowsArea.Get();
    EXPECT_EQ(rows.Align(), TAlign::Fill);
    EXPECT_EQ(rows.Top(), 22);
    EXPECT_EQ(rows.Top() + rows.Height(), helpSplit.Top());
    EXPECT_EQ(rows.Width(), pane.ClientRect().Width());
    EXPECT_EQ(rows.ExStyle() & WS_EX_CLIENTEDGE, 0u);
}

TEST_F(PrefDeckLayoutTest, SplittersOffWhenNotResizable) {
    THIPrefDeck& deck = MakeDeck(kGroupSection, [](THIPrefDeck& d) { d.Resizable = false; });
    EXPECT_FALSE(deck.HeaderSplitter.Get()->Enabled());
    const int before = deck.NameCaption.Get()->Width();
    Drag(*deck.HeaderSplitter.Get(), 30, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), before);
    ExpectNameCellsFollow(deck, before);
}

struct TCaptionCase {
    const char* Name;
    const char* Captions;
    const char* NameText;
    const char* Value;
};

class PrefDeckCaptions : public PrefDeckTest, public testing::WithParamInterface<TCaptionCase> {};

TEST_P(PrefDeckCaptions, SplitAtTheFirstSemicolon) {
    THIPrefDeck& deck = MakeDeck({}, [](THIPrefDeck& d) { d.Captions = GetParam().Captions; });
    EXPECT_EQ(deck.NameCaption.Get()->Text(), GetParam().NameText);
    EXPECT_EQ(deck.ValueCaption.Get()->Text(), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrefDeckCaptions,
                         testing::Values(TCaptionCase{"Demo", " Свойства для установки; Значения",
                                                      " Свойства для установки", " Значения"},
                                         TCaptionCase{"Plain", "Name;Value", "Name", "Value"},
                                         TCaptionCase{"NoSemicolon", "Whole", "Whole", "Whole"},
                                         TCaptionCase{"TwoSemicolons", "a;b;c", "a", "b;c"},
                                         TCaptionCase{"LeadingSemicolon", ";Value", "", "Value"},
                                         TCaptionCase{"Empty", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TNameWidthCase {
    int NameWidth;
    int Expected;  // -1: half the right pane
};

class PrefDeckNameWidth : public PrefDeckTest,
                          public testing::WithParamInterface<TNameWidthCase> {};

// 64 is the caption's width before it is set: the rows must follow all the same.
TEST_P(PrefDeckNameWidth, InitialColumnWidth) {
    THIPrefDeck& deck =
        MakeDeck(kGroupSection, [](THIPrefDeck& d) { d.NameWidth = GetParam().NameWidth; });
    const int expected =
        GetParam().Expected < 0 ? deck.RightPane.Get()->Width() / 2 : GetParam().Expected;
    EXPECT_EQ(deck.NameCaption.Get()->Width(), expected);
    ExpectNameCellsFollow(deck, expected);
    EXPECT_EQ(deck.RowList()[0]->Splitter->Left(), expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, PrefDeckNameWidth,
                         testing::Values(TNameWidthCase{40, 40}, TNameWidthCase{39, -1},
                                         TNameWidthCase{0, -1}, TNameWidthCase{-5, -1},
                                         TNameWidthCase{64, 64}, TNameWidthCase{200, 200}),
                         [](const auto& info) {
                             const int w = info.param.NameWidth;
                             return (w < 0 ? "Minus" + std::to_string(-w) : std::to_string(w));
                         });

TEST_F(PrefDeckLayoutTest, HeaderSplitterDragMovesEveryNameCell) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    ASSERT_EQ(deck.NameCaption.Get()->Width(), 150);
    Drag(*deck.HeaderSplitter.Get(), 30, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 180);
    ExpectNameCellsFollow(deck, 180);
    // Members of the collapsed group follow too; expanded they line up with the caption.
    TValueBox& member = *deck.RowList()[2];
    EXPECT_EQ(member.Splitter->Left(), 180);

    Drag(*deck.HeaderSplitter.Get(), -50, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 130);
    ExpectNameCellsFollow(deck, 130);
}

TEST_F(PrefDeckLayoutTest, RowSplitterDragMovesCaptionAndEveryRow) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    TValueBox& size = *deck.RowList()[4];
    ASSERT_EQ(size.Record().Prop.Name, "Size");
    Drag(*size.Splitter, -25, 0);
    EXPECT_EQ(size.NameCell->Width(), 105);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 125);
    ExpectNameCellsFollow(deck, 125);
    EXPECT_EQ(deck.HeaderSplitter.Get()->Left(), 125);

    // The handlers are bound again: a member row's splitter and then the header still work.
    Drag(*deck.RowList()[2]->Splitter, 40, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 165);
    ExpectNameCellsFollow(deck, 165);
    Drag(*deck.HeaderSplitter.Get(), -15, 0);
    ExpectNameCellsFollow(deck, 150);
}

TEST_F(PrefDeckLayoutTest, RowSplitterKeepsItsMinimum) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    Drag(*deck.RowList()[0]->Splitter, -100, 0);
    EXPECT_EQ(deck.RowList()[0]->NameCell->Width(), 80);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 100);
    ExpectNameCellsFollow(deck, 100);
}

// A double-click with any button on the title's name or value cell toggles the group.
TEST_F(PrefDeckLayoutTest, DoubleClickTogglesGroup) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    TValueBox& title = *deck.RowList()[1];
    TControl& container = *ContainerOf(title);
    TValueBox& size = *deck.RowList()[4];
    ASSERT_EQ(container.Height(), 20);
    ASSERT_EQ(title.Marker(), Byte(kMarkerCollapsed));

    const struct {
        TControl* Cell;
        UINT Message;
        int Height;
        char Marker;
    } steps[] = {
        {title.NameCell.Get(), WM_LBUTTONDBLCLK, 60, kMarkerExpanded},
        {title.NameCell.Get(), WM_LBUTTONDBLCLK, 20, kMarkerCollapsed},
        {title.ValueCell.Get(), WM_RBUTTONDBLCLK, 60, kMarkerExpanded},
        {title.ValueCell.Get(), WM_MBUTTONDBLCLK, 20, kMarkerCollapsed},
        {title.NameCell.Get(), WM_MBUTTONDBLCLK, 60, kMarkerExpanded},
    };
    for (const auto& step : steps) {
        DoubleClick(*step.Cell, step.Message);
        EXPECT_EQ(container.Height(), step.Height);
        EXPECT_EQ(title.Marker(), Byte(step.Marker));
        EXPECT_EQ(size.RowPanel->Top(), container.Top() + step.Height);
    }
    EXPECT_EQ(deck.Current(), nullptr);
}

TEST_F(PrefDeckLayoutTest, DoubleClickOnAPropertyRowTogglesNothing) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    TControl& container = *ContainerOf(*deck.RowList()[1]);
    DoubleClick(*deck.RowList()[0]->NameCell);
    DoubleClick(*deck.RowList()[0]->ValueCell);
    SendMessageA(deck.Handle(), WM_LBUTTONDBLCLK, 0, Point(2, 2));
    EXPECT_EQ(container.Height(), 20);
}

TEST_F(PrefDeckLayoutTest, ToggleKeepsTheScrollPosition) {
    std::vector<std::string> lines = PlainRows(12);
    lines.insert(lines.end(), {"##G=Group", "A;A=a|1|1", "B;B=b|1|2", "##"});
    const std::vector<std::string> tail = PlainRows(12, 12);
    lines.insert(lines.end(), tail.begin(), tail.end());
    THIPrefDeck& deck = MakeDeck(lines);
    TValueBox& title = *deck.RowList()[12];
    ASSERT_TRUE(title.IsGroup());

    deck.ScrollTo(100);
    ASSERT_EQ(deck.ScrollPos(), 100);
    const int titleTop = title.RowPanel->ScreenRect().Top;

    DoubleClick(*title.NameCell);
    EXPECT_EQ(ContainerOf(title)->Height(), 60);
    EXPECT_EQ(deck.ScrollPos(), 100);
    EXPECT_EQ(deck.RowsArea.Get()->ScrollPos(), 100);
    EXPECT_EQ(title.RowPanel->ScreenRect().Top, titleTop);

    DoubleClick(*title.NameCell);
    EXPECT_EQ(ContainerOf(title)->Height(), 20);
    EXPECT_EQ(deck.ScrollPos(), 100);
    EXPECT_EQ(title.RowPanel->ScreenRect().Top, titleTop);
}

TEST_F(PrefDeckLayoutTest, MarkerClickMakesTitleCurrentAndExpands) {
    std::vector<std::string> lines = PlainRows(14);
    lines.insert(lines.end(), {"##G=Group help", "A;A=a|1|1", "##"});
    THIPrefDeck& deck = MakeDeck(lines);
    // The title stands below the view: it has its windows once the message loop has run.
    PumpMessages();
    TValueBox& title = *deck.RowList()[14];
    deck.ScrollTo(60);
    ASSERT_EQ(deck.ScrollPos(), 60);

    Click(*title.MarkerCell);
    EXPECT_EQ(deck.Current(), &title);
    EXPECT_EQ(deck.Model().GroupHeight(0), 40);
    EXPECT_EQ(title.Marker(), Byte(kMarkerExpanded));
    EXPECT_EQ(deck.ScrollPos(), 60);
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Group help");

    Click(*title.MarkerCell);
    EXPECT_EQ(deck.Model().GroupHeight(0), 20);
    EXPECT_EQ(title.Marker(), Byte(kMarkerCollapsed));
}

TEST_F(PrefDeckLayoutTest, WheelScrollsOneRowPerNotchUpToBothLimits) {
    THIPrefDeck& deck = MakeDeck(PlainRows(30));
    TScrollBox& box = *deck.RowsArea.Get();
    const int limit = box.MaxScrollPos();
    ASSERT_GT(limit, 200);
    ASSERT_EQ(deck.ScrollPos(), 0);

    int expected = 0;
    for (int notch = 0; notch < 40; ++notch) {
        Wheel(deck.Handle(), -120);
        expected = std::min(expected + 20, limit);
        ASSERT_EQ(deck.ScrollPos(), expected) << "notch " << notch;
        ASSERT_EQ(box.ScrollPos(), expected);
        // The first row in view stands at its place less the position.
        const size_t first = static_cast<size_t>(expected / 20);
        ASSERT_TRUE(deck.RowList()[first]->RowPanel.Alive()) << "notch " << notch;
        ASSERT_EQ(deck.RowList()[first]->RowPanel->Top(), 20 * static_cast<int>(first) - expected);
    }
    EXPECT_EQ(expected, limit);

    Wheel(deck.Handle(), 120);
    EXPECT_EQ(deck.ScrollPos(), limit - 20);
    for (int notch = 0; notch < 40; ++notch)
        Wheel(deck.Handle(), 120);
    EXPECT_EQ(deck.ScrollPos(), 0);
    EXPECT_EQ(deck.RowList()[0]->RowPanel->Top(), 0);
}

TEST_F(PrefDeckLayoutTest, OnlyWholeNotchesScroll) {
    THIPrefDeck& deck = MakeDeck(PlainRows(30));
    deck.ScrollTo(100);
    for (int delta : {-240, 240, -60, 60, -119, 121, 0}) {
        Wheel(deck.Handle(), delta);
        EXPECT_EQ(deck.ScrollPos(), 100) << delta;
    }
}

TEST_F(PrefDeckLayoutTest, ScrollToClampsToTheRange) {
    THIPrefDeck& deck = MakeDeck(PlainRows(30));
    const int limit = deck.RowsArea.Get()->MaxScrollPos();
    deck.ScrollTo(100000);
    EXPECT_EQ(deck.ScrollPos(), limit);
    EXPECT_EQ(deck.RowsArea.Get()->ScrollPos(), limit);
    deck.ScrollTo(-50);
    EXPECT_EQ(deck.ScrollPos(), 0);
    EXPECT_EQ(deck.RowsArea.Get()->ScrollPos(), 0);
}

TEST_F(PrefDeckLayoutTest, WheelWithRowsThatFitScrollsNothing) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3));
    Wheel(deck.Handle(), -120);
    EXPECT_EQ(deck.ScrollPos(), 0);
    EXPECT_EQ(deck.RowList()[0]->RowPanel->Top(), 0);
}

struct TShowCase {
    const char* Name;
    TData Data;
    bool Visible;
};

class PrefDeckShowParts : public PrefDeckTest, public testing::WithParamInterface<TShowCase> {};

TEST_P(PrefDeckShowParts, HeaderVisibleUnlessIntegerZero) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    TData off = TData::Integer(0);
    deck.doShowHeader.Call(off);
    ASSERT_FALSE(deck.HeaderBar.Get()->Visible());
    ASSERT_EQ(deck.RowsArea.Get()->Top(), 0);

    TData data = GetParam().Data;
    deck.doShowHeader.Call(data);
    EXPECT_EQ(deck.HeaderBar.Get()->Visible(), GetParam().Visible);
    EXPECT_EQ(deck.RowsArea.Get()->Top(), GetParam().Visible ? 22 : 0);
}

TEST_P(PrefDeckShowParts, HelpAreaVisibleUnlessIntegerZeroAndItsSplitterStays) {
    THIPrefDeck& deck = MakeDeck(kGroupSection);
    const int paneHeight = deck.RightPane.Get()->ClientRect().Height();
    TData off = TData::Integer(0);
    deck.doShowHelp.Call(off);
    ASSERT_FALSE(deck.HelpArea.Get()->Visible());
    EXPECT_TRUE(deck.HelpSplitter.Get()->Visible());
    EXPECT_EQ(deck.HelpSplitter.Get()->Height(), 1);
    EXPECT_EQ(deck.HelpSplitter.Get()->Top(), paneHeight - 1);
    EXPECT_EQ(deck.RowsArea.Get()->Top() + deck.RowsArea.Get()->Height(), paneHeight - 1);

    TData data = GetParam().Data;
    deck.doShowHelp.Call(data);
    EXPECT_EQ(deck.HelpArea.Get()->Visible(), GetParam().Visible);
    EXPECT_TRUE(deck.HelpSplitter.Get()->Visible());
    const int helpSpace = GetParam().Visible ? 40 + 1 : 1;
    EXPECT_EQ(deck.RowsArea.Get()->Top() + deck.RowsArea.Get()->Height(), paneHeight - helpSpace);
}

INSTANTIATE_TEST_SUITE_P(Data, PrefDeckShowParts,
                         testing::Values(TShowCase{"IntZero", TData::Integer(0), false},
                                         TShowCase{"IntOne", TData::Integer(1), true},
                                         TShowCase{"IntMinusOne", TData::Integer(-1), true},
                                         TShowCase{"StringZero", TData::String("0"), true},
                                         TShowCase{"EmptyString", TData::String(""), true},
                                         TShowCase{"RealZero", TData::Real(0.0), true},
                                         TShowCase{"NoData", TData(), true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefDeckLayoutTest, HiddenAtStartAndTheHelpSplitterKeepsItsVisibility) {
    THIPrefDeck& deck = MakeDeck(kGroupSection, [](THIPrefDeck& d) {
        d.ShowHeader = false;
        d.ShowHelp = false;
    });
    EXPECT_FALSE(deck.HeaderBar.Get()->Visible());
    EXPECT_FALSE(deck.HelpArea.Get()->Visible());
    EXPECT_FALSE(deck.HelpSplitter.Get()->Visible());
    EXPECT_EQ(deck.RowsArea.Get()->Top(), 0);
    EXPECT_EQ(deck.RowsArea.Get()->Height(), deck.RightPane.Get()->ClientRect().Height());

    TData on = TData::Integer(1);
    deck.doShowHelp.Call(on);
    deck.doShowHeader.Call(on);
    EXPECT_TRUE(deck.HelpArea.Get()->Visible());
    EXPECT_FALSE(deck.HelpSplitter.Get()->Visible());
    EXPECT_TRUE(deck.HeaderBar.Get()->Visible());
    // The caption width was set while the header was hidden.
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 150);
    ExpectNameCellsFollow(deck, 150);
}

// An element whose initialisation stopped at an empty section list has no right pane: its work
// points do nothing.
TEST_F(PrefDeckLayoutTest, EmptyElementIgnoresItsWorkPoints) {
    TScriptedDialogs dialogs;
    dialogs.Queue(TDialogAnswer::Press(IDOK));
    TDialogsOverride useDialogs(dialogs);
    THIPrefDeck& deck = MakeDeck(kGroupSection, [](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionList = "";
    });
    ASSERT_EQ(deck.RightPane.Get(), nullptr);
    TData off = TData::Integer(0);
    deck.doShowHeader.Call(off);
    deck.doShowHelp.Call(off);
    TData none;
    deck.doLoad.Call(none);
    EXPECT_FALSE(deck.IsReady());
    EXPECT_TRUE(deck.RowList().empty());
    EXPECT_TRUE(deck.SectionLines().Empty());
}

// ---- gradient captions

namespace {

struct TPaintedCaption {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};

TPaintedCaption PaintCaption(TControl& caption) {
    TPaintedCaption result{caption.Width(), caption.Height(), {}};
    TBitmap bitmap(result.Width, result.Height);
    bitmap.Canvas().FillRect(RECT{0, 0, result.Width, result.Height}, 0x00FF00FF);
    caption.PaintTo(bitmap.Dc());
    for (int y = 0; y < result.Height; ++y)
        for (int x = 0; x < result.Width; ++x)
            result.Pixels.push_back(bitmap.Pixel(x, y));
    return result;
}

uint32_t RowColorAt(uint32_t first, int y) { return first - static_cast<uint32_t>(y) * 0x030303u; }

}  // namespace

struct TGradientCase {
    const char* Name;
    uint32_t HeaderColor;
    int HeaderHeight;
};

class PrefDeckGradient : public PrefDeckTest, public testing::WithParamInterface<TGradientCase> {};

TEST_P(PrefDeckGradient, EveryPixelRowThreeStepsDarker) {
    const TGradientCase& c = GetParam();
    THIPrefDeck& deck = MakeDeck({}, [&](THIPrefDeck& d) {
        d.Captions = "Name;Value";
        d.HeaderColor = c.HeaderColor;
        d.HeaderHeight = c.HeaderHeight;
    });
    const uint32_t first = ColorToRGB(c.HeaderColor);
    for (TLabel* label : {deck.NameCaption.Get(), deck.ValueCaption.Get()}) {
        TPaintedCaption painted = PaintCaption(*label);
        ASSERT_EQ(painted.Height, c.HeaderHeight);
        const int last = painted.Height - 1;
        // Columns left of the text and at the right edge show the gradient only.
        for (int x : {0, 4, painted.Width - 1}) {
            EXPECT_EQ(painted.At(x, 0), first) << label->Text() << " x " << x;
            EXPECT_EQ(painted.At(x, 1), RowColorAt(first, 1));
            EXPECT_EQ(painted.At(x, last), RowColorAt(first, last)) << label->Text() << " x " << x;
        }
        // The text is drawn from (5, 5): something in the text band differs from its row.
        int textPixels = 0;
        for (int y = 5; y < last; ++y)
            for (int x = 5; x < painted.Width; ++x)
                if (painted.At(x, y) != RowColorAt(first, y)) ++textPixels;
        EXPECT_GT(textPixels, 10) << label->Text();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < painted.Width; ++x)
                ASSERT_EQ(painted.At(x, y), RowColorAt(first, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Colors, PrefDeckGradient,
                         testing::Values(TGradientCase{"Demo", 0x00C09060,
                                                       22},  // bottom row 63 steps darker
                                         TGradientCase{"Taller", 0x00F0F0F0, 40},
                                         TGradientCase{"ButtonFace", 0xFF00000F, 24},
                                         TGradientCase{"SystemForm", clBtnFace, 22}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefDeckLayoutTest, GradientFromAValueWithoutRGBStartsFromWhite) {
    THIPrefDeck& deck = MakeDeck({}, [](THIPrefDeck& d) { d.HeaderColor = clDefault; });
    TPaintedCaption painted = PaintCaption(*deck.NameCaption.Get());
    EXPECT_EQ(painted.At(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(painted.At(1, 2), 0x00FCFCFCu);
    EXPECT_EQ(painted.At(1, painted.Height - 1), RowColorAt(0x00FFFFFF, painted.Height - 2));
}

TEST_F(PrefDeckLayoutTest, GradientTextIsBold) {
    auto inkOf = [&](bool gradient) {
        Deck.reset();
        THIPrefDeck& deck = MakeDeck({}, [&](THIPrefDeck& d) {
            d.Captions = "WWWWWWWW;x";
            d.HeaderColor = 0x00FFFFFF;
            d.GradientHeader = gradient;
        });
        TPaintedCaption painted = PaintCaption(*deck.NameCaption.Get());
        int ink = 0;
        for (uint32_t pixel : painted.Pixels)
            if ((pixel & 0xFF) < 0x60) ++ink;
        return ink;
    };
    const int plain = inkOf(false);
    const int bold = inkOf(true);
    EXPECT_GT(plain, 20);
    EXPECT_GT(bold, plain + plain / 5);
}

TEST_F(PrefDeckLayoutTest, PlainCaptionsWithoutGradient) {
    THIPrefDeck& deck = MakeDeck({}, [](THIPrefDeck& d) {
        d.GradientHeader = false;
        d.HeaderColor = 0x00C09060;
    });
    for (TLabel* label : {deck.NameCaption.Get(), deck.ValueCaption.Get()}) {
        EXPECT_FALSE(label->OnPaint);
        TPaintedCaption painted = PaintCaption(*label);
        EXPECT_EQ(painted.At(1, 0), 0x00C09060u);
        EXPECT_EQ(painted.At(1, painted.Height - 1), 0x00C09060u);
        EXPECT_EQ(painted.At(painted.Width - 1, painted.Height - 1), 0x00C09060u);
    }
}
