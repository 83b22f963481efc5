#include "runtime/edit_element.h"

namespace prefdeck {

THIEdit::THIEdit(TControl* parent) : THIWin(parent) { Color = clWindow; }

// The initial text is put in before the change handler, so the change it makes reaches nobody.
void THIEdit::Init() {
    TEdit& edit = CreateControl<TEdit>(TEditKind::SingleLine);
    THIWin::Init();
    if (PasswordChar) edit.SetPasswordChar(PasswordChar);
    if (MaxLength > 0) edit.SetMaxLength(MaxLength);
    edit.SetText(Text);
    edit.OnChange = [this](TControl& sender) { onChange.FireStr(sender.Text()); };
}

std::string THIEdit::CurrentText() const {
    TEdit* edit = Edit();
    return edit ? edit->Text() : Text;
}

void THIEdit::SetText(const std::string& text) {
    if (TEdit* edit = Edit()) {
        edit->SetText(text);
    } else {
        Text = text;
    }
}

}  // namespace prefdeck
