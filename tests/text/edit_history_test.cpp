// The edit history: reports of one edit make one step, a new edit ends the redo side, a
// cancelled edit leaves no step, joined steps go back and forth together.
#include <gtest/gtest.h>

#include <vector>

#include "panel/edit_history.h"

using namespace prefdeck;

namespace {

std::vector<int> RowsOf(const std::vector<TEditStep>& steps) {
    std::vector<int> rows;
    for (const TEditStep& step : steps)
        rows.push_back(step.Row);
    return rows;
}

}  // namespace

TEST(EditHistory, ReportsOfOneEditMakeOneStep) {
    TEditHistory history;
    history.Record(0, "a", "b", 1);
    history.Record(0, "b", "c", 1);  // the same edit goes on
    history.Record(1, "x", "y", 1);  // another row: a step of its own
    history.Record(1, "y", "y", 2);  // no change: nothing
    ASSERT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(RowsOf(history.Undo()), std::vector<int>{1});
    const std::vector<TEditStep> first = history.Undo();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Before, "a");
    EXPECT_EQ(first[0].After, "c");
    EXPECT_TRUE(history.Undo().empty());
    // After an undo the same edit number starts a step of its own.
    EXPECT_EQ(history.Redo().size(), 1u);
    history.Record(0, "c", "d", 1);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(history.RedoCount(), 0u);
}

TEST(EditHistory, AnEditBackToItsStartOrCancelledLeavesNoStep) {
    TEditHistory history;
    history.Record(0, "a", "b", 1);
    history.Record(0, "b", "a", 1);
    EXPECT_EQ(history.UndoCount(), 0u);

    history.Record(0, "a", "b", 2);
    history.Record(2, "p", "q", 3);
    history.Cancelled(2, 4);  // not the open edit: the step stays
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Record(2, "q", "r", 5);
    history.Cancelled(2, 5);
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// A reset of three rows is one edit: undone last row first, redone first row first, and a
// later report of the last row is an edit of its own.
TEST(EditHistory, JoinedStepsAreOneEdit) {
    TEditHistory history;
    history.Record(5, "e", "f", 1);
    history.Record(1, "a", "A", 2);
    history.Record(2, "b", "B", 3, TJoin::WithPrevious);
    history.Record(3, "c", "C", 4, TJoin::WithPrevious);
    history.Record(3, "C", "D", 4);
    EXPECT_EQ(history.UndoCount(), 3u);
    EXPECT_EQ(RowsOf(history.Undo()), std::vector<int>{3});
    EXPECT_EQ(RowsOf(history.Undo()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(history.RedoCount(), 2u);
    EXPECT_EQ(RowsOf(history.Redo()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RowsOf(history.Undo()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(RowsOf(history.Undo()), std::vector<int>{5});
    EXPECT_EQ(history.UndoCount(), 0u);
}

// A row that took its value from elsewhere leaves the history on both sides; an edit that
// began with it goes on with its next row, the other edits stay as they were.
TEST(EditHistory, AForgottenRowLeavesBothSides) {
    TEditHistory history;
    history.Record(1, "a", "A", 1);
    history.Record(2, "b", "B", 2, TJoin::WithPrevious);
    history.Record(3, "c", "C", 3, TJoin::WithPrevious);
    history.Record(4, "d", "D", 4);
    history.Record(1, "A", "Z", 5);
    history.Record(2, "B", "Y", 6);
    history.Record(3, "C", "X", 7, TJoin::WithPrevious);
    EXPECT_EQ(RowsOf(history.Undo()), (std::vector<int>{3, 2}));
    history.Forget(2);
    // Redo: the joined 3 is an edit of its own now.
    EXPECT_EQ(history.RedoCount(), 1u);
    history.Forget(1);
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(RowsOf(history.Undo()), std::vector<int>{4});
    EXPECT_EQ(RowsOf(history.Undo()), std::vector<int>{3});
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(RowsOf(history.Redo()), std::vector<int>{3});
    EXPECT_EQ(RowsOf(history.Redo()), std::vector<int>{4});
    EXPECT_EQ(RowsOf(history.Redo()), std::vector<int>{3});
    EXPECT_FALSE(history.CanRedo());
}
