#pragma once
// TDeckEditing: the editor binding of a THIPrefDeck. It binds the editor of the current row's
// kind through the editor table, lets it go again (the commit) before another row or section
// takes over, and puts the row's value back when an edit is cancelled.

#include <memory>

namespace prefdeck {

class THIPrefDeck;
class TRowSnapshot;
class TValueBox;

class TDeckEditing {
public:
    explicit TDeckEditing(THIPrefDeck& deck);
    ~TDeckEditing();
    TDeckEditing(const TDeckEditing&) = delete;
    TDeckEditing& operator=(const TDeckEditing&) = delete;

    // Binds the editor of the row's type and sets the glyph cell around it. The previous row's
    // editor has committed and the boolean editor is gone by now.
    void Bind(TValueBox& row);
    // Lets the current row's editor go; the row stays current.
    void Commit();
    // Esc: the row's fields and cells go back to what they were when its editor was bound.
    void Cancel();
    // The current row's value was set without its editor: the editor takes it and lets it go,
    // and Esc comes back to it.
    void Refresh();
    // The rows were built anew: no edit is open.
    void Forget();

private:
    THIPrefDeck& Deck;
    // The row's value fields as they were when its editor was bound (for Esc).
    std::unique_ptr<TRowSnapshot> Opened;
    bool ChangedWhenOpened = false;
    // The row's own change mark in the section model then.
    bool RowChangedWhenOpened = false;
};

}  // namespace prefdeck
