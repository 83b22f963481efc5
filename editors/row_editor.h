#pragma once
// The editor contract. An editor is bound to at most one row at a time and never owns it; the
// panel's active editor slots own the editors. The panel never knows an editor's class: it
// creates, rebinds and commits every kind through that kind's TEditorOps (editor_ops.cpp), and
// the type table (rows/value_types.h) says which kind serves a row.

#include <concepts>
#include <memory>
#include <span>

#include "rows/value_types.h"
#include "runtime/data.h"
#include "ui/life_token.h"

namespace prefdeck {

class TControl;
class TValueBox;
struct TRowRecord;
class TRowRec;

class TRowEditor {
public:
    TRowEditor() = default;
    TRowEditor(const TRowEditor&) = delete;
    TRowEditor& operator=(const TRowEditor&) = delete;
    // NOTE: the bound row may already be destroyed when an editor is released (a load destroys
    // the rows first), so destructors touch controls only through weak references.
    virtual ~TRowEditor() = default;

protected:
    void Bind(TValueBox& row);
    // Called when the editor hides its controls: when the keyboard focus is inside Controls, it
    // moves to the bound row's Host, so that no key ever reaches a hidden window.
    void FocusHostIfInside(TControl* controls) const;
    // Reports a new value of the bound row through its OnChange. The report may reload the rows
    // and free this editor: the caller touches neither after it.
    void Report(TData data) const;

    TRowRec* Def = nullptr;  // the bound row's set-up (TValueBox::Rec)
    // The bound row's value (TValueBox::Record()): what the editor reads and writes.
    TRowRecord* Record = nullptr;
    TValueBox* Row = nullptr;
    // Expires with the editor: code that ran a handler or a message loop checks it first.
    TLifeToken Life;
};

// When the panel frees an editor of a kind (besides every load, which frees them all).
enum class TEditorLife : uint8_t {
    Kept,           // moves from row to row with Rebind
    FreedAtCommit,  // freed right after its Commit, so the next row gets a new one
    FreedAlways,    // freed by every commit of the panel, whatever the row's type
};

// The keys that open an editor from the rows area: Enter or F2, F4 or Alt+Down, Space, and
// Tab while the editor has a pop-up open (the keys go into it).
enum class TEditorKey : uint8_t { Open, Drop, Action, Tab };

// How the panel drives one editor kind. Create builds a new editor bound to the row, shows its
// value and takes the focus where it has an edit box; Rebind moves an existing one to another
// row of its types; Commit finishes the edit of the row the panel leaves (writes and reports
// what is pending) and hides the editor. A null Rebind means a new editor for every row; a
// null Commit means there is nothing to finish. HoldsEdit tells whether the editor holds a value
// that its Commit would write into the row (null: it never holds one).
struct TEditorOps {
    std::unique_ptr<TRowEditor> (*Create)(TValueBox& row) = nullptr;
    void (*Rebind)(TRowEditor& editor, TValueBox& row) = nullptr;
    void (*Commit)(TRowEditor& editor, TValueBox& row) = nullptr;
    TEditorLife Life = TEditorLife::Kept;
    // Esc: closes what the editor has open (a pop-up, a window, a dropped list) without a
    // change; false when nothing was open. Null: the editor opens nothing.
    bool (*Dismiss)(TRowEditor& editor) = nullptr;
    // A key of the rows area for the bound editor; false leaves the key to the panel.
    bool (*Key)(TRowEditor& editor, TEditorKey key) = nullptr;
    // True while the editor has a pop-up open that Tab can go into.
    bool (*TakesTab)(const TRowEditor& editor) = nullptr;
    bool (*HoldsEdit)(const TRowEditor& editor, const TValueBox& row) = nullptr;
    // The bound row was laid out at another DPI (TRowRec::Dpi): a pop-up of the editor's own,
    // outside the row, follows. Null: the editor has none.
    void (*DpiChanged)(TRowEditor& editor) = nullptr;
    // The rows scrolled under the bound row: a pop-up of the editor's own, outside the row,
    // closes without a change. Null: the editor has none.
    void (*Scrolled)(TRowEditor& editor) = nullptr;
};

// Whether an editor class names a member Commit (or Rebind) at all, and whether it is the
// contract's: callable with the row, returning nothing.
template <class E>
inline constexpr bool kNamesCommit = requires { &E::Commit; };
template <class E>
inline constexpr bool kCommitFits = requires(E& e, TValueBox& r) {
    { e.Commit(r) } -> std::same_as<void>;
};
template <class E>
inline constexpr bool kNamesRebind = requires { &E::Rebind; };
template <class E>
inline constexpr bool kRebindFits = requires(E& e, TValueBox& r) {
    { e.Rebind(r) } -> std::same_as<void>;
};

// The operations of an editor class E with a constructor E(row) and, where the life is Kept or
// FreedAtCommit, the members Rebind(row) (Kept) and Commit(row), and HoldsEdit(row) where it has
// one. A member of another shape fails to compile here rather than leave the operation empty.
template <class E, TEditorLife Life = TEditorLife::Kept>
constexpr TEditorOps StandardEditorOps() {
    static_assert(!kNamesCommit<E> || kCommitFits<E>, "an editor's Commit is void Commit(TValueBox&)");
    static_assert(!kNamesRebind<E> || kRebindFits<E>, "an editor's Rebind is void Rebind(TValueBox&)");
    static_assert(Life == TEditorLife::FreedAlways || kCommitFits<E>,
                  "an editor that lives past a commit has Commit(TValueBox&)");
    static_assert(Life != TEditorLife::Kept || kRebindFits<E>,
                  "an editor kept from row to row has Rebind(TValueBox&)");
    TEditorOps ops;
    ops.Create = [](TValueBox& row) -> std::unique_ptr<TRowEditor> {
        return std::make_unique<E>(row);
    };
    if constexpr (kRebindFits<E>)
        ops.Rebind = [](TRowEditor& editor, TValueBox& row) {
            static_cast<E&>(editor).Rebind(row);
        };
    if constexpr (kCommitFits<E>)
        ops.Commit = [](TRowEditor& editor, TValueBox& row) {
            static_cast<E&>(editor).Commit(row);
        };
    if constexpr (requires(E & e) { e.Dismiss(); })
        ops.Dismiss = [](TRowEditor& editor) { return static_cast<E&>(editor).Dismiss(); };
    if constexpr (requires(E & e, TEditorKey k) { e.OpenByKey(k); })
        ops.Key = [](TRowEditor& editor, TEditorKey key) {
            return static_cast<E&>(editor).OpenByKey(key);
        };
    if constexpr (requires(const E& e, const TValueBox& r) { e.HoldsEdit(r); })
        ops.HoldsEdit = [](const TRowEditor& editor, const TValueBox& row) {
            return static_cast<const E&>(editor).HoldsEdit(row);
        };
    if constexpr (requires(E & e) { e.DpiChanged(); })
        ops.DpiChanged = [](TRowEditor& editor) { static_cast<E&>(editor).DpiChanged(); };
    if constexpr (requires(E & e) { e.RowScrolled(); })
        ops.Scrolled = [](TRowEditor& editor) { static_cast<E&>(editor).RowScrolled(); };
    ops.Life = Life;
    return ops;
}

// The operations of an editor kind; null for TEditorKind::None (rows that edit nothing).
const TEditorOps* FindEditorOps(TEditorKind kind);
// The kinds that have an editor, in the order of the editor table.
std::span<const TEditorKind> EditorKinds();

}  // namespace prefdeck
