#include "runtime/edit_element.h"

#include <utility>

namespace {

// Sets a flag for the lifetime of the guard and puts its old value back.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : Flag(flag), Old(std::exchange(flag, true)) {}
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    ~TFlagScope() { Flag = Old; }

private:
    bool& Flag;
    bool Old;
};

}  // namespace

THIEdit::THIEdit(TControl* parent) : THIWin(parent) { Color = clWindow; }

// The initial text is put in while Initialising is set, so the change it makes reaches nobody.
void THIEdit::Init() {
    TEdit& edit = CreateControl<TEdit>(TEditKind::SingleLine);
    THIWin::Init();
    if (PasswordChar) edit.SetPasswordChar(PasswordChar);
    if (MaxLength > 0) edit.SetMaxLength(MaxLength);
    edit.OnChange = [this](TControl& sender) {
        if (!Initialising) onChange.FireStr(sender.Text());
    };
    TFlagScope initialising(Initialising);
    edit.SetText(Text);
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
