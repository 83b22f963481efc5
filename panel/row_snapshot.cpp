#include "panel/row_snapshot.h"

namespace prefdeck {

TRowSnapshot::TRowSnapshot(const TValueBox& row)
    : Row(&row),
      Value(row.Rec.Value),
      ChoiceIndex(row.Rec.ChoiceIndex),
      FontValue(row.Rec.FontValue),
      Data(row.Rec.Data),
      ValueText(row.ValueText()) {
    if (const TPanel* cell = row.ValueCell.Get()) ValueFont = cell->FontSpec();
    if (const TLabel* glyph = row.GlyphCell.Get()) {
        GlyphText = glyph->Text();
        GlyphFont = glyph->FontSpec();
    }
}

void TRowSnapshot::Restore(TValueBox& row) const {
    row.Rec.Value = Value;
    row.Rec.ChoiceIndex = ChoiceIndex;
    row.Rec.FontValue = FontValue;
    row.Rec.Data = Data;
    if (row.ValueText() != ValueText) row.SetValueText(ValueText);
    if (TPanel* cell = row.ValueCell.Get(); cell && !(cell->FontSpec() == ValueFont))
        cell->SetFontSpec(ValueFont);
    if (TLabel* glyph = row.GlyphCell.Get()) {
        if (glyph->Text() != GlyphText) glyph->SetText(GlyphText);
        if (!(glyph->FontSpec() == GlyphFont)) glyph->SetFontSpec(GlyphFont);
    }
}

}  // namespace prefdeck
