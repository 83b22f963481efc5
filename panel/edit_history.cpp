#include "panel/edit_history.h"

#include <algorithm>

namespace prefdeck {

void TEditHistory::Record(int row, const std::string& before, const std::string& after,
                          uint64_t edit, TJoin join) {
    if (before == after) return;
    Undone.clear();
    if (join == TJoin::Alone && OpenEdit && *OpenEdit == edit && !Done.empty() &&
        Done.back().Row == row && Done.back().Join == TJoin::Alone) {
        Done.back().After = after;
        if (Done.back().Before == after) Done.pop_back();
        return;
    }
    // A joined step needs one to join.
    if (Done.empty()) join = TJoin::Alone;
    Done.push_back({row, before, after, join});
    OpenEdit = edit;
}

std::vector<TEditStep> TEditHistory::Undo() {
    OpenEdit.reset();
    std::vector<TEditStep> steps;
    while (!Done.empty()) {
        steps.push_back(Done.back());
        Done.pop_back();
        Undone.push_back(steps.back());
        if (steps.back().Join == TJoin::Alone) break;
    }
    return steps;
}

std::vector<TEditStep> TEditHistory::Redo() {
    OpenEdit.reset();
    std::vector<TEditStep> steps;
    while (!Undone.empty()) {
        if (!steps.empty() && Undone.back().Join == TJoin::Alone) break;
        steps.push_back(Undone.back());
        Undone.pop_back();
        Done.push_back(steps.back());
    }
    return steps;
}

void TEditHistory::Cancelled(int row, uint64_t edit) {
    if (OpenEdit && *OpenEdit == edit && !Done.empty() && Done.back().Row == row &&
        Done.back().Join == TJoin::Alone)
        Done.pop_back();
    OpenEdit.reset();
}

namespace {

// Steps in the order an edit's first step comes first; Row's steps go.
void ForgetRow(std::vector<TEditStep>& steps, int row) {
    std::vector<TEditStep> kept;
    bool firstGone = false;
    for (TEditStep& step : steps) {
        const bool gone = step.Row == row;
        if (step.Join == TJoin::Alone) firstGone = gone;
        if (gone) continue;
        if (firstGone) {
            step.Join = TJoin::Alone;
            firstGone = false;
        }
        kept.push_back(std::move(step));
    }
    steps = std::move(kept);
}

}  // namespace

void TEditHistory::Forget(int row) {
    ForgetRow(Done, row);
    // The redo side holds each edit's first step last.
    std::reverse(Undone.begin(), Undone.end());
    ForgetRow(Undone, row);
    std::reverse(Undone.begin(), Undone.end());
    OpenEdit.reset();
}

void TEditHistory::Clear() {
    Done.clear();
    Undone.clear();
    OpenEdit.reset();
}

size_t TEditHistory::Edits(const std::vector<TEditStep>& steps) {
    size_t count = 0;
    for (const TEditStep& step : steps)
        if (step.Join == TJoin::Alone) ++count;
    return count;
}

}  // namespace prefdeck
