#pragma once
// TEditHistory: the committed edits of the section on show, for undo and redo. A step is one
// row going from one written form to another. Portable: no windows, no <windows.h>.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace prefdeck {

struct TEditStep {
    int Row = 0;
    std::string Before;
    std::string After;
};

class TEditHistory {
public:
    // A new edit: the redo steps go. Reports of one edit in progress (the same row, the same
    // Edit number) make one step; a step that comes back to where it began goes away.
    void Record(int row, const std::string& before, const std::string& after, uint64_t edit);
    // The step to take back, moved to the redo side; nothing when there is none.
    std::optional<TEditStep> Undo();
    // The step to take again, moved back to the undo side.
    std::optional<TEditStep> Redo();
    // An edit in progress of Row was cancelled: its step goes.
    void Cancelled(int row, uint64_t edit);
    void Clear();

    bool CanUndo() const { return !Done.empty(); }
    bool CanRedo() const { return !Undone.empty(); }
    size_t UndoCount() const { return Done.size(); }
    size_t RedoCount() const { return Undone.size(); }

private:
    std::vector<TEditStep> Done;
    std::vector<TEditStep> Undone;
    // The edit the last step came from, while it can still grow.
    std::optional<uint64_t> OpenEdit;
};

}  // namespace prefdeck
