#include "panel/pref_deck_filter.h"

#include <windows.h>

#include <string>

#include "panel/find_text.h"
#include "panel/pref_deck.h"
#include "ui/canvas.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

void TDeckFilter::Build() {
    TPanel* pane = Deck.RightPane.Get();
    if (!pane) return;
    TEdit& box = pane->Add<TEdit>(TEditKind::SingleLine);
    Deck.FilterBox = box;
    box.SetAlign(TAlign::Top);
    box.SetHeight(Deck.Px(Deck.RowHeight + 2));
    box.OnChange = [this](TControl&) { Apply(); };
    if (!Deck.ShowFilter)
        box.SetCue(Deck.FindCue);
    else if (Deck.FilterUnfolds)
        box.SetCue(Deck.FilterCue);
}

void TDeckFilter::Apply() {
    Deck.Finder.TextChanged();
    // A box of the find alone hides nothing.
    if (!Deck.ShowFilter) return;
    TScrollBox* area = Deck.RowsArea.Get();
    if (!area) return;
    const TEdit* box = Deck.FilterBox.Get();
    // With the find in every section the filter is the find of the section shown: it matches
    // the values too, so that every hit is shown.
    Deck.RowModel.SetFilter(box ? box->Text() : std::string(),
                            Deck.FindAllSections ? RowFound : RowMatchesText);
    if (Deck.FilterUnfolds) Deck.Extras.UnfoldMatches(box && !box->Text().empty());

    const int position = Deck.ScrollPos();
    Deck.SyncGroups();
    const bool nothing = !Deck.RowModel.AnyShown();
    if (nothing && !Deck.NoMatchLabel) {
        TLabel& label = area->Add<TLabel>(Deck.NothingMatches);
        label.SetAlign(TAlign::Top);
        label.SetHeight(Deck.Px(Deck.RowHeight));
        Deck.NoMatchLabel = label;
        // The text stands where the rows' names stand, after the marker column.
        if (Deck.FilterUnfolds)
            label.OnPaint = [indent = Deck.Px(Deck.RowHeight + 4)](TControl& sender, TCanvas& canvas) {
                const TRect client = sender.ClientRect();
                RECT all{0, 0, client.Width(), client.Height()};
                canvas.FillRect(all, sender.Color());
                canvas.SetFont(sender.FontSpec());
                RECT text{indent, 0, client.Width(), client.Height()};
                canvas.DrawText(sender.Text(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            };
    } else if (!nothing && Deck.NoMatchLabel) {
        DestroyThroughParent(Deck.NoMatchLabel);
    }
    Deck.ScrollTo(position);
    area->InvalidateAll();
    Deck.NotifyAccess(EVENT_OBJECT_REORDER, nullptr);
}

// An empty filter shows every row, as the rows are built.
void TDeckFilter::RowsBuilt() {
    if (Deck.FilterBox && !Deck.FilterBox->Text().empty()) Apply();
}

}  // namespace prefdeck
