#include "panel/section_model.h"

#include <algorithm>
#include <utility>

#include "panel/filter_text.h"
#include "rows/row_glyph.h"

namespace prefdeck {

bool RowMatchesText(const TModelRow& row, const std::string& text) {
    return ContainsFolded(row.Prop.Name, text) || ContainsFolded(row.Prop.Caption, text) ||
           ContainsFolded(row.Prop.Description, text);
}

TSectionModel::TSectionModel(const std::vector<std::string>& lines, const TSectionPlan& plan,
                             int rowHeight, TNameMode mode, std::string_view scrambleKey) {
    Build(lines, plan, rowHeight, mode, scrambleKey);
}

void TSectionModel::Clear() {
    // The rows go out of reach here; their records are taken apart as the next Build writes over
    // them, in one pass over their storage.
    std::vector<TModelRow> rows =
        Rows.capacity() >= Retired.capacity() ? std::move(Rows) : std::move(Retired);
    *this = TSectionModel();
    Retired = std::move(rows);
}

void TSectionModel::Build(const std::vector<std::string>& lines, const TSectionPlan& plan,
                          int rowHeight, TNameMode mode, std::string_view scrambleKey) {
    Clear();
    const size_t count = plan.Rows.size();
    // Storage far larger than the section goes back to the system; storage too small for it
    // would move the old records as it grows.
    if (Retired.capacity() / 2 > count || Retired.capacity() < count)
        Retired = std::vector<TModelRow>();
    Rows = std::move(Retired);
    Retired = std::vector<TModelRow>();
    const size_t reused = std::min(Rows.size(), count);
    Rows.reserve(count);
    Height = std::max(rowHeight, 0);
    Groups.resize(static_cast<size_t>(std::max(plan.GroupCount, 0)));
    // Each row is made in its place: a row is large, and a section may hold a million.
    for (size_t index = 0; index < count; ++index) {
        const TRowPlan& planned = plan.Rows[index];
        TModelRow& row = index < reused ? Rows[index] : Rows.emplace_back();
        if (index < reused) row = TModelRow();
        row.LineIndex = planned.LineIndex;
        row.Group = planned.Group;
        row.IsGroup = planned.IsGroup;
        row.GroupEnd = planned.GroupEnd;
        const std::string& line = lines[static_cast<size_t>(planned.LineIndex)];
        if (planned.IsGroup) {
            ParseRowRecord(row, line, TRecordKind::GroupTitle, mode, scrambleKey);
            TModelGroup& group = Groups[static_cast<size_t>(planned.Group)];
            group.Title = static_cast<int>(index);
            group.Lines = planned.GroupLines;
            group.FullHeight = planned.GroupLines * Height;
            group.Members.reserve(static_cast<size_t>(std::max(planned.GroupLines - 1, 0)));
        } else {
            ParseRowRecord(row, line, TRecordKind::Property, mode, scrambleKey);
            if (planned.Group >= 0)
                Groups[static_cast<size_t>(planned.Group)].Members.push_back(
                    static_cast<int>(index));
        }
    }
    Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(count), Rows.end());
    Layout();
}

int TSectionModel::RowOfLine(int lineIndex) const {
    const auto found = std::lower_bound(
        Rows.begin(), Rows.end(), lineIndex,
        [](const TModelRow& row, int line) { return row.LineIndex < line; });
    if (found == Rows.end() || found->LineIndex != lineIndex) return kNoRow;
    return static_cast<int>(found - Rows.begin());
}

TModelChange TSectionModel::Toggle(int group) {
    const bool expanded = Groups[static_cast<size_t>(group)].Expanded;
    return SetExpanded(group, !(expanded && Open(group)));
}

TModelChange TSectionModel::SetExpanded(int group, bool expanded) {
    const TShownState before = State();
    Groups[static_cast<size_t>(group)].Expanded = expanded;
    Layout();
    return Difference(before);
}

std::string TSectionModel::Marker(int row) const {
    const TModelRow& r = Rows[static_cast<size_t>(row)];
    if (r.Group < 0) return {};
    if (r.IsGroup)
        return std::string(1, Groups[static_cast<size_t>(r.Group)].Expanded ? kMarkerExpanded
                                                                              : kMarkerCollapsed);
    return std::string(1, r.GroupEnd ? kMarkerLast : kMarkerMember);
}

TModelChange TSectionModel::SetFilter(const std::string& text, const TRowMatcher& matcher) {
    const TShownState before = State();
    Filter = text;
    for (TModelRow& row : Rows)
        if (!row.IsGroup) row.FilterShown = text.empty() || !matcher || matcher(row, text);
    for (size_t g = 0; g < Groups.size(); ++g)
        Rows[static_cast<size_t>(Groups[g].Title)].FilterShown = GroupShown(static_cast<int>(g));
    Layout();
    return Difference(before);
}

