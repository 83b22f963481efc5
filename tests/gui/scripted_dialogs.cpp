#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

TDialogAnswer TDialogAnswer::Press(int button) {
    TDialogAnswer answer;
    answer.Kind = TDialogKind::Message;
    answer.Button = button;
    return answer;
}

TDialogAnswer TDialogAnswer::Choose(TDialogKind kind, std::string path) {
    TDialogAnswer answer;
    answer.Kind = kind;
    answer.Path = std::move(path);
    return answer;
}

TDialogAnswer TDialogAnswer::PickColor(uint32_t color) {
    TDialogAnswer answer;
    answer.Kind = TDialogKind::Color;
    answer.Color = color;
    return answer;
}

TDialogAnswer TDialogAnswer::PickFont(TFontRec font) {
    TDialogAnswer answer;
    answer.Kind = TDialogKind::Font;
    answer.Font = std::move(font);
    return answer;
}

TDialogAnswer TDialogAnswer::Cancel(TDialogKind kind) {
    TDialogAnswer answer;
    answer.Kind = kind;
    answer.Button = kind == TDialogKind::Message ? IDCANCEL : 0;
    return answer;
}

TDialogAnswer TDialogAnswer::ChooseItem(std::string text) {
    TDialogAnswer answer;
    answer.Kind = TDialogKind::Menu;
    answer.Path = std::move(text);
    return answer;
}

std::string TScriptedDialogs::Listed() const {
    std::string listed;
    for (const TDialogCall& call : Calls)
        listed += std::to_string(static_cast<int>(call.Kind)) + " [" + call.Caption + "] " +
                  call.Text + "\n";
    return listed;
}

std::optional<TDialogAnswer> TScriptedDialogs::Take(TDialogKind kind) {
    if (Answers.empty() || Answers.front().Kind != kind) {
        ++Unexpected;
        return std::nullopt;
    }
    TDialogAnswer answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
}

int TScriptedDialogs::Message(HWND owner, const std::string& text, const std::string& caption,
                              UINT flags) {
    TDialogCall call;
    call.Kind = TDialogKind::Message;
    call.Owner = owner;
    call.Caption = caption;
    call.Text = text;
    call.Flags = flags;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(TDialogKind::Message);
    return answer ? answer->Button : 0;
}

std::optional<std::string> TScriptedDialogs::AnswerFile(TDialogKind kind,
                                                        TFileDialogOptions& options) {
    TDialogCall call;
    call.Kind = kind;
    call.Owner = options.Owner;
    call.Caption = options.Title;
    call.Text = options.FileName;
    call.Flags = options.Flags;
    call.File = options;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(kind);
    if (!answer || !answer->Path) return std::nullopt;
    options.FileName = *answer->Path;
    return answer->Path;
}

std::optional<std::string> TScriptedDialogs::OpenFile(TFileDialogOptions& options) {
    return AnswerFile(TDialogKind::OpenFile, options);
}

std::optional<std::string> TScriptedDialogs::SaveFile(TFileDialogOptions& options) {
    return AnswerFile(TDialogKind::SaveFile, options);
}

std::optional<uint32_t> TScriptedDialogs::PickColor(TColorDialogOptions& options) {
    TDialogCall call;
    call.Kind = TDialogKind::Color;
    call.Owner = options.Owner;
    call.Flags = options.Flags;
    call.Color = options;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(TDialogKind::Color);
    return answer ? answer->Color : std::nullopt;
}

bool TScriptedDialogs::PickFont(HWND owner, TFontRec& font) {
    TDialogCall call;
    call.Kind = TDialogKind::Font;
    call.Owner = owner;
    call.Font = font;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(TDialogKind::Font);
    if (!answer || !answer->Font) return false;
    font = *answer->Font;
    return true;
}

std::optional<std::string> TScriptedDialogs::BrowseFolder(HWND owner, const std::string& title) {
    TDialogCall call;
    call.Kind = TDialogKind::Folder;
    call.Owner = owner;
    call.Caption = title;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(TDialogKind::Folder);
    return answer ? answer->Path : std::nullopt;
}

std::optional<std::string> TScriptedDialogs::BrowseFolderAt(HWND owner, const std::string& title,
                                                            const std::string& start) {
    std::optional<std::string> result = BrowseFolder(owner, title);
    Calls.back().Text = start;
    return result;
}

int TScriptedDialogs::PopupMenu(HWND owner, POINT screen, const std::vector<TMenuItem>& items) {
    TDialogCall call;
    call.Kind = TDialogKind::Menu;
    call.Owner = owner;
    call.Items = items;
    call.At = screen;
    Calls.push_back(std::move(call));
    std::optional<TDialogAnswer> answer = Take(TDialogKind::Menu);
    if (!answer || !answer->Path) return -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Text == *answer->Path) {
            if (items[i].Enabled) return static_cast<int>(i);
            break;
        }
    ++Unexpected;
    return -1;
}
