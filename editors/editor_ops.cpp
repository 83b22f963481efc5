// The editor kinds and their operations: one entry per kind that has an editor.
#include <array>

#include "editors/bool_edit.h"
#include "editors/color_edit.h"
#include "editors/date_edit.h"
#include "editors/font_edit.h"
#include "editors/list_edit.h"
#include "editors/number_edit.h"
#include "editors/row_editor.h"
#include "editors/string_edit.h"
#include "editors/time_edit.h"

namespace prefdeck {

namespace {

struct TEditorEntry {
    TEditorKind Kind;
    TEditorOps Ops;
};

constexpr std::array kEditors = {
    TEditorEntry{TEditorKind::Boolean, StandardEditorOps<TBoolEdit, TEditorLife::FreedAlways>()},
    TEditorEntry{TEditorKind::Number, StandardEditorOps<TNumberEdit>()},
    TEditorEntry{TEditorKind::Colour, ColorEditOps()},
    TEditorEntry{TEditorKind::String, StandardEditorOps<TStringEdit>()},
    TEditorEntry{TEditorKind::List, StandardEditorOps<TListEdit>()},
    TEditorEntry{TEditorKind::Font, StandardEditorOps<TFontEdit, TEditorLife::FreedAtCommit>()},
    TEditorEntry{TEditorKind::Date, StandardEditorOps<TDateEdit>()},
    TEditorEntry{TEditorKind::Time, StandardEditorOps<TTimeEdit>()},
};

// Every kind of TEditorKind after None has exactly one entry.
constexpr bool EachKindOnce() {
    for (int kind = 1; kind < kEditorKindCount; ++kind) {
        int entries = 0;
        for (const TEditorEntry& entry : kEditors)
            entries += static_cast<int>(entry.Kind) == kind;
        if (entries != 1) return false;
    }
    return true;
}
static_assert(kEditors.size() == kEditorKindCount - 1 && EachKindOnce(),
              "one entry in the editor table for every editor kind");

constexpr auto kKinds = [] {
    std::array<TEditorKind, kEditors.size()> kinds{};
    for (size_t i = 0; i < kEditors.size(); ++i)
        kinds[i] = kEditors[i].Kind;
    return kinds;
}();

}  // namespace

std::span<const TEditorKind> EditorKinds() { return kKinds; }

const TEditorOps* FindEditorOps(TEditorKind kind) {
    for (const TEditorEntry& entry : kEditors)
        if (entry.Kind == kind) return &entry.Ops;
    return nullptr;
}

}  // namespace prefdeck
