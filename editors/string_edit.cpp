#include "editors/string_edit.h"

#include <string>

#include "editors/editor_text.h"
#include "editors/string_list_window.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "rows/value_types.h"
#include "runtime/application.h"
#include "runtime/browse_element.h"
#include "ui/app_utils.h"
#include "ui/button.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace prefdeck {

namespace {

// Hides what a commit or a pick leaves behind; the references may have expired.
void HideAndRecolour(const TControlRef<TPanel>& panel, const TControlRef<TLabel>& glyph,
                     uint32_t rowColor) {
    if (TPanel* p = panel.Get()) p->Hide();
    if (TLabel* g = glyph.Get()) g->SetColor(rowColor);
}

// The settings of the save and the open dialog as they are created.
TFileDialogOptions FileDialogOptions(bool save, const std::string& title) {
    TFileDialogOptions o;
    o.Owner = Application().MainWindow();
    o.Title = title;
    o.InitialDir = std::string(1, '.');
    // NOTE: a save dialog that insisted on an existing file would refuse every new name, the
    // main use of a "where to save" setting.
    o.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER |
              OFN_LONGNAMES | OFN_ENABLESIZING;
    if (save)
        o.Filter = std::string("File|*.*");
    else
        o.Flags |= OFN_FILEMUSTEXIST;
    return o;
}

}  // namespace

TStringEdit::TStringEdit(TValueBox& row) {
    Bind(row);
    BuildControls(row);
    std::string text;
    if (Record->Prop.ValueType == vtPassword)
        text = Record->Prop.Value;
    else if (Record->Prop.ValueType != vtStrList)
        text = row.ValueText();
    ShowRow(row, text);
}

TStringEdit::~TStringEdit() {
    if (TEdit* edit = Edit.Get()) {
        edit->OnKeyUp = nullptr;
        edit->OnChange = nullptr;
    }
    if (TButton* button = Button_.Get()) button->OnClick = nullptr;
}

void TStringEdit::BuildControls(TValueBox& row) {
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    TPanel& panel = cell->Add<TPanel>(TEdge::None);
    Panel = panel;
    panel.SetAlign(TAlign::Fill);
    panel.SetVertAlign(TVertAlign::Center);
    panel.SetFontSpec(cell->FontSpec());
    panel.SetColor(cell->Color());

    // The strip pushes the single-line text down to the middle of the row.
    TLabel& strip = panel.Add<TLabel>();
    Strip_ = strip;
    strip.SetAlign(TAlign::Top);
    strip.SetHeight(panel.Height() / 6);

    TButton& button = panel.Add<TButton>("...");
    Button_ = button;
    button.SetAlign(TAlign::Right);
    button.SetWidth(cell->Height());
    button.SetTabStop(false);
    button.SetFontSpec(cell->FontSpec());
    button.OnClick = [this](TControl&) { ButtonClicked(); };

    TEdit& edit = panel.Add<TEdit>(TEditKind::SingleLine);
    Edit = edit;
    edit.SetStyle(kStringEditStyle);
    edit.SetExStyle(0);
    edit.SetAlign(TAlign::Fill);
    edit.SetColor(clWindow);
    edit.SetFontSpec(cell->FontSpec());
    edit.OnKeyUp = [this](TControl&, int key) { KeyReleased(key); };
    edit.OnChange = [this](TControl&) { TextChanged(); };
}

void TStringEdit::ShowRow(TValueBox& row, const std::string& editText) {
    TPanel* panel = Panel.Get();
    TEdit* edit = Edit.Get();
    TButton* button = Button_.Get();
    if (!panel || !edit || !button) return;
    const uint8_t type = Record->Prop.ValueType;
    const bool list = type == vtStrList;
    const bool password = type == vtPassword;

    if (TLabel* strip = Strip_.Get()) {
        TPanel* cell = row.ValueCell.Get();
        strip->SetColor(list && cell ? cell->Color() : clWindow);
    }
    // A password is masked before it enters the box, and the box is unmasked only once another
    // row's text has replaced it: its plain text is never shown.
    if (password) edit->SetPasswordChar(static_cast<char>(MaskChar));
    edit->SetText(editText);
    if (!password) edit->SetPasswordChar(0);
    panel->SetText(list ? Def->Texts->ListMark : "");
    panel->Show();
    edit->SetVisible(!list);
    button->SetVisible(!password);
    edit->CaretToEnd();
    // A StrList row has no edit box to type into: the button takes the keys instead, so that
    // none reaches the hidden box.
    if (list)
        button->SetFocus();
    else
        edit->SetFocus();
}

