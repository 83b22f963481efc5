// The docking algorithm on plain rectangles: order of the passes, creation order within a
// pass, margins (negative ones too), hidden children and space that runs out.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "ui/dock_layout.h"

using namespace prefdeck;

// Readable failures: (left, top, right, bottom).
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

// The offset (7, 9) marks a rectangle that was not laid out: hidden and unaligned children must
// come back with it. A strip uses only one of its sizes, the height for top and bottom and the
// width for left and right, so the other is a filler.
TDockItem Item(TAlign align, int width, int height, bool visible = true) {
    return TDockItem{align, visible, TRect::FromSize(7, 9, width, height)};
}

// Expected follows the order of Items, not the order in which the passes place them.
struct TCase {
    const char* Name;
    TMargins Margins;
    std::vector<TDockItem> Items;
    std::vector<TRect> Expected;
};

TRect R(int left, int top, int width, int height) {
    return TRect::FromSize(left, top, width, height);
}

}  // namespace

// Each strip is cut from what the earlier ones left. With a top of 10 and a bottom of 15, the side
// strips get 100 - 10 - 15 = 75 of height from y 10, and a right strip of 40 starts at 200 - 40 =
// 160. With margins 5, 6, 7, 8 (left, top, right, bottom) the width is 200 - 5 - 7 = 188, and fill
// below a top of 10 gets 100 - 6 - 8 - 10 = 76.
TEST(DockLayout, CarvesStripsInPassOrderAndCreationOrder) {
    const TRect client = R(0, 0, 200, 100);
    const std::vector<TCase> cases = {
        {"top children stack downwards in creation order",
         {},
         {Item(TAlign::Top, 5, 10), Item(TAlign::Top, 5, 20)},
         {R(0, 0, 200, 10), R(0, 10, 200, 20)}},
        {"bottom children stack upwards in creation order",
         {},
         {Item(TAlign::Bottom, 5, 10), Item(TAlign::Bottom, 5, 20)},
         {R(0, 90, 200, 10), R(0, 70, 200, 20)}},
        {"top and bottom before left and right, whatever the creation order",
         {},
         {Item(TAlign::Left, 30, 1), Item(TAlign::Right, 40, 1), Item(TAlign::Top, 1, 10),
          Item(TAlign::Bottom, 1, 15)},
         {R(0, 10, 30, 75), R(160, 10, 40, 75), R(0, 0, 200, 10), R(0, 85, 200, 15)}},
        {"fill takes the rest, wherever it was created",
         {},
         {Item(TAlign::Fill, 1, 1), Item(TAlign::Left, 50, 1), Item(TAlign::Top, 1, 20)},
         {R(50, 20, 150, 80), R(0, 20, 50, 80), R(0, 0, 200, 20)}},
        {"left children line up from the left in creation order",
         {},
         {Item(TAlign::Left, 20, 1), Item(TAlign::Left, 1, 1), Item(TAlign::Fill, 1, 1),
          Item(TAlign::Left, 5, 1)},
         {R(0, 0, 20, 100), R(20, 0, 1, 100), R(26, 0, 174, 100), R(21, 0, 5, 100)}},
        {"inner margins shrink the area on all sides",
         TMargins{5, 6, 7, 8},
         {Item(TAlign::Top, 1, 10), Item(TAlign::Fill, 1, 1)},
         {R(5, 6, 188, 10), R(5, 16, 188, 76)}},
        {"negative margins reach beyond the edges",
         TMargins{-2, -2, -2, 0},
         {Item(TAlign::Top, 1, 21)},
         {R(-2, -2, 204, 21)}},
        {"hidden children keep their bounds and take no space",
         {},
         {Item(TAlign::Top, 5, 10, false), Item(TAlign::Top, 5, 20),
          Item(TAlign::Fill, 1, 1, false)},
         {R(7, 9, 5, 10), R(0, 0, 200, 20), R(7, 9, 1, 1)}},
        {"unaligned children keep their bounds",
         {},
         {Item(TAlign::None, 3, 4), Item(TAlign::Fill, 1, 1)},
         {R(7, 9, 3, 4), R(0, 0, 200, 100)}},
        {"top strips keep their height beyond the bottom; the rest never goes negative",
         {},
         {Item(TAlign::Top, 1, 80), Item(TAlign::Top, 1, 50), Item(TAlign::Left, 10, 1),
          Item(TAlign::Fill, 1, 1)},
         {R(0, 0, 200, 80), R(0, 80, 200, 50), R(0, 130, 10, 0), R(10, 130, 190, 0)}},
        {"left strips wider than the container leave fill no width",
         {},
         {Item(TAlign::Left, 150, 1), Item(TAlign::Left, 80, 1), Item(TAlign::Fill, 1, 1)},
         {R(0, 0, 150, 100), R(150, 0, 80, 100), R(230, 0, 0, 100)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TRect> got = DockLayout(client, c.Margins, c.Items);
        // One rectangle comes back for each item, hidden ones included; the loop below relies on
        // it to index Expected.
        ASSERT_EQ(got.size(), c.Expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i], c.Expected[i]);
        }
    }
}

