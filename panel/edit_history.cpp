#include "panel/edit_history.h"

namespace prefdeck {

void TEditHistory::Record(int row, const std::string& before, const std::string& after,
                          uint64_t edit) {
    if (before == after) return;
    Undone.clear();
    if (OpenEdit && *OpenEdit == edit && !Done.empty() && Done.back().Row == row) {
        Done.back().After = after;
        if (Done.back().Before == after) Done.pop_back();
        return;
    }
    Done.push_back({row, before, after});
    OpenEdit = edit;
}

std::optional<TEditStep> TEditHistory::Undo() {
    OpenEdit.reset();
    if (Done.empty()) return std::nullopt;
    TEditStep step = Done.back();
    Done.pop_back();
    Undone.push_back(step);
    return step;
}

std::optional<TEditStep> TEditHistory::Redo() {
    OpenEdit.reset();
    if (Undone.empty()) return std::nullopt;
    TEditStep step = Undone.back();
    Undone.pop_back();
    Done.push_back(step);
    return step;
}

void TEditHistory::Cancelled(int row, uint64_t edit) {
    if (OpenEdit && *OpenEdit == edit && !Done.empty() && Done.back().Row == row) Done.pop_back();
    OpenEdit.reset();
}

void TEditHistory::Clear() {
    Done.clear();
    Undone.clear();
    OpenEdit.reset();
}

}  // namespace prefdeck
