/*
 * Puts a drop-down list into a row's value cell and keeps the record's ChoiceIndex in step with
 * it. Construction and Rebind both bind the row first, then make or move the list, then fill it
 * from the record. A pick goes through Picked, which stores and reports the index; Commit stores
 * it without a report. The cell owns the list, so List_ may come back empty and is checked before
 * use.
 */
#include "editors/list_edit.h"

#include <string>

#include "editors/editor_text.h"
#include "rows/value_box.h"
#include "ui/colors.h"
#include "ui/combo_box.h"
#include "ui/dpi.h"
#include "ui/panel.h"

namespace prefdeck {

namespace {

// Value cells lower than this get margins of -2, so that the list covers the cell's edges
// (both figures at 96 DPI).
constexpr int kOverlapBelowHeight = 24;
constexpr int kOverlap = 2;

}  // namespace

TListEdit::TListEdit(TValueBox& row) {
    Bind(row);
    BuildList(row);
    Fill(row);
}

TListEdit::~TListEdit() {
    // The handler captures this, and the list can outlive the editor in its cell.
    if (TComboBox* list = List_.Get()) list->OnSelChange = nullptr;
}

void TListEdit::BuildList(TValueBox& row) {
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    TComboBox& list = cell->Add<TComboBox>(TComboKind::DropDownList);
    List_ = list;
    const int dpi = row.Rec.Dpi;
    if (cell->Height() < Scaled(kOverlapBelowHeight, dpi)) {
        // A cell 20 pixels high at 96 DPI gets -2 on three sides; the bottom margin is untouched.
        const int overlap = -Scaled(kOverlap, dpi);
        cell->SetMarginTop(overlap);
        cell->SetMarginLeft(overlap);
        cell->SetMarginRight(overlap);
    }
    list.SetAlign(TAlign::Top);
    list.SetColor(clWindow);
    list.OnSelChange = [this](TControl&) { Picked(); };
}

void TListEdit::Fill(TValueBox& row) {
    TComboBox* list = List_.Get();
    if (!list) return;
    // Rebind fills the same list again, so the former row's items must go first.
    list->Clear();
    for (const std::string& item : ChoiceItems(row.Record().Prop.Value))
        list->Add(item);
    list->Show();
    // An index past the last item leaves the list without a selection.
    list->SetItemIndex(row.Record().Prop.ChoiceIndex < list->Count() ? row.Record().Prop.ChoiceIndex : -1);
}

void TListEdit::Rebind(TValueBox& row) {
    Bind(row);
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    if (TComboBox* list = List_.Get())
        list->SetParent(*cell);
    else
        // The row that held the list is gone (another panel reloaded): start anew.
        BuildList(row);
    Fill(row);
}

void TListEdit::Picked() {
    TComboBox* list = List_.Get();
    if (!list || !Def) return;
    const int index = list->ItemIndex();
    if (index < 0) return;
    Record->Prop.ChoiceIndex = index;
    Report(TData::Integer(index));
}

bool TListEdit::OpenByKey(TEditorKey key) {
    TComboBox* list = List_.Get();
    // After Commit the list is hidden, so the key is left unhandled.
    if (key != TEditorKey::Drop || !list || !list->Visible()) return false;
    list->SetFocus();
    list->ShowDropDown(true);
    return true;
}

void TListEdit::Commit(TValueBox& row) {
    Bind(row);
    TComboBox* list = List_.Get();
    if (!list) return;
    FocusHostIfInside(list);
    const int index = list->ItemIndex();
    if (index >= 0) {
        Record->Prop.ChoiceIndex = index;
        row.SetValueText(list->Item(index));
    } else {
        row.SetValueText(std::string());
    }
    list->Hide();
}

}  // namespace prefdeck
