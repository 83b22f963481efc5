#include "panel/editor_slots.h"

#include <algorithm>

// The slot order: boolean, colour, string, number, list, font, date, time.
void TEditorSlots::EmptyAll() {
    for (TEditorKind kind :
         {TEditorKind::Boolean, TEditorKind::Colour, TEditorKind::String, TEditorKind::Number,
          TEditorKind::List, TEditorKind::Font, TEditorKind::Date, TEditorKind::Time})
        (*this)[kind].reset();
}

bool TEditorSlots::AllEmpty() const {
    return std::all_of(Slots.begin(), Slots.end(), [](const auto& slot) { return !slot; });
}

TEditorSlots& EditorSlots() {
    static TEditorSlots slots;
    return slots;
}
