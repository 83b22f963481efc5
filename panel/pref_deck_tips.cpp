// Tooltips of THIPrefDeck: one tooltip control per panel shows the whole text of a clipped name
// cell, value cell, navigator title or help text while the mouse rests on it. A value cell that
// stands for a string list shows the list itself.
#include <windows.h>

#include <string>

#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "rows/value_types.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/tooltip.h"

namespace prefdeck {

namespace {

// What the tooltip of a value cell shows: the list behind a list mark, or the cell's text.
std::string ValueTip(const TValueBox& row, const TControl& cell, bool& always) {
    const TValueTypeInfo* type = row.IsGroup() ? nullptr : FindValueType(row.Rec.ValueType);
    always = type && type->Cell == TCellText::ListMark && !row.Rec.Value.empty();
    return always ? row.Rec.Value : cell.Text();
}

}  // namespace

void THIPrefDeck::AttachRowTips() {
    for (const auto& each : Rows)
        AttachRowTips(*each);
}

void THIPrefDeck::AttachRowTips(TValueBox& row) {
    if (TPanel* name = row.NameCell.Get())
        name->OnMouseEnter = [this](TControl& cell) { TipFor(cell, cell.Text()); };
    if (TPanel* value = row.ValueCell.Get()) {
        TValueBox* owner = &row;
        value->OnMouseEnter = [this, owner](TControl& cell) {
            bool always = false;
            const std::string text = ValueTip(*owner, cell, always);
            if (always && TipControl)
                TipControl->Track(cell, text);
            else
                TipFor(cell, text);
        };
    }
}

void THIPrefDeck::AttachNavigatorTips() {
    if (TListView* navigator = Navigator.Get())
        navigator->OnMouseMove = [this](TControl&, const TMouseArgs& args) {
            NavigatorTip(args.X, args.Y);
        };
    if (TLabel* help = HelpLabel.Get()) {
        help->OnMouseEnter = [this](TControl& label) {
            if (TipControl && TextClipped(label, label.Text(), TWordWrap::On))
                TipControl->Track(label, label.Text());
            else if (TipControl)
                TipControl->Clear();
        };
    }
}

// A single-line cell: its text as tooltip while it does not fit, else no tooltip.
void THIPrefDeck::TipFor(TControl& control, const std::string& text) {
    if (!TipControl) return;
    if (TextClipped(control, text, TWordWrap::Off))
        TipControl->Track(control, text);
    else
        TipControl->Clear();
}

void THIPrefDeck::NavigatorTip(int x, int y) {
    TListView* navigator = Navigator.Get();
    if (!TipControl || !navigator) return;
    const int item = navigator->ItemAt(x, y);
    if (item < 0 || !navigator->ItemTextClipped(item)) {
        TipControl->Clear();
        return;
    }
    const RECT area = navigator->ItemRect(item);
    TipControl->Track(*navigator, navigator->ItemText(item), &area);
}

}  // namespace prefdeck
