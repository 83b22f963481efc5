#include "panel/pref_deck_extras.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "editors/row_editor.h"
#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "rows/value_types.h"
#include "ui/dialog_navigation.h"
#include "ui/events.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

bool Contains(const TRect& rect, POINT p) {
    return p.x >= rect.Left && p.x < rect.Right && p.y >= rect.Top && p.y < rect.Bottom;
}

bool ClassIs(HWND wnd, const char* name) {
    char text[32]{};
    GetClassNameA(wnd, text, sizeof text);
    return lstrcmpiA(text, name) == 0;
}

// The windows a click is handed on to: they place a caret, select a field or drop a list.
bool TakesClick(HWND wnd) {
    return ClassIs(wnd, "Edit") || ClassIs(wnd, "ComboBox") || ClassIs(wnd, "SysDateTimePick32");
}

// The innermost shown window under a screen point, from Root down.
HWND DeepestAt(HWND root, POINT screen) {
    HWND at = root;
    for (;;) {
        POINT p = screen;
        ScreenToClient(at, &p);
        HWND child = ChildWindowFromPointEx(at, p, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (!child || child == at) return at;
        at = child;
    }
}

// A window inside Root that takes clicks and spans the point's column (a click on the strip
// above a box goes to the box).
HWND ClickTakerInColumn(HWND root, POINT screen) {
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT r{};
        GetWindowRect(child, &r);
        if (screen.x < r.left || screen.x >= r.right) continue;
        if (TakesClick(child)) return child;
        if (HWND inner = ClickTakerInColumn(child, screen)) return inner;
    }
    return nullptr;
}

void HandClick(HWND target, POINT screen) {
    SetFocus(target);
    if (ClassIs(target, "ComboBox")) {
        SendMessageA(target, CB_SHOWDROPDOWN, TRUE, 0);
        return;
    }
    RECT r{};
    GetWindowRect(target, &r);
    screen.y = std::max(r.top, std::min(screen.y, r.bottom - 1));
    POINT p = screen;
    ScreenToClient(target, &p);
    const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
    SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(target, WM_LBUTTONUP, 0, at);
}

// The editor kinds whose editor takes the clicks of the value and glyph cells themselves.
bool CellsTakeClicks(TEditorKind kind) {
    return kind == TEditorKind::Boolean || kind == TEditorKind::Colour || kind == TEditorKind::Font;
}

}  // namespace

void THIPrefDeck::SetExtras(bool on) {
    KeyboardNavigation = ShowFilter = OneClickEdit = EscapeCloses = ScrollCloses =
        ListArrowsMove = KeyboardEditors = CaretStays = TypedPaths = ListWindowButtons =
            FilterUnfolds = FocusOnTab = ModernLooks = MarkChanges = UndoEdits = FindAllSections =
                WatchFile = on;
}

TRowExtras TDeckExtras::RowExtras() const {
    TRowExtras extras;
    extras.EscapeCloses = Deck.EscapeCloses;
    extras.ListArrowsMove = Deck.ListArrowsMove;
    extras.KeyboardEditors = Deck.KeyboardEditors;
    extras.CaretStays = Deck.CaretStays;
    extras.TypedPaths = Deck.TypedPaths;
    extras.ListWindowButtons = Deck.ListWindowButtons;
    extras.FramedSwatches = Deck.ModernLooks;
    return extras;
}

TRowTextsRef TDeckExtras::RowTexts() const {
    auto texts = std::make_shared<TRowTexts>();
    texts->ListMark = Deck.ListMark;
    texts->ListWindowTitle = Deck.ListWindowTitle;
    texts->FileDialogTitle = Deck.FileDialogTitle;
    texts->NumberRefused = Deck.NumberRefused;
    return texts;
}

void TDeckExtras::SelectByClick(TValueBox& row) {
    const bool wasCurrent = Deck.CurrentRow == &row;
    POINT at = TControl::LastMouseDown();
    Deck.MakeCurrent(row);
    if (!Deck.HasRow(row) || wasCurrent) return;
    // A row the click found cut by the edge of the rows area is shown whole; the click moves
    // with it.
    if (Deck.FocusOnTab)
        if (TPanel* panel = row.RowPanel.Get()) {
            const int top = panel->ScreenRect().Top;
            Deck.Keyboard.ScrollIntoView(row);
            at.y += panel->ScreenRect().Top - top;
        }
    if (Deck.OneClickEdit) ActAtClick(row, at);
}

// The click that made the row current goes on to what its editor put under the pointer.
void TDeckExtras::ActAtClick(TValueBox& row, POINT at) {
    TPanel* value = row.ValueCell.Get();
    TLabel* glyph = row.GlyphCell.Get();
    const bool onValue = value && Contains(value->ScreenRect(), at);
    const bool onGlyph = !onValue && glyph && Contains(glyph->ScreenRect(), at);
    if (!onValue && !onGlyph) return;
    const TValueTypeInfo* type = Deck.RowType(row);
    if (!type) return;

    TControl* cell = onValue ? static_cast<TControl*>(value) : glyph;
    HWND target = onValue ? DeepestAt(value->Handle(), at) : glyph->Handle();
    if (!TakesClick(target) && onValue && target != value->Handle())
        if (HWND taker = ClickTakerInColumn(value->Handle(), at)) target = taker;
    if (TakesClick(target)) {
        HandClick(target, at);
        return;
    }
    TControl* control = TControl::FromHandle(target);
    if (!control) return;
    if (control == cell && !CellsTakeClicks(type->Editor)) return;
    const TControlRef<TControl> alive(control);
    Fire(control->OnClick, *control);
    // A face list the click showed drops at once, as any other choice list.
    if (!alive || !Deck.HasRow(row)) return;
    const HWND focus = GetFocus();
    if (focus && ClassIs(focus, "ComboBox") && value && IsChild(value->Handle(), focus))
        SendMessageA(focus, CB_SHOWDROPDOWN, TRUE, 0);
}

