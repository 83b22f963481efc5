#include "prefdeck/prefdeck.h"

#include <commctrl.h>

#include "panel/pref_deck.h"
#include "prefdeck/prefdeck_convert.h"
#include "prefdeck/prefdeck_properties.h"
#include "runtime/application.h"
#include "runtime/string_debug.h"
#include "ui/borrowed_window.h"
#include "ui/dialog_navigation.h"
#include "ui/events.h"

namespace prefdeck {

// Defaults a program without a scheme can start from: both header captions, a save question,
// every extra on, the panel's texts in English, the rest as the panel defines it.
TPrefDeck::TPrefDeck() {
    Set("Captions", std::string("Name;Value"));
    Set("SaveQuestion", std::string("Settings,The settings have changed. Save them?"));
    for (const char* extra : {"KeyboardNavigation", "ShowFilter", "OneClickEdit", "EscapeCloses",
                              "ScrollCloses", "ListArrowsMove", "KeyboardEditors", "CaretStays",
                              "TypedPaths", "ListWindowButtons", "FilterUnfolds", "FocusOnTab",
                              "ModernLooks", "MarkChanges", "UndoEdits", "FindAllSections",
                              "WatchFile"})
        Set(extra, true);
    Set("ListMark", std::string("[List]"));
    Set("ListWindowTitle", std::string("String list"));
    Set("FileDialogTitle", std::string("Choose a file"));
    Set("NumberRefused", std::string("The number is too large"));
}

TPrefDeck::~TPrefDeck() {
    Deck.reset();
    if (Owner && Application().HostWindow() == Owner) Application().SetHostWindow(nullptr);
    Host.reset();
}

void TPrefDeck::SetFile(const std::string& fileName) { Set("FileName", fileName); }

void TPrefDeck::SetSections(const std::string& sectionList) { Set("SectionList", sectionList); }

void TPrefDeck::SetFlat(bool flat) {
    Set("FlatMode", flat);
    Set("ShowSections", !flat);
    Set("Section", std::string(flat ? kFlatSection : ""));
}

bool TPrefDeck::Set(const std::string& property, const TPrefDeckValue& value) {
    if (!SetPrefDeckProperty(Deck.get(), property, value)) return false;
    if (!Deck) Pending.emplace_back(property, value);
    return true;
}

bool TPrefDeck::Create(HWND parent) { return CreateIn(parent, nullptr); }

bool TPrefDeck::Create(HWND parent, const RECT& bounds) { return CreateIn(parent, &bounds); }

// The panel is built as a scheme builds it: properties first, then its initialisation, then
// the links of its event points.
bool TPrefDeck::CreateIn(HWND parent, const RECT* bounds) {
    if (Deck || !IsWindow(parent)) return false;
    // The desktop is no window to put a panel in, and a window of another thread would get
    // the panel's messages only while that thread pumps them, blocking this one meanwhile.
    if (parent == GetDesktopWindow()) return false;
    if (GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId()) return false;
    // The navigator and the editors use common controls; a program need not know that.
    INITCOMMONCONTROLSEX classes{sizeof(classes),
                                 ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    // A window of this library already has its control object; any other is borrowed.
    TControl* container = TControl::FromHandle(parent);
    if (!container) {
        Host = std::make_unique<TBorrowedWindow>(parent);
        container = Host.get();
    }
    // The save question and the panel's messages belong to the program's window.
    if (!Application().MainWindow()) {
        Owner = GetAncestor(parent, GA_ROOT);
        Application().SetHostWindow(Owner);
    }
    Deck = std::make_unique<THIPrefDeck>(container);
    for (const auto& [property, value] : Pending)
        SetPrefDeckProperty(Deck.get(), property, value);
    Pending.clear();
    if (bounds) {
        Deck->Left = bounds->left;
        Deck->Top = bounds->top;
        Deck->Width = bounds->right - bounds->left;
        Deck->Height = bounds->bottom - bounds->top;
    } else {
        Deck->Align = TAlign::Fill;
    }
    // Set before the first load, which may find the file unreadable.
    Deck->OnSaveError = [this](const TSaveResult& result) {
        if (!OnError) {
            ShowStringDebug(result.Text);
            return;
        }
        Fire(OnError, PublicSaveResult(result));
    };
    Deck->Init();

    Deck->onChangeName.Link(TWorkPoint{[this](TData& key, int) { PendingKey = key.AsStr(); }});
    Deck->onChangeValue.Link(TWorkPoint{[this](TData& value, int) { Report(value); }});
    return true;
}

// The key comes first on its own point; the value completes the report.
void TPrefDeck::Report(const TData& value) {
    if (!OnChange) return;
    Fire(OnChange, TPrefDeckChange{PendingKey, ChangeText(value), PublicData(value)});
}

void TPrefDeck::SetBounds(const RECT& bounds) {
    TControl* control = Deck ? Deck->Control() : nullptr;
    if (!control) return;
    control->SetAlign(TAlign::None);
    control->SetBounds(bounds.left, bounds.top, bounds.right - bounds.left,
                       bounds.bottom - bounds.top);
}

bool TPrefDeck::PreTranslate(const MSG& msg) const {
    const HWND panel = Handle();
    return panel && (HandleDialogTab(GetAncestor(panel, GA_ROOT), msg) || Deck->TakeWindowKey(msg));
}

HWND TPrefDeck::Handle() const { return Deck ? Deck->Handle() : nullptr; }

bool TPrefDeck::IsCreated() const { return Deck && Deck->Control(); }

bool TPrefDeck::IsChanged() const { return Deck && (Deck->IsChanged() || Deck->HoldsEdit()); }

void TPrefDeck::Commit() {
    if (Deck) Deck->CommitCurrent();
}

TPrefDeckSaveResult TPrefDeck::Save() {
    if (!Deck) return TPrefDeckSaveResult{};
    Deck->CommitCurrent();
    TData none;
    return PublicSaveResult(Deck->SaveSection(none));
}

void TPrefDeck::Reload() {
    if (!Deck) return;
    TData none;
    Deck->doLoad.Call(none);
}

}  // namespace prefdeck
