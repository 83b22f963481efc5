#pragma once
// TScriptedDialogs: the test double of the dialogs seam. It answers every dialog and message box
// from a queue and records each call instead of waiting for a person.

#include <windows.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"
#include "ui/font_rec.h"

using namespace prefdeck;

// One answer of TScriptedDialogs. Built with the helpers; an answer whose Kind does not match
// the call it meets is not used (the call counts as unexpected and is cancelled).
struct TDialogAnswer {
    TDialogKind Kind = TDialogKind::Message;
    int Button = 0;                   // Message
    std::optional<std::string> Path;  // OpenFile, SaveFile, Folder; nothing = cancel
    std::optional<uint32_t> Color;    // Color; nothing = cancel
    std::optional<TFontRec> Font;     // Font; nothing = cancel

    static TDialogAnswer Press(int button);
    static TDialogAnswer Choose(TDialogKind kind, std::string path);
    static TDialogAnswer PickColor(uint32_t color);
    static TDialogAnswer PickFont(TFontRec font);
    static TDialogAnswer Cancel(TDialogKind kind);
    // A pop-up menu: the item with this text is chosen (Path holds it; nothing = closed).
    static TDialogAnswer ChooseItem(std::string text);
};

// A call as TScriptedDialogs saw it. Caption is the message box caption or the dialog title;
// Text is the message text, or the preset file name of a file dialog.
struct TDialogCall {
    TDialogKind Kind = TDialogKind::Message;
    HWND Owner = nullptr;
    std::string Caption;
    std::string Text;
    UINT Flags = 0;
    TFileDialogOptions File;    // file dialogs: the options as passed in
    TColorDialogOptions Color;  // colour dialog: the options as passed in
    TFontRec Font;              // font dialog: the preset font
    std::vector<TMenuItem> Items;  // pop-up menu: its items
    POINT At{};                    // pop-up menu: where it opens, in screen coordinates
};

// Answers queued in order. A call with no answer left, or with an answer of another kind,
// returns the cancel result (0 for a message box) and is counted in Unexpected.
class TScriptedDialogs : public TDialogs {
public:
    void Queue(TDialogAnswer answer) { Answers.push_back(std::move(answer)); }
    bool AllAnswered() const { return Answers.empty() && Unexpected == 0; }
    // The calls one a line, kind, caption and text, for a failure's message.
    std::string Listed() const;

    int Message(HWND owner, const std::string& text, const std::string& caption,
                UINT flags) override;
    std::optional<std::string> OpenFile(TFileDialogOptions& options) override;
    std::optional<std::string> SaveFile(TFileDialogOptions& options) override;
    std::optional<uint32_t> PickColor(TColorDialogOptions& options) override;
    bool PickFont(HWND owner, TFontRec& font) override;
    std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) override;
    // Recorded as BrowseFolder, with the start folder as the call's Text.
    std::optional<std::string> BrowseFolderAt(HWND owner, const std::string& title,
                                              const std::string& start) override;
    // An item that is not there or is disabled counts as unexpected and chooses nothing.
    int PopupMenu(HWND owner, POINT screen, const std::vector<TMenuItem>& items) override;

    std::deque<TDialogAnswer> Answers;
    std::vector<TDialogCall> Calls;
    int Unexpected = 0;

private:
    std::optional<TDialogAnswer> Take(TDialogKind kind);
    std::optional<std::string> AnswerFile(TDialogKind kind, TFileDialogOptions& options);
};
