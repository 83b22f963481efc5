#pragma once
// TDeckExtras: the extras of a THIPrefDeck besides the keys and the filter: the first click
// that acts (OneClickEdit), Esc that closes what an editor has open (EscapeCloses), the opening
// keys an editor takes itself, Tab into an open pop-up (KeyboardEditors), the pop-up a scroll
// closes (ScrollCloses), the row that Tab into the rows area makes current (FocusOnTab), the
// groups the filter unfolds (FilterUnfolds), and what the rows and editors learn of the extras
// and the panel's texts.

#include <windows.h>

#include <vector>

#include "editors/row_editor.h"
#include "rows/row_extras.h"

namespace prefdeck {

class THIPrefDeck;
class TValueBox;

class TDeckExtras {
public:
    explicit TDeckExtras(THIPrefDeck& deck) : Deck(deck) {}
    TDeckExtras(const TDeckExtras&) = delete;
    TDeckExtras& operator=(const TDeckExtras&) = delete;

    // What the rows of a build carry: the extras their editors follow and the panel's texts.
    TRowExtras RowExtras() const;
    TRowTextsRef RowTexts() const;
    // After every build: glyph cells take clicks, no group is unfolded by the filter.
    void RowsBuilt();

    // A click on a row's name, value or glyph asks for it; with OneClickEdit a row that was not
    // current acts at once on a click on its value.
    void SelectByClick(TValueBox& row);
    // A key of the rows area the extras take before the keyboard navigation (Esc that closes,
    // Tab into a pop-up); true when taken.
    bool EditorKeyFirst(bool onArea, int key);
    // A key of the rows area for the current row's editor; false leaves the key to the panel.
    bool EditorOpenKey(TEditorKey key);
    // The current editor has a pop-up open that Tab goes into (KeyboardEditors).
    bool EditorTakesTab() const;
    // The rows area scrolled: with ScrollCloses the current row's editor closes its pop-up.
    void RowsScrolled();
    // The rows area took the focus: by Tab, with FocusOnTab, a row becomes current.
    void AreaFocused();
    // FilterUnfolds: folded groups with a match unfold while the filter holds.
    void UnfoldMatches(bool filtering);
    // OneClickEdit: a click on a glyph selects its row; for rows that have their windows.
    void AttachGlyphClicks();
    void RowRealised(TValueBox& row);

private:
    void ActAtClick(TValueBox& row, POINT at);
    bool DismissEditor();

    THIPrefDeck& Deck;
    // Folded groups the filter unfolded for a match.
    std::vector<int> FilterUnfolded;
};

}  // namespace prefdeck
