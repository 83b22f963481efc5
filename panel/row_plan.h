#pragma once
// Which lines of a section become rows, which rows share a group container, the markers of the
// group tree and the expanded height of each group. The panel builds its windows from this plan.

#include <cstdint>
#include <string>
#include <vector>

#include "rows/row_glyph.h"

namespace prefdeck {

struct TRowPlan {
    int LineIndex = 0;     // position of the line in the section
    bool IsGroup = false;  // a group title row
    int Group = -1;        // the group container the row sits in; -1 for the rows area itself
    std::string Marker;    // empty outside groups
    bool GroupEnd = false;
    int GroupLines = 0;  // group title rows: expanded height in rows
};

struct TSectionPlan {
    std::vector<TRowPlan> Rows;
    int GroupCount = 0;
};

TSectionPlan PlanRows(const std::vector<std::string>& lines);

// The native windows the rows and group containers of a plan need together.
int PlanWindowCount(const TSectionPlan& plan);
// The same while every group is folded, as a load leaves them: the member rows of a group make
// their windows when it first unfolds.
int FoldedPlanWindowCount(const TSectionPlan& plan);

// The most windows a program with the panel holds once a section is built, by default: well
// under the 10,000 window handles Windows gives a process, with room for editors and dialogs.
inline constexpr int kDefaultWindowBudget = 9000;

}  // namespace prefdeck
