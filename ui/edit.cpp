#include "ui/edit.h"

#include "ui/canvas.h"
#include "ui/events.h"

namespace prefdeck {

TEdit::TEdit(TControl* parent, TEditKind kind) : TControl(parent), Kind_(kind) {
    SetBounds(0, 0, 100, kind == TEditKind::SingleLine ? 22 : 80);
    SetColor(clWindow);
    DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL;
    if (kind == TEditKind::MultiLine)
        style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL;
    CreateHandle("EDIT", style, WS_EX_CLIENTEDGE);
}

// Sent as ANSI: the edit box of common controls 6 converts the character to the UTF-16 it keeps,
// version 5's keeps the byte; both show the code page's character.
void TEdit::SetPasswordChar(char ch) {
    Password = ch;
    if (!Handle()) return;
    SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch), 0);
    Invalidate();
}

void TEdit::SetReadOnly(bool on) {
    if (WindowForCall()) SendMessageA(Handle(), EM_SETREADONLY, on ? TRUE : FALSE, 0);
}

void TEdit::SetMaxLength(int length) {
    if (WindowForCall()) SendMessageA(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

int TEdit::SelStart() const {
    DWORD start = 0;
    DWORD end = 0;
    if (Handle())
        SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

int TEdit::SelLength() const {
    DWORD start = 0;
    DWORD end = 0;
    if (Handle())
        SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TEdit::SetSelection(int start, int end) {
    if (WindowForCall())
        SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void TEdit::SelectAll() { SetSelection(0, -1); }

void TEdit::CaretToEnd() {
    int length = Handle() ? GetWindowTextLengthA(Handle()) : 0;
    SetSelection(length, length);
}

void TEdit::SetCue(const std::string& text) {
    Cue_ = text;
    Invalidate();
}

// The cue is drawn over the box's own paint, in the grey of disabled text.
bool TEdit::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
        if (!Cue_.empty()) Invalidate();
        return TControl::HandleMessage(msg, wp, lp, result);
    }
    if (msg != WM_PAINT || Cue_.empty() || Focused() || GetWindowTextLengthA(Handle()) > 0)
        return TControl::HandleMessage(msg, wp, lp, result);
    result = CallPrevious(msg, wp, lp);
    const HDC dc = GetDC(Handle());
    {
        TCanvas canvas(dc);
        canvas.SetFont(FontSpec());
        canvas.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        RECT r{};
        GetClientRect(Handle(), &r);
        const LRESULT margins = SendMessageA(Handle(), EM_GETMARGINS, 0, 0);
        r.left += LOWORD(margins) + 1;
        canvas.DrawText(Cue_, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ReleaseDC(Handle(), dc);
    return true;
}

bool TEdit::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_COMMAND && HIWORD(wp) == EN_CHANGE) {
        Fire(OnChange, *this);
        result = 0;
        return true;
    }
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
