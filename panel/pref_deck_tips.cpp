// The tooltips of THIPrefDeck. A value cell that stands for a string list shows the list itself.
#include "panel/pref_deck_tips.h"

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
std::string ValueTip(const TValueBox& row, const TValueTypeInfo* type, bool& always) {
    const TRowRecord& record = row.Record();
    always = type && type->Cell == TCellText::ListMark && !record.Prop.Value.empty();
    return always ? record.Prop.Value : record.ValueText;
}

}  // namespace

TDeckTips::TDeckTips(THIPrefDeck& deck) : Deck(deck) {}

TDeckTips::~TDeckTips() = default;

void TDeckTips::Create(TControl& frame) {
    Tips = std::make_unique<TToolTip>(frame);
    Tips->SetDpi(Deck.Dpi());
}

void TDeckTips::DpiChanged(int dpi) {
    if (Tips) Tips->SetDpi(dpi);
}

void TDeckTips::RowsBuilt() {
    if (Tips) Tips->Clear();
    for (int index : Deck.MadeRows)
        if (TValueBox* row = Deck.RowObject(index)) RowRealised(*row);
}

void TDeckTips::RowRealised(TValueBox& row) {
    TValueBox* owner = &row;
    if (TPanel* name = row.NameCell.Get())
        name->OnMouseEnter = [this, owner](TControl& cell) { TipFor(cell, owner->Caption()); };
    if (TPanel* value = row.ValueCell.Get()) {
        value->OnMouseEnter = [this, owner](TControl& cell) {
            bool always = false;
            const std::string text = ValueTip(*owner, Deck.RowType(*owner), always);
            if (always && Tips)
                Tips->Track(cell, text);
            else
                TipFor(cell, text);
        };
    }
}

void TDeckTips::AttachNavigator() {
    if (TListView* navigator = Deck.Navigator.Get())
        navigator->OnMouseMove = [this](TControl&, const TMouseArgs& args) {
            NavigatorTip(args.X, args.Y);
        };
    if (TLabel* help = Deck.HelpLabel.Get()) {
        help->OnMouseEnter = [this](TControl& label) {
            if (Tips && TextClipped(label, label.Text(), TWordWrap::On))
                Tips->Track(label, label.Text());
            else if (Tips)
                Tips->Clear();
        };
    }
}

// A single-line cell: its text as tooltip while it does not fit, else no tooltip.
void TDeckTips::TipFor(TControl& control, const std::string& text) {
    if (!Tips) return;
    if (TextClipped(control, text, TWordWrap::Off))
        Tips->Track(control, text);
    else
        Tips->Clear();
}

void TDeckTips::NavigatorTip(int x, int y) {
    TListView* navigator = Deck.Navigator.Get();
    if (!Tips || !navigator) return;
    const int item = navigator->ItemAt(x, y);
    if (item < 0 || !navigator->ItemTextClipped(item)) {
        Tips->Clear();
        return;
    }
    const RECT area = navigator->ItemRect(item);
    Tips->Track(*navigator, navigator->ItemText(item), &area);
}

}  // namespace prefdeck
