#pragma once
// TDeckChanges: what the user changed in the section on show, and taking it back (MarkChanges,
// UndoEdits). A row whose written form differs from the one the file holds has its name in
// bold; its context menu (right click, the Menu key, Shift+F10) reverts it to that form or
// copies its value or line; the save prompt lists the changed rows. With UndoEdits, Ctrl+Z and
// Ctrl+Y (or Ctrl+Shift+Z) step through the committed edits of the section until it is saved
// or another section is built. A revert or an undo step sets the row as an editor's commit
// does and reports it as an edit does.

#include <cstdint>
#include <string>
#include <vector>

#include "panel/edit_history.h"
#include "ui/control.h"

namespace prefdeck {

class THIPrefDeck;
class TValueBox;

// Texts of the row's context menu.
inline constexpr const char* kMenuRevert = "Revert";
inline constexpr const char* kMenuCopyValue = "Copy value";
inline constexpr const char* kMenuCopyLine = "Copy line";

class TDeckChanges {
public:
    explicit TDeckChanges(THIPrefDeck& deck) : Deck(deck) {}
    TDeckChanges(const TDeckChanges&) = delete;
    TDeckChanges& operator=(const TDeckChanges&) = delete;

    // The rows were built: each holds what the file holds, the history is empty.
    void RowsBuilt();
    // An editor was bound: the reports that follow belong to a new edit.
    void EditorBound() { ++EditNumber; }
    // An editor wrote a new value into row Index and is about to report it.
    void Reported(int index);
    // Esc put back the value row Index had when its editor was bound.
    void Cancelled(int index);
    // A good save: the rows hold what the file holds; the history ends.
    void Saved();

    // The row's written form differs from the one the file holds (the last load or save).
    bool Unsaved(int index) const;
    // The changed rows for the save prompt, one "caption: old -> new" a line; empty for none.
    std::string ChangeList() const;

    bool Revert(int index);
    bool Undo();
    bool Redo();
    const TEditHistory& History() const { return Edits; }

    // The rows area's messages and keys: the context menu and the undo keys.
    bool AreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void AreaKey(TControl& target, int key, bool& handled);

private:
    enum class TRecord : uint8_t { Step, NoStep };
    // Sets row Index to the written form as a commit would, then reports it.
    bool Apply(int index, const std::string& form, TRecord record);
    void Mark(int index);
    void MarkAll();
    // The row whose windows hold the window, or -1.
    int RowOfWindow(HWND window) const;
    void OpenMenu(int index, POINT screen);
    POINT MenuPointOf(int index) const;
    std::string WrittenForm(int index) const;
    bool AnyUnsaved() const;

    THIPrefDeck& Deck;
    // Each row's written form as it stands now, kept as the edits report.
    std::vector<std::string> Forms;
    TEditHistory Edits;
    uint64_t EditNumber = 0;
    // Counts the builds of the rows, so that a report that rebuilt them is noticed.
    uint64_t Builds = 0;
    // The Menu key went down in the rows area: its release is not the system's to handle.
    bool MenuKeyDown = false;
};

}  // namespace prefdeck
