#pragma once
// The one seam for every modal dialog and message box. Code calls Dialogs() and never a dialog
// function of Win32 directly, so a test can put in a double that answers from a queue and
// records every call instead of waiting for a person (tests/gui/scripted_dialogs.h).

#include <windows.h>
#include <commdlg.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/font_rec.h"

namespace prefdeck {

// Settings of an open or save dialog, kept by whoever owns "the dialog object": after a
// successful run FileName holds the chosen full path and FilterIndex the chosen filter, so the
// next run starts from them.
struct TFileDialogOptions {
    HWND Owner = nullptr;
    std::string Title;
    // Pairs of description and pattern separated by '|': "ini|*.ini", "Text|*.txt|All|*.*".
    // Empty: no filter.
    std::string Filter;
    int FilterIndex = 1;  // 1-based, as the common dialogs count
    std::string InitialDir;
    std::string FileName;  // preset file name; the chosen path after a successful run
    std::string DefaultExt;
    DWORD Flags = 0;  // OFN_* flags
};

constexpr std::array<uint32_t, 16> WhiteCustomColors() {
    std::array<uint32_t, 16> colors{};
    colors.fill(0x00FFFFFF);
    return colors;
}

struct TColorDialogOptions {
    HWND Owner = nullptr;
    uint32_t Color = 0;  // 0x00BBGGRR preset; a plain RGB value, not a system colour
    std::array<uint32_t, 16> CustomColors = WhiteCustomColors();  // a run keeps what the user set
    DWORD Flags = CC_RGBINIT | CC_FULLOPEN;
};

// The names avoid MessageBox, ChooseColor and ChooseFont, which <windows.h> defines as macros.
enum class TDialogKind : uint8_t {
    Message,
    OpenFile,
    SaveFile,
    Color,
    Font,
    Folder,
    Menu,
};

// One item of a pop-up menu; a disabled item is shown greyed and cannot be chosen.
struct TMenuItem {
    std::string Text;
    bool Enabled = true;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // MessageBoxA: the button the user pressed (IDYES, IDNO, IDOK, ...).
    virtual int Message(HWND owner, const std::string& text, const std::string& caption,
                        UINT flags) = 0;
    // The chosen full path, or nothing when cancelled; see TFileDialogOptions for what a
    // successful run leaves in Options.
    virtual std::optional<std::string> OpenFile(TFileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFile(TFileDialogOptions& options) = 0;
    // The chosen colour (0x00BBGGRR), or nothing when cancelled.
    virtual std::optional<uint32_t> PickColor(TColorDialogOptions& options) = 0;
    // The font dialog for screen fonts with effects, preset to Font (face cut to 31
    // characters). On confirm Font takes the chosen face, size in whole points, style, colour
    // and character set, and the result is true; on cancel Font stays as it was.
    virtual bool PickFont(HWND owner, TFontRec& font) = 0;
    // The shell's folder browser: the chosen folder's path as the shell gives it (no '\'
    // added), or nothing when cancelled or when the pick has no file-system path.
    virtual std::optional<std::string> BrowseFolder(HWND owner, const std::string& title) = 0;
    // The same, opened at the folder Start (empty: where the shell opens it).
    virtual std::optional<std::string> BrowseFolderAt(HWND owner, const std::string& title,
                                                      const std::string& start) {
        (void)start;
        return BrowseFolder(owner, title);
    }
    // A pop-up menu at a screen point: the index of the chosen item, or -1 when it was closed
    // without a choice. A seam without menus chooses nothing.
    virtual int PopupMenu(HWND owner, POINT screen, const std::vector<TMenuItem>& items) {
        (void)owner, (void)screen, (void)items;
        return -1;
    }
};

// The dialogs in use: the installed override, or the real Win32 ones.
TDialogs& Dialogs();

// The real dialogs of Win32.
TDialogs& Win32Dialogs();

// Puts Dialogs in place for its lifetime and then restores what was installed before.
class TDialogsOverride {
public:
    explicit TDialogsOverride(TDialogs& dialogs);
    ~TDialogsOverride();
    TDialogsOverride(const TDialogsOverride&) = delete;
    TDialogsOverride& operator=(const TDialogsOverride&) = delete;

private:
    TDialogs* Previous_;
};

// Turns "ini|*.ini" into the NUL-separated, double-NUL-terminated form of OPENFILENAME.
std::string FileDialogFilter(const std::string& filter);

}  // namespace prefdeck
