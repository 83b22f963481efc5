// The filter box of THIPrefDeck (ShowFilter): typing hides the rows whose key, caption and
// description do not contain the text and the groups left without a shown row. It only hides:
// the rows stay in the row list, so saving writes them as it writes every row.
#include <windows.h>

#include <string>

#include "panel/pref_deck.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

constexpr const char* kNothingMatches = "nothing matches";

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

void THIPrefDeck::ApplyFilter() {
    TScrollBox* area = RowsArea.Get();
    if (!area) return;
    const TEdit* box = FilterBox.Get();
    RowModel.SetFilter(box ? box->Text() : std::string(), RowMatchesText);

    const int position = ScrollPos();
    SyncGroups();
    const bool nothing = !RowModel.AnyShown();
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
