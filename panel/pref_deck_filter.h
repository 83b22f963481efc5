#pragma once
// TDeckFilter: the filter box of a THIPrefDeck (ShowFilter). Typing hides, through the section
// model, the rows whose key, caption and description do not contain the text, and the groups
// left without a shown row. It only hides: the rows stay, so saving writes them as every row.
// The box and the "nothing matches" label are the panel's windows (FilterBox, NoMatchLabel).

namespace prefdeck {

class THIPrefDeck;

class TDeckFilter {
public:
    explicit TDeckFilter(THIPrefDeck& deck) : Deck(deck) {}
    TDeckFilter(const TDeckFilter&) = delete;
    TDeckFilter& operator=(const TDeckFilter&) = delete;

    // The box at the top of the right pane.
    void Build();
    // The model takes the box's text; the windows follow it.
    void Apply();
    // After every build of the rows: a text in the box holds for them too.
    void RowsBuilt();

private:
    THIPrefDeck& Deck;
};

}  // namespace prefdeck
