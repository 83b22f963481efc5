// High contrast in THIPrefDeck: while the system's high contrast mode is on, everything the
// panel paints takes the system colours instead of its colour properties (rows, current row,
// group titles, header, grid lines, help area, marks); colour swatches keep their colours. A
// settings change while the panel runs paints it again.
#include <windows.h>

#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "ui/colors.h"
#include "ui/high_contrast.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/splitter.h"

namespace prefdeck {

THIPrefDeck::TDeckLook THIPrefDeck::Look() const {
    TDeckLook look;
    if (!Contrast) {
        look.Row = {ColorToRGB(RowColor), ColorToRGB(GroupColor), ColorToRGB(LineColor),
                    Font.Color,           GroupFontColor,         std::nullopt,
                    std::nullopt};
        look.Pane = Color;
        look.Header = HeaderColor;
        look.Help = HelpColor;
        look.Text = Font.Color;
        return look;
    }
    look.Row = {ColorToRGB(clWindow),     ColorToRGB(clBtnFace), ColorToRGB(clWindowText),
                ColorToRGB(clWindowText), ColorToRGB(clBtnText), ColorToRGB(clWindowText),
                ColorToRGB(clWindowText)};
    look.Pane = clBtnFace;
    look.Header = clBtnFace;
    look.HeaderText = clBtnText;
    look.Help = clWindow;
    look.Text = clWindowText;
    return look;
}

// Follows the system: true when the look changed.
bool THIPrefDeck::FollowContrast() {
    const bool on = HighContrastOn();
    if (on == Contrast) return false;
    Contrast = on;
    return true;
}

void THIPrefDeck::PaintInLook() {
    const TDeckLook look = Look();
    if (TPanel* pane = RightPane.Get()) pane->SetColor(look.Pane);
    if (TControl* frame = Control()) frame->SetColor(look.Pane);
    if (TPanel* header = HeaderBar.Get()) header->SetColor(look.Header);
    for (TLabel* caption : {NameCaption.Get(), ValueCaption.Get()}) {
        if (!caption) continue;
        caption->SetColor(look.Header);
        caption->SetFontColor(Contrast ? look.HeaderText : Font.Color);
    }
    if (TPanel* help = HelpArea.Get()) help->SetColor(look.Help);
    if (TLabel* text = HelpLabel.Get()) {
        text->SetColor(look.Help);
        text->SetFontColor(look.Text);
    }
    if (TSplitter* splitter = HelpSplitter.Get()) splitter->SetColor(look.Row.Line);
    PaintRowsInLook();
    if (TControl* frame = Control()) frame->InvalidateAll();
}

void THIPrefDeck::PaintRowsInLook() {
    const TDeckLook look = Look();
    // A row gets the look with its windows.
    for (int index : MadeRows)
        if (TValueBox* row = RowObject(index)) row->SetLook(look.Row);
    for (const auto& container : GroupContainers)
        if (TPanel* panel = container.Get()) panel->SetColor(look.Row.Row);
    if (CurrentRow) PaintCurrentName(*CurrentRow, TCurrentLook::Current);
    Keyboard.CueRepainted();
}

// The current row's name cell: the highlight colours under high contrast; else the colours the
// selection gives it.
void THIPrefDeck::PaintCurrentName(TValueBox& row, TCurrentLook current) {
    TPanel* name = row.NameCell.Get();
    if (!name) return;
    const TDeckLook look = Look();
    if (current == TCurrentLook::Current && Contrast) {
        name->SetColor(clHighlight);
        name->SetFontColor(clHighlightText);
        return;
    }
    if (current == TCurrentLook::Current)
        name->SetColor(row.IsGroup() ? GroupColor : row.Rec.CurrentColor);
    else
        name->SetColor(row.Rec.RowColor);
    if (Contrast) name->SetFontColor(row.IsGroup() ? look.Row.GroupText : look.Row.Text);
}

}  // namespace prefdeck
