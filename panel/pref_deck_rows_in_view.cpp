// Rows that get their windows only when they can be seen: the member rows of a folded group
// have none until the group first unfolds.
#include <windows.h>

#include <vector>

#include "panel/pref_deck.h"
#include "rows/row_windows.h"
#include "rows/value_box.h"
#include "ui/app_utils.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace prefdeck {

// The members take their windows in one batch, in section order below the title row, already
// in the name column's width and the panel's look, with the marker, tooltips, column handler
// and glyph clicks every row has.
bool THIPrefDeck::RealiseGroup(int group) {
    if (group < 0 || group >= RowModel.GroupCount() ||
        static_cast<size_t>(group) >= GroupContainers.size())
        return true;
    TPanel* container = GroupContainers[static_cast<size_t>(group)].Get();
    if (!container) return true;
    std::vector<TValueBox*> waiting;
    for (int member : RowModel.Group(group).Members)
        if (static_cast<size_t>(member) < Rows.size() && !Rows[static_cast<size_t>(member)]->Realised())
            waiting.push_back(Rows[static_cast<size_t>(member)].get());
    if (waiting.empty()) return true;
    const int needed = static_cast<int>(waiting.size()) * kPropertyRowWindows;
    if (CountThreadWindows() + needed > WindowBudget) return false;

    const int nameWidth = NameCaption ? NameCaption->Width() - Px(RowHeight) : -1;
    TControl::TWindowBatch windows(*container);
    TControl::TLayoutSuspension oneLayout(*container);
    for (TValueBox* row : waiting) {
        row->Realise();
        // The filter may have hidden it meanwhile.
        if (TPanel* panel = row->RowPanel.Get())
            panel->SetVisible(RowModel.Row(RowIndex(*row)).FilterShown);
        if (Contrast) row->SetLook(Look().Row);
        if (TPanel* name = row->NameCell.Get(); name && nameWidth >= 0) name->SetWidth(nameWidth);
        BindRowNameResize(*row);
        Tooltips.RowRealised(*row);
        Changes.RowRealised(*row);
    }
    Extras.AttachGlyphClicks();
    return true;
}

bool THIPrefDeck::RealiseRow(TValueBox& row) {
    if (row.Realised()) return true;
    const int index = RowIndex(row);
    if (index == TSectionModel::kNoRow) return false;
    const int group = RowModel.Row(index).Group;
    // A member alone would stand above members made later: the group comes whole or not at all.
    if (group >= 0) return RealiseGroup(group) && row.Realised();
    row.Realise();
    Changes.RowRealised(row);
    return true;
}

}  // namespace prefdeck
