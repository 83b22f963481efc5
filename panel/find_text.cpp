#include "panel/find_text.h"

#include <algorithm>
#include <climits>

#include "panel/filter_text.h"
#include "panel/row_plan.h"

namespace prefdeck {

std::string FindValueText(const TModelRow& row) {
    if (row.IsGroup || !row.Type) return {};
    switch (row.Type->Cell) {
    case TCellText::Stars: return {};
    case TCellText::ListMark: return row.Prop.Value;
    default: return row.ValueText;
    }
}

bool RowFound(const TModelRow& row, const std::string& text) {
    if (row.IsGroup || text.empty()) return false;
    return ContainsFolded(row.Prop.Name, text) || ContainsFolded(row.Prop.Caption, text) ||
           ContainsFolded(row.Prop.Description, text) || ContainsFolded(FindValueText(row), text);
}

std::vector<int> FindHits(const TSectionModel& model, const std::string& text) {
    std::vector<int> hits;
    if (text.empty()) return hits;
    for (int i = 0; i < model.RowCount(); ++i)
        if (RowFound(model.Row(i), text)) hits.push_back(i);
    return hits;
}

TSectionModel FindModel(const std::vector<std::string>& lines, TNameMode mode,
                        std::string_view scrambleKey) {
    return TSectionModel(lines, PlanRows(lines), 0, mode, scrambleKey);
}

TFindStep StepToHit(const std::vector<std::vector<int>>& hits, int shown, int from,
                    TFindDirection direction) {
    const int count = static_cast<int>(hits.size());
    if (shown < 0 || shown >= count) return {};
    const bool next = direction == TFindDirection::Next;
    // The section shown is visited twice: from the start row on, and once more after going
    // round, for the hits on the other side of the start row.
    for (int k = 0; k <= count; ++k) {
        const int index = next ? shown + k : shown - k;
        const int s = (index % count + count) % count;
        const bool wrapped = index >= count || index < 0;
        const std::vector<int>& rows = hits[static_cast<size_t>(s)];
        if (k == 0) {
            if (next) {
                const auto it = std::upper_bound(rows.begin(), rows.end(), from);
                if (it != rows.end()) return {s, *it, false};
            } else {
                const int limit = from < 0 ? INT_MAX : from;
                const auto it = std::lower_bound(rows.begin(), rows.end(), limit);
                if (it != rows.begin()) return {s, *(it - 1), false};
            }
            continue;
        }
        if (!rows.empty()) return {s, next ? rows.front() : rows.back(), wrapped};
    }
    return {};
}

}  // namespace prefdeck