bool TSectionModel::AnyShown() const {
    if (Filter.empty()) return true;
    return std::any_of(Rows.begin(), Rows.end(),
                       [](const TModelRow& row) { return !row.IsGroup && row.FilterShown; });
}

bool TSectionModel::GroupShown(int group) const {
    if (Filter.empty()) return true;
    const TModelGroup& g = Groups[static_cast<size_t>(group)];
    return std::any_of(g.Members.begin(), g.Members.end(), [this](int member) {
        return Rows[static_cast<size_t>(member)].FilterShown;
    });
}

void TSectionModel::SetRowHeight(int rowHeight) {
    Height = std::max(rowHeight, 0);
    for (TModelGroup& group : Groups)
        group.FullHeight = group.Lines * Height;
    Layout();
}

int TSectionModel::ExpandedHeight(int group) const {
    const TModelGroup& g = Groups[static_cast<size_t>(group)];
    int hidden = 0;
    for (int member : g.Members)
        hidden += !Rows[static_cast<size_t>(member)].FilterShown;
    return g.FullHeight - hidden * Height;
}

int TSectionModel::GroupHeight(int group) const {
    return Groups[static_cast<size_t>(group)].Expanded ? ExpandedHeight(group) : Height;
}

int TSectionModel::GroupY(int group) const { return GroupTop[static_cast<size_t>(group)]; }

int TSectionModel::RowAt(int y) const {
    // Reachable rows stand in order of their tops, each one row high.
    const auto after = std::upper_bound(Order.begin(), Order.end(), y,
                                        [this](int value, int row) { return value < RowY(row); });
    if (after == Order.begin()) return kNoRow;
    const int row = *(after - 1);
    return y < RowY(row) + Height ? row : kNoRow;
}

void TSectionModel::SetChanged(int row, bool changed) {
    Rows[static_cast<size_t>(row)].Changed = changed;
}

void TSectionModel::ClearChanged() {
    for (TModelRow& row : Rows)
        row.Changed = false;
}

void TSectionModel::Layout() {
    RowTop.assign(Rows.size(), kNoY);
    GroupTop.assign(Groups.size(), kNoY);
    Order.clear();
    int y = 0;
    int openGroup = -1;  // the group whose container was placed last
    int memberY = 0;     // the next member's top inside that container
    for (size_t i = 0; i < Rows.size(); ++i) {
        const TModelRow& row = Rows[i];
        if (row.Group < 0) {
            openGroup = -1;
            if (!row.FilterShown) continue;
            RowTop[i] = y;
            y += Height;
        } else if (row.IsGroup) {
            openGroup = row.Group;
            if (!GroupShown(row.Group)) continue;
            GroupTop[static_cast<size_t>(row.Group)] = y;
            RowTop[i] = y;
            memberY = y + Height;
            y += GroupHeight(row.Group);
        } else {
            const TModelGroup& group = Groups[static_cast<size_t>(row.Group)];
            if (row.Group != openGroup || !row.FilterShown || !group.Expanded ||
                GroupTop[static_cast<size_t>(row.Group)] == kNoY)
                continue;
            RowTop[i] = memberY;
            memberY += Height;
        }
        if (RowTop[i] != kNoY) Order.push_back(static_cast<int>(i));
    }
    Content = y;
}

TSectionModel::TShownState TSectionModel::State() const {
    TShownState state;
    state.RowTop = RowTop;
    state.GroupHeights.reserve(Groups.size());
    for (size_t g = 0; g < Groups.size(); ++g) {
        state.GroupHeights.push_back(GroupHeight(static_cast<int>(g)));
        state.GroupShown.push_back(GroupShown(static_cast<int>(g)));
        state.Expanded.push_back(Groups[g].Expanded);
    }
    return state;
}

TModelChange TSectionModel::Difference(const TShownState& before) const {
    TModelChange change;
    for (size_t i = 0; i < Rows.size(); ++i)
        if ((before.RowTop[i] == kNoY) != (RowTop[i] == kNoY))
            change.Rows.push_back(static_cast<int>(i));
    for (size_t g = 0; g < Groups.size(); ++g) {
        const int group = static_cast<int>(g);
        if (before.GroupHeights[g] != GroupHeight(group) ||
            before.GroupShown[g] != GroupShown(group) || before.Expanded[g] != Groups[g].Expanded)
            change.Groups.push_back(group);
    }
    return change;
}

}  // namespace prefdeck
