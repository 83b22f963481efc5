#pragma once
// TDeckRowSource: the rows of a THIPrefDeck section as assistive tools read them, for the
// accessible object of its rows area: every row of the section model, whether it has windows
// or can be seen or not. Row i of the model is row i of the tree.

#include "ui/accessible_rows.h"

namespace prefdeck {

class THIPrefDeck;

class TDeckRowSource final : public TAccessibleRowSource {
public:
    explicit TDeckRowSource(THIPrefDeck& deck) : Deck(deck) {}

    int RowCount() const override;
    int RowGroup(int index) const override;
    bool RowIsGroup(int index) const override;
    TAccessibleRow Row(int index) const override;
    bool RowShown(int index) const override;
    RECT RowRect(int index) const override;
    int CurrentRow() const override;
    void MakeCurrent(int index) override;
    void DefaultAction(int index) override;
    std::string AreaName() const override;

private:
    THIPrefDeck& Deck;
};

// The navigator's sections as a list of items, each with its title and its description.
class TSectionSource final : public TAccessibleRowSource {
public:
    explicit TSectionSource(THIPrefDeck& deck) : Deck(deck) {}

    int RowCount() const override;
    int RowGroup(int) const override { return -1; }
    bool RowIsGroup(int) const override { return false; }
    TAccessibleRow Row(int index) const override;
    bool RowShown(int) const override { return true; }
    RECT RowRect(int index) const override;
    int CurrentRow() const override;
    void MakeCurrent(int index) override;
    void DefaultAction(int index) override { MakeCurrent(index); }
    std::string AreaName() const override { return {}; }
    TAccessibleAreaKind AreaKind() const override { return TAccessibleAreaKind::List; }
    TAccessibleRowKind ItemKind() const override { return TAccessibleRowKind::ListItem; }

private:
    THIPrefDeck& Deck;
};

}  // namespace prefdeck
