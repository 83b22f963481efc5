// THIPrefDeck and its section model: which row of the model a row is, what the model says is
// shown and reachable, the model taking a row's new value, and the one pass that makes the
// group containers, the rows' visibility and the fold markers follow the model.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "rows/value_box.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/contract.h"
#include "ui/app_utils.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

int THIPrefDeck::RowIndex(const TValueBox& row) const {
    const int index = RowModel.RowOfLine(row.Rec.Index);
    if (index == TSectionModel::kNoRow || RowObject(index) != &row) return TSectionModel::kNoRow;
    return index;
}

TValueBox* THIPrefDeck::RowObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Rows.size()) return nullptr;
    return Rows[static_cast<size_t>(index)].get();
}

bool THIPrefDeck::IsRealised(int index) const {
    const TValueBox* row = RowObject(index);
    return row && row->Realised();
}

// The row's own part of the set-up comes from the model: its line, colours, group and marker.
TValueBox& THIPrefDeck::Row(int index) const {
    PD_ASSERT(index >= 0 && index < RowModel.RowCount() &&
              Rows.size() == static_cast<size_t>(RowModel.RowCount()));
    std::unique_ptr<TValueBox>& slot = Rows.at(static_cast<size_t>(index));
    if (slot) return *slot;
    auto& deck = const_cast<THIPrefDeck&>(*this);
    const TModelRow& shown = RowModel.Row(index);
    TValRec rec = RowSetUp;
    rec.Index = shown.LineIndex;
    // The model takes the row's new value before anyone hears of it.
    rec.OnChange = [&deck, index](const std::string& name, TData& value) {
        deck.RowValueReported(index);
        deck.ValueChanged(name, value);
    };
    rec.IsGroup = shown.IsGroup;
    rec.RowColor = rec.CurrentColor = ColorToRGB(shown.IsGroup ? GroupColor : RowColor);
    rec.GroupHeight = shown.IsGroup ? RowModel.ExpandedHeight(shown.Group) : 0;
    rec.GroupEnd = shown.GroupEnd;
    std::shared_ptr<TValRec>& shared = shown.IsGroup ? TitleSetUp : PropertySetUp;
    if (!shared) {
        shared = std::make_shared<TValRec>(RowSetUp);
        if (shown.IsGroup)
            shared->OnGroupClick = [&deck](TValueBox& title) { deck.GroupClick(title); };
    }
    slot = std::make_unique<TValueBox>(rec, shared, deck.RowModel.Record(index),
                                       TRowWindows::Later);
    const std::string marker = RowModel.Marker(index);
    if (!marker.empty()) slot->SetMarker(marker);
    MadeRows.push_back(index);
    return *slot;
}

size_t TRowList::size() const { return static_cast<size_t>(Deck->Model().RowCount()); }

TValueBox* TRowList::operator[](size_t index) const { return &Deck->Row(static_cast<int>(index)); }

TValueBox* TRowList::at(size_t index) const {
    if (index >= size()) throw std::out_of_range("TRowList::at");
    return (*this)[index];
}

TValueBox* TRowList::TIterator::operator*() const { return &Deck->Row(static_cast<int>(At)); }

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

void THIPrefDeck::RowValueReported(int index) {
    if (index < 0 || index >= RowModel.RowCount()) return;
    const bool first = !RowModel.Row(index).Changed;
    RowModel.SetChanged(index, true);
    // Assistive tools hear of a row that becomes changed, as of a fold.
    if (first) NotifyAccessAt(EVENT_OBJECT_STATECHANGE, index);
    Changes.Reported(index);
}

void THIPrefDeck::SyncGroups(TSyncRows) {
    TScrollBox* area = RowsArea.Get();
    if (!area) return;
    const int position = ScrollPos();
    TUpdateLock lock(area->Handle());
    bool refused = false;
    {
        // The content height changes the range; the rows stand again once, after it.
        TControl::TLayoutSuspension oneLayout(*area);
        area->SetPlacedContent(RowModel.ContentHeight());
        // Unfolded groups whose rows in view the program cannot give windows fold again.
        if (!WindowsFit(WindowsToRealise())) {
            const TRowBand band = CurrentBand(Reach);
            for (int g = 0; g < RowModel.GroupCount(); ++g) {
                const TModelGroup& group = RowModel.Group(g);
                const int top = RowModel.GroupY(g);
                if (!RowModel.Open(g) || group.Members.empty() || top == TSectionModel::kNoY ||
                    !band.Meets(top, top + RowModel.GroupHeight(g)) ||
                    IsRealised(group.Members.front()))
                    continue;
                RowModel.SetExpanded(g, false);
                refused = true;
            }
            area->SetPlacedContent(RowModel.ContentHeight());
        }
    }
    // Titles without an object take their height and marker from the model when they get one.
    for (int index : MadeRows) {
        TValueBox& title = *Rows[static_cast<size_t>(index)];
        if (!title.IsGroup()) continue;
        title.Rec.GroupHeight = RowModel.ExpandedHeight(RowModel.Row(index).Group);
        const std::string marker = RowModel.Marker(index);
        if (title.Marker() != marker) title.SetMarker(marker);
    }
    ScrollTo(position);
    PlaceRows();
    if (refused) ShowStringDebug(kSectionTooLarge);
}

}  // namespace prefdeck
