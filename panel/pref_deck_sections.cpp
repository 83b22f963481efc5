#include "panel/pref_deck_sections.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/section_list.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/flag_guard.h"
#include "ui/icon_batch.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_view.h"

namespace prefdeck {

namespace {

constexpr int kIconSize = 32;
constexpr const char* kIconLibrary = "shell32.dll";

// Turns the section list lines into items; Keys ends up holding one key per item, Helps one
// description per item and Icons the icon number of each item. Stops at the first failure; what
// was made so far stays.
bool FillNavigator(TListView& navigator, TStrList& keys, TStrList& helps, std::vector<int>& icons,
                   int columnWidth) {
    try {
        if (navigator.AddColumn("1", 80, THorzAlign::Left) < 0) return false;
        navigator.SetColumnWidth(0, columnWidth);
        for (int i = 0; i < keys.Count(); ++i) {
            const TSectionEntry entry = ParseSectionLine(keys[i]);
            helps.Add(entry.Description);
            keys.SetItem(i, entry.Key);
            const int item = navigator.AddItem(entry.Title);
            if (item < 0) return false;
            icons.push_back(entry.Icon);
            navigator.SetItemImage(item, i);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

TDeckNavigator::TDeckNavigator(THIPrefDeck& deck) : Deck(deck) {}

TDeckNavigator::~TDeckNavigator() = default;

bool TDeckNavigator::Build() {
    SectionKeys.Clear();
    SectionHelps.Clear();
    SectionKeys.SetText(Deck.SectionList);
    if (SectionKeys.Empty()) ReadSectionList();
    if (SectionKeys.Empty()) {
        ShowStringDebug(Deck.SectionListIncomplete);
        return false;
    }

    TControl* frame = Deck.Control();
    if (!frame) return false;
    TListView& navigator = frame->Add<TListView>();
    Deck.Navigator = navigator;
    navigator.SetAlign(TAlign::Left);
    navigator.SetWidth(Deck.Px(Deck.SectionsWidth));
    navigator.SetFullRowSelect(true);
    navigator.OnSelChange = [this](TControl&) {
        if (Deck.Ready) SelectSection();
    };
    navigator.OnMessage = [this](TControl&, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        return Deck.NavigatorMessage(msg, wp, lp, result);
    };

    Images = std::make_unique<TImageList>(Deck.Px(kIconSize), Deck.Px(kIconSize), ILC_COLOR32, 1, 1);
    Images->SetBkColor(clWindow);
    navigator.SetBkColor(clWindow);
    navigator.SetTextBkColor(clWindow);

    navigator.SetRedraw(false);
    std::vector<int> icons;
    if (!FillNavigator(navigator, SectionKeys, SectionHelps, icons, Deck.Px(Deck.SectionsWidth)))
        ShowStringDebug(Deck.SectionError);
    navigator.SetHeaderVisible(false);
    // ModernLooks: the one column fits the list, so it never scrolls sideways; a title that
    // does not fit ends in an ellipsis and shows its tooltip.
    if (Deck.ModernLooks) {
        // A second column, the find's numbers of hits, keeps its width.
        auto fit = [](TControl& list) {
            auto& view = static_cast<TListView&>(list);
            const int others = view.ColumnCount() > 1 ? view.ColumnWidth(1) : 0;
            view.SetColumnWidth(0, list.ClientRect().Width() - others);
        };
        fit(navigator);
        navigator.OnResize = fit;
    }
    navigator.SetRedraw(true);
    // The icons are extracted into the image list on a worker thread while the rest of the
    // panel is built; the navigator gets the list before it is first painted.
    IconNumbers = icons;
    Icons = std::make_unique<TIconBatch>(kIconLibrary, std::move(icons), Deck.Px(kIconSize),
                                         Images->Handle());

    navigator.OnClick = [this](TControl&) { SelectSection(); };
    return true;
}

// The navigator gets its image list once the worker has filled it: item i shows icon i. An icon
// that could not go into the list ends the list there; the items from it on go, as if their
// lines had not been read.
void TDeckNavigator::AddIcons() {
    if (!Icons) return;
    const int appended = Icons->Wait();
    Icons.reset();
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator) return;
    if (appended < navigator->Count()) {
        while (navigator->Count() > appended)
            navigator->DeleteItem(navigator->Count() - 1);
        ShowStringDebug(Deck.SectionError);
    }
    navigator->SetSmallImages(std::move(Images));
    navigator->SettleMetrics();
    navigator->Invalidate();
}

void TDeckNavigator::DpiChanged() {
    AddIcons();
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator) return;
    auto images =
        std::make_unique<TImageList>(Deck.Px(kIconSize), Deck.Px(kIconSize), ILC_COLOR32, 1, 1);
    images->SetBkColor(clWindow);
    const size_t shown = std::min(IconNumbers.size(), static_cast<size_t>(navigator->Count()));
    TIconBatch batch(kIconLibrary, std::vector<int>(IconNumbers.begin(), IconNumbers.begin() + shown),
                     Deck.Px(kIconSize), images->Handle());
    batch.Wait();
    navigator->SetSmallImages(std::move(images));
    navigator->SettleMetrics();
    navigator->Invalidate();
}

void TDeckNavigator::ReadSectionList() {
    TData none;
    TIniFile file(Deck.SettingsPath(none));
    if (Deck.FlatMode) {
        Deck.Section = kFlatSection;
        SectionKeys = file.ReadSection(kFlatSection);
    } else {
        SectionKeys = file.ReadSection(kSectionListSection);
    }
}

// NOTE: a notification while no item is selected (the list reports the old item losing the
// selection before the new one gains it, and a click on the empty part of the list) does
// nothing at all: no prompt, no commit and no load of a section named "".
void THIPrefDeck::SelectSection() { Sections.SelectSection(); }

void TDeckNavigator::SelectSection() {
    TListView* navigator = Deck.Navigator.Get();
    if (!navigator || navigator->Selected() < 0 || InSectionSwitch) return;
    TFlagGuard switching(InSectionSwitch);

    // The edit in progress is committed first, so that the prompt offers to save it too.
    Deck.CommitCurrent();
    // A save that failed keeps the section and its changes: the navigator goes back to it.
    if (Deck.Changed && !Deck.SavePrompt()) {
        if ((navigator = Deck.Navigator.Get()))
            for (int i = 0; i < SectionKeys.Count(); ++i)
                if (SectionKeys[i] == Deck.Section) navigator->SetSelected(i);
        return;
    }
    Deck.FlatMode = false;

    if (!(navigator = Deck.Navigator.Get())) return;
    const int index = navigator->Selected();
    if (index < 0) return;
    const std::string key = SectionKeys[index];
    if (key == Deck.Section) return;
    Deck.Section = key;

    TData fileName = TData::String(Deck.DataPoints.FileName.Read().ToText());
    Deck.Load(fileName);

    if ((navigator = Deck.Navigator.Get())) Deck.FocusWhenShown(*navigator);
    if (TLabel* help = Deck.HelpLabel.Get()) help->SetText(SectionHelps[index]);
}

}  // namespace prefdeck
