// What THIPrefDeck tells assistive tools: its rows area answers WM_GETOBJECT with an accessible
// table of the whole section, and the panel raises the events of what changed in it.
#include <windows.h>

#include <algorithm>
#include <string>

#include "panel/pref_deck.h"
#include "panel/row_access.h"
#include "rows/value_box.h"
#include "ui/accessible_rows.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

int TDeckRowSource::RowCount() const {
    return std::min(Deck.RowModel.RowCount(), static_cast<int>(Deck.Rows.size()));
}

int TDeckRowSource::RowGroup(int index) const {
    const TModelRow& row = Deck.RowModel.Row(index);
    if (row.IsGroup || row.Group < 0) return -1;
    return Deck.RowModel.Group(row.Group).Title;
}

bool TDeckRowSource::RowIsGroup(int index) const { return Deck.RowModel.Row(index).IsGroup; }

// The value is what the value cell shows: a password's stars, never its text.
TAccessibleRow TDeckRowSource::Row(int index) const {
    const TModelRow& row = Deck.RowModel.Row(index);
    TAccessibleRow info;
    info.Name = row.Prop.Caption.empty() ? row.Prop.Name : row.Prop.Caption;
    info.Value = row.ValueText;
    info.Help = row.Prop.Description;
    if (row.IsGroup) {
        info.Kind = TAccessibleRowKind::GroupTitle;
        info.Expanded = Deck.RowModel.Group(row.Group).Expanded;
    }
    return info;
}

bool TDeckRowSource::RowShown(int index) const { return Deck.RowModel.Reachable(index); }

// Where the rows area stacks the row, whether it is scrolled into view or not; nowhere for a
// row folded or filtered away.
RECT TDeckRowSource::RowRect(int index) const {
    const TScrollBox* area = Deck.RowsArea.Get();
    const int y = Deck.RowModel.RowY(index);
    if (!area || !area->HasWindow() || y == TSectionModel::kNoY) return RECT{};
    RECT client{};
    GetClientRect(area->Handle(), &client);
    MapWindowPoints(area->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int top = client.top + y - area->ScrollPos();
    return RECT{client.left, top, client.right, top + Deck.RowModel.RowHeight()};
}

int TDeckRowSource::CurrentRow() const {
    const TValueBox* current = Deck.Current();
    return current ? Deck.RowIndex(*current) : -1;
}

void TDeckRowSource::MakeCurrent(int index) {
    TValueBox& row = *Deck.Rows[static_cast<size_t>(index)];
    Deck.MakeCurrent(row);
    if (Deck.HasRow(row)) Deck.Keyboard.ScrollIntoView(row);
}

void TDeckRowSource::DefaultAction(int index) {
    TValueBox& row = *Deck.Rows[static_cast<size_t>(index)];
    if (row.IsGroup()) {
        Deck.GroupClick(row);
        return;
    }
    MakeCurrent(index);
}

// The navigator's title of the section, or its key without a navigator.
std::string TDeckRowSource::AreaName() const {
    if (const TListView* navigator = Deck.Navigator.Get()) {
        const int selected = navigator->Selected();
        if (selected >= 0) return navigator->ItemText(selected);
    }
    return Deck.Section;
}

bool THIPrefDeck::RowsAreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != WM_GETOBJECT) return false;
    TScrollBox* area = RowsArea.Get();
    if (!area || !area->HasWindow()) return false;
    if (!Accessible) {
        AccessSource = std::make_unique<TDeckRowSource>(*this);
        Accessible = std::make_unique<TAccessibleRows>(area->Handle(), *AccessSource);
    }
    return Accessible->Answer(wp, lp, result);
}

// The tools that ask afterwards get errors from the objects of the rows that went.
void THIPrefDeck::DropAccessible() {
    Accessible.reset();
    AccessSource.reset();
}

void THIPrefDeck::NotifyAccess(DWORD event, const TValueBox* row) const {
    const TScrollBox* area = RowsArea.Get();
    if (!area || !area->HasWindow()) return;
    const int index = row ? RowIndex(*row) : -1;
    if (row && index == TSectionModel::kNoRow) return;
    TAccessibleRows::Notify(area->Handle(), event, index);
}

TValueBox* THIPrefDeck::ReportingRow(const std::string& key) const {
    if (CurrentRow && CurrentRow->Rec.Name == key) return CurrentRow;
    for (const auto& row : Rows)
        if (row->Rec.Name == key) return row.get();
    return nullptr;
}

}  // namespace prefdeck
