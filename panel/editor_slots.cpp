#include "panel/editor_slots.h"

#include <algorithm>

namespace prefdeck {

// In slot order (the order of TEditorKind): boolean, colour, string, number, list, font, date,
// time.
void TEditorSlots::EmptyAll() {
    for (auto& slot : Slots)
        slot.reset();
}

bool TEditorSlots::AllEmpty() const {
    return std::all_of(Slots.begin(), Slots.end(), [](const auto& slot) { return !slot; });
}

TEditorSlots& EditorSlots() {
    static TEditorSlots slots;
    return slots;
}

}  // namespace prefdeck
