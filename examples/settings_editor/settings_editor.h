#pragma once
// TSettingsEditor: the main window of prefdeck_edit, a plain Win32 window with a settings panel
// that fills it. A settings file with a "SectionList" section opens with the navigator, any
// other in flat mode ("Property"). Ctrl+S saves, the title carries a '*' while there are
// unsaved changes, and closing with unsaved changes asks first.

#include <windows.h>

#include <string>

#include "prefdeck/prefdeck.h"

using namespace prefdeck;

class TSettingsEditor {
public:
    // Path: the settings file, as a full path.
    explicit TSettingsEditor(std::string path);
    ~TSettingsEditor();
    TSettingsEditor(const TSettingsEditor&) = delete;
    TSettingsEditor& operator=(const TSettingsEditor&) = delete;

    // Creates and shows the window with the panel; false when the window could not be made.
    bool Open(int show = SW_SHOWNORMAL);
    // Handles a key of the accelerator table (Ctrl+S), and Tab and Shift+Tab; true when Msg was
    // one of them.
    bool TranslateKeys(MSG& msg);
    // Puts the changed mark into the title when it no longer matches the panel; the message
    // loop calls it after every message, since the panel also clears its changed flag itself
    // (the save question of a section switch).
    void RefreshTitle();

    HWND Window() const { return Wnd; }
    TPrefDeck& Deck() { return Deck_; }
    const std::string& Path() const { return Path_; }
    // The title for the changed state: "*Test.ini - PrefDeck settings editor" while changed.
    std::string Title(bool changed) const;

    // Commands of the window.
    void Save();
    // The close request: with unsaved changes asks whether to save them first; Yes saves and
    // closes (unless the save failed), No closes, Cancel stays. True when the window may close.
    bool MayClose();

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    std::string Path_;
    TPrefDeck Deck_;
    HWND Wnd = nullptr;
    HACCEL Keys = nullptr;
    bool TitleChanged = false;
};

// True when the settings file names its sections in a "SectionList" section.
bool HasSectionList(const std::string& path);

// The entry of prefdeck_edit: the settings file named by the first argument (made absolute
// from the current folder), or one chosen in an open dialog. Returns the exit code.
int RunSettingsEditor(const char* commandLine);
