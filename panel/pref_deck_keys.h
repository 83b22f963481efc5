#pragma once
// TDeckKeys: the keyboard navigation of a THIPrefDeck's rows area (KeyboardNavigation). With the
// rows area focused, the arrows, Page Up/Down, Home and End move the current row over the rows
// the section model calls reachable, Left and Right fold and unfold a group, Enter or F2 open
// the editor, Space clicks the value, Esc cancels; in an editor Enter commits and Esc cancels.
// The focus cue shows the current row's marker in the highlight colour while the area has the
// focus.

#include <cstdint>

#include "ui/control.h"

namespace prefdeck {

class TLabel;
class TScrollBox;
class TValueBox;
class THIPrefDeck;

class TDeckKeys {
public:
    explicit TDeckKeys(THIPrefDeck& deck) : Deck(deck) {}
    TDeckKeys(const TDeckKeys&) = delete;
    TDeckKeys& operator=(const TDeckKeys&) = delete;

    // Binds the keys, the focus events and the messages of a new rows area.
    void AreaCreated(TScrollBox& area);
    // Scrolls the rows area so that the row is seen whole.
    void ScrollIntoView(const TValueBox& row);
    void UpdateFocusCue(bool areaFocused);
    // The rows were painted in other colours: the cue stays over the marker's new colour.
    void CueRepainted();

private:
    void AreaKey(TControl& target, int key, bool& handled);
    void EditorKey(int key, bool& handled);
    void MoveCurrent(int key);
    void OpenEditor();

    THIPrefDeck& Deck;
    // The marker cell that shows the rows area's focus, and its own colour.
    TControlRef<TLabel> CueMarker;
    uint32_t CueColor = 0;
    // Enter went down in the rows area: its release opens the editor, so that the release does
    // not reach the editor and commit it at once.
    bool EnterOpensOnRelease = false;
};

}  // namespace prefdeck
