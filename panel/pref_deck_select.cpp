// The current row of THIPrefDeck: its sunken look, its help text and the editor bound to it,
// and letting the previous row's editor go before another row or section takes over.
#include "panel/pref_deck_select.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "panel/row_snapshot.h"
#include "panel/update_lock.h"
#include "rows/row_glyph.h"
#include "rows/value_box.h"
#include "rows/value_types.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/contract.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

// The sunken look of the current row's panel (0x5600118C and 0x30000).
constexpr DWORD kCurrentRowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                   SS_SUNKEN | SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
constexpr DWORD kCurrentRowExStyle = WS_EX_STATICEDGE | WS_EX_CONTROLPARENT;
static_assert(kCurrentRowStyle == 0x5600118C && kCurrentRowExStyle == 0x30000);

void SetGlyphWidth(const TControlRef<TLabel>& glyph, int width) {
    if (TLabel* cell = glyph.Get()) cell->SetWidth(width);
}

int GlyphHeight(const TValueBox& row) {
    const TLabel* glyph = row.GlyphCell.Get();
    return glyph ? glyph->Height() : 0;
}

void SetGlyphColor(const TControlRef<TLabel>& glyph, uint32_t color) {
    if (TLabel* cell = glyph.Get()) cell->SetColor(color);
}

}  // namespace

void THIPrefDeck::MakeCurrent(TValueBox& row) {
    const unsigned focusGains = AreaFocusGains;
    CommitCurrent();
    // The change the commit reported may have made a receiver reload the rows.
    if (!HasRow(row)) return;
    // The current row has its windows, wherever it stands: its editor lives in them.
    if (!RealiseRow(row)) {
        ShowStringDebug(kSectionTooLarge);
        return;
    }

    const int position = ScrollPos();
    const int previousIndex =
        CurrentRow && CurrentRow != &row ? RowIndex(*CurrentRow) : TSectionModel::kNoRow;
    {
        TScrollBox* area = RowsArea.Get();
        TUpdateLock lock(area ? area->Handle() : nullptr);
        TValueBox* previous = CurrentRow;
        if (previous) {
            if (TPanel* panel = previous->RowPanel.Get()) {
                const int side = GlyphHeight(*previous);
                panel->SetStyle(previous->Rec.RowStyle);
                panel->SetExStyle(previous->Rec.RowExStyle);
                if (ModernLooks) previous->GlyphFollowsHeight(side);
            }
            if (TPanel* name = previous->NameCell.Get()) name->SetColor(previous->Rec.RowColor);
        }
        CurrentRow = &row;
        RowModel.SetCurrent(RowIndex(row));
        row.Host = TControlRef<TControl>(area);
        if (TPanel* panel = row.RowPanel.Get()) {
            const int side = GlyphHeight(row);
            panel->SetStyle(kCurrentRowStyle);
            panel->SetExStyle(kCurrentRowExStyle);
            // ModernLooks: the glyph stays square inside the sunken edge; the classic row keeps
            // the width of a row's height.
            if (ModernLooks) row.GlyphFollowsHeight(side);
        }
        if (TPanel* name = row.NameCell.Get())
            name->SetColor(row.IsGroup() ? GroupColor : row.Rec.CurrentColor);
        if (Contrast) {
            if (previous && previous != &row) PaintCurrentName(*previous, TCurrentLook::Left);
            PaintCurrentName(row, TCurrentLook::Current);
        }
        ScrollTo(position);
    }

    NotifyAccess(EVENT_OBJECT_SELECTION, &row);
    if (TLabel* help = HelpLabel.Get()) help->SetText(row.Record().Prop.Description);
    Editing.Bind(row);

    // Keys go to the rows, not to the navigator, unless the editor took the focus itself.
    TScrollBox* area = RowsArea.Get();
    TPanel* rowPanel = row.RowPanel.Get();
    if (area && rowPanel && !rowPanel->HasFocusWithin()) FocusWhenShown(*area);
    if ((area = RowsArea.Get())) Keyboard.UpdateFocusCue(area->Focused());

    if (!HasRow(row)) return;
    // A focus that came to the rows area meanwhile has told the tools already.
    if (area && area->Focused() && AreaFocusGains == focusGains)
        NotifyAccess(EVENT_OBJECT_FOCUS, &row);
    // The row left outside the band had its windows only for being current: shown out of view
    // they would stand at the area's edge for hit tests and assistive tools until a scroll.
    if (previousIndex != TSectionModel::kNoRow && IsRealised(previousIndex) &&
        !InBand(previousIndex))
        PlaceRows();
}

namespace {

// The type entry of a row and the operations of its editor (none for group title rows and for
// types that edit nothing).
struct TRowEditorKind {
    const TValueTypeInfo* Type = nullptr;
    const TEditorOps* Ops = nullptr;
};

TRowEditorKind EditorKindOf(const THIPrefDeck& deck, const TValueBox& row) {
    if (row.IsGroup()) return {};
    const TValueTypeInfo* type = deck.RowType(row);
    if (!type || type->Editor == TEditorKind::None) return {type, nullptr};
    const TEditorOps* ops = FindEditorOps(type->Editor);
    // The type table names a kind the editor table lacks.
    PD_ASSERT(ops && ops->Create);
    return {type, ops};
}

}  // namespace

TDeckEditing::TDeckEditing(THIPrefDeck& deck) : Deck(deck) {}

TDeckEditing::~TDeckEditing() = default;

void TDeckEditing::Forget() { Opened.reset(); }

