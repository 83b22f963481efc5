#pragma once
// Edit boxes: single-line (with an optional password character) and multi-line.

#include <string>

#include "ui/control.h"

namespace prefdeck {

enum class TEditKind : uint8_t { SingleLine, MultiLine };

class TEdit : public TControl {
public:
    // Single-line: client edge, tab stop, ES_AUTOHSCROLL. Multi-line: both scroll bars, no
    // word wrap (ES_AUTOHSCROLL), Enter makes a new line.
    explicit TEdit(TControl* parent, TEditKind kind = TEditKind::SingleLine);

    TEditKind Kind() const { return Kind_; }
    char PasswordChar() const { return Password; }
    // EM_SETPASSWORDCHAR; 0 shows the text again.
    void SetPasswordChar(char ch);
    void SetReadOnly(bool on);
    void SetMaxLength(int length);
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int end);
    void SelectAll();
    // Caret after the last character, nothing selected.
    void CaretToEnd();
    // A grey hint drawn in the empty box while it does not have the focus; empty: none.
    void SetCue(const std::string& text);
    const std::string& Cue() const { return Cue_; }

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    TEditKind Kind_;
    char Password = 0;
    std::string Cue_;
};

}  // namespace prefdeck
