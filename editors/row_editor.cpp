#include "editors/row_editor.h"

#include "rows/value_box.h"

void TRowEditor::Bind(TValueBox& row) {
    Row = &row;
    Def = &row.Rec;
}
