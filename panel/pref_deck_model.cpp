// THIPrefDeck and its section model: which row of the model a row is, what the model says is
// shown and reachable, the model taking a row's new value, and the one pass that makes the
// group containers, the rows' visibility and the fold markers follow the model.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "rows/value_box.h"
#include "runtime/string_debug.h"
#include "ui/app_utils.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

int THIPrefDeck::RowIndex(const TValueBox& row) const {
    const int index = RowModel.RowOfLine(row.Rec.Index);
    if (index == TSectionModel::kNoRow || static_cast<size_t>(index) >= Rows.size() ||
        Rows[static_cast<size_t>(index)].get() != &row)
        return TSectionModel::kNoRow;
    return index;
}

const TValueTypeInfo* THIPrefDeck::RowType(const TValueBox& row) const {
    const int index = RowIndex(row);
    return index == TSectionModel::kNoRow ? nullptr : RowModel.Row(index).Type;
}

bool THIPrefDeck::RowShown(const TValueBox& row) const {
    const int index = RowIndex(row);
    if (index == TSectionModel::kNoRow) return false;
    const TModelRow& shown = RowModel.Row(index);
    return shown.FilterShown && (shown.Group < 0 || RowModel.GroupShown(shown.Group));
}

bool THIPrefDeck::RowReachable(const TValueBox& row) const {
    const int index = RowIndex(row);
    return index != TSectionModel::kNoRow && RowModel.Reachable(index);
}

std::vector<TValueBox*> THIPrefDeck::ReachableRows() const {
    std::vector<TValueBox*> rows;
    for (int index : RowModel.ReachableOrder())
        if (static_cast<size_t>(index) < Rows.size())
            rows.push_back(Rows[static_cast<size_t>(index)].get());
    return rows;
}

void THIPrefDeck::RowValueReported(int index) {
    if (index < 0 || index >= RowModel.RowCount()) return;
    const bool first = !RowModel.Row(index).Changed;
    RowModel.SetChanged(index, true);
    // Assistive tools hear of a row that becomes changed, as of a fold.
    if (first && static_cast<size_t>(index) < Rows.size())
        NotifyAccess(EVENT_OBJECT_STATECHANGE, Rows[static_cast<size_t>(index)].get());
    Changes.Reported(index);
}

void THIPrefDeck::SyncGroups(TSyncRows) {
    TScrollBox* area = RowsArea.Get();
    if (!area) return;
    const int position = ScrollPos();
    TUpdateLock lock(area->Handle());
    const size_t count = std::min(Rows.size(), static_cast<size_t>(RowModel.RowCount()));
    bool refused = false;
    {
        // The content height changes the range; the rows stand again once, after it.
        TControl::TLayoutSuspension oneLayout(*area);
        area->SetPlacedContent(RowModel.ContentHeight());
        // Unfolded groups whose rows in view the program cannot give windows fold again.
        if (CountThreadWindows() + WindowsToRealise() > WindowBudget) {
            const TRowBand band = CurrentBand(Reach);
            for (int g = 0; g < RowModel.GroupCount(); ++g) {
                const TModelGroup& group = RowModel.Group(g);
                const int top = RowModel.GroupY(g);
                if (!RowModel.Open(g) || group.Members.empty() || top == TSectionModel::kNoY ||
                    !band.Meets(top, top + RowModel.GroupHeight(g)) ||
                    Rows[static_cast<size_t>(group.Members.front())]->Realised())
                    continue;
                RowModel.SetExpanded(g, false);
                refused = true;
            }
            area->SetPlacedContent(RowModel.ContentHeight());
        }
    }
    for (int g = 0; g < RowModel.GroupCount(); ++g) {
        const int titleIndex = RowModel.Group(g).Title;
        if (static_cast<size_t>(titleIndex) >= count) continue;
        TValueBox& title = *Rows[static_cast<size_t>(titleIndex)];
        title.Rec.GroupHeight = RowModel.ExpandedHeight(g);
        const std::string marker = RowModel.Marker(titleIndex);
        if (title.Marker() != marker) title.SetMarker(marker);
    }
    ScrollTo(position);
    PlaceRows();
    if (refused) ShowStringDebug(kSectionTooLarge);
}

}  // namespace prefdeck
