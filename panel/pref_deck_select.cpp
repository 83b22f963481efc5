// The current row of THIPrefDeck: its sunken look, its help text and the editor bound to it,
// and letting the previous row's editor go before another row or section takes over.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "editors/bool_edit.h"
#include "editors/number_edit.h"
#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "rows/prop_line.h"
#include "rows/row_glyph.h"
#include "rows/value_box.h"
#include "ui/colors.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SS_SUNKEN | SS_NOTIFY |
// SS_NOPREFIX | SS_LEFTNOWORDWRAP, and WS_EX_STATICEDGE | WS_EX_CONTROLPARENT.
constexpr DWORD kCurrentRowStyle = 0x5600118C;
constexpr DWORD kCurrentRowExStyle = 0x30000;

void SetGlyphWidth(const TControlRef<TLabel>& glyph, int width) {
    if (TLabel* cell = glyph.Get()) cell->SetWidth(width);
}

void SetGlyphColor(const TControlRef<TLabel>& glyph, uint32_t color) {
    if (TLabel* cell = glyph.Get()) cell->SetColor(color);
}

bool IsStringEditorType(uint8_t type) {
    switch (type) {
    case vtString:
    case vtStrList:
    case vtSaveFile:
    case vtOpenFile:
    case vtFolder:
    case vtPassword: return true;
    default: return false;
    }
}

}  // namespace

void THIPrefDeck::MakeCurrent(TValueBox& row) {
    CommitCurrent();
    // The change the commit reported may have made a receiver reload the rows.
    if (!HasRow(row)) return;

    const int position = ScrollPos();
    {
        TScrollBox* area = RowsArea.Get();
        TUpdateLock lock(area ? area->Handle() : nullptr);
        if (TValueBox* previous = CurrentRow) {
            if (TPanel* panel = previous->RowPanel.Get()) {
                panel->SetStyle(previous->Rec.RowStyle);
                panel->SetExStyle(previous->Rec.RowExStyle);
            }
            if (TPanel* name = previous->NameCell.Get()) name->SetColor(previous->Rec.RowColor);
        }
        CurrentRow = &row;
        row.Host = TControlRef<TControl>(area);
        if (TPanel* panel = row.RowPanel.Get()) {
            panel->SetStyle(kCurrentRowStyle);
            panel->SetExStyle(kCurrentRowExStyle);
        }
        if (TPanel* name = row.NameCell.Get())
            name->SetColor(row.IsGroup() ? GroupColor : row.Rec.CurrentColor);
        ScrollTo(position);
    }

    if (TLabel* help = HelpLabel.Get()) help->SetText(row.Rec.Description);
    BindEditor(row);
}

// Binds the editor of the row's type and sets the glyph cell around it. The previous row's
// editor has committed and the boolean editor is gone by now.
void THIPrefDeck::BindEditor(TValueBox& row) {
    if (row.IsGroup()) return;
    TEditorSlots& slots = EditorSlots();
    const TControlRef<TLabel> glyph = row.GlyphCell;
    const uint8_t type = row.Rec.ValueType;
    switch (type) {
    case vtComboEx:
        slots.Boolean = std::make_unique<TBoolEdit>(row);
        break;
    case vtInteger:
    case vtReal:
        if (TNumberEdit* editor = TEditorSlots::As<TNumberEdit>(slots.Number))
            editor->Rebind(row);
        else
            slots.Number = std::make_unique<TNumberEdit>(row);
        SetGlyphColor(glyph, clWindow);
        break;
    default:
        // The other kinds have no editor in this build: the row only looks current, and its
        // glyph cell stays as it is, since nothing would give it back at the commit.
        break;
    }
}

// Lets the current row's editor go; the row stays current. The boolean editor is destroyed
// whatever the row, the font editor after its commit; the others stay for the next row.
void THIPrefDeck::CommitCurrent() {
    TEditorSlots& slots = EditorSlots();
    TValueBox* row = CurrentRow;
    const uint8_t type = row && !row->IsGroup() ? row->Rec.ValueType : 0;
    // Copies: a commit reports the change, and a receiver may reload the rows.
    const TControlRef<TLabel> glyph = row ? row->GlyphCell : TControlRef<TLabel>();
    const uint32_t rowColor = row ? row->Rec.RowColor : 0;

    if (type == vtColor || type == vtComboEx || type == vtFont) {
        SetGlyphWidth(glyph, RowHeight);
        SetGlyphColor(glyph, rowColor);
    }
    slots.Boolean.reset();
    if (!row) return;

    // A slot without an editor leaves the row as it is.
    switch (type) {
    case vtTime:
        if (slots.Time) SetGlyphWidth(glyph, kPlainGlyphWidth);
        break;
    case vtDate:
        if (slots.Date) SetGlyphWidth(glyph, kPlainGlyphWidth);
        break;
    case vtCombo:
        if (slots.List) SetGlyphWidth(glyph, kPlainGlyphWidth);
        break;
    case vtInteger:
    case vtReal:
        if (TNumberEdit* editor = TEditorSlots::As<TNumberEdit>(slots.Number)) {
            editor->Commit(*row);
            SetGlyphColor(glyph, rowColor);
        }
        break;
    case vtColor:
        break;
    case vtFont:
        slots.Font.reset();
        break;
    default:
        if (IsStringEditorType(type) && slots.String) SetGlyphColor(glyph, rowColor);
        break;
    }
}

bool THIPrefDeck::HasRow(const TValueBox& row) const {
    return std::any_of(Rows.begin(), Rows.end(),
                       [&row](const std::unique_ptr<TValueBox>& r) { return r.get() == &row; });
}
