#pragma once
// TDeckRowSource: the rows of a THIPrefDeck section as assistive tools read them, for the
// accessible object of its rows area: every row of the section, whether it can be seen or not.

#include <unordered_map>
#include <vector>

#include "ui/accessible_rows.h"

namespace prefdeck {

class THIPrefDeck;
class TValueBox;

class TDeckRowSource final : public TAccessibleRowSource {
public:
    explicit TDeckRowSource(THIPrefDeck& deck);

    // The rows were built anew.
    void Reindex();
    // The row's index, -1 for none.
    int IndexOf(const TValueBox* row) const;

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
    TValueBox& At(int index) const;

    THIPrefDeck& Deck;
    std::vector<int> Groups;
    std::unordered_map<const TValueBox*, int> Indexes;
};

}  // namespace prefdeck
