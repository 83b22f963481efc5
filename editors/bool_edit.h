#pragma once
// TBoolEdit: the check box of ComboEx rows. It has no controls of its own: while it is bound,
// the row's value cell and glyph cell toggle the choice on a click, and every click is
// reported at once. Destroying it gives both cells their click handlers and colour back.

#include <cstdint>

#include "editors/row_editor.h"
#include "ui/control.h"

namespace prefdeck {

class TLabel;
class TPanel;

class TBoolEdit : public TRowEditor {
public:
    explicit TBoolEdit(TValueBox& row);
    // Only cells that still exist get their handlers and colour back.
    ~TBoolEdit() override;

    // What a click on either cell does: index 0 (ticked) and 1 swap, the cells show the new
    // state and the new value is reported (1 for ticked, 0 otherwise).
    void Toggle();

private:
    uint32_t SavedColor = 0;
    TEventGuard<TControl, TNotifyEvent> ValueClick;
    TEventGuard<TControl, TNotifyEvent> GlyphClick;
    TControlRef<TPanel> ValueCell;
    TControlRef<TLabel> GlyphCell;
};

}  // namespace prefdeck
