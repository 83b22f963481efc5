#include "panel/row_band.h"

#include <algorithm>

#include "rows/row_windows.h"

namespace prefdeck {

TRowBand BandAround(int position, int height, TBandReach reach) {
    height = std::max(height, 0);
    if (reach == TBandReach::View) return TRowBand{position, position + height};
    return TRowBand{position - height, position + 2 * height};
}

std::vector<int> RowsInBand(const TSectionModel& model, const TRowBand& band) {
    std::vector<int> rows;
    if (band.Empty()) return rows;
    const std::vector<int>& order = model.ReachableOrder();
    const int height = model.RowHeight();
    // Reachable rows stand in order of their tops, each one row high.
    auto first = std::lower_bound(order.begin(), order.end(), band.Top, [&](int row, int top) {
        return model.RowY(row) + std::max(height, 1) <= top;
    });
    for (auto it = first; it != order.end() && model.RowY(*it) < band.Bottom; ++it)
        rows.push_back(*it);
    return rows;
}

int BandWindowCount(const TSectionModel& model, const TRowBand& band) {
    int windows = 0;
    int lastGroup = -1;
    for (int index : RowsInBand(model, band)) {
        const TModelRow& row = model.Row(index);
        windows += row.IsGroup ? kGroupTitleRowWindows : kPropertyRowWindows;
        if (row.Group >= 0 && row.Group != lastGroup) windows += kGroupContainerWindows;
        if (row.Group >= 0) lastGroup = row.Group;
    }
    return windows;
}

TRowBand ContainerStrip(const TSectionModel& model, int group, const TRowBand& band, int step) {
    const int top = model.GroupY(group);
    if (top == TSectionModel::kNoY || band.Empty()) return {};
    const int bottom = top + model.GroupHeight(group);
    if (!band.Meets(top, bottom)) return {};
    step = std::max(step, 1);
    auto floorTo = [step](int y) { return y >= 0 ? y / step * step : -((-y + step - 1) / step) * step; };
    const int from = floorTo(band.Top);
    const int to = floorTo(band.Bottom - 1) + step;
    return TRowBand{std::max(top, from), std::min(bottom, to)};
}

}  // namespace prefdeck
