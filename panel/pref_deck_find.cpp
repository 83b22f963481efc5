#include "panel/pref_deck_find.h"

#include <windows.h>

#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "ui/edit.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

// The navigator column of the numbers of hits, at 96 DPI.
constexpr int kHitsWidth = 36;

bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

void TDeckFind::Build(TControl& frame) {
    frame.OnKeyPreview = [this](TControl& target, int key, bool& handled) {
        const bool inField = &target == Deck.FilterBox.Get();
        handled = TakeKey(key, inField ? TKeyPlace::Field : TKeyPlace::Elsewhere);
    };
    // Enter, Esc and Ctrl+F are the find's keys in its field; their characters would only beep.
    if (TEdit* box = Deck.FilterBox.Get())
        box->OnKeyChar = [](TControl&, char& ch) {
            if (ch == '\r' || ch == '\x1b' || ch == '\x06') ch = 0;
        };
}

bool TDeckFind::WindowKey(const MSG& msg) {
    const TControl* frame = Deck.Control();
    const HWND panel = frame ? frame->Handle() : nullptr;
    if (msg.message != WM_KEYDOWN || !panel || !msg.hwnd || !IsWindowVisible(panel)) return false;
    // Keys inside the panel reach its frame's own preview.
    if (msg.hwnd == panel || IsChild(panel, msg.hwnd)) return false;
    if (GetAncestor(msg.hwnd, GA_ROOT) != GetAncestor(panel, GA_ROOT)) return false;
    return TakeKey(static_cast<int>(msg.wParam), TKeyPlace::Elsewhere);
}

std::string TDeckFind::Text() const {
    const TEdit* box = Deck.FilterBox.Get();
    return Deck.FindAllSections && box ? box->Text() : std::string();
}

bool TDeckFind::TakeKey(int key, TKeyPlace place) {
    if (!Deck.FindAllSections || !Deck.FilterBox) return false;
    const bool inField = place == TKeyPlace::Field;
    if (key == 'F' && Held(VK_CONTROL) && !Held(VK_MENU)) {
        FocusField();
        return true;
    }
    if (key == VK_F3 || (inField && key == VK_RETURN)) {
        if (Text().empty())
            FocusField();
        else
            StepFrom(Held(VK_SHIFT) ? TFindDirection::Previous : TFindDirection::Next,
                     inField ? TFocusAfter::Field : TFocusAfter::Rows);
        return true;
    }
    if (inField && key == VK_ESCAPE) {
        if (TScrollBox* area = Deck.RowsArea.Get()) Deck.FocusWhenShown(*area);
        return true;
    }
    return false;
}

void TDeckFind::FocusField() {
    TEdit* box = Deck.FilterBox.Get();
    if (!box) return;
    Deck.FocusWhenShown(*box);
    box->SelectAll();
}

void TDeckFind::RowsBuilt() {
    OthersRead = false;
    Others.clear();
    ShowCounts();
}

void TDeckFind::ReadOtherSections() {
    Others.clear();
    OthersRead = true;
    OthersStamp = FileStampOf(Deck.LoadedPath);
    const TStrList& keys = Deck.Sections.Keys();
    const int shown = ShownSection();
    const TIniFile file(Deck.LoadedPath);
    const bool readable = !Deck.LoadedPath.empty() && file.Readable() == TIniReadable::Readable;
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    Others.resize(static_cast<size_t>(keys.Count()));
    if (!readable) return;
    for (int i = 0; i < keys.Count(); ++i)
        if (i != shown)
            Others[static_cast<size_t>(i)] =
                FindModel(file.ReadSection(keys[i]).Lines(), mode, Deck.ScrambleKey);
}

int TDeckFind::ShownSection() const {
    if (!Deck.Navigator) return -1;
    const TStrList& keys = Deck.Sections.Keys();
    for (int i = 0; i < keys.Count(); ++i)
        if (keys[i] == Deck.Section) return i;
    return -1;
}

std::vector<std::vector<int>> TDeckFind::Hits() {
    const std::string text = Text();
    if (text.empty()) return {};
    const int shown = ShownSection();
    if (shown < 0) return {FindHits(Deck.RowModel, text)};
    if (!OthersRead || FileStampOf(Deck.LoadedPath) != OthersStamp) ReadOtherSections();
    std::vector<std::vector<int>> hits;
    for (size_t i = 0; i < Others.size(); ++i)
        hits.push_back(FindHits(static_cast<int>(i) == shown ? Deck.RowModel : Others[i], text));
    return hits;
}

