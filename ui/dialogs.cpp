#include "ui/dialogs.h"

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "ui/font.h"
#include "ui/system_library.h"

namespace prefdeck {

namespace {

// The folder browser's callback, in the system's calling convention (a lambda converts to the C
// one, which 32-bit Windows does not take): selects the start folder once the browser is shown.
int CALLBACK SelectStartFolder(HWND wnd, UINT msg, LPARAM, LPARAM data) {
    if (msg == BFFM_INITIALIZED) SendMessageA(wnd, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

TDialogs* g_installed = nullptr;

class TWin32Dialogs : public TDialogs {
public:
    int Message(HWND owner, const std::string& text, const std::string& caption,
                UINT flags) override {
        return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
    }

    // Item i has the command i + 1: TrackPopupMenu returns 0 for no choice.
    int PopupMenu(HWND owner, POINT screen, const std::vector<TMenuItem>& items) override {
        HMENU menu = CreatePopupMenu();
        if (!menu) return -1;
        for (size_t i = 0; i < items.size(); ++i)
            AppendMenuA(menu, MF_STRING | (items[i].Enabled ? MF_ENABLED : MF_GRAYED),
                        static_cast<UINT_PTR>(i + 1), items[i].Text.c_str());
        const int chosen =
            static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                            screen.x, screen.y, 0, owner, nullptr));
        DestroyMenu(menu);
        return chosen - 1;
    }

    std::optional<std::string> OpenFile(TFileDialogOptions& options) override {
        return RunFileDialog(options,
                             SystemFunction<TFileFunction>("comdlg32.dll", "GetOpenFileNameA"));
    }

    std::optional<std::string> SaveFile(TFileDialogOptions& options) override {
        return RunFileDialog(options,
                             SystemFunction<TFileFunction>("comdlg32.dll", "GetSaveFileNameA"));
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
        auto chooseColor = SystemFunction<decltype(&ChooseColorA)>("comdlg32.dll", "ChooseColorA");
        const BOOL ok = chooseColor && chooseColor(&cc);
        std::copy(std::begin(custom), std::end(custom), options.CustomColors.begin());
        if (!ok) return std::nullopt;
        return static_cast<uint32_t>(cc.rgbResult);
    }

    bool PickFont(HWND owner, TFontRec& font) override {
        LOGFONTA lf = LogFontFromRec(font, FontPointsToHeight(font.Size));

        CHOOSEFONTA cf{};
        cf.lStructSize = sizeof cf;
        cf.hwndOwner = owner;
        cf.lpLogFont = &lf;
        cf.rgbColors = font.Color;
        // TFontRec keeps the size in 8 bits: the dialog itself refuses sizes it cannot hold.
        cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
        cf.nSizeMin = 1;
        cf.nSizeMax = 255;
        auto chooseFont = SystemFunction<decltype(&ChooseFontA)>("comdlg32.dll", "ChooseFontA");
        if (!chooseFont || !chooseFont(&cf)) return false;

        font.Name = lf.lfFaceName;
        font.Size = static_cast<uint8_t>(std::clamp((cf.iPointSize + 5) / 10, 1, 255));
        font.Style = StyleFromLogFont(lf);
        font.Color = cf.rgbColors;
        font.CharSet = lf.lfCharSet;
        return true;
    }

    std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) override {
        return BrowseFolderAt(owner, title, std::string());
    }

    std::optional<std::string> BrowseFolderAt(HWND owner, const std::string& title,
                                              const std::string& start) override {
        auto initialize = SystemFunction<decltype(&CoInitializeEx)>("ole32.dll", "CoInitializeEx");
        auto uninitialize =
            SystemFunction<decltype(&CoUninitialize)>("ole32.dll", "CoUninitialize");
        auto freeMemory = SystemFunction<decltype(&CoTaskMemFree)>("ole32.dll", "CoTaskMemFree");
        auto browse =
            SystemFunction<decltype(&SHBrowseForFolderA)>("shell32.dll", "SHBrowseForFolderA");
        auto pathOf =
            SystemFunction<decltype(&SHGetPathFromIDListA)>("shell32.dll", "SHGetPathFromIDListA");
        if (!initialize || !uninitialize || !freeMemory || !browse || !pathOf) return std::nullopt;
        // The shell's browser needs COM on this thread; a thread that already has it keeps it.
        HRESULT com = initialize(nullptr, COINIT_APARTMENTTHREADED);
        BROWSEINFOA bi{};
        char display[MAX_PATH]{};
        bi.hwndOwner = owner;
        bi.pszDisplayName = display;
        bi.lpszTitle = title.c_str();
        bi.ulFlags = BIF_RETURNONLYFSDIRS;
        // The browser selects the start folder once it is shown.
        if (!start.empty()) {
            bi.lParam = reinterpret_cast<LPARAM>(start.c_str());
            bi.lpfn = &SelectStartFolder;
        }
        std::optional<std::string> result;
        if (LPITEMIDLIST item = browse(&bi)) {
            char path[MAX_PATH]{};
            if (pathOf(item, path) && path[0]) result = std::string(path);
            freeMemory(item);
        }
        if (SUCCEEDED(com)) uninitialize();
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
        if (!run || !run(&ofn)) return std::nullopt;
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

}  // namespace prefdeck