void TDeckEditing::Bind(TValueBox& row) {
    const TRowEditorKind kind = EditorKindOf(Deck, row);
    if (!kind.Ops) return;
    Opened = std::make_unique<TRowSnapshot>(row);
    ChangedWhenOpened = Deck.Changed;
    const int index = Deck.RowIndex(row);
    RowChangedWhenOpened = index != TSectionModel::kNoRow && Deck.RowModel.Row(index).Changed;
    Deck.Changes.EditorBound();
    std::unique_ptr<TRowEditor>& slot = EditorSlots()[kind.Type->Editor];
    const TControlRef<TLabel> glyph = row.GlyphCell;
    if (slot && kind.Ops->Rebind)
        kind.Ops->Rebind(*slot, row);
    else
        slot = kind.Ops->Create(row);
    switch (kind.Type->AtBind) {
    case TGlyphAtBind::Keep: break;
    case TGlyphAtBind::WindowColor: SetGlyphColor(glyph, clWindow); break;
    case TGlyphAtBind::Hide: SetGlyphWidth(glyph, 0); break;
    }
    Deck.NameEditorWindows(row);
}

void THIPrefDeck::CommitCurrent() { Editing.Commit(); }

// Editors freed at every commit (the boolean editor) go whatever the row; one freed at its
// commit (the font editor) goes after it; the others stay for the next row.
void TDeckEditing::Commit() {
    TEditorSlots& slots = EditorSlots();
    TValueBox* row = Deck.CurrentRow;
    const TRowEditorKind kind = row ? EditorKindOf(Deck, *row) : TRowEditorKind{};
    // Copies: a commit reports the change, and a receiver may reload the rows.
    const TControlRef<TLabel> glyph = row ? row->GlyphCell : TControlRef<TLabel>();
    const uint32_t rowColor = row ? row->Rec.RowColor : 0;

    if (kind.Type && kind.Type->AtCommit == TGlyphAtCommit::RestoreGlyph) {
        SetGlyphWidth(glyph, Deck.Px(Deck.RowHeight));
        SetGlyphColor(glyph, rowColor);
    }
    for (TEditorKind each : EditorKinds()) {
        const TEditorOps* ops = FindEditorOps(each);
        if (ops && ops->Life == TEditorLife::FreedAlways) slots[each].reset();
    }
    if (!row || !kind.Ops) return;

    // A slot without an editor leaves the row as it is.
    std::unique_ptr<TRowEditor>& slot = slots[kind.Type->Editor];
    if (!slot || kind.Ops->Life == TEditorLife::FreedAlways) return;
    if (kind.Ops->Commit) kind.Ops->Commit(*slot, *row);
    switch (kind.Type->AtCommit) {
    case TGlyphAtCommit::Keep:
    case TGlyphAtCommit::RestoreGlyph: break;
    case TGlyphAtCommit::PlainWidth: SetGlyphWidth(glyph, Deck.Px(kPlainGlyphWidth)); break;
    case TGlyphAtCommit::RowColor: SetGlyphColor(glyph, rowColor); break;
    }
    if (kind.Ops->Life == TEditorLife::FreedAtCommit) slot.reset();
}

bool THIPrefDeck::HoldsEdit() const {
    const TValueBox* row = CurrentRow;
    const TRowEditorKind kind = row ? EditorKindOf(*this, *row) : TRowEditorKind{};
    if (!kind.Ops || !kind.Ops->HoldsEdit) return false;
    const std::unique_ptr<TRowEditor>& slot = EditorSlots()[kind.Type->Editor];
    return slot && kind.Ops->HoldsEdit(*slot, *row);
}

// The editor is shown the value it opened with and then let go, so its commit finds nothing to
// report.
void TDeckEditing::Cancel() {
    TValueBox* row = Deck.CurrentRow;
    if (!row || !Opened || !Opened->IsOf(*row)) return;
    const TRowEditorKind kind = EditorKindOf(Deck, *row);
    if (!kind.Ops) return;
    Opened->Restore(*row);
    const int index = Deck.RowIndex(*row);
    if (index != TSectionModel::kNoRow) Deck.RowModel.SetChanged(index, RowChangedWhenOpened);
    Deck.Changes.Cancelled(index);
    std::unique_ptr<TRowEditor>& slot = EditorSlots()[kind.Type->Editor];
    if (slot && kind.Ops->Rebind) kind.Ops->Rebind(*slot, *row);
    Commit();
    Deck.Changed = ChangedWhenOpened;
    Deck.NotifyAccess(EVENT_OBJECT_VALUECHANGE, row);
    if (TScrollBox* area = Deck.RowsArea.Get()) Deck.FocusWhenShown(*area);
}

// As Esc does: the editor is shown the row's value and let go, so its commit reports nothing.
void TDeckEditing::Refresh() {
    TValueBox* row = Deck.CurrentRow;
    if (!row) return;
    const TRowEditorKind kind = EditorKindOf(Deck, *row);
    if (!kind.Ops) return;
    std::unique_ptr<TRowEditor>& slot = EditorSlots()[kind.Type->Editor];
    if (slot && kind.Ops->Rebind) {
        kind.Ops->Rebind(*slot, *row);
        Commit();
    }
    Opened = std::make_unique<TRowSnapshot>(*row);
    ChangedWhenOpened = Deck.Changed;
}

bool THIPrefDeck::HasRow(const TValueBox& row) const {
    // By address only: Row may be gone with the rows of another build.
    return std::any_of(MadeRows.begin(), MadeRows.end(), [this, &row](int index) {
        return Rows[static_cast<size_t>(index)].get() == &row;
    });
}

}  // namespace prefdeck
