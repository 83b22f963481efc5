#include "editors/row_editor.h"

#include "rows/value_box.h"
#include "ui/control.h"

void TRowEditor::Bind(TValueBox& row) {
    Row = &row;
    Def = &row.Rec;
}

void TRowEditor::FocusHostIfInside(TControl* controls) const {
    if (!controls || !controls->HasFocusWithin()) return;
    if (Row)
        if (TControl* host = Row->Host.Get()) host->SetFocus();
}
