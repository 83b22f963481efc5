#include "panel/row_plan.h"

#include "rows/prop_line.h"
#include "rows/row_windows.h"

namespace prefdeck {

namespace {

// One row for the title, one for every line up to the closing "##". Lines that make no row
// count too, as the container is sized from the line count. Without a closing line the group
// takes every line to the end.
int GroupLinesAfter(const std::vector<std::string>& lines, size_t title) {
    int n = 1;
    for (size_t i = title + 1; i < lines.size() && lines[i] != kGroupMark; ++i)
        ++n;
    return n;
}

}  // namespace

TSectionPlan PlanRows(const std::vector<std::string>& lines) {
    TSectionPlan plan;
    int openGroup = -1;
    int lastRowOfGroup = -1;  // index into plan.Rows

    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        switch (ClassifyLine(line)) {
        case TLineKind::GroupClose:
            if (openGroup >= 0 && lastRowOfGroup >= 0) {
                TRowPlan& last = plan.Rows[lastRowOfGroup];
                last.GroupEnd = true;
                if (!last.IsGroup) last.Marker = std::string(1, kMarkerLast);
            }
            openGroup = -1;
            lastRowOfGroup = -1;
            break;
        case TLineKind::GroupTitle: {
            openGroup = plan.GroupCount++;
            TRowPlan row;
            row.LineIndex = static_cast<int>(i);
            row.IsGroup = true;
            row.Group = openGroup;
            row.Marker = std::string(1, kMarkerCollapsed);
            row.GroupLines = GroupLinesAfter(lines, i);
            plan.Rows.push_back(row);
            lastRowOfGroup = static_cast<int>(plan.Rows.size()) - 1;
            break;
        }
        case TLineKind::Property: {
            TRowPlan row;
            row.LineIndex = static_cast<int>(i);
            row.Group = openGroup;
            if (openGroup >= 0) {
                row.Marker = std::string(1, kMarkerMember);
                lastRowOfGroup = static_cast<int>(plan.Rows.size());
            }
            plan.Rows.push_back(row);
            break;
        }
        case TLineKind::Ignored:
        case TLineKind::Comment: break;
        }
    }
    return plan;
}

int PlanWindowCount(const TSectionPlan& plan) {
    int windows = plan.GroupCount * kGroupContainerWindows;
    for (const TRowPlan& row : plan.Rows)
        windows += row.IsGroup ? kGroupTitleRowWindows : kPropertyRowWindows;
    return windows;
}

int FoldedPlanWindowCount(const TSectionPlan& plan) {
    int windows = plan.GroupCount * kGroupContainerWindows;
    for (const TRowPlan& row : plan.Rows) {
        if (row.IsGroup)
            windows += kGroupTitleRowWindows;
        else if (row.Group < 0)
            windows += kPropertyRowWindows;
    }
    return windows;
}

}  // namespace prefdeck
