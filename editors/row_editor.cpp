#include "editors/row_editor.h"

#include "rows/value_box.h"
#include "ui/control.h"
#include "ui/events.h"

namespace prefdeck {

void TRowEditor::Bind(TValueBox& row) {
    Row = &row;
    Def = &row.Rec;
    Record = &row.Record();
}

void TRowEditor::Report(TData data) const {
    if (!Def || !Record) return;
    // Copies: the handler may end this editor and the row.
    const std::string name = Record->Prop.Name;
    Fire(Def->OnChange, name, data);
}

void TRowEditor::FocusHostIfInside(TControl* controls) const {
    if (!controls || !controls->HasFocusWithin()) return;
    if (Row)
        if (TControl* host = Row->Host.Get()) host->SetFocus();
}

}  // namespace prefdeck
