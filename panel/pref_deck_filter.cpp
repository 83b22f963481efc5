// The filter box of THIPrefDeck (ShowFilter): typing hides the rows whose key, caption and
// description do not contain the text and the groups left without a shown row. It only hides:
// the rows stay in the row list, so saving writes them as it writes every row.
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>

#include "panel/filter_text.h"
#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "rows/row_glyph.h"
#include "rows/value_box.h"
#include "ui/canvas.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

bool RowMatches(const TValueBox& row, const std::string& needle) {
    return ContainsFolded(row.Rec.Name, needle) || ContainsFolded(row.Caption(), needle) ||
           ContainsFolded(row.Rec.Description, needle);
}

}  // namespace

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

bool THIPrefDeck::RowShown(const TValueBox& row) const {
    TPanel* panel = row.RowPanel.Get();
    if (!panel || !panel->Visible()) return false;
    TControl* container = panel->Parent();
    return !container || container->Visible();
}

void THIPrefDeck::ApplyFilter() {
    TScrollBox* area = RowsArea.Get();
    if (!area) return;
    const TEdit* box = FilterBox.Get();
    const std::string needle = box ? box->Text() : std::string();

    const int position = ScrollPos();
    TUpdateLock lock(area->Handle());
    bool anyShown = false;
    {
        TControl::TLayoutSuspension oneLayout(*area);
        // Member rows first; a group container counts the members it keeps.
        std::map<TControl*, int> hiddenMembers;
        std::map<TControl*, int> shownMembers;
        for (const auto& row : Rows) {
            TPanel* panel = row->RowPanel.Get();
            if (!panel || row->IsGroup()) continue;
            const bool shown = needle.empty() || RowMatches(*row, needle);
            panel->SetVisible(shown);
            anyShown = anyShown || shown;
            TControl* container = panel->Parent();
            if (container && container != area) ++(shown ? shownMembers : hiddenMembers)[container];
        }
        for (const auto& [title, fullHeight] : FullGroupHeights) {
            TPanel* panel = title->RowPanel.Get();
            TControl* container = panel ? panel->Parent() : nullptr;
            if (!container || container == area) continue;
            bool expanded = container->Height() > RowHeight;
            title->Rec.GroupHeight = fullHeight - hiddenMembers[container] * RowHeight;
            container->SetVisible(needle.empty() || shownMembers[container] > 0);
            if (FilterUnfolds) expanded = UnfoldForFilter(*title, *container, expanded,
                                                          !needle.empty() && shownMembers[container] > 0);
            if (expanded) container->SetHeight(title->Rec.GroupHeight);
        }
    }

    const bool nothing = !needle.empty() && !anyShown;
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
}

// A folded group with a match unfolds while the filter holds, and folds back when it no longer
// has one; a group the user unfolded stays as the user left it. Returns whether it is unfolded.
bool THIPrefDeck::UnfoldForFilter(TValueBox& title, TControl& container, bool expanded,
                                  bool hasMatch) {
    const auto found = std::find(FilterUnfolded.begin(), FilterUnfolded.end(), &title);
    if (hasMatch && !expanded) {
        title.SetMarker(std::string(1, kMarkerExpanded));
        if (found == FilterUnfolded.end()) FilterUnfolded.push_back(&title);
        return true;
    }
    if (!hasMatch && found != FilterUnfolded.end()) {
        FilterUnfolded.erase(found);
        if (expanded) {
            container.SetHeight(RowHeight);
            title.SetMarker(std::string(1, kMarkerCollapsed));
        }
        return false;
    }
    return expanded;
}

}  // namespace prefdeck
