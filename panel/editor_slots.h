#pragma once
// The active editor slots: one instance of each editor class, shared by all panels of the
// program. Only the panel fills and empties them.

#include <memory>

#include "editors/row_editor.h"

struct TEditorSlots {
    std::unique_ptr<TRowEditor> Boolean;
    std::unique_ptr<TRowEditor> Colour;
    std::unique_ptr<TRowEditor> String;
    std::unique_ptr<TRowEditor> Number;
    std::unique_ptr<TRowEditor> List;
    std::unique_ptr<TRowEditor> Font;
    std::unique_ptr<TRowEditor> Date;
    std::unique_ptr<TRowEditor> Time;

    // Releases every editor, in slot order. Rows may be gone already: editors release their
    // borrowed cells only through weak references.
    void EmptyAll();
    bool AllEmpty() const;

    // The editor in Slot as its own class (the class the slot is for), or null.
    template <class T>
    static T* As(const std::unique_ptr<TRowEditor>& slot) {
        return static_cast<T*>(slot.get());
    }
};

TEditorSlots& EditorSlots();