void TStringEdit::Rebind(TValueBox& row) {
    Bind(row);
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    if (TPanel* panel = Panel.Get()) {
        panel->SetParent(*cell);
        panel->Show();
    } else {
        // The row that held the controls is gone (another panel reloaded): start anew.
        BuildControls(row);
    }
    const uint8_t type = Record->Prop.ValueType;
    std::string text;
    if (type == vtString)
        text = row.ValueText();
    else if (type != vtStrList)
        text = Record->Prop.Value;
    ShowRow(row, text);
    if (type == vtStrList && List) List->SetText(UnescapeLineBreaks(Record->Prop.Value));
}

void TStringEdit::KeyReleased(int key) {
    if (key != VK_RETURN || !Row) return;
    if (TakeTypedPath()) return;
    if (Row) Commit(*Row);
}

bool TStringEdit::TakeTypedPath() {
    if (!Def || !Def->Extras.TypedPaths) return false;
    const uint8_t type = Record->Prop.ValueType;
    if (type != vtSaveFile && type != vtOpenFile && type != vtFolder) return false;
    TEdit* edit = Edit.Get();
    if (!edit || !Row) return false;
    const std::string text = edit->Text();
    if (text == Record->Prop.Value) return false;
    TakePick(text);
    return true;
}

// NOTE: a password's plain text never goes into the list window, a window of its own that any
// process can read.
void TStringEdit::TextChanged() {
    if (!List || !Def || Record->Prop.ValueType == vtPassword) return;
    TEdit* edit = Edit.Get();
    if (!edit) return;
    // ListWindowButtons: the list shows the line breaks the box writes as "#13#10".
    List->SetText(Def->Extras.ListWindowButtons ? UnescapeLineBreaks(edit->Text()) : edit->Text());
}

void TStringEdit::ButtonClicked() {
    if (!Def) return;
    switch (Record->Prop.ValueType) {
    case vtSaveFile: RunFileDialog(true); break;
    case vtOpenFile: RunFileDialog(false); break;
    case vtFolder: RunFolderBrowser(); break;
    default: OpenListWindow(); break;
    }
}

void TStringEdit::OpenListWindow() {
    TEdit* edit = Edit.Get();
    if (!edit || !Def) return;
    const TListButtons buttons =
        Def->Extras.ListWindowButtons ? TListButtons::OkCancel : TListButtons::None;
    if (!List || List->Buttons() != buttons) {
        List = std::make_unique<TStringListWindow>(edit->FontSpec(), Def->Texts->ListWindowTitle,
                                                   buttons, Def->Texts->ListWindowOk,
                                                   Def->Texts->ListWindowCancel);
        List->OnCloseRequest = [this] { ListWindowClosed(); };
    }
    if (Def->Extras.EscapeCloses || Def->Extras.ListWindowButtons)
        List->OnCancelRequest = [this] { ListWindowCancelled(); };
    else
        List->OnCancelRequest = nullptr;
    const std::string text = Record->Prop.ValueType == vtStrList ? Record->Prop.Value : edit->Text();
    TextAtOpen = UnescapeLineBreaks(text);
    List->Open(TextAtOpen);
}

void TStringEdit::ListWindowCancelled() {
    if (!List) return;
    List->SetText(TextAtOpen);
    FocusHostIfInside(List->Window());
    List->Hide();
    if (TEdit* edit = Edit.Get(); edit && edit->Visible()) edit->SetFocus();
}

bool TStringEdit::Dismiss() {
    if (!List || !List->Visible()) return false;
    ListWindowCancelled();
    return true;
}

void TStringEdit::ListWindowClosed() {
    if (!Def || !Row) return;
    if (!TakeListText()) return;
    if (Record->Prop.ValueType == vtString) {
        if (TEdit* edit = Edit.Get()) edit->SetText(Record->Prop.Value);
        Row->SetValueText(Record->Prop.Value);
    }
    FocusHostIfInside(List->Window());
    List->Hide();
    Commit(*Row);
}

bool TStringEdit::TakeListText() {
    const std::string text = List->Text();
    const std::string escaped = EscapeCrLf(text);
    const bool changed = escaped != EscapeCrLf(Record->Prop.Value);
    Record->Prop.Value = escaped;
    return !changed || ReportText(text);
}

