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

const std::array kEditors = {
    TEditorEntry{TEditorKind::Boolean, StandardEditorOps<TBoolEdit>(TEditorLife::FreedAlways)},
    TEditorEntry{TEditorKind::Number, StandardEditorOps<TNumberEdit>()},
    TEditorEntry{TEditorKind::Colour, ColorEditOps()},
    TEditorEntry{TEditorKind::String, StandardEditorOps<TStringEdit>()},
    TEditorEntry{TEditorKind::List, StandardEditorOps<TListEdit>()},
    TEditorEntry{TEditorKind::Font, StandardEditorOps<TFontEdit>(TEditorLife::FreedAtCommit)},
    TEditorEntry{TEditorKind::Date, StandardEditorOps<TDateEdit>()},
    TEditorEntry{TEditorKind::Time, StandardEditorOps<TTimeEdit>()},
};

}  // namespace

const TEditorOps* FindEditorOps(TEditorKind kind) {
    for (const TEditorEntry& entry : kEditors)
        if (entry.Kind == kind) return &entry.Ops;
    return nullptr;
}

}  // namespace prefdeck
