// Tooltips of the settings panel: the mouse over a clipped name, value, navigator title or
// help text gives the panel's one tooltip control that text; over a text that fits, none.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/list_view.h"
#include "ui/tooltip.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

void MouseOver(HWND wnd, int x = 3, int y = 3) { SendMessageA(wnd, WM_MOUSEMOVE, 0, Point(x, y)); }

const std::string kLong = "A caption far too long to be read in a name cell of this width at all";

class PrefDeckTipsTest : public PrefDeckTest {
protected:
    TToolTip& Tips() const { return *Deck->Tips(); }
};

}  // namespace

TEST_F(PrefDeckTipsTest, ClippedCellsShowTheirWholeText) {
    THIPrefDeck& deck = MakeDeck({
        "L;" + kLong + "=Help|2|short",
        "S;Short=Help|2|" + kLong,
        "P;Fits=Help|2|ok",
        "T;Lines=Help|5|first#13#10second",
    });
    ASSERT_NE(deck.Tips(), nullptr);
    struct Case {
        HWND Over;
        std::string Tip;  // empty: no tooltip
    } cases[] = {
        {Row(0).NameCell->Handle(), kLong},
        {Row(0).ValueCell->Handle(), ""},
        {Row(1).ValueCell->Handle(), kLong},
        {Row(2).NameCell->Handle(), ""},
        {Row(3).ValueCell->Handle(), "first\r\nsecond"},  // the list behind "[Список]"
        {Row(1).NameCell->Handle(), ""},
    };
    for (const Case& c : cases) {
        MouseOver(c.Over);
        EXPECT_EQ(Tips().ToolCount(), c.Tip.empty() ? 0 : 1) << c.Tip;
        if (!c.Tip.empty()) {
            EXPECT_EQ(Tips().ToolWindow(), c.Over);
            EXPECT_EQ(Tips().ToolText(), c.Tip);
        }
        // The mouse leaves, so the next cell is entered anew.
        SendMessageA(c.Over, WM_MOUSELEAVE, 0, 0);
    }
}

TEST_F(PrefDeckTipsTest, ClippedHelpTextAndNavigatorTitle) {
    const std::string longHelp(400, 'w');
    Folder.Write("Test.ini",
                 {"[S1]", "A;Alpha=" + kLong + " " + kLong + " " + kLong + "|6|", "B;Beta=b|6|"});
    THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionsWidth = 120;
        d.SectionList = "One=first|3|S1\r\n" + kLong + "=second|3|S2";
        d.Section.clear();
    });
    TListView& list = *deck.Navigator.Get();
    const RECT second = list.ItemRect(1);
    MouseOver(list.Handle(), 60, (second.top + second.bottom) / 2);
    ASSERT_EQ(Tips().ToolCount(), 1);
    EXPECT_EQ(Tips().ToolText(), kLong);
    EXPECT_EQ(Tips().ToolWindow(), list.Handle());
    const RECT first = list.ItemRect(0);
    MouseOver(list.Handle(), 60, (first.top + first.bottom) / 2);
    EXPECT_EQ(Tips().ToolCount(), 0);

    HWND help = deck.HelpLabel.Get()->Handle();
    Click(*Row(0).NameCell);
    MouseOver(help);
    EXPECT_EQ(Tips().ToolCount(), 1);
    EXPECT_EQ(Tips().ToolText(), deck.HelpLabel.Get()->Text());
    SendMessageA(help, WM_MOUSELEAVE, 0, 0);
    Click(*Row(1).NameCell);
    MouseOver(help);
    EXPECT_EQ(Tips().ToolCount(), 0);
}

// A navigator that scrolls sideways (its column is wider than what it shows beside its
// scroll bar): a title that fits its column but runs past the visible edge shows its tooltip.
TEST_F(PrefDeckTipsTest, NavigatorTitleCutByTheVisibleEdge) {
    std::string sections;
    for (int i = 0; i < 12; ++i)
        sections += "S" + std::to_string(i) + "=d|3|K" + std::to_string(i) + "\r\n";
    THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionsWidth = 120;
        d.SectionList = sections;
        d.Section.clear();
    });
    TListView& list = *deck.Navigator.Get();
    RECT label{};
    label.left = LVIR_LABEL;
    SendMessageA(list.Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&label));
    RECT client{};
    GetClientRect(list.Handle(), &client);
    ASSERT_LT(client.right, label.right);
    auto width = [&](const std::string& text) {
        return static_cast<int>(SendMessageA(list.Handle(), LVM_GETSTRINGWIDTHA, 0,
                                             reinterpret_cast<LPARAM>(text.c_str())));
    };
    std::string title = "i";
    while (label.left + width(title) + 6 <= client.right)
        title += "i";
    ASSERT_LE(width(title) + 6, label.right - label.left);
    list.SetItemText(0, 0, title);

    MouseOver(list.Handle(), label.left + 4, (label.top + label.bottom) / 2);
    ASSERT_EQ(Tips().ToolCount(), 1);
    EXPECT_EQ(Tips().ToolText(), title);

    list.SetItemText(0, 0, "S0");
    MouseOver(list.Handle(), label.left + 4, (label.top + label.bottom) / 2);
    EXPECT_EQ(Tips().ToolCount(), 0);
}

// A load clears the tooltip of the rows it destroys.
TEST_F(PrefDeckTipsTest, LoadClearsTheTooltip) {
    THIPrefDeck& deck = MakeDeck({"L;" + kLong + "=Help|2|x"});
    MouseOver(Row(0).NameCell->Handle());
    ASSERT_EQ(Tips().ToolCount(), 1);
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(Tips().ToolCount(), 0);
}
