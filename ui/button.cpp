/*
 * Wraps the system's BUTTON window class as two controls that share one click path:
 * HandleNotification offers each message to FireClick, which runs OnClick for BN_CLICKED, and
 * passes anything else to TControl.
 */
#include "ui/button.h"
#include "ui/events.h"

namespace prefdeck {

namespace {

bool FireClick(TControl& control, UINT msg, WPARAM wp, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return false;
    Fire(control.OnClick, control);
    result = 0;
    return true;
}

}  // namespace

TButton::TButton(TControl* parent, const std::string& caption) : TControl(parent) {
    SetText(caption);
    CreateHandle("BUTTON", WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0);
}

bool TButton::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (FireClick(*this, msg, wp, result)) return true;
    return TControl::HandleNotification(msg, wp, lp, result);
}

TCheckBox::TCheckBox(TControl* parent, const std::string& caption) : TControl(parent) {
    SetText(caption);
    SetBounds(0, 0, 100, 22);
    // BS_AUTOCHECKBOX makes the system flip the mark before it sends BN_CLICKED, so OnClick reads
    // the new state from Checked.
    CreateHandle("BUTTON", WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_AUTOCHECKBOX, 0);
}

bool TCheckBox::Checked() const {
    // Without a window the answer is false.
    return Handle() && SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    if (WindowForCall()) SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (FireClick(*this, msg, wp, result)) return true;
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
