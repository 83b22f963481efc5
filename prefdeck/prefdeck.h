#pragma once
// TPrefDeck: the settings panel for a plain Win32 program. It puts a THIPrefDeck into any
// window the program owns, points it at a settings file, passes properties through by name and
// reports every change to one std::function. The common case:
//
//     TPrefDeck deck;
//     deck.SetFile("C:\\MyApp\\settings.ini");
//     deck.OnChange = [](const TPrefDeckChange& change) { Apply(change.Key, change.Value); };
//     deck.Create(mainWindow);  // fills the window's client area and follows its size
//     ...
//     if (deck.IsChanged()) deck.Save();
//
// Everything runs on the thread that owns the window, inside the program's own message loop.
// This header and the two beside it (prefdeck_value.h, prefdeck_settings.h) are the whole public
// face of the library: they include only system and standard headers and each other.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prefdeck_value.h"

namespace prefdeck {

class TBorrowedWindow;
class TData;
class THIPrefDeck;

// One value change, as the panel reports it after an edit.
struct TPrefDeckChange {
    std::string Key;  // the property's key: the name before ';' (or '=') of its line
    // The value as text: an integer in decimal, a real with '.', a text as it is, a font as the
    // settings file holds it ("Arial,10,1,255,204"; a short one with blanks after its face,
    // "A  ,1,0,0,0", so that it reads back as itself).
    std::string Text;
    TPrefDeckData Value;  // integer, real, string or font, by the kind of the row
};

class TPrefDeck {
public:
    TPrefDeck();
    // Destroys the panel's windows (when the parent window still exists) and hands the parent
    // window back as it was.
    ~TPrefDeck();
    TPrefDeck(const TPrefDeck&) = delete;
    TPrefDeck& operator=(const TPrefDeck&) = delete;

    // ---- before Create
    // The settings file: a full path ("C:\..."), or a name looked up in the program's folder.
    void SetFile(const std::string& fileName);
    // Section list lines ("Title=Description|icon|Key", one a line); empty (the default) reads
    // the file's "SectionList" section.
    void SetSections(const std::string& sectionList);
    // Flat mode: no navigator, one section of settings, "Property", with names that have no
    // caption column. Off by default.
    void SetFlat(bool flat);
    // Sets a property of the panel by its name (see prefdeck_properties.cpp for the list:
    // "Captions", "RowHeight", "LineColor", "ShowHelp", ...). False for an unknown name or a
    // value of the wrong kind. After Create the panel reads the new value where it next uses
    // it (file name, save question); its look and layout stay as they were created.
    bool Set(const std::string& property, const TPrefDeckValue& value);

    // Every change of a value, after the panel has marked the settings changed.
    std::function<void(const TPrefDeckChange&)> OnChange;
    // Every save that failed (Save, and the Yes of the panel's save question), with why, and a
    // settings file that could not be read at the load (NotReadable). While it is unset, the
    // panel shows the reason in its String-Debug box instead.
    std::function<void(const TPrefDeckSaveResult&)> OnError;

    // ---- the panel in a window
    // Puts the panel into Parent, filling its client area and following its size. False, and
    // nothing made, for no window, the desktop window, a window of another thread, or a second
    // call.
    bool Create(HWND parent);
    // Puts the panel into Parent at Bounds (client coordinates of Parent).
    bool Create(HWND parent, const RECT& bounds);
    // Moves the panel (client coordinates of the parent); it stops filling the parent.
    void SetBounds(const RECT& bounds);
    // For the program's message loop, before TranslateMessage: moves the focus on Tab and
    // Shift+Tab through the panel and the other controls of its top-level window, as a dialog
    // does, and takes the find's Ctrl+F and F3 in those controls too (FindAllSections). True
    // when Msg was such a key and is done with.
    bool PreTranslate(const MSG& msg) const;
    // The panel's own window, or null before Create.
    HWND Handle() const;
    bool IsCreated() const;

    // ---- the settings
    // True once a value was changed and not saved since, and while the current row's editor
    // holds a value that differs from the row's (typed, Enter not yet pressed).
    bool IsChanged() const;
    // Lets the editor of the current row write the value it holds into the row (an edit in
    // progress then counts as a change).
    void Commit();
    // Commits the edit in progress and writes the current section into the settings file. A
    // failure also goes to OnError (or the String-Debug box) and keeps IsChanged.
    TPrefDeckSaveResult Save();
    // Reads the current section from the settings file again; edits not saved are dropped.
    void Reload();

    // The panel element itself, for everything else (its header is the library's own,
    // panel/pref_deck.h); null before Create.
    THIPrefDeck* Panel() const { return Deck.get(); }

private:
    bool CreateIn(HWND parent, const RECT* bounds);
    void Report(const TData& value);

    // The properties set before Create, in the order they were set.
    std::vector<std::pair<std::string, TPrefDeckValue>> Pending;
    std::unique_ptr<TBorrowedWindow> Host;  // the parent window, unless it is one of the library
    std::unique_ptr<THIPrefDeck> Deck;
    std::string PendingKey;
    HWND Owner = nullptr;  // the window this object made the owner of the panel's messages
};

}  // namespace prefdeck
