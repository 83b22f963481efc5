#pragma once
// TRowSnapshot: the value of one row as its record and cells hold it, taken when an editor is
// bound to the row and put back when the edit is cancelled. It knows no editor: every kind
// keeps no value of its own beyond its controls and writes the record and the cells, so putting
// them back undoes an edit of any kind.

#include <string>

#include "rows/row_record.h"
#include "rows/value_box.h"
#include "ui/font.h"

namespace prefdeck {

class TRowSnapshot {
public:
    explicit TRowSnapshot(const TValueBox& row);

    bool IsOf(const TValueBox& row) const { return Row == &row; }
    // Writes the record and the cells back into the row.
    void Restore(TValueBox& row) const;

private:
    const TValueBox* Row;
    TRowRecord Record;
    TFontSpec ValueFont;
    std::string GlyphText;
    TFontSpec GlyphFont;
};

}  // namespace prefdeck
