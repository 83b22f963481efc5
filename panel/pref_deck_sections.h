#pragma once
// TDeckNavigator: the section navigator of a THIPrefDeck. It reads the section list, fills the
// navigator (the panel's window Navigator) with an icon and a title per section, and runs the
// section switch when another item is selected.

#include <memory>
#include <vector>

#include "ui/str_list.h"

namespace prefdeck {

class THIPrefDeck;
class TIconBatch;
class TImageList;

class TDeckNavigator {
public:
    explicit TDeckNavigator(THIPrefDeck& deck);
    ~TDeckNavigator();
    TDeckNavigator(const TDeckNavigator&) = delete;
    TDeckNavigator& operator=(const TDeckNavigator&) = delete;

    // Builds the section list and the navigator; false when the list is empty (the panel then
    // stays an empty frame).
    bool Build();
    // Hands the navigator the icons its worker extracted.
    void AddIcons();
    // The panel was laid out at another DPI: the navigator's icons are made again at its size.
    void DpiChanged();
    // The section switch for the navigator's selected item.
    void SelectSection();

    // Entry i: the key and the description of navigator item i.
    const TStrList& Keys() const { return SectionKeys; }
    const TStrList& Helps() const { return SectionHelps; }

private:
    void ReadSectionList();

    THIPrefDeck& Deck;
    TStrList SectionKeys;
    TStrList SectionHelps;
    // The navigator's icons while a worker thread fills their image list.
    std::unique_ptr<TImageList> Images;
    std::unique_ptr<TIconBatch> Icons;
    // The icon numbers of the items, in the library, for icons made again at another DPI.
    std::vector<int> IconNumbers;
    bool InSectionSwitch = false;  // keeps SelectSection from re-entering itself
};

}  // namespace prefdeck
