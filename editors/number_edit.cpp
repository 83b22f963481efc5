#include "editors/number_edit.h"

#include <algorithm>
#include <string>

#include "editors/number_text.h"
#include "rows/prop_line.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace prefdeck {

TNumberEdit::TNumberEdit(TValueBox& row) {
    Bind(row);
    BuildControls(row);
    ShowValue(row);
}

TNumberEdit::~TNumberEdit() {
    if (TEdit* edit = Edit.Get()) edit->OnKeyUp = nullptr;
}

void TNumberEdit::BuildControls(TValueBox& row) {
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    TPanel& panel = cell->Add<TPanel>(TEdge::None);
    Panel = panel;
    panel.SetAlign(TAlign::Fill);

    // The strip pushes the single-line text down to the middle of the row.
    TLabel& strip = panel.Add<TLabel>();
    strip.SetAlign(TAlign::Top);
    strip.SetHeight(panel.Height() / 5);
    strip.SetColor(clWindow);

    TEdit& edit = panel.Add<TEdit>(TEditKind::SingleLine);
    Edit = edit;
    edit.SetStyle(kNumberEditStyle);
    edit.SetExStyle(0);
    edit.SetAlign(TAlign::Fill);
    edit.SetColor(clWindow);
    edit.OnKeyUp = [this](TControl&, int key) { KeyReleased(key); };
    edit.OnKeyDown = [this](TControl&, int) {
        TEdit* box = Edit.Get();
        if (!box || !Def || !Def->Extras.CaretStays) return;
        TextBefore = box->Text();
        SelStartBefore = box->SelStart();
        SelEndBefore = SelStartBefore + box->SelLength();
    };
}

void TNumberEdit::ShowValue(TValueBox& row) {
    TEdit* edit = Edit.Get();
    if (!edit) return;
    edit->SetText(row.ValueText());
    if (TPanel* panel = Panel.Get()) panel->Show();
    edit->CaretToEnd();
    edit->SetFocus();
}

void TNumberEdit::Rebind(TValueBox& row) {
    Bind(row);
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    if (TPanel* panel = Panel.Get()) {
        panel->Show();
        panel->SetParent(*cell);
    } else {
        // The row that held the controls is gone (another panel reloaded): start anew.
        BuildControls(row);
    }
    ShowValue(row);
}

void TNumberEdit::KeyReleased(int key) {
    TEdit* edit = Edit.Get();
    if (!edit || !Def || !Row) return;
    const std::string text = edit->Text();
    // A lone minus is the start of a negative number: nothing to check, nothing to commit.
    if (text == "-") return;

    const bool integer = Record->Prop.ValueType == vtInteger;
    // A real row takes a decimal comma as the point it stands for.
    const std::string number = integer ? text : WithDecimalPoint(text);
    TNumberCheck check = integer ? CheckIntegerText(number) : CheckRealText(number);
    // A value as the file holds it that the check would refuse for its size or rewrite for its
    // comma stays as it is until the user edits it.
    const bool kept = check == TNumberCheck::OutOfRange ||
                      (check == TNumberCheck::Valid && number != text);
    if (kept && text == Row->ValueText()) {
        if (key == VK_RETURN) Commit(*Row);
        return;
    }
    if (check == TNumberCheck::OutOfRange) check = TNumberCheck::Invalid;
    if (check == TNumberCheck::Error) {
        // The box runs a message loop of its own; the editor may be gone when it returns.
        const std::weak_ptr<void> alive = Life.Watch();
        ShowStringDebug(Def->Texts->NumberRefused);
        if (alive.expired() || !(edit = Edit.Get())) return;
        check = TNumberCheck::Invalid;
    }

    if (Def->Extras.CaretStays) {
        KeepOrRestore(*edit, text, number, check == TNumberCheck::Valid);
    } else if (check == TNumberCheck::Valid) {
        if (integer) {
            const std::string written = WriteDecInt32(ReadInt(text));
            edit->SetText(written);
            const int caret = static_cast<int>(std::min(text.size(), written.size()));
            edit->SetSelection(caret, caret);
        } else {
            if (number != text) edit->SetText(number);
            edit->CaretToEnd();
        }
    } else {
        edit->SetText(text.empty() ? text : text.substr(0, text.size() - 1));
        edit->CaretToEnd();
    }

    if (key == VK_RETURN) Commit(*Row);
}

void TNumberEdit::KeepOrRestore(TEdit& edit, const std::string& text, const std::string& number,
                                bool valid) {
    // An empty box is where a new number starts.
    if (!valid && !text.empty()) {
        edit.SetText(TextBefore);
        edit.SetSelection(SelStartBefore, SelEndBefore);
        return;
    }
    if (!valid) return;
    const std::string written =
        Record->Prop.ValueType == vtInteger ? WriteDecInt32(ReadInt(text)) : number;
    if (written == text) return;
    const int caret = std::min(edit.SelStart(), static_cast<int>(written.size()));
    edit.SetText(written);
    edit.SetSelection(caret, caret);
}

bool TNumberEdit::HoldsEdit(const TValueBox& row) const {
    const TEdit* edit = Edit.Get();
    return edit && Row == &row && row.ValueCell && edit->Text() != row.ValueText();
}

void TNumberEdit::Commit(TValueBox& row) {
    Bind(row);
    // What follows the report must not rely on the editor or the row still being there.
    TControlRef<TPanel> panel = Panel;
    TControlRef<TLabel> glyph = row.GlyphCell;
    const uint32_t rowColor = Def->RowColor;
    FocusHostIfInside(panel.Get());

    TEdit* edit = Edit.Get();
    if (edit && row.ValueCell) {
        const bool integer = Record->Prop.ValueType == vtInteger;
        const std::string typed = edit->Text();
        const std::string text = integer ? typed : WithDecimalPoint(typed);
        // An emptied box, a lone sign or a number too large for the row keeps the row's value.
        if (row.ValueText() != typed && row.ValueText() != text &&
            IsCommittableNumber(text, integer)) {
            row.SetValueText(text);
            Record->Prop.Value = text;
            TData data = integer ? TData::Integer(ReadInt(text)) : TData::Real(ReadReal(text));
            Record->Data = data;
            Report(data);
        }
    }

    if (TPanel* p = panel.Get()) p->Hide();
    if (TLabel* g = glyph.Get()) g->SetColor(rowColor);
}

}  // namespace prefdeck
