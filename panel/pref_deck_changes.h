#pragma once
// TDeckChanges: what the user changed in the section on show, and taking it back (MarkChanges,
// UndoEdits). A row whose written form differs from the one the file holds has its name in
// bold; its context menu (right click, the Menu key, Shift+F10) reverts it to that form or
// copies its value or line; the save prompt lists the changed rows. With UndoEdits, Ctrl+Z and
// Ctrl+Y (or Ctrl+Shift+Z) step through the committed edits of the section until it is saved
// or another section is built. A revert or an undo step sets the row as an editor's commit
// does and reports it as an edit does. With a DefaultsFile, a row whose value differs from the
// one that file holds for it has its name underlined, and the menu resets the row or the whole
// section to those values, as an edit that can be undone.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "panel/edit_history.h"
#include "rows/prop_line.h"
#include "ui/control.h"

namespace prefdeck {

class THIPrefDeck;
class TValueBox;

// Texts of the row's context menu.
inline constexpr const char* kMenuRevert = "Revert";
inline constexpr const char* kMenuCopyValue = "Copy value";
inline constexpr const char* kMenuCopyLine = "Copy line";
inline constexpr const char* kMenuResetRow = "Reset to default";
inline constexpr const char* kMenuResetSection = "Reset section to defaults";
// What the marker cell of a row changed both on disk and in the panel shows.
inline constexpr const char* kConflictMark = "!";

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
    // The row got its windows: its name shows its marks.
    void RowRealised(const TValueBox& row);
    // Sets the rows whose written form an edit, a revert or the disk has touched since the
    // build or the last save.
    void MarkTouched(std::vector<bool>& touched) const;

    // The row's written form differs from the one the file holds (the last load or save).
    bool Unsaved(int index) const;
    // The changed rows for the save prompt, one "caption: old -> new" a line; empty for none.
    std::string ChangeList() const;

    // The defaults file holds the row and a value other than the row's.
    bool NonDefault(int index) const;
    bool HasDefaults() const { return !Defaults.empty(); }

    bool Revert(int index);
    bool ResetRow(int index);
    // Every row that differs from its default, as one edit; false when none does.
    bool ResetSection();
    bool Undo();
    bool Redo();
    const TEditHistory& History() const { return Edits; }

    // ---- the file changed on disk (WatchFile)
    // Row Index's written form now.
    std::string Form(int index) const;
    // The row's written form with the value fields of Value (its caption, type and limits stay).
    std::string FormWithValue(int index, const TPropLine& value) const;
    // The file holds Form for the row, which the user has not changed: the row takes it, as what
    // the file holds; reported like an edit when its value changes, but no step: the row's steps
    // leave the history. False when the row held that value already.
    bool TakeFromDisk(int index, const std::string& form);
    // The file holds Form for a row the user changed otherwise: the row keeps its value, Form
    // becomes what the file holds for it (so Revert goes to it) and the row is marked as a
    // conflict while it differs from it.
    void KeepOverDisk(int index, const std::string& form);
    // The row was changed both on disk and in the panel, and still differs from the disk.
    bool Conflict(int index) const;

    // The rows area's messages and keys: the context menu and the undo keys.
    bool AreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void AreaKey(TControl& target, int key, bool& handled);

private:
    // FromDisk: no step and no scrolling to the row.
    enum class TRecord : uint8_t { Step, JoinedStep, NoStep, FromDisk };
    // A row applied alone is scrolled to and the section's changed flag worked out after it; a
    // run of rows (a whole section's reset, an undo step) does both once, at its end.
    enum class TRun : uint8_t { Alone, Part };
    // Reads the defaults file's section: each row's default value, by the row's key.
    void ReadDefaults();
    // The row's written form with the default's value.
    std::string DefaultForm(int index) const;
    // Sets row Index to the written form as a commit would, then reports it.
    bool Apply(int index, const std::string& form, TRecord record, TRun run = TRun::Alone);
    // The end of a run that began at build Builds; Last is the last row it set, or -1.
    void EndRun(uint64_t builds, int last);
    void Mark(int index);
    void MarkConflict(TValueBox& row, int index);
    void MarkAll();
    // The row whose windows hold the window, or -1.
    int RowOfWindow(HWND window) const;
    void OpenMenu(int index, POINT screen);
    POINT MenuPointOf(int index) const;
    std::string WrittenForm(int index) const;
    std::string& Touched(int index);
    bool AnyUnsaved() const;

    THIPrefDeck& Deck;
    // The written form as it stands now of the rows an edit, a revert or the disk touched since
    // the build or the last save, kept as the edits report. Every other row's is its record's,
    // which is what the file holds for it.
    std::map<int, std::string> Forms;
    TEditHistory Edits;
    // Each row's line in the defaults file, parsed; nothing for a row it lacks. Empty without a
    // defaults file.
    std::vector<std::optional<TPropLine>> Defaults;
    // Rows kept over a change on disk, while they differ from what the file holds.
    std::vector<uint8_t> Conflicts;
    uint64_t EditNumber = 0;
    // Counts the builds of the rows, so that a report that rebuilt them is noticed.
    uint64_t Builds = 0;
    // The Menu key went down in the rows area: its release is not the system's to handle.
    bool MenuKeyDown = false;
};

}  // namespace prefdeck
