// TScrollBox: range and position follow the content; the content follows the bar, also for a
// scroll code the box does not know (WM_VSCROLL 0xFFFFFFFF after SetScrollPos).
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

using namespace prefdeck;

namespace {

struct TRowsArea {
    explicit TRowsArea(TControl& host, int rowCount) : Box(host.Add<TScrollBox>()) {
        Box.SetBounds(0, 0, 200, 100);
        for (int i = 0; i < rowCount; ++i) {
            TPanel& row = Box.Add<TPanel>();
            row.SetHeight(20);
            row.SetAlign(TAlign::Top);
            Rows.push_back(&row);
        }
    }
    SCROLLINFO Bar() const {
        SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(Box.Handle(), SB_VERT, &info);
        return info;
    }
    TScrollBox& Box;
    std::vector<TPanel*> Rows;
};

}  // namespace

TEST(ScrollBox, RangeCoversContentTallerThanTheBox) {
    auto host = MakeHost();
    TRowsArea area(*host, 12);  // 240 pixels of rows in a 100 pixel box
    EXPECT_EQ(area.Box.ContentHeight(), 240);
    EXPECT_TRUE(GetWindowLongPtrA(area.Box.Handle(), GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO bar = area.Bar();
    EXPECT_EQ(bar.nMin, 0);
    EXPECT_EQ(bar.nMax, 239);
    EXPECT_EQ(bar.nPage, 100u);
    EXPECT_EQ(area.Box.MaxScrollPos(), 140);
    // Rows span the client width, which the bar has narrowed.
    EXPECT_EQ(area.Rows[0]->Width(), area.Box.ClientRect().Width());
    EXPECT_LT(area.Box.ClientRect().Width(), 200);

    area.Box.ScrollTo(45);
    EXPECT_EQ(area.Box.ScrollPos(), 45);
    EXPECT_EQ(GetScrollPos(area.Box.Handle(), SB_VERT), 45);
    EXPECT_EQ(area.Rows[0]->Top(), -45);
    EXPECT_EQ(area.Rows[3]->Top(), 15);

    area.Box.ScrollTo(1000);
    EXPECT_EQ(area.Box.ScrollPos(), 140);
    EXPECT_EQ(area.Rows[11]->Top() + 20, 100);
}

TEST(ScrollBox, UnknownScrollCodeMovesContentToTheBarPosition) {
    auto host = MakeHost();
    TRowsArea area(*host, 12);
    int lo = -1;
    int hi = -1;
    GetScrollRange(area.Box.Handle(), SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 239);
    SetScrollPos(area.Box.Handle(), SB_VERT, 60, TRUE);
    EXPECT_EQ(area.Rows[0]->Top(), 0);  // only the bar moved
    SendMessageA(area.Box.Handle(), WM_VSCROLL, 0xFFFFFFFF, 0);
    EXPECT_EQ(area.Box.ScrollPos(), 60);
    EXPECT_EQ(area.Rows[0]->Top(), -60);

    // The bar clamps a position beyond its end; the content follows the clamped bar.
    SetScrollPos(area.Box.Handle(), SB_VERT, 239, TRUE);
    SendMessageA(area.Box.Handle(), WM_VSCROLL, 0xFFFFFFFF, 0);
    EXPECT_EQ(area.Box.ScrollPos(), 140);

    SendMessageA(area.Box.Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(area.Rows[0]->Top(), 0);
    SendMessageA(area.Box.Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(area.Box.ScrollPos(), area.Box.LineStep());
}

TEST(ScrollBox, ChildThatGrowsOrHidesChangesTheRangeAndKeepsThePosition) {
    auto host = MakeHost();
    TRowsArea area(*host, 6);  // 120 pixels
    area.Box.ScrollTo(20);
    EXPECT_EQ(area.Box.MaxScrollPos(), 20);

    area.Rows[1]->SetHeight(100);  // a group that expands
    EXPECT_EQ(area.Box.ContentHeight(), 200);
    EXPECT_EQ(area.Box.ScrollPos(), 20);
    EXPECT_EQ(area.Rows[2]->Top(), 20 + 100 - 20);

    area.Rows[1]->SetHeight(20);  // and collapses again
    area.Rows[5]->Hide();
    EXPECT_EQ(area.Box.ContentHeight(), 100);
    EXPECT_EQ(area.Box.ScrollPos(), 0);  // everything fits: no bar, no offset
    EXPECT_FALSE(GetWindowLongPtrA(area.Box.Handle(), GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(area.Rows[0]->Top(), 0);
    EXPECT_EQ(area.Rows[0]->Width(), 200);
}
