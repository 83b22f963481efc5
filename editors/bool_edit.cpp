#include "editors/bool_edit.h"

#include <string>

#include "rows/row_glyph.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "ui/colors.h"

namespace prefdeck {

TBoolEdit::TBoolEdit(TValueBox& row) {
    Bind(row);
    ValueCell = row.ValueCell;
    GlyphCell = row.GlyphCell;
    TPanel* value = ValueCell.Get();
    TLabel* glyph = GlyphCell.Get();
    if (value) SavedColor = value->Color();

    auto toggle = [this](TControl&) { Toggle(); };
    if (value) {
        value->SetColor(clWindow);
        ValueClick = ReplaceEvent(*value, &TControl::OnClick, toggle);
    }
    if (glyph) {
        glyph->SetColor(clWindow);
        GlyphClick = ReplaceEvent(*glyph, &TControl::OnClick, toggle);
    }
}

TBoolEdit::~TBoolEdit() {
    ValueClick.Restore();
    GlyphClick.Restore();
    if (TPanel* value = ValueCell.Get()) value->SetColor(SavedColor);
    if (TLabel* glyph = GlyphCell.Get()) glyph->SetColor(SavedColor);
}

void TBoolEdit::Toggle() {
    if (!Def) return;
    Record->Prop.ChoiceIndex = Record->Prop.ChoiceIndex == 0 ? 1 : 0;
    if (TLabel* glyph = GlyphCell.Get()) glyph->SetText(CheckBoxGlyph(Record->Prop.ChoiceIndex));
    Row->SetValueText(PickListItem(Record->Prop.Value, Record->Prop.ChoiceIndex));

    Report(TData::Integer(Record->Prop.ChoiceIndex == 0 ? 1 : 0));
}

}  // namespace prefdeck
