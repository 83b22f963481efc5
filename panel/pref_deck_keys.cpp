// Keyboard focus in THIPrefDeck: loads that leave a foreign focus alone and never focus a
// hidden window; and the optional keyboard navigation of the rows area.
#include "panel/pref_deck_keys.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "editors/row_editor.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "ui/colors.h"
#include "ui/dialog_navigation.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

// The first control inside Root that can take the focus: shown, enabled, a tab stop.
TControl* FirstTabStop(TControl& root) {
    for (const auto& child : root.Children()) {
        if (!child->Showing() || !child->Enabled()) continue;
        if (child->Style() & WS_TABSTOP) return child.get();
        if (TControl* inner = FirstTabStop(*child)) return inner;
    }
    return nullptr;
}

}  // namespace

bool THIPrefDeck::FocusIsOurs() const {
    if (TControl::FocusNowhere()) return true;
    const TControl* frame = Control();
    return frame && frame->HasFocusWithin();
}

void THIPrefDeck::FocusWhenShown(TControl& control) {
    if (control.Showing()) {
        control.SetFocus();
        return;
    }
    for (TControl* c = &control; c; c = c->Parent()) {
        if (!c->IsTopLevel()) continue;
        if (auto* form = dynamic_cast<TForm*>(c)) form->FocusWhenActivated(control);
        return;
    }
}

void TDeckKeys::AreaCreated(TScrollBox& area) {
    area.SetTabStop(true);
    area.OnKeyPreview = [this](TControl& target, int key, bool& handled) {
        Deck.Changes.AreaKey(target, key, handled);
        if (!handled) AreaKey(target, key, handled);
    };
    area.OnSetFocus = [this](TControl&) {
        Deck.Extras.AreaFocused();
        UpdateFocusCue(true);
        // The focus coming back from an editor, or from outside, lands on the current row.
        ++Deck.AreaFocusGains;
        if (Deck.CurrentRow) Deck.NotifyAccess(EVENT_OBJECT_FOCUS, Deck.CurrentRow);
    };
    area.OnKillFocus = [this](TControl&) { UpdateFocusCue(false); };
    area.OnWantsTab = [this] { return Deck.Extras.EditorTakesTab(); };
    area.OnMessage = [this](TControl&, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        return Deck.MarginMessage(msg, wp) || Deck.Changes.AreaMessage(msg, wp, lp, result) ||
               Deck.RowsAreaMessage(msg, wp, lp, result);
    };
    area.OnKeyUp = [this](TControl&, int key) {
        if (key != VK_RETURN || !std::exchange(EnterOpensOnRelease, false)) return;
        if (Deck.KeyboardNavigation && !Deck.Extras.EditorOpenKey(TEditorKey::Open)) OpenEditor();
    };
}

void TDeckKeys::AreaKey(TControl& target, int key, bool& handled) {
    TScrollBox* area = Deck.RowsArea.Get();
    if (Deck.Extras.EditorKeyFirst(&target == area, key)) {
        handled = true;
        return;
    }
    if (!Deck.KeyboardNavigation) return;
    if (&target != area) {
        EditorKey(key, handled);
        return;
    }
    handled = true;
    EnterOpensOnRelease = false;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: MoveCurrent(key); break;
    case VK_LEFT:
    case VK_RIGHT:
        if (TValueBox* row = Deck.CurrentRow; row && row->IsGroup()) {
            const int index = Deck.RowIndex(*row);
            const bool open = index != TSectionModel::kNoRow &&
                              Deck.RowModel.Open(Deck.RowModel.Row(index).Group);
            if (open == (key == VK_LEFT)) Deck.ToggleGroup(*row);
        }
        break;
    case VK_RETURN: EnterOpensOnRelease = true; break;
    case VK_F2:
        if (!Deck.Extras.EditorOpenKey(TEditorKey::Open)) OpenEditor();
        break;
    case VK_F4:
    case VK_DOWN | kKeyWithAlt: handled = Deck.Extras.EditorOpenKey(TEditorKey::Drop); break;
    case VK_SPACE:
        if (Deck.Extras.EditorOpenKey(TEditorKey::Action)) break;
        if (TValueBox* row = Deck.CurrentRow; row && Deck.RowReachable(*row))
            if (TPanel* value = row->ValueCell.Get()) Fire(value->OnClick, *value);
        break;
    case VK_ESCAPE: Deck.Editing.Cancel(); break;
    default: handled = false; break;
    }
}

