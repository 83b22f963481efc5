#include "panel/row_plan.h"

#include <gtest/gtest.h>

using namespace prefdeck;

namespace {

const std::string kMember(1, kMarkerMember), kLast(1, kMarkerLast), kPlus(1, kMarkerCollapsed);

}  // namespace

TEST(RowPlan, GroupWithMembersAndUngroupedRowAfter) {
    TSectionPlan plan =
        PlanRows({"##Colours=Colour settings", "Fore;Text colour=Colour of text|8|clBlack",
                  "Back;Background=Colour of background|8|clWhite", "##", "Size;Size=Size|1|10"});
    ASSERT_EQ(plan.Rows.size(), 4u);
    EXPECT_EQ(plan.GroupCount, 1);
    EXPECT_TRUE(plan.Rows[0].IsGroup);
    EXPECT_EQ(plan.Rows[0].Marker, kPlus);
    EXPECT_EQ(plan.Rows[0].GroupLines, 3);
    EXPECT_FALSE(plan.Rows[0].GroupEnd);
    EXPECT_EQ(plan.Rows[1].Marker, kMember);
    EXPECT_EQ(plan.Rows[1].Group, 0);
    EXPECT_FALSE(plan.Rows[1].GroupEnd);
    EXPECT_EQ(plan.Rows[2].Marker, kLast);
    EXPECT_TRUE(plan.Rows[2].GroupEnd);
    EXPECT_EQ(plan.Rows[3].Group, -1);
    EXPECT_EQ(plan.Rows[3].Marker, "");
    EXPECT_EQ(plan.Rows[3].LineIndex, 4);
}

TEST(RowPlan, EmptyGroupEndsOnItsTitle) {
    TSectionPlan plan = PlanRows({"##Empty=Nothing here", "##"});
    ASSERT_EQ(plan.Rows.size(), 1u);
    EXPECT_TRUE(plan.Rows[0].GroupEnd);
    EXPECT_EQ(plan.Rows[0].Marker, kPlus);
    EXPECT_EQ(plan.Rows[0].GroupLines, 1);
}

TEST(RowPlan, CommentBeforeClosingLineChangesNothingButHeight) {
    TSectionPlan plan = PlanRows({"##G=g", "A=a|1|1", "#comment", "##"});
    ASSERT_EQ(plan.Rows.size(), 2u);
    EXPECT_TRUE(plan.Rows[1].GroupEnd);
    EXPECT_EQ(plan.Rows[1].Marker, kLast);
    EXPECT_EQ(plan.Rows[0].GroupLines, 3);  // sized from lines, the comment counted
}

TEST(RowPlan, SkippedLinesAndUnclosedGroups) {
    TSectionPlan plan =
        PlanRows({"x", "##", "###", "#c", "A=a|1|1", "##G=g", "B=b|1|1", "##H=h", "C=c|1|1"});
    ASSERT_EQ(plan.Rows.size(), 5u);
    EXPECT_EQ(plan.Rows[0].LineIndex, 4);
    EXPECT_FALSE(plan.Rows[0].GroupEnd);  // a closing line outside a group marks nothing
    EXPECT_EQ(plan.Rows[0].Group, -1);
    // A new title while a group is open starts a new group; the old one ends unmarked.
    EXPECT_EQ(plan.Rows[2].Marker, kMember);
    EXPECT_FALSE(plan.Rows[2].GroupEnd);
    EXPECT_EQ(plan.Rows[3].Group, 1);
    EXPECT_EQ(plan.Rows[4].Group, 1);
    EXPECT_EQ(plan.Rows[3].GroupLines, 2);  // no closing line: the rest of the section
    EXPECT_EQ(plan.GroupCount, 2);
}

// Four windows per property row, three per group title, one per group container; lines that
// make no row need none. A section of 2,000 rows in groups of ten fits the default budget.
TEST(RowPlan, WindowCount) {
    EXPECT_EQ(PlanWindowCount(PlanRows({})), 0);
    EXPECT_EQ(PlanWindowCount(PlanRows({"A=a|1|1", "#comment", "x", "###", "B=b|2|b"})), 8);
    EXPECT_EQ(PlanWindowCount(PlanRows({"##G=g", "A=a|1|1", "B=b|1|2", "##", "C=c|1|3"})),
              1 + 3 + 4 + 4 + 4);

    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        if (i % 10 == 0) lines.push_back("##G" + std::to_string(i) + "=g");
        lines.push_back("P" + std::to_string(i) + "=h|1|1");
        if (i % 10 == 9) lines.push_back("##");
    }
    EXPECT_EQ(PlanWindowCount(PlanRows(lines)), 2000 * 4 + 200 * (3 + 1));
    EXPECT_LT(PlanWindowCount(PlanRows(lines)), kDefaultWindowBudget);
}
