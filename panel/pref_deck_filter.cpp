// The filter box of THIPrefDeck (ShowFilter): typing hides the rows whose key, caption and
// description do not contain the text and the groups left without a shown row. It only hides:
// the rows stay in the row list, so saving writes them as it writes every row.
#include <windows.h>

#include <map>
#include <string>

#include "panel/filter_text.h"
#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "rows/value_box.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

constexpr const char* kNothingMatches = "nothing matches";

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
            const bool expanded = container->Height() > RowHeight;
            title->Rec.GroupHeight = fullHeight - hiddenMembers[container] * RowHeight;
            container->SetVisible(needle.empty() || shownMembers[container] > 0);
            if (expanded) container->SetHeight(title->Rec.GroupHeight);
        }
    }

    const bool nothing = !needle.empty() && !anyShown;
    if (nothing && !NoMatchLabel) {
        TLabel& label = area->Add<TLabel>(kNothingMatches);
        label.SetAlign(TAlign::Top);
        label.SetHeight(RowHeight);
        NoMatchLabel = label;
    } else if (!nothing && NoMatchLabel) {
        DestroyThroughParent(NoMatchLabel);
    }
    ScrollTo(position);
    area->InvalidateAll();
    NotifyAccess(EVENT_OBJECT_REORDER, nullptr);
}

}  // namespace prefdeck