void TStringEdit::RunFileDialog(bool save) {
    std::shared_ptr<TFileDialog>& slot = save ? Save : Open;
    if (!slot) {
        slot = std::make_shared<TFileDialog>(save ? TFileDialogKind::Save : TFileDialogKind::Open);
        slot->Options = FileDialogOptions(save, Def->Texts->FileDialogTitle);
    }
    if (Def->Extras.TypedPaths) {
        TDialogStart start = DialogStartAt(Record->Prop.Value, ProgramFolder());
        if (!start.Folder.empty()) slot->Options.InitialDir = std::move(start.Folder);
        slot->Options.FileName = std::move(start.FileName);
    }
    // The dialog runs a message loop of its own; the editor may be gone when it returns, so the
    // dialog object is held here for the length of its run.
    const std::shared_ptr<TFileDialog> dialog = slot;
    const std::weak_ptr<void> alive = Life.Watch();
    const std::optional<std::string> path = dialog->Execute();
    if (!path || alive.expired()) return;
    TakePick(Def && Def->Extras.TypedPaths ? KeepRelative(*path, Record->Prop.Value, ProgramFolder())
                                           : *path);
}

void TStringEdit::RunFolderBrowser() {
    if (!Browser) Browser = std::make_shared<THIBrowse>();
    const std::shared_ptr<THIBrowse> browser = Browser;
    const bool typed = Def && Def->Extras.TypedPaths;
    const std::string value = Def ? Record->Prop.Value : std::string();
    if (typed) {
        const TDialogStart start = DialogStartAt(value, ProgramFolder());
        browser->StartFolder = start.Folder + start.FileName;
    }
    const std::weak_ptr<void> alive = Life.Watch();
    std::string folder = browser->Browse();
    if (alive.expired() || !FolderExists(folder)) return;
    if (folder.back() != '\\') folder += '\\';
    if (typed) folder = KeepRelative(folder, value, ProgramFolder());
    TakePick(folder);
}

void TStringEdit::TakePick(const std::string& path) {
    TEdit* edit = Edit.Get();
    if (!Def || !Row || !edit) return;
    Row->SetValueText(path);
    Record->Prop.Value = path;
    edit->SetText(Record->Prop.Value);
    FocusHostIfInside(Panel.Get());
    if (TPanel* panel = Panel.Get()) panel->Hide();
    ReportText(edit->Text());
}

bool TStringEdit::ReportText(const std::string& text) {
    TData data = TData::String(text);
    Record->Data = data;
    const std::weak_ptr<void> alive = Life.Watch();
    Report(data);
    return !alive.expired();
}

bool TStringEdit::HoldsEdit(const TValueBox& row) const {
    const TEdit* edit = Edit.Get();
    if (Row != &row || !Def) return false;
    const bool listOpen = List && List->Visible();
    switch (Record->Prop.ValueType) {
    case vtString:
        if (listOpen && EscapeCrLf(List->Text()) != EscapeCrLf(Record->Prop.Value)) return true;
        return edit && row.ValueCell && edit->Text() != row.ValueText();
    case vtStrList: return List && EscapeCrLf(List->Text()) != EscapeCrLf(Record->Prop.Value);
    case vtPassword: return edit && edit->Text() != Record->Prop.Value;
    default: return false;
    }
}

void TStringEdit::Commit(TValueBox& row) {
    Bind(row);
    // What follows a report must not rely on the editor or the row still being there.
    const TControlRef<TPanel> panel = Panel;
    const TControlRef<TLabel> glyph = row.GlyphCell;
    const uint32_t rowColor = Def->RowColor;
    FocusHostIfInside(panel.Get());
    if (List) FocusHostIfInside(List->Window());

    TEdit* edit = Edit.Get();
    bool alive = true;
    switch (Record->Prop.ValueType) {
    case vtString:
        // NOTE: a list window still open holds the newest text; leaving the row keeps it.
        if (List && List->Visible()) {
            alive = TakeListText();
            if (alive && (edit = Edit.Get())) {
                edit->SetText(Record->Prop.Value);
                row.SetValueText(Record->Prop.Value);
            }
        }
        if (alive && edit && row.ValueCell) {
            const std::string text = edit->Text();
            if (text != row.ValueText()) {
                row.SetValueText(text);
                Record->Prop.Value = text;
                alive = ReportText(text);
            }
        }
        break;
    case vtStrList:
        if (List) alive = TakeListText();
        break;
    case vtPassword:
        if (edit) {
            const std::string text = edit->Text();
            row.SetValueText(StarsText(text));
            if (text != Record->Prop.Value) {
                Record->Prop.Value = text;
                alive = ReportText(text);
            }
        }
        break;
    default:
        // File and folder names change only through their dialogs, or with TypedPaths through
        // their box too.
        if (Def->Extras.TypedPaths && edit && edit->Text() != Record->Prop.Value) {
            const std::string text = edit->Text();
            row.SetValueText(text);
            Record->Prop.Value = text;
            alive = ReportText(text);
        }
        break;
    }

    HideAndRecolour(panel, glyph, rowColor);
    if (alive && List) List->Hide();
}

}  // namespace prefdeck
