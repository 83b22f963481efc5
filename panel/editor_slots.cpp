#include "panel/editor_slots.h"

void TEditorSlots::EmptyAll() {
    for (auto* slot : {&Boolean, &Colour, &String, &Number, &List, &Font, &Date, &Time})
        slot->reset();
}

bool TEditorSlots::AllEmpty() const {
    return !Boolean && !Colour && !String && !Number && !List && !Font && !Date && !Time;
}

TEditorSlots& EditorSlots() {
    static TEditorSlots slots;
    return slots;
}
