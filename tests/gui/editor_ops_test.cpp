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