TEST(DockLayout, ClientOffsetMovesEverything) {
    // A scrolled container lays out in a rectangle that starts above its client area.
    std::vector<TRect> got = DockLayout(R(0, -30, 100, 200), TMargins{},
                                        {Item(TAlign::Top, 1, 20), Item(TAlign::Top, 1, 20)});
    // The first strip starts at the rectangle's own top, -30, and the second at -30 + 20 = -10.
    EXPECT_EQ(got[0], R(0, -30, 100, 20));
    EXPECT_EQ(got[1], R(0, -10, 100, 20));
}

TEST(DockLayout, ContentHeightCountsVisibleTopAndBottomStrips) {
    std::vector<TDockItem> items = {Item(TAlign::Top, 1, 20), Item(TAlign::Top, 1, 30, false),
                                    Item(TAlign::Bottom, 1, 5), Item(TAlign::Left, 1, 999),
                                    Item(TAlign::Fill, 1, 999)};
    // Margins 3 and 4 plus the visible strips 20 and 5 make 32. The hidden 30 and the 999 of the
    // left and fill children add nothing.
    EXPECT_EQ(DockContentHeight(TMargins{0, 3, 0, 4}, items), 32);
    EXPECT_EQ(DockContentHeight(TMargins{}, {}), 0);
}

// Coordinates near the ends of the int range: nothing overflows, and what would lie beyond
// the range is held at its end.
TEST(DockLayout, ExtremeCoordinatesSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const TRect wide{kMin, kMin, kMax, kMax};
    // The true width is 2^32 - 1, too large for an int.
    EXPECT_EQ(wide.Width(), kMax);
    EXPECT_EQ(TRect::FromSize(kMax - 5, 0, 10, 10).Right, kMax);

    // The top strip's height and the left strip's width are the whole int range, so each uses up
    // all the space in its direction.
    const std::vector<TDockItem> items{
        {TAlign::Top, true, TRect{0, kMin, 0, kMax}},
        {TAlign::Left, true, TRect{kMin, 0, kMax, 0}},
        {TAlign::Fill, true, TRect{}},
    };
    const std::vector<TRect> laid = DockLayout(wide, TMargins{}, items);
    // The strip's bottom must come from its full height: kMin + (2^32 - 1) is kMax, while a height
    // already held at kMax would end at -1. In the margin check further down the strip starts at 2
    // * kMin = -2^32, so the same height does end at -1 there.
    EXPECT_EQ(laid[0], (TRect{kMin, kMin, kMax, kMax}));
    // The top strip left no height, so the left one is flat at the bottom edge; fill then shrinks
    // to the corner point.
    EXPECT_EQ(laid[1], (TRect{kMin, kMax, kMax, kMax}));
    EXPECT_EQ(laid[2], (TRect{kMax, kMax, kMax, kMax}));
    // Margins beyond the range: the strips start beyond it, held at its end.
    EXPECT_EQ(DockLayout(wide, TMargins::All(kMin), items)[0], (TRect{kMin, kMin, kMax, -1}));
    EXPECT_EQ(DockContentHeight(TMargins::All(kMax), items), kMax);
    // The margins count without children too, and a negative sum is held at kMin, not raised to 0.
    EXPECT_EQ(DockContentHeight(TMargins::All(kMin), {}), kMin);
}