// Keys pressed in an editor's control: Enter commits and Esc cancels, unless the control wants
// the key itself (a multi-line box, an open drop-down list).
void TDeckKeys::EditorKey(int key, bool& handled) {
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    TValueBox* row = Deck.CurrentRow;
    TPanel* rowPanel = row ? row->RowPanel.Get() : nullptr;
    if (!rowPanel || !rowPanel->HasFocusWithin()) return;
    if (FocusedControlTakesKey(key)) return;
    handled = true;
    if (key == VK_ESCAPE) {
        Deck.Editing.Cancel();
        return;
    }
    Deck.CommitCurrent();
    if (TScrollBox* area = Deck.RowsArea.Get()) Deck.FocusWhenShown(*area);
}

void TDeckKeys::MoveCurrent(int key) {
    const std::vector<int>& rows = Deck.RowModel.ReachableOrder();
    TScrollBox* area = Deck.RowsArea.Get();
    if (rows.empty() || !area) return;
    const int last = static_cast<int>(rows.size()) - 1;
    const int current = Deck.CurrentRow ? Deck.RowIndex(*Deck.CurrentRow) : TSectionModel::kNoRow;
    // The order is by row index.
    const auto found = std::lower_bound(rows.begin(), rows.end(), current);
    const int index =
        found == rows.end() || *found != current ? -1 : static_cast<int>(found - rows.begin());
    const int page = std::max(1, area->ClientRect().Height() / std::max(Deck.Px(Deck.RowHeight), 1) - 1);
    int next = index;
    switch (key) {
    case VK_UP: next = index - 1; break;
    case VK_DOWN: next = index + 1; break;
    case VK_PRIOR: next = index - page; break;
    case VK_NEXT: next = index < 0 ? page - 1 : index + page; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = last; break;
    default: return;
    }
    TValueBox* target = &Deck.Row(rows[static_cast<size_t>(std::clamp(next, 0, last))]);
    if (target != Deck.CurrentRow) Deck.MakeCurrent(*target);
    // The commit that went before may have made a receiver reload the rows.
    if (!Deck.HasRow(*target)) return;
    ScrollIntoView(*target);
    if ((area = Deck.RowsArea.Get())) Deck.FocusWhenShown(*area);
}

void TDeckKeys::ScrollIntoView(const TValueBox& row) {
    TScrollBox* area = Deck.RowsArea.Get();
    const int index = Deck.RowIndex(row);
    if (!area || index == TSectionModel::kNoRow || !Deck.RowModel.Reachable(index)) return;
    const int top = Deck.RowModel.RowY(index) - Deck.ScrollPos();
    const int bottom = top + Deck.Px(Deck.RowHeight);
    const int height = area->ClientRect().Height();
    if (top < 0)
        Deck.ScrollTo(Deck.ScrollPos() + top);
    else if (bottom > height)
        Deck.ScrollTo(Deck.ScrollPos() + bottom - height);
}

// Binds the current row's editor again (the previous edit is committed first) and gives it
// the focus when it has a control that takes it.
void TDeckKeys::OpenEditor() {
    TValueBox* row = Deck.CurrentRow;
    // A row the filter or a folded group hides is no row to edit: its editor would take the focus
    // into a hidden window.
    if (!row || !Deck.RowReachable(*row)) {
        MoveCurrent(VK_HOME);
        return;
    }
    Deck.MakeCurrent(*row);
    if (!Deck.HasRow(*row)) return;
    TPanel* rowPanel = row->RowPanel.Get();
    TPanel* value = row->ValueCell.Get();
    if (!rowPanel || !value || rowPanel->HasFocusWithin()) return;
    if (TControl* control = FirstTabStop(*value)) control->SetFocus();
}

// The focus cue of the rows area: the current row's marker cell in the highlight colour while
// the rows area has the focus and takes keys.
void TDeckKeys::UpdateFocusCue(bool areaFocused) {
    TLabel* wanted = areaFocused && (Deck.KeyboardNavigation || Deck.FocusOnTab) && Deck.CurrentRow
                         ? Deck.CurrentRow->MarkerCell.Get()
                         : nullptr;
    TLabel* shown = CueMarker.Get();
    if (wanted == shown) return;
    if (shown) shown->SetColor(CueColor);
    CueMarker = TControlRef<TLabel>(wanted);
    if (wanted) {
        CueColor = wanted->Color();
        wanted->SetColor(clHighlight);
    }
}

void TDeckKeys::CueRepainted() {
    if (TLabel* cue = CueMarker.Get()) {
        CueColor = cue->Color();
        cue->SetColor(clHighlight);
    }
}

}  // namespace prefdeck
