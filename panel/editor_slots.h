#pragma once
// The active editor slots: one instance of each editor kind, shared by all panels of the
// program. Only the panel fills and empties them.

#include <array>
#include <memory>

#include "editors/row_editor.h"
#include "ui/contract.h"

namespace prefdeck {

class TEditorSlots {
public:
    std::unique_ptr<TRowEditor>& operator[](TEditorKind kind) {
        PD_ASSERT(static_cast<size_t>(kind) < Slots.size());
        return Slots[static_cast<size_t>(kind) < Slots.size() ? static_cast<size_t>(kind) : 0];
    }

    // Releases every editor, in slot order. Rows may be gone already: editors release their
    // borrowed cells only through weak references.
    void EmptyAll();
    bool AllEmpty() const;

    // The editor of a kind as its own class, or null when the slot is empty or holds another.
    template <class T>
    T* As(TEditorKind kind) {
        return dynamic_cast<T*>((*this)[kind].get());
    }

private:
    std::array<std::unique_ptr<TRowEditor>, kEditorKindCount> Slots;
};

TEditorSlots& EditorSlots();

}  // namespace prefdeck
