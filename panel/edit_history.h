#pragma once
// TEditHistory: the committed edits of the section on show, for undo and redo. An edit is one
// row going from one written form to another, or several rows at once (a reset of the whole
// section): steps joined to the one before. Portable: no windows, no <windows.h>.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace prefdeck {

enum class TJoin : uint8_t { Alone, WithPrevious };

struct TEditStep {
    int Row = 0;
    std::string Before;
    std::string After;
    TJoin Join = TJoin::Alone;
};

class TEditHistory {
public:
    // A new edit: the redo steps go. Reports of one edit in progress (the same row, the same
    // Edit number) make one step; a step that comes back to where it began goes away. A step
    // joined to the previous one is undone and redone with it.
    void Record(int row, const std::string& before, const std::string& after, uint64_t edit,
                TJoin join = TJoin::Alone);
    // The steps of the last edit, last first, moved to the redo side; empty when there is none.
    std::vector<TEditStep> Undo();
    // The steps of the edit to take again, first first, moved back to the undo side.
    std::vector<TEditStep> Redo();
    // An edit in progress of Row was cancelled: its step goes.
    void Cancelled(int row, uint64_t edit);
    // Row took a value from elsewhere (the file on disk): its steps go from both sides, and a
    // joined step whose first step went starts an edit of its own.
    void Forget(int row);
    void Clear();

    bool CanUndo() const { return !Done.empty(); }
    bool CanRedo() const { return !Undone.empty(); }
    // Edits, not steps: a joined step counts with the one before it.
    size_t UndoCount() const { return Edits(Done); }
    size_t RedoCount() const { return Edits(Undone); }

private:
    static size_t Edits(const std::vector<TEditStep>& steps);

    std::vector<TEditStep> Done;
    std::vector<TEditStep> Undone;
    // The edit the last step came from, while it can still grow.
    std::optional<uint64_t> OpenEdit;
};

}  // namespace prefdeck
