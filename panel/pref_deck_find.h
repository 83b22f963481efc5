#pragma once
// TDeckFind: the find of a THIPrefDeck over every section of its settings file
// (FindAllSections). Its field is the filter box: with ShowFilter the find is the filter of the
// section shown (the filter then matches what the find matches, values included, so every hit
// of the section is shown); without it the box only finds. While the field holds a text the
// navigator shows each section's number of hits beside its title, in a column of
// its own. Ctrl+F focuses the field and
// selects its text, Esc there gives the keys back to the rows; F3 and Enter go to the next hit,
// Shift+F3 and Shift+Enter to the previous one, from the field, the rows and the navigator,
// switching sections through the usual save prompt and unfolding the hit's group. Going round
// the end or the beginning of the file says so in the help area.
//
// The other sections are read from the file and parsed into models of their own, never built
// into windows; the section shown is looked through in its own model, as edited.

#include <windows.h>

#include <string>
#include <vector>

#include "panel/find_text.h"
#include "panel/section_model.h"
#include "ui/file_watch.h"

namespace prefdeck {

class THIPrefDeck;
class TControl;

class TDeckFind {
public:
    explicit TDeckFind(THIPrefDeck& deck) : Deck(deck) {}
    TDeckFind(const TDeckFind&) = delete;
    TDeckFind& operator=(const TDeckFind&) = delete;

    // Takes the keys of the panel's frame, once the field is built.
    void Build(TControl& frame);
    // A key pressed in another control of the panel's window (the program's loop hands it
    // on): Ctrl+F and F3 are the find's there too. True when taken.
    bool WindowKey(const MSG& msg);
    // The field's text changed.
    void TextChanged() { ShowCounts(); }
    // After every build of the rows: the file is read again for the other sections.
    void RowsBuilt();
    // A value of the section shown changed: its hits may have.
    void ValueChanged() { ShowCounts(); }
    // The file changed on disk: the counts follow what it holds now.
    void FileChanged() { ShowCounts(); }
    // The navigator's first column took its width at a new DPI: the numbers take theirs from it.
    void DpiChanged();
    // Goes to the next or previous hit; false when it found none or stayed in the section.
    bool Step(TFindDirection direction);
    // The hits of each navigator section (the section shown as edited); one entry, the
    // section shown, without navigator. Empty while the field holds no text.
    std::vector<std::vector<int>> Hits();

private:
    enum class TFocusAfter : uint8_t { Field, Rows };
    enum class TKeyPlace : uint8_t { Field, Elsewhere };
    bool TakeKey(int key, TKeyPlace place);
    void FocusField();
    void GoTo(int row);
    bool StepFrom(TFindDirection direction, TFocusAfter focus);
    void ShowCounts();
    // Gives the column of the numbers its width, or none, out of the first column's.
    void SetCountsWidth(int width);
    void ReadOtherSections();
    std::string Text() const;
    // The navigator item of the section shown, or -1 (no navigator, or a section it lacks).
    int ShownSection() const;
    void Say(const std::string& text);

    THIPrefDeck& Deck;
    // The other sections as the file held them when they were read, by navigator item, and the
    // file's stamp then: a file written since is read again.
    std::vector<TSectionModel> Others;
    bool OthersRead = false;
    TFileStamp OthersStamp;
    // The navigator shows the numbers of hits.
    bool CountsShown = false;
};

}  // namespace prefdeck
