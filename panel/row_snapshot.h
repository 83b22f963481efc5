#pragma once
// TRowSnapshot: the value of one row as its fields and cells hold it, taken when an editor is
// bound to the row and put back when the edit is cancelled. It knows no editor: every kind
// keeps no value of its own beyond its controls and writes these fields and cells, so putting
// them back undoes an edit of any kind.

#include <string>

#include "rows/value_box.h"
#include "runtime/data.h"
#include "ui/font.h"

namespace prefdeck {

class TRowSnapshot {
public:
    explicit TRowSnapshot(const TValueBox& row);

    bool IsOf(const TValueBox& row) const { return Row == &row; }
    // Writes the fields and cells back into the row.
    void Restore(TValueBox& row) const;

private:
    const TValueBox* Row;
    std::string Value;
    int32_t ChoiceIndex;
    TFontRec FontValue;
    TData Data;
    std::string ValueText;
    TFontSpec ValueFont;
    std::string GlyphText;
    TFontSpec GlyphFont;
};

}  // namespace prefdeck
