// The edit history: reports of one edit make one step, a new edit ends the redo side, a
// cancelled edit leaves no step.
#include <gtest/gtest.h>

#include "panel/edit_history.h"

using namespace prefdeck;

TEST(EditHistory, ReportsOfOneEditMakeOneStep) {
    TEditHistory history;
    history.Record(0, "a", "b", 1);
    history.Record(0, "b", "c", 1);  // the same edit goes on
    history.Record(1, "x", "y", 1);  // another row: a step of its own
    history.Record(1, "y", "y", 2);  // no change: nothing
    ASSERT_EQ(history.UndoCount(), 2u);
    auto step = history.Undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Row, 1);
    step = history.Undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Before, "a");
    EXPECT_EQ(step->After, "c");
    EXPECT_FALSE(history.Undo());
    // After an undo the same edit number starts a step of its own.
    EXPECT_TRUE(history.Redo());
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
