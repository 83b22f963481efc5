#include "ui/dialogs.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>

namespace {

TDialogs* g_installed = nullptr;

// Face names of LOGFONT hold 31 characters and the terminating NUL.
constexpr size_t kFaceChars = LF_FACESIZE - 1;

class TWin32Dialogs : public TDialogs {
public:
    int Message(HWND owner, const std::string& text, const std::string& caption,
                UINT flags) override {
        return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
    }

    std::optional<std::string> OpenFile(TFileDialogOptions& options) override {
        return RunFileDialog(options, &GetOpenFileNameA);
    }

    std::optional<std::string> SaveFile(TFileDialogOptions& options) override {
        return RunFileDialog(options, &GetSaveFileNameA);
    }

    std::optional<uint32_t> PickColor(TColorDialogOptions& options) override {
        COLORREF custom[16];
        std::copy(options.CustomColors.begin(), options.CustomColors.end(), custom);
        CHOOSECOLORA cc{};
        cc.lStructSize = sizeof cc;
        cc.hwndOwner = options.Owner;
        cc.rgbResult = options.Color;
        cc.lpCustColors = custom;
        cc.Flags = options.Flags;
        BOOL ok = ChooseColorA(&cc);
        std::copy(std::begin(custom), std::end(custom), options.CustomColors.begin());
        if (!ok) return std::nullopt;
        return static_cast<uint32_t>(cc.rgbResult);
    }

    bool PickFont(HWND owner, TFontRec& font) override {
        LOGFONTA lf{};
        HDC screen = GetDC(nullptr);
        lf.lfHeight = -MulDiv(font.Size, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ReleaseDC(nullptr, screen);
        lf.lfWeight = (font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (font.Style & fsItalic) ? 1 : 0;
        lf.lfUnderline = (font.Style & fsUnderline) ? 1 : 0;
        lf.lfStrikeOut = (font.Style & fsStrikeOut) ? 1 : 0;
        lf.lfCharSet = font.CharSet;
        std::memcpy(lf.lfFaceName, font.Name.data(), std::min(font.Name.size(), kFaceChars));

        CHOOSEFONTA cf{};
        cf.lStructSize = sizeof cf;
        cf.hwndOwner = owner;
        cf.lpLogFont = &lf;
        cf.rgbColors = font.Color;
        // TFontRec keeps the size in 8 bits: the dialog itself refuses sizes it cannot hold.
        cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
        cf.nSizeMin = 1;
        cf.nSizeMax = 255;
        if (!ChooseFontA(&cf)) return false;

        font.Name = lf.lfFaceName;
        font.Size = static_cast<uint8_t>(std::clamp((cf.iPointSize + 5) / 10, 1, 255));
        font.Style = static_cast<uint8_t>((lf.lfWeight >= FW_BOLD ? fsBold : 0) |
                                          (lf.lfItalic ? fsItalic : 0) |
                                          (lf.lfUnderline ? fsUnderline : 0) |
                                          (lf.lfStrikeOut ? fsStrikeOut : 0));
        font.Color = cf.rgbColors;
        font.CharSet = lf.lfCharSet;
        return true;
    }

    std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) override {
        // The shell's browser needs COM on this thread; a thread that already has it keeps it.
        HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        BROWSEINFOA bi{};
        char display[MAX_PATH]{};
        bi.hwndOwner = owner;
        bi.pszDisplayName = display;
        bi.lpszTitle = title.c_str();
        bi.ulFlags = BIF_RETURNONLYFSDIRS;
        std::optional<std::string> result;
        if (LPITEMIDLIST item = SHBrowseForFolderA(&bi)) {
            char path[MAX_PATH]{};
            if (SHGetPathFromIDListA(item, path) && path[0]) result = std::string(path);
            CoTaskMemFree(item);
        }
        if (SUCCEEDED(com)) CoUninitialize();
        return result;
    }

private:
    using TFileFunction = BOOL(WINAPI*)(LPOPENFILENAMEA);

    static std::optional<std::string> RunFileDialog(TFileDialogOptions& options,
                                                    TFileFunction run) {
        std::string filter = FileDialogFilter(options.Filter);
        std::vector<char> file(32768, '\0');
        std::memcpy(file.data(), options.FileName.data(),
                    std::min(options.FileName.size(), file.size() - 1));
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = options.Owner;
        ofn.lpstrFilter = options.Filter.empty() ? nullptr : filter.c_str();
        ofn.nFilterIndex = static_cast<DWORD>(options.FilterIndex);
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = static_cast<DWORD>(file.size());
        ofn.lpstrInitialDir = options.InitialDir.empty() ? nullptr : options.InitialDir.c_str();
        ofn.lpstrTitle = options.Title.empty() ? nullptr : options.Title.c_str();
        ofn.lpstrDefExt = options.DefaultExt.empty() ? nullptr : options.DefaultExt.c_str();
        ofn.Flags = options.Flags;
        if (!run(&ofn)) return std::nullopt;
        options.FileName = file.data();
        options.FilterIndex = static_cast<int>(ofn.nFilterIndex);
        return options.FileName;
    }
};

}  // namespace

TDialogs& Win32Dialogs() {
    static TWin32Dialogs dialogs;
    return dialogs;
}

TDialogs& Dialogs() { return g_installed ? *g_installed : Win32Dialogs(); }

TDialogsOverride::TDialogsOverride(TDialogs& dialogs) : Previous_(g_installed) {
    g_installed = &dialogs;
}

TDialogsOverride::~TDialogsOverride() { g_installed = Previous_; }

std::string FileDialogFilter(const std::string& filter) {
    std::string result = filter;
    std::replace(result.begin(), result.end(), '|', '\0');
    // One NUL ends the last pattern, one more ends the list.
    result.push_back('\0');
    result.push_back('\0');
    return result;
}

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
