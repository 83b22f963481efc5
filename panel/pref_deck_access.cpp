// What THIPrefDeck tells assistive tools: its rows area answers WM_GETOBJECT with an accessible
// table of the whole section, and the panel raises the events of what changed in it.
#include <windows.h>

#include <string>

#include "panel/pref_deck.h"
#include "panel/row_access.h"
#include "rows/value_box.h"
#include "ui/accessible_rows.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

TDeckRowSource::TDeckRowSource(THIPrefDeck& deck) : Deck(deck) { Reindex(); }

// A member row sits in its group's container, whose first row is the group's title.
void TDeckRowSource::Reindex() {
    const auto& rows = Deck.RowList();
    Groups.assign(rows.size(), -1);
    Indexes.clear();
    std::unordered_map<const TControl*, int> titles;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TValueBox& row = *rows[i];
        Indexes[&row] = static_cast<int>(i);
        const TPanel* panel = row.RowPanel.Get();
        const TControl* container = panel ? panel->Parent() : nullptr;
        if (!container) continue;
        if (row.IsGroup())
            titles[container] = static_cast<int>(i);
        else if (auto title = titles.find(container); title != titles.end())
            Groups[i] = title->second;
    }
}

int TDeckRowSource::IndexOf(const TValueBox* row) const {
    auto found = Indexes.find(row);
    return found == Indexes.end() ? -1 : found->second;
}

TValueBox& TDeckRowSource::At(int index) const {
    return *Deck.RowList()[static_cast<size_t>(index)];
}

int TDeckRowSource::RowCount() const { return static_cast<int>(Groups.size()); }

int TDeckRowSource::RowGroup(int index) const { return Groups[static_cast<size_t>(index)]; }

bool TDeckRowSource::RowIsGroup(int index) const { return At(index).IsGroup(); }

// The value is what the value cell shows: a password's stars, never its text.
TAccessibleRow TDeckRowSource::Row(int index) const {
    const TValueBox& row = At(index);
    TAccessibleRow info;
    info.Name = row.Caption();
    if (info.Name.empty()) info.Name = row.Rec.Name;
    info.Value = row.ValueText();
    info.Help = row.Rec.Description;
    if (row.IsGroup()) {
        info.Kind = TAccessibleRowKind::GroupTitle;
        info.Expanded = Deck.GroupExpanded(row);
    }
    return info;
}

bool TDeckRowSource::RowShown(int index) const { return Deck.RowReachable(At(index)); }

RECT TDeckRowSource::RowRect(int index) const {
    const TPanel* panel = At(index).RowPanel.Get();
    if (!panel) return RECT{};
    const TRect r = panel->ScreenRect();
    return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

int TDeckRowSource::CurrentRow() const { return IndexOf(Deck.Current()); }

void TDeckRowSource::MakeCurrent(int index) {
    TValueBox& row = At(index);
    Deck.MakeCurrent(row);
    if (Deck.HasRow(row)) Deck.ScrollIntoView(row);
}

void TDeckRowSource::DefaultAction(int index) {
    TValueBox& row = At(index);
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
    int index = -1;
    if (row) {
        index = AccessSource ? AccessSource->IndexOf(row) : -1;
        for (size_t i = 0; index < 0 && i < Rows.size(); ++i)
            if (Rows[i].get() == row) index = static_cast<int>(i);
        if (index < 0) return;
    }
    TAccessibleRows::Notify(area->Handle(), event, index);
}

TValueBox* THIPrefDeck::ReportingRow(const std::string& key) const {
    if (CurrentRow && CurrentRow->Rec.Name == key) return CurrentRow;
    for (const auto& row : Rows)
        if (row->Rec.Name == key) return row.get();
    return nullptr;
}

bool THIPrefDeck::GroupExpanded(const TValueBox& row) const {
    const TPanel* panel = row.RowPanel.Get();
    const TControl* container = panel ? panel->Parent() : nullptr;
    return container && container != RowsArea.Get() && container->Height() > RowHeight;
}

}  // namespace prefdeck
