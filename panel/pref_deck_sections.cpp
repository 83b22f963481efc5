// The section navigator of THIPrefDeck: the section list with its icons and titles, and the
// section switch that runs when another item is selected.
#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/section_list.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/icon_batch.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_view.h"

namespace prefdeck {

namespace {

constexpr int kIconSize = 32;
constexpr const char* kIconLibrary = "shell32.dll";

// Sets a flag for as long as it lives.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : Flag(flag) { Flag = true; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;
    ~TFlagGuard() { Flag = false; }

private:
    bool& Flag;
};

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

bool THIPrefDeck::BuildNavigator() {
    SectionKeys.Clear();
    SectionHelps.Clear();
    SectionKeys.SetText(SectionList);
    if (SectionKeys.Empty()) ReadSectionList();
    if (SectionKeys.Empty()) {
        ShowStringDebug("The list of sections in the settings panel is incomplete");
        return false;
    }

    TControl* frame = Control();
    if (!frame) return false;
    TListView& navigator = frame->Add<TListView>();
    Navigator = navigator;
    navigator.SetAlign(TAlign::Left);
    navigator.SetWidth(SectionsWidth);
    navigator.SetFullRowSelect(true);
    navigator.OnSelChange = [this](TControl&) {
        if (Ready) SelectSection();
    };

    NavigatorImages = std::make_unique<TImageList>(kIconSize, kIconSize, ILC_COLOR32, 1, 1);
    NavigatorImages->SetBkColor(clWindow);
    navigator.SetBkColor(clWindow);
    navigator.SetTextBkColor(clWindow);

    navigator.SetRedraw(false);
    std::vector<int> icons;
    if (!FillNavigator(navigator, SectionKeys, SectionHelps, icons, SectionsWidth))
        ShowStringDebug("Error");
    navigator.SetHeaderVisible(false);
    navigator.SetRedraw(true);
    // The icons are extracted into the image list on a worker thread while the rest of the
    // panel is built; the navigator gets the list before it is first painted.
    NavigatorIcons = std::make_unique<TIconBatch>(kIconLibrary, std::move(icons), kIconSize,
                                                  NavigatorImages->Handle());

    navigator.OnClick = [this](TControl&) { SelectSection(); };
    return true;
}

// The navigator gets its image list once the worker has filled it: item i shows icon i. An icon
// that could not go into the list ends the list there; the items from it on go, as if their
// lines had not been read.
void THIPrefDeck::AddNavigatorIcons() {
    if (!NavigatorIcons) return;
    const int appended = NavigatorIcons->Wait();
    NavigatorIcons.reset();
    TListView* navigator = Navigator.Get();
    if (!navigator) return;
    if (appended < navigator->Count()) {
        while (navigator->Count() > appended)
            navigator->DeleteItem(navigator->Count() - 1);
        ShowStringDebug("Error");
    }
    navigator->SetSmallImages(std::move(NavigatorImages));
    navigator->SettleMetrics();
    navigator->Invalidate();
}

void THIPrefDeck::ReadSectionList() {
    TData none;
    TIniFile file(SettingsPath(none));
    if (FlatMode) {
        Section = kFlatSection;
        SectionKeys = file.ReadSection(kFlatSection);
    } else {
        SectionKeys = file.ReadSection(kSectionListSection);
    }
}

// NOTE: a notification while no item is selected (the list reports the old item losing the
// selection before the new one gains it, and a click on the empty part of the list) does
// nothing at all: no prompt, no commit and no load of a section named "".
void THIPrefDeck::SelectSection() {
    TListView* navigator = Navigator.Get();
    if (!navigator || navigator->Selected() < 0 || InSectionSwitch) return;
    TFlagGuard switching(InSectionSwitch);

    // The edit in progress is committed first, so that the prompt offers to save it too.
    CommitCurrent();
    // A save that failed keeps the section and its changes: the navigator goes back to it.
    if (Changed && !SavePrompt()) {
        if ((navigator = Navigator.Get()))
            for (int i = 0; i < SectionKeys.Count(); ++i)
                if (SectionKeys[i] == Section) navigator->SetSelected(i);
        return;
    }
    FlatMode = false;

    if (!(navigator = Navigator.Get())) return;
    const int index = navigator->Selected();
    if (index < 0) return;
    const std::string key = SectionKeys[index];
    if (key == Section) return;
    Section = key;

    TData fileName = TData::String(DataPoints.FileName.Read().ToText());
    Load(fileName);

    if ((navigator = Navigator.Get())) FocusWhenShown(*navigator);
    if (TLabel* help = HelpLabel.Get()) help->SetText(SectionHelps[index]);
}

}  // namespace prefdeck
