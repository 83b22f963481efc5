// What THIPrefDeck tells assistive tools: its rows area answers WM_GETOBJECT with an accessible
// table of the whole section, and the panel raises the events of what changed in it.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <string>

#include "panel/pref_deck.h"
#include "panel/row_access.h"
#include "rows/value_box.h"
#include "ui/accessible_rows.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

int TDeckRowSource::RowCount() const { return Deck.RowModel.RowCount(); }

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
    if (row.IsGroup) info.Expanded = Deck.RowModel.Group(row.Group).Expanded;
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
    TValueBox& row = Deck.Row(index);
    Deck.MakeCurrent(row);
    if (Deck.HasRow(row)) Deck.Keyboard.ScrollIntoView(row);
}

void TDeckRowSource::DefaultAction(int index) {
    TValueBox& row = Deck.Row(index);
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

int TSectionSource::RowCount() const {
    const TListView* navigator = Deck.Navigator.Get();
    return navigator ? std::min(navigator->Count(), Deck.Helps().Count()) : 0;
}

TAccessibleRow TSectionSource::Row(int index) const {
    TAccessibleRow info;
    info.Name = Deck.Navigator->ItemText(index);
    // The find's number of hits, while it shows them beside the title.
    if (Deck.Navigator->ColumnCount() > 1)
        if (const std::string hits = Deck.Navigator->ItemText(index, 1); !hits.empty())
            info.Name += " (" + hits + ")";
    info.Help = Deck.Helps()[index];
    return info;
}

RECT TSectionSource::RowRect(int index) const {
    const TListView* navigator = Deck.Navigator.Get();
    RECT r = navigator->ItemRect(index);
    MapWindowPoints(navigator->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int TSectionSource::CurrentRow() const { return Deck.Navigator->Selected(); }

// As a click on the item: the navigator's selection switches the section.
void TSectionSource::MakeCurrent(int index) { Deck.Navigator->SetSelected(index); }

bool THIPrefDeck::NavigatorMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    TListView* navigator = Navigator.Get();
    if (msg != WM_GETOBJECT || !navigator || !navigator->HasWindow()) return false;
    if (!SectionsAccessible) {
        SectionsSource = std::make_unique<TSectionSource>(*this);
        SectionsAccessible =
            std::make_unique<TAccessibleRows>(navigator->Handle(), *SectionsSource);
    }
    return SectionsAccessible->Answer(wp, lp, result);
}

bool THIPrefDeck::RowsAreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The form hands the system's changes on to every window inside it.
    if (msg == WM_SETTINGCHANGE || msg == WM_SYSCOLORCHANGE) {
        if (FollowContrast() || (Contrast && msg == WM_SYSCOLORCHANGE)) PaintInLook();
        return false;
    }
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

void THIPrefDeck::DropSectionsAccessible() {
    SectionsAccessible.reset();
    SectionsSource.reset();
}

void THIPrefDeck::NotifyAccess(DWORD event, const TValueBox* row) const {
    const int index = row ? RowIndex(*row) : -1;
    if (row && index == TSectionModel::kNoRow) return;
    NotifyAccessAt(event, index);
}

void THIPrefDeck::NotifyAccessAt(DWORD event, int index) const {
    const TScrollBox* area = RowsArea.Get();
    if (!area || !area->HasWindow()) return;
    TAccessibleRows::Notify(area->Handle(), event, index);
}

namespace {

// The windows a person types into or picks in; the panels and labels around them say nothing,
// and a button says its own text.
bool TakesInput(HWND window) {
    char name[64]{};
    GetClassNameA(window, name, sizeof name);
    for (const char* input : {"Edit", "ComboBox", "SysDateTimePick32"})
        if (lstrcmpiA(name, input) == 0) return true;
    return false;
}

void CollectInputs(TControl& control, std::vector<TControl*>& inputs) {
    if (control.HasWindow() && TakesInput(control.Handle())) inputs.push_back(&control);
    for (const auto& child : control.Children())
        CollectInputs(*child, inputs);
}

}  // namespace

void THIPrefDeck::NameEditorWindows(TValueBox& row) {
    TPanel* value = row.ValueCell.Get();
    if (!value) return;
    std::erase_if(NamedEditors, [](const TControlRef<TControl>& ref) { return !ref; });
    std::vector<TControl*> inputs;
    CollectInputs(*value, inputs);
    for (TControl* input : inputs) {
        const bool named = std::any_of(NamedEditors.begin(), NamedEditors.end(),
                                       [input](const auto& ref) { return ref.Get() == input; });
        if (named) continue;
        NamedEditors.emplace_back(input);
        // An element's control has its hook already: it keeps it for every other message.
        // Editors outlive a panel that goes: the hook then asks it nothing.
        TMessageHook previous = input->OnMessage;
        std::weak_ptr<void> alive = Control() ? Control()->AliveToken() : std::weak_ptr<void>();
        input->OnMessage = [this, previous, alive](TControl& sender, UINT msg, WPARAM wp, LPARAM lp,
                                                   LRESULT& result) {
            if (msg == WM_GETOBJECT && !alive.expired() && CurrentRow &&
                AnswerWithName(sender.Handle(), CurrentRow->Caption(), msg, wp, lp, result))
                return true;
            return previous && previous(sender, msg, wp, lp, result);
        };
    }
}

int THIPrefDeck::ReportingRow(const std::string& key) const {
    if (CurrentRow && CurrentRow->Record().Prop.Name == key) return RowIndex(*CurrentRow);
    for (int i = 0; i < RowModel.RowCount(); ++i)
        if (RowModel.Row(i).Prop.Name == key) return i;
    return TSectionModel::kNoRow;
}

}  // namespace prefdeck
