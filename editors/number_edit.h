#pragma once
// TNumberEdit: the validating edit box of Integer and Real rows. Its editor panel lies over the
// row's value cell and holds a thin top strip and a borderless edit box; every key release
// checks the text, Enter commits. It reports at Commit, and only a changed value. Rebind moves
// the panel with its edit box into another row's value cell.

#include <memory>

#include "editors/row_editor.h"
#include "ui/control.h"

namespace prefdeck {

class TEdit;
class TPanel;

// The edit box's window style, exactly: no border, no other bits.
inline constexpr DWORD kNumberEditStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                          WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL |
                                          ES_AUTOVSCROLL;

class TNumberEdit : public TRowEditor {
public:
    explicit TNumberEdit(TValueBox& row);
    // The controls belong to the value cell they are in; only the key handler is taken off.
    ~TNumberEdit() override;

    void Rebind(TValueBox& row);
    // Writes a changed text into the row and reports it, then hides the editor panel.
    void Commit(TValueBox& row);
    // True while the edit box holds a text that Commit would write into the row.
    bool HoldsEdit(const TValueBox& row) const;

    TEdit* EditBox() const { return Edit.Get(); }
    TPanel* EditorPanel() const { return Panel.Get(); }

private:
    void BuildControls(TValueBox& row);
    void ShowValue(TValueBox& row);
    void KeyReleased(int key);
    // CaretStays: a refused key puts back the text and the selection it found.
    void KeepOrRestore(TEdit& edit, const std::string& text, const std::string& number,
                       bool valid);

    // The box as a key found it (CaretStays).
    std::string TextBefore;
    int SelStartBefore = 0;
    int SelEndBefore = 0;

    TControlRef<TEdit> Edit;
    TControlRef<TPanel> Panel;
};

}  // namespace prefdeck
