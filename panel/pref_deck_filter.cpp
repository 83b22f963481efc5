// The filter box of THIPrefDeck (ShowFilter): typing hides the rows whose key, caption and
// description do not contain the text and the groups left without a shown row. It only hides:
// the rows stay in the row list, so saving writes them as it writes every row.
#include <windows.h>

#include <algorithm>
#include <string>

#include "panel/pref_deck.h"
#include "ui/canvas.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

void THIPrefDeck::BuildFilter() {
    TPanel* pane = RightPane.Get();
    if (!pane) return;
    TEdit& box = pane->Add<TEdit>(TEditKind::SingleLine);
    FilterBox = box;
    box.SetAlign(TAlign::Top);
    box.SetHeight(RowHeight + 2);
    box.OnChange = [this](TControl&) { ApplyFilter(); };
    if (FilterUnfolds) box.SetCue(FilterCue);
}

void THIPrefDeck::ApplyFilter() {
    TScrollBox* area = RowsArea.Get();
    if (!area) return;
    const TEdit* box = FilterBox.Get();
    RowModel.SetFilter(box ? box->Text() : std::string(), RowMatchesText);
    if (FilterUnfolds) UnfoldMatches(box && !box->Text().empty());

    const int position = ScrollPos();
    SyncGroups();
    const bool nothing = !RowModel.AnyShown();
    if (nothing && !NoMatchLabel) {
        TLabel& label = area->Add<TLabel>(NothingMatches);
        label.SetAlign(TAlign::Top);
        label.SetHeight(RowHeight);
        NoMatchLabel = label;
        // The text stands where the rows' names stand, after the marker column.
        if (FilterUnfolds)
            label.OnPaint = [indent = RowHeight + 4](TControl& sender, TCanvas& canvas) {
                const TRect client = sender.ClientRect();
                RECT all{0, 0, client.Width(), client.Height()};
                canvas.FillRect(all, sender.Color());
                canvas.SetFont(sender.FontSpec());
                RECT text{indent, 0, client.Width(), client.Height()};
                canvas.DrawText(sender.Text(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            };
    } else if (!nothing && NoMatchLabel) {
        DestroyThroughParent(NoMatchLabel);
    }
    ScrollTo(position);
    area->InvalidateAll();
    NotifyAccess(EVENT_OBJECT_REORDER, nullptr);
}

// A folded group with a match unfolds while the filter holds, and folds back when the filter no
// longer finds one in it; a group the user unfolded stays as the user left it.
void THIPrefDeck::UnfoldMatches(bool filtering) {
    for (int group = 0; group < RowModel.GroupCount(); ++group) {
        const bool match = filtering && RowModel.GroupShown(group);
        const auto found = std::find(FilterUnfolded.begin(), FilterUnfolded.end(), group);
        if (match && !RowModel.Group(group).Expanded) {
            RowModel.SetExpanded(group, true);
            if (found == FilterUnfolded.end()) FilterUnfolded.push_back(group);
        } else if (!match && found != FilterUnfolded.end()) {
            FilterUnfolded.erase(found);
            if (RowModel.Group(group).Expanded) RowModel.SetExpanded(group, false);
        }
    }
}

}  // namespace prefdeck
