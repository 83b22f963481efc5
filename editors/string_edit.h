#pragma once
// TStringEdit: the editor of every text row (String, StrList, SaveFile, OpenFile, Folder and
// Password). Its editor panel lies over the row's value cell and holds a thin top strip, a
// borderless edit box and a "..." button that opens, by the row's type, the list window, a
// save or open dialog or the folder browser. Typed text is taken with Enter or at Commit; a
// dialog's pick is taken and reported at once; the list window's text when it closes or at
// Commit. Rebind moves the one editor panel to another row.

#include <cstdint>
#include <memory>
#include <string>

#include "editors/row_editor.h"
#include "ui/control.h"

namespace prefdeck {

class TButton;
class TEdit;
class TFileDialog;
class THIBrowse;
class TLabel;
class TPanel;
class TStringListWindow;

// The edit box's window style, exactly: no border, no other bits.
inline constexpr DWORD kStringEditStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                          WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL |
                                          ES_AUTOVSCROLL;

class TStringEdit : public TRowEditor {
public:
    explicit TStringEdit(TValueBox& row);
    // The editor panel belongs to the value cell it is in: only the handlers are taken off it.
    // The list window, the dialogs and the folder browser are the editor's and go with it.
    ~TStringEdit() override;

    void Rebind(TValueBox& row);
    // Takes what the row's type takes from the edit box or the list window, reports a change,
    // and hides the editor panel and the list window.
    void Commit(TValueBox& row);
    // True while the edit box or the list window holds a text that Commit would write into the
    // row.
    bool HoldsEdit(const TValueBox& row) const;

    // Hides an open list window without taking its text; false when it was hidden.
    bool Dismiss();

    TPanel* EditorPanel() const { return Panel.Get(); }
    TLabel* Strip() const { return Strip_.Get(); }
    TEdit* EditBox() const { return Edit.Get(); }
    TButton* Button() const { return Button_.Get(); }
    // Null until first used.
    TStringListWindow* ListWindow() const { return List.get(); }
    TFileDialog* SaveDialog() const { return Save.get(); }
    TFileDialog* OpenDialog() const { return Open.get(); }
    THIBrowse* FolderBrowser() const { return Browser.get(); }

    // The password mask character, the bullet of Windows-1251.
    int32_t MaskChar = 149;

private:
    void BuildControls(TValueBox& row);
    // What Create and Rebind share once the editor panel is in the row's value cell.
    void ShowRow(TValueBox& row, const std::string& editText);
    void KeyReleased(int key);
    void TextChanged();
    void ButtonClicked();
    void OpenListWindow();
    void ListWindowClosed();
    void ListWindowCancelled();
    // A file or folder row takes the path typed into its box (TypedPaths).
    bool TakeTypedPath();
    void RunFileDialog(bool save);
    void RunFolderBrowser();
    // A dialog's pick becomes the row's value; the panel hides and the pick is reported.
    void TakePick(const std::string& path);
    // The list window's text into the row; false when the report ended the editor.
    bool TakeListText();
    // Stores Text in the row's Data and reports it; false when the report ended the editor.
    bool ReportText(const std::string& text);

    std::unique_ptr<TStringListWindow> List;
    std::string TextAtOpen;  // the list window's text as it opened, for Cancel
    TControlRef<TEdit> Edit;
    TControlRef<TPanel> Panel;
    TControlRef<TLabel> Strip_;
    TControlRef<TButton> Button_;
    // Shared, so that a dialog running when a reload frees the editor outlives its own run.
    std::shared_ptr<TFileDialog> Save;
    std::shared_ptr<TFileDialog> Open;
    std::shared_ptr<THIBrowse> Browser;
};

}  // namespace prefdeck
