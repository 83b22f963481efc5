// The band of rows that have windows: which rows meet it, what their windows cost, and the strip
// a group's container covers, on a model of plain rows and groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/row_band.h"
#include "panel/row_plan.h"
#include "rows/row_windows.h"

using namespace prefdeck;

namespace {

// Ten plain rows, a group of 20 members (unfolded by the tests), ten plain rows.
TSectionModel Model(std::vector<std::string>& lines) {
    for (int i = 0; i < 10; ++i) lines.push_back("A" + std::to_string(i) + "=a|1|1");
    lines.push_back("##G=g");
    for (int i = 0; i < 20; ++i) lines.push_back("M" + std::to_string(i) + "=m|1|1");
    lines.push_back("##");
    for (int i = 0; i < 10; ++i) lines.push_back("B" + std::to_string(i) + "=b|1|1");
    return TSectionModel(lines, PlanRows(lines), 20, TNameMode::Split, "");
}

}  // namespace

TEST(RowBandTest, TheBandIsTheViewWithOrWithoutAScreenfulEitherSide) {
    const TRowBand band = BandAround(400, 200);
    EXPECT_EQ(band.Top, 200);
    EXPECT_EQ(band.Bottom, 800);
    EXPECT_TRUE(BandAround(0, -5).Empty());
    const TRowBand view = BandAround(400, 200, TBandReach::View);
    EXPECT_EQ(view.Top, 400);
    EXPECT_EQ(view.Bottom, 600);
}

// Rows meet the band by their strips: a row cut by an edge is in, the folded members are not,
// and the same rows unfolded stand inside it in order.
TEST(RowBandTest, RowsInBandFollowTheirStrips) {
    std::vector<std::string> lines;
    TSectionModel model = Model(lines);
    EXPECT_EQ(RowsInBand(model, TRowBand{190, 230}), (std::vector<int>{9, 10, 31}));
    EXPECT_EQ(BandWindowCount(model, TRowBand{190, 230}),
              2 * kPropertyRowWindows + kGroupTitleRowWindows + kGroupContainerWindows);
    EXPECT_TRUE(RowsInBand(model, TRowBand{2000, 3000}).empty());

    model.SetExpanded(0, true);
    const std::vector<int> rows = RowsInBand(model, TRowBand{215, 260});
    EXPECT_EQ(rows, (std::vector<int>{10, 11, 12}));
    // Members only, their container counted once.
    EXPECT_EQ(BandWindowCount(model, TRowBand{230, 300}),
              4 * kPropertyRowWindows + kGroupContainerWindows);
}

// A container covers its group within the band widened to whole steps, so that scrolling within
// a step leaves it where it is; a group outside the band or filtered away has none.
TEST(RowBandTest, AContainerCoversItsGroupWithinTheBandInWholeSteps) {
    std::vector<std::string> lines;
    TSectionModel model = Model(lines);
    model.SetExpanded(0, true);
    // The group spans 200 .. 200 + 21 rows (its title and members).
    const int bottom = 200 + 21 * 20;
    struct {
        TRowBand Band;
        TRowBand Strip;
    } cases[] = {
        {{0, 100}, {0, 0}},
        {{0, 250}, {200, 300}},
        {{310, 390}, {300, 400}},
        {{330, 399}, {300, 400}},
        {{350, 700}, {300, bottom}},
    };
    for (const auto& c : cases) {
        const TRowBand strip = ContainerStrip(model, 0, c.Band, 100);
        EXPECT_EQ(strip.Top, c.Strip.Top) << c.Band.Top;
        EXPECT_EQ(strip.Bottom - strip.Top, c.Strip.Bottom - c.Strip.Top) << c.Band.Top;
    }
    model.SetFilter("nothing", RowMatchesText);
    EXPECT_TRUE(ContainerStrip(model, 0, TRowBand{0, 1000}, 100).Empty());
}