// The numbers of hits stand in a second column of the navigator exactly while the field holds a
// text: a title cut short by the column's edge keeps its number in view.
void TDeckFind::ShowCounts() {
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator || !Deck.FindAllSections) return;
    const std::vector<std::vector<int>> hits =
        ShownSection() < 0 ? std::vector<std::vector<int>>() : Hits();
    const bool show = !hits.empty();
    if (show != CountsShown) {
        if (show && navigator->ColumnCount() < 2) navigator->AddColumn("", 0, THorzAlign::Right);
        SetCountsWidth(show ? Deck.Px(kHitsWidth) : 0);
        CountsShown = show;
    }
    if (navigator->ColumnCount() < 2) return;
    for (int i = 0; i < navigator->Count(); ++i) {
        const std::string text =
            static_cast<size_t>(i) < hits.size()
                ? std::to_string(hits[static_cast<size_t>(i)].size())
                : std::string();
        if (navigator->ItemText(i, 1) != text) navigator->SetItemText(i, 1, text);
    }
}

void TDeckFind::SetCountsWidth(int width) {
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator || navigator->ColumnCount() < 2) return;
    const int taken = width - navigator->ColumnWidth(1);
    navigator->SetColumnWidth(0, navigator->ColumnWidth(0) - taken);
    navigator->SetColumnWidth(1, width);
}

// The first column is the whole list's width again; the numbers take theirs out of it.
void TDeckFind::DpiChanged() {
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator || navigator->ColumnCount() < 2) return;
    navigator->SetColumnWidth(1, 0);
    if (CountsShown) SetCountsWidth(Deck.Px(kHitsWidth));
}

bool TDeckFind::Step(TFindDirection direction) { return StepFrom(direction, TFocusAfter::Rows); }

bool TDeckFind::StepFrom(TFindDirection direction, TFocusAfter focus) {
    const std::string text = Text();
    if (text.empty()) return false;
    const std::vector<std::vector<int>> hits = Hits();
    const int shown = ShownSection();
    const int from = Deck.CurrentRow ? Deck.RowIndex(*Deck.CurrentRow) : -1;
    const TFindStep step = StepToHit(hits, shown < 0 ? 0 : shown, from, direction);
    bool found = step.Section >= 0;
    int row = step.Row;
    if (found && shown >= 0 && step.Section != shown) {
        // The switch asks about unsaved changes as a click in the navigator does; a section
        // that must stay (a save that failed) ends the step where it is.
        const std::string key = Deck.Sections.Keys()[step.Section];
        if (TListView* navigator = Deck.Navigator.Get()) navigator->SetSelected(step.Section);
        if (Deck.Section != key) {
            found = false;
        } else {
            // The file may have changed since it was read: the hits are the section's as built.
            const std::vector<int> now = FindHits(Deck.RowModel, text);
            found = !now.empty();
            if (found) row = direction == TFindDirection::Next ? now.front() : now.back();
        }
    }
    if (found) GoTo(row);
    if (!found && step.Section < 0) Say(Deck.FindNothing);
    if (found && step.Wrapped)
        Say(direction == TFindDirection::Next ? Deck.FindWrapped : Deck.FindWrappedBack);

    TEdit* box = Deck.FilterBox.Get();
    if (focus == TFocusAfter::Field && box)
        Deck.FocusWhenShown(*box);
    else if (TScrollBox* area = Deck.RowsArea.Get())
        Deck.FocusWhenShown(*area);
    return found;
}

// The hit becomes the current row, seen whole: a filter left from before the edits shows it
// again, its folded group unfolds.
void TDeckFind::GoTo(int row) {
    if (row < 0 || row >= Deck.RowModel.RowCount()) return;
    if (!Deck.RowModel.Row(row).FilterShown) Deck.Filter.Apply();
    const int group = Deck.RowModel.Row(row).Group;
    if (!Deck.RowModel.Reachable(row) && group >= 0 && !Deck.RowModel.Group(group).Expanded)
        Deck.ToggleGroup(Deck.Row(Deck.RowModel.Group(group).Title));
    TValueBox& target = Deck.Row(row);
    Deck.MakeCurrent(target);
    if (!Deck.HasRow(target)) return;
    Deck.Keyboard.ScrollIntoView(target);
}

void TDeckFind::Say(const std::string& text) {
    if (TLabel* help = Deck.HelpLabel.Get()) help->SetText(text);
}

}  // namespace prefdeck