void TDeckExtras::RowsBuilt() {
    AttachGlyphClicks();
    FilterUnfolded.clear();
}

void TDeckExtras::AttachGlyphClicks() {
    for (int index : Deck.MadeRows)
        if (TValueBox* row = Deck.RowObject(index)) RowRealised(*row);
}

void TDeckExtras::RowRealised(TValueBox& row) {
    if (!Deck.OneClickEdit) return;
    TLabel* glyph = row.GlyphCell.Get();
    if (!glyph || row.IsGroup() || glyph->OnClick) return;
    TValueBox* box = &row;
    glyph->OnClick = [box](TControl&) { box->DoSelect(); };
}

// ScrollCloses: the pop-up of the current row's editor would stay where the row was.
void TDeckExtras::RowsScrolled() {
    TValueBox* row = Deck.CurrentRow;
    if (!Deck.ScrollCloses || !row) return;
    const TValueTypeInfo* type = Deck.RowType(*row);
    const TEditorOps* ops = type ? FindEditorOps(type->Editor) : nullptr;
    if (!ops || !ops->Scrolled) return;
    if (std::unique_ptr<TRowEditor>& slot = EditorSlots()[type->Editor]) ops->Scrolled(*slot);
}

bool TDeckExtras::DismissEditor() {
    TValueBox* row = Deck.CurrentRow;
    const TValueTypeInfo* type = row ? Deck.RowType(*row) : nullptr;
    const TEditorOps* ops = type ? FindEditorOps(type->Editor) : nullptr;
    if (!ops || !ops->Dismiss) return false;
    std::unique_ptr<TRowEditor>& slot = EditorSlots()[type->Editor];
    if (!slot || !ops->Dismiss(*slot)) return false;
    if (TScrollBox* area = Deck.RowsArea.Get()) Deck.FocusWhenShown(*area);
    return true;
}

bool TDeckExtras::EditorKeyFirst(bool onArea, int key) {
    if (key == VK_ESCAPE && Deck.EscapeCloses && DismissEditor()) return true;
    return key == VK_TAB && onArea && EditorTakesTab() && EditorOpenKey(TEditorKey::Tab);
}

bool TDeckExtras::EditorOpenKey(TEditorKey key) {
    TValueBox* row = Deck.CurrentRow;
    const TValueTypeInfo* type = row ? Deck.RowType(*row) : nullptr;
    const TEditorOps* ops = type ? FindEditorOps(type->Editor) : nullptr;
    if (!ops || !ops->Key || !Deck.RowReachable(*row)) return false;
    std::unique_ptr<TRowEditor>& slot = EditorSlots()[type->Editor];
    if (!slot) {
        if (key == TEditorKey::Tab) return false;
        Deck.MakeCurrent(*row);
        if (!Deck.HasRow(*row) || !slot) return false;
    }
    return ops->Key(*slot, key);
}

bool TDeckExtras::EditorTakesTab() const {
    TValueBox* row = Deck.CurrentRow;
    const TValueTypeInfo* type = row ? Deck.RowType(*row) : nullptr;
    const TEditorOps* ops = type ? FindEditorOps(type->Editor) : nullptr;
    if (!ops || !ops->TakesTab) return false;
    const std::unique_ptr<TRowEditor>& slot = EditorSlots()[type->Editor];
    return slot && ops->TakesTab(*slot);
}

void TDeckExtras::AreaFocused() {
    if (!Deck.FocusOnTab || !FocusMovingByTab()) return;
    TValueBox* row = Deck.CurrentRow;
    if (row && Deck.RowReachable(*row)) {
        Deck.Keyboard.ScrollIntoView(*row);
        return;
    }
    const std::vector<int>& rows = Deck.RowModel.ReachableOrder();
    if (rows.empty()) return;
    TValueBox* first = &Deck.Row(rows.front());
    Deck.MakeCurrent(*first);
    if (!Deck.HasRow(*first)) return;
    Deck.Keyboard.ScrollIntoView(*first);
    // The keys stay with the rows: Enter or F2 opens the editor the row now has.
    if (TScrollBox* area = Deck.RowsArea.Get(); area && !area->Focused())
        Deck.FocusWhenShown(*area);
}

// A folded group with a match unfolds while the filter holds, and folds back when the filter no
// longer finds one in it; a group the user unfolded stays as the user left it.
void TDeckExtras::UnfoldMatches(bool filtering) {
    TSectionModel& model = Deck.RowModel;
    for (int group = 0; group < model.GroupCount(); ++group) {
        const bool match = filtering && model.GroupShown(group);
        const auto found = std::find(FilterUnfolded.begin(), FilterUnfolded.end(), group);
        if (match && !model.Group(group).Expanded) {
            model.SetExpanded(group, true);
            if (found == FilterUnfolded.end()) FilterUnfolded.push_back(group);
        } else if (!match && found != FilterUnfolded.end()) {
            FilterUnfolded.erase(found);
            if (model.Group(group).Expanded) model.SetExpanded(group, false);
        }
    }
}

}  // namespace prefdeck
