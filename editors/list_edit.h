#pragma once
// TListEdit: the drop-down list of Combo rows. It lies at the top of the row's value cell,
// offers the items of the row's comma list and reports every pick at once; Commit shows the
// picked item in the value cell and hides the list. Rebind moves the one list to another row.

#include "editors/row_editor.h"
#include "ui/control.h"

namespace prefdeck {

class TComboBox;

class TListEdit : public TRowEditor {
public:
    explicit TListEdit(TValueBox& row);
    // The list belongs to the value cell it is in; only its handler is taken off.
    ~TListEdit() override;

    void Rebind(TValueBox& row);
    // Stores the selection and shows its item in the value cell, then hides the list. A list
    // without a selection keeps the row's index and leaves the value cell empty.
    void Commit(TValueBox& row);

    // F4 or Alt+Down drops the list with the focus in it.
    bool OpenByKey(TEditorKey key);

    TComboBox* List() const { return List_.Get(); }

private:
    void BuildList(TValueBox& row);
    void Fill(TValueBox& row);
    void Picked();

    TControlRef<TComboBox> List_;
};

}  // namespace prefdeck
