#include "panel/row_snapshot.h"

namespace prefdeck {

TRowSnapshot::TRowSnapshot(const TValueBox& row) : Row(&row), Record(row.Record()) {
    if (const TPanel* cell = row.ValueCell.Get()) ValueFont = cell->FontSpec();
    if (const TLabel* glyph = row.GlyphCell.Get()) {
        GlyphText = glyph->Text();
        GlyphFont = glyph->FontSpec();
    }
}

void TRowSnapshot::Restore(TValueBox& row) const {
    const bool textChanged = row.ValueText() != Record.ValueText;
    row.Record() = Record;
    if (textChanged) row.SetValueText(Record.ValueText);
    if (TPanel* cell = row.ValueCell.Get(); cell && !(cell->FontSpec() == ValueFont))
        cell->SetFontSpec(ValueFont);
    if (TLabel* glyph = row.GlyphCell.Get()) {
        if (glyph->Text() != GlyphText) glyph->SetText(GlyphText);
        if (!(glyph->FontSpec() == GlyphFont)) glyph->SetFontSpec(GlyphFont);
    }
}

}  // namespace prefdeck
