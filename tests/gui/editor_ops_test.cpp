// The table of editor kinds: every kind the type table names has its operations, and a type
// that has no editor names no kind.
#include <gtest/gtest.h>

#include "editors/row_editor.h"
#include "rows/value_types.h"

using namespace prefdeck;

TEST(EditorOps, EveryKindOfTheTypeTableHasItsOperations) {
    EXPECT_EQ(FindEditorOps(TEditorKind::None), nullptr);
    for (int code = 0; code < 256; ++code) {
        const TValueTypeInfo* type = FindValueType(code);
        if (!type || type->Editor == TEditorKind::None) continue;
        const TEditorOps* ops = FindEditorOps(type->Editor);
        ASSERT_NE(ops, nullptr) << type->Name;
        EXPECT_NE(ops->Create, nullptr) << type->Name;
        // A kept editor moves from row to row.
        if (ops->Life == TEditorLife::Kept) {
            EXPECT_NE(ops->Rebind, nullptr) << type->Name;
        }
    }
}

// Every kind of the editor table serves a type of the type table: a kind added with its editor
// but without its type entries would never be bound.
TEST(EditorOps, EveryKindServesAType) {
    ASSERT_EQ(EditorKinds().size(), static_cast<size_t>(kEditorKindCount - 1));
    for (TEditorKind kind : EditorKinds()) {
        bool served = false;
        for (int code = 0; code < 256; ++code)
            if (const TValueTypeInfo* type = FindValueType(code); type && type->Editor == kind)
                served = true;
        EXPECT_TRUE(served) << "editor kind " << static_cast<int>(kind);
    }
}

namespace {

// Editors whose members do not have the contract's shape: StandardEditorOps refuses to compile
// them, where it once left the operation empty.
struct TCommitTakesRecord {
    void Rebind(TValueBox&) {}
    void Commit(TRowRec&) {}
};
struct TCommitAnswers {
    void Rebind(TValueBox&) {}
    bool Commit(TValueBox&) { return true; }
};
struct TNoRebind {
    void Commit(TValueBox&) {}
};
struct TContractShape {
    void Rebind(TValueBox&) {}
    void Commit(TValueBox&) {}
};

static_assert(kNamesCommit<TCommitTakesRecord> && !kCommitFits<TCommitTakesRecord>);
static_assert(kNamesCommit<TCommitAnswers> && !kCommitFits<TCommitAnswers>);
static_assert(!kNamesRebind<TNoRebind> && kCommitFits<TNoRebind>);
static_assert(kCommitFits<TContractShape> && kRebindFits<TContractShape>);

}  // namespace
