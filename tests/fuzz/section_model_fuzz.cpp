// The section model under any section text and any sequence of folds and filters: the heights
// and tops agree with each other, a row is reachable exactly when the filter shows it, its group
// is shown and, for a member, unfolded, and every change reports what it changed.
#include <string>
#include <vector>

#include "panel/row_plan.h"
#include "panel/section_model.h"
#include "rows/scramble.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/str_list.h"

using namespace prefdeck;

namespace {

// Lays the model out a second time from its rows and groups and compares every answer with that. y
// is where the next ungrouped row or group container must start, and next counts the reachable
// rows met so far.
void CheckConsistent(const TSectionModel& model) {
    const int h = model.RowHeight();
    int y = 0;
    size_t next = 0;  // position in the reachable order
    for (int i = 0; i < model.RowCount(); ++i) {
        const TModelRow& row = model.Row(i);
        bool reachable = row.FilterShown;
        if (row.Group >= 0) {
            reachable = reachable && model.GroupShown(row.Group);
            // The fold counts for members only, so the title of a folded group stays reachable.
            if (!row.IsGroup) reachable = reachable && model.Group(row.Group).Expanded;
        }
        Require(model.Reachable(i) == reachable, "reachable exactly when shown");
        if (row.IsGroup)
            Require(row.FilterShown == model.GroupShown(row.Group), "title shown with its group");
        if (!reachable) {
            // An unreachable row must have no top at all, and it moves neither y nor next.
            Require(model.RowY(i) == TSectionModel::kNoY, "top of a row not reachable");
            continue;
        }
        Require(next < model.ReachableOrder().size() && model.ReachableOrder()[next] == i,
                "reachable order");
        ++next;
        const int top = model.RowY(i);
        // Both edges of the row are probed: with h 20 and top 40, positions 40 and 59 must both
        // find row i.
        Require(model.RowAt(top) == i && model.RowAt(top + h - 1) == i, "row at its own top");
        if (row.Group < 0 || row.IsGroup) {
            Require(top == y, "rows and containers stack");
            // A title moves y past its whole container, which is why the members below add
            // nothing. With y at 40 and a group height of 60, the next container or ungrouped row
            // must start at 100.
            y += row.IsGroup ? model.GroupHeight(row.Group) : h;
            if (row.IsGroup) Require(model.GroupY(row.Group) == top, "title at its container's top");
        } else {
            // The strict comparison keeps the container's own top for the title, while a member's
            // bottom may touch the container's bottom.
            const int container = model.GroupY(row.Group);
            Require(top > container && top + h <= container + model.GroupHeight(row.Group),
                    "member inside its container");
        }
    }
    Require(next == model.ReachableOrder().size(), "nothing else reachable");
    Require(model.ContentHeight() == y, "content height");
    // y is now one past the last position, so it must hit nothing; in a model without reachable
    // rows that is position 0.
    Require(model.RowAt(y) == TSectionModel::kNoRow && model.RowAt(-1) == TSectionModel::kNoRow,
            "no row outside the content");

    for (int g = 0; g < model.GroupCount(); ++g) {
        const TModelGroup& group = model.Group(g);
        int shown = 0;
        for (int member : group.Members)
            shown += model.Row(member).FilterShown;
        // This is a lower bound, with 1 for the title: at h 20 and two members shown, the height
        // must be 60 or more.
        Require(model.ExpandedHeight(g) >= (1 + shown) * h, "expanded height holds its rows");
        Require(model.GroupHeight(g) == (group.Expanded ? model.ExpandedHeight(g) : h),
                "group height by fold");
        // With no filter text even a group without members is shown; with one, a single shown
        // member is enough.
        Require(model.GroupShown(g) == (model.FilterText().empty() || shown > 0),
                "group shown while a member is");
    }
}

// The rows whose reachability a change reports are exactly those that changed, and a group
// that changed its height or visibility is among the groups it reports.
void CheckChange(const TSectionModel& model, const std::vector<bool>& reachable,
                 const std::vector<int>& heights, const TModelChange& change) {
    // Built in ascending row order, so the comparison also holds change.Rows to that order and to
    // naming each row once.
    std::vector<int> flipped;
    for (int i = 0; i < model.RowCount(); ++i)
        if (reachable[static_cast<size_t>(i)] != model.Reachable(i)) flipped.push_back(i);
    Require(change.Rows == flipped, "the rows a change reports");
    for (int g = 0; g < model.GroupCount(); ++g) {
        // The check runs one way: a group reported without a change of height passes.
        if (heights[static_cast<size_t>(g)] == model.GroupHeight(g)) continue;
        bool reported = false;
        for (int group : change.Groups)
            reported = reported || group == g;
        Require(reported, "a group whose height changed is reported");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzBytes bytes(data, size);
    // The remainder plus 1 keeps the height within 1 to 40: byte 39 gives 40 and byte 40 gives 1.
    const int rowHeight = 1 + bytes.Byte() % 40;
    const size_t steps = bytes.Byte() % 16;
    std::vector<std::string> filters;
    std::vector<int> toggles;
    // Each step draws both a toggle byte and a filter, though it will use one of them, and all are
    // drawn before Rest() supplies the section text.
    for (size_t i = 0; i < steps; ++i) {
        toggles.push_back(bytes.Byte());
        filters.push_back(bytes.Text(3));
    }
    TStrList list;
    list.SetText(bytes.Rest());
    const std::vector<std::string>& lines = list.Lines();

    TSectionModel model(lines, PlanRows(lines), rowHeight, TNameMode::Split,
                        kDefaultScrambleKey);
    CheckConsistent(model);
    for (size_t i = 0; i < steps; ++i) {
        // Reachability and heights are copied before the step because the model changes in place
        // and CheckChange needs the earlier state.
        std::vector<bool> reachable;
        for (int row = 0; row < model.RowCount(); ++row)
            reachable.push_back(model.Reachable(row));
        std::vector<int> heights;
        for (int g = 0; g < model.GroupCount(); ++g)
            heights.push_back(model.GroupHeight(g));
        // Odd bytes toggle a group, even ones set a filter.
        TModelChange change;
        // With 2 groups, byte 7 gives 7 / 2 = 3 and 3 % 2 = 1, so group 1 is toggled. Without
        // groups an odd byte sets a filter instead, which avoids a remainder by zero.
        if (toggles[i] % 2 == 1 && model.GroupCount() > 0) {
            change = model.Toggle(toggles[i] / 2 % model.GroupCount());
            for (int row : change.Rows)
                Require(model.Row(row).Group >= 0, "a fold reaches only grouped rows");
        } else {
            change = model.SetFilter(filters[i], RowMatchesText);
        }
        CheckConsistent(model);
        CheckChange(model, reachable, heights, change);
    }
    return 0;
}
