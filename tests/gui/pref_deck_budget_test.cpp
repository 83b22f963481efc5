// What a load costs in windows and what happens when the system cannot hold a section: the
// windows of a load are made once, where they stay, and the old ones go with their area in one
// call; a section over the window budget, or one whose windows the system refuses part way, is
// refused whole (String-Debug box, no rows, no save) and the panel goes on working.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/window_dispatch.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// Lines of N ungrouped rows with one group of two after them.
std::vector<std::string> SectionWithGroup(int plain) {
    std::vector<std::string> lines = PlainRows(plain);
    lines.insert(lines.end(), {"##G=Group", "A;A=a|1|1", "B;B=b|14|0|Yes,No", "##"});
    return lines;
}

// Records the messages the thread's windows get while it lives.
class TMessageLog {
public:
    struct TEntry {
        HWND Wnd;
        UINT Msg;
        UINT PosFlags;  // WM_WINDOWPOSCHANGED
    };
    TMessageLog() {
        Current = this;
        Hook = SetWindowsHookExA(WH_CALLWNDPROC, &Record, nullptr, GetCurrentThreadId());
    }
    ~TMessageLog() {
        UnhookWindowsHookEx(Hook);
        Current = nullptr;
    }
    std::vector<TEntry> Entries;

private:
    static LRESULT CALLBACK Record(int code, WPARAM wp, LPARAM lp) {
        const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
        if (code == HC_ACTION && Current &&
            (m->message == WM_DESTROY || m->message == WM_STYLECHANGED ||
             m->message == WM_WINDOWPOSCHANGED)) {
            UINT flags = m->message == WM_WINDOWPOSCHANGED
                             ? reinterpret_cast<const WINDOWPOS*>(m->lParam)->flags
                             : 0;
            Current->Entries.push_back(TEntry{m->hwnd, m->message, flags});
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline TMessageLog* Current = nullptr;
    HHOOK Hook = nullptr;
};

std::set<HWND> WindowsIn(HWND root) {
    std::set<HWND> windows{root};
    EnumChildWindows(
        root,
        [](HWND w, LPARAM set) { return reinterpret_cast<std::set<HWND>*>(set)->insert(w), TRUE; },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

class PrefDeckBudgetTest : public PrefDeckTest {
protected:
    void TearDown() override {
        FailNthWindowCreation(0);
        PrefDeckTest::TearDown();
    }
    // The panel's String-Debug boxes so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const TDialogCall& call : Script.Calls)
            if (call.Caption == "String-Debug") texts.push_back(call.Text);
        return texts;
    }
    void Reload() {
        TData none;
        Deck->doLoad.Call(none);
    }
};

}  // namespace

// A load makes the windows of the rows in view, the rest of the band once the message loop runs.
// No window of the new rows is moved or restyled after it is made (only the rows area is shown);
// the old area waits hidden until the loop runs and goes first, its windows with it: one call
// destroys the lot.
TEST_F(PrefDeckBudgetTest, LoadMakesEachWindowOnceAndDestroysTheOldAreaInOneCall) {
    THIPrefDeck& deck = MakeDeck(SectionWithGroup(12));
    const HWND oldArea = deck.RowsArea.Get()->Handle();
    const size_t inView = static_cast<size_t>(deck.RowsArea.Get()->ClientRect().Height() + 19) / 20;
    ASSERT_LT(inView, 12u);
    EXPECT_EQ(WindowsIn(oldArea).size(), 1 + inView * 4);
    PumpMessages();
    const std::set<HWND> old = WindowsIn(oldArea);
    // The members of the folded group have no windows yet.
    ASSERT_EQ(old.size(), 1u + 12 * 4 + 1 + 3);

    std::vector<TMessageLog::TEntry> entries;
    std::set<HWND> atLoad;
    {
        TMessageLog log;
        Reload();
        atLoad = WindowsIn(deck.RowsArea.Get()->Handle());
        EXPECT_NE(deck.RowsArea.Get()->Handle(), oldArea);
        EXPECT_TRUE(IsWindow(oldArea));
        EXPECT_FALSE(IsWindowVisible(oldArea));
        PumpMessages();
        entries = log.Entries;
    }
    const HWND newArea = deck.RowsArea.Get()->Handle();
    const std::set<HWND> made = WindowsIn(newArea);
    EXPECT_EQ(atLoad.size(), 1 + inView * 4);
    EXPECT_TRUE(std::includes(made.begin(), made.end(), atLoad.begin(), atLoad.end()));
    EXPECT_EQ(made.size(), old.size());
    EXPECT_EQ(Rows().size(), 15u);

    std::vector<HWND> destroyed;
    for (const auto& e : entries) {
        if (e.Msg == WM_DESTROY && old.count(e.Wnd)) destroyed.push_back(e.Wnd);
        if (!made.count(e.Wnd)) continue;
        EXPECT_NE(e.Msg, WM_STYLECHANGED) << e.Wnd;
        if (e.Msg == WM_WINDOWPOSCHANGED && e.Wnd != newArea) {
            EXPECT_NE(e.PosFlags & (SWP_NOMOVE | SWP_NOSIZE), 0u) << "moved after it was made";
        }
    }
    ASSERT_EQ(destroyed.size(), old.size());
    EXPECT_EQ(destroyed.front(), oldArea);
    for (HWND w : old)
        EXPECT_FALSE(IsWindow(w));

    // Made where the layout put them; the group's members, made when it unfolds, follow the
    // caption's column too.
    DoubleClick(*Row(12).NameCell);
    EXPECT_EQ(WindowsIn(newArea).size(), old.size() + 2 * 4);
    EXPECT_EQ(Row(13).NameCell->Width(), deck.NameCaption.Get()->Width() - deck.RowHeight);
    RECT r{};
    GetWindowRect(Row(5).RowPanel->Handle(), &r);
    MapWindowPoints(nullptr, newArea, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.top, 5 * 20);
    EXPECT_EQ(r.right - r.left, deck.RowsArea.Get()->ClientRect().Width());
}

// Loads one after the other without the message loop between them leave one old area waiting
// at most, and none once the loop runs; a refused load leaves none.
TEST_F(PrefDeckBudgetTest, OldRowsAreasDoNotPileUpBetweenLoads) {
    THIPrefDeck& deck = MakeDeck(SectionWithGroup(40));
    PumpMessages();
    const int settled = CountThreadWindows();
    const HWND first = deck.RowsArea.Get()->Handle();
    Reload();
    const HWND second = deck.RowsArea.Get()->Handle();
    Reload();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    PumpMessages();
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(CountThreadWindows(), settled);

    const HWND third = deck.RowsArea.Get()->Handle();
    Script.Queue(TDialogAnswer::Press(IDOK));
    deck.WindowBudget = 1;
    Reload();
    EXPECT_TRUE(deck.IsSectionRefused());
    EXPECT_FALSE(IsWindow(third));
    EXPECT_TRUE(Script.AllAnswered());
}

// Over the budget nothing is built; the file keeps the rows that never loaded. Within it again,
// the same section loads and saves.
TEST_F(PrefDeckBudgetTest, SectionOverTheBudgetIsRefusedAndNotSaved) {
    THIPrefDeck& deck = MakeDeck(SectionWithGroup(20));
    ASSERT_EQ(Rows().size(), 23u);
    const std::string before = Folder.Read("Test.ini");
    // The section needs 20 * 4 + 1 + 3 = 84 windows (the folded group's members none yet).
    Script.Queue(TDialogAnswer::Press(IDOK));
    deck.WindowBudget = CountThreadWindows() - 1;
    Reload();
    EXPECT_TRUE(deck.IsSectionRefused());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(deck.RowsArea.Get()->ChildCount(), 0u);
    EXPECT_TRUE(deck.RowsArea.Get()->Visible());
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSectionTooLarge});
    EXPECT_EQ(deck.SectionLines().Count(), 24);

    TData none;
    deck.doSave.Call(none);
    EXPECT_EQ(Folder.Read("Test.ini"), before);

    deck.WindowBudget += 1;
    Reload();
    EXPECT_FALSE(deck.IsSectionRefused());
    EXPECT_EQ(Rows().size(), 23u);
    deck.doSave.Call(none);
    EXPECT_NE(Folder.Read("Test.ini").find("R19;Row 19=Help|1|19"), std::string::npos);
    EXPECT_TRUE(Script.AllAnswered());
}

// The load's budget is what it makes, the rows in view; margins that would not fit stay unbuilt
// without a word, and the section scrolls, saves and loads again as ever.
TEST_F(PrefDeckBudgetTest, TheLoadIsCountedByItsViewAndMarginsOverTheBudgetAreLeftOut) {
    THIPrefDeck& deck = MakeDeck(PlainRows(200));
    PumpMessages();
    const HWND area = deck.RowsArea.Get()->Handle();
    const int band = static_cast<int>(WindowsIn(area).size());
    const int view = 1 + (deck.RowsArea.Get()->ClientRect().Height() + 19) / 20 * 4;
    ASSERT_GT(band, view + 8);
    // Room for the load's rows in view and two windows more, not for the margins.
    deck.WindowBudget = CountThreadWindows() - band + view + 2;
    Reload();
    ASSERT_FALSE(deck.IsSectionRefused());
    EXPECT_EQ(static_cast<int>(WindowsIn(deck.RowsArea.Get()->Handle()).size()), view);
    PumpMessages();
    EXPECT_FALSE(deck.IsSectionRefused());
    EXPECT_EQ(static_cast<int>(WindowsIn(deck.RowsArea.Get()->Handle()).size()), view);
    EXPECT_TRUE(Boxes().empty());

    SendMessageA(deck.RowsArea.Get()->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
    const int position = deck.ScrollPos();
    ASSERT_GT(position, 0);
    const size_t first = static_cast<size_t>(position / 20);
    ASSERT_TRUE(Row(first).RowPanel.Alive());
    EXPECT_EQ(Row(first).RowPanel->Top(), static_cast<int>(first) * 20 - position);
    EXPECT_FALSE(Row(0).Realised());
    Click(*Row(first).NameCell);
    EXPECT_EQ(deck.Current(), &Row(first));
    TData none;
    deck.doSave.Call(none);
    EXPECT_TRUE(Boxes().empty());

    deck.WindowBudget = kDefaultWindowBudget;
    Reload();
    PumpMessages();
    EXPECT_EQ(static_cast<int>(WindowsIn(deck.RowsArea.Get()->Handle()).size()), band);
}

TEST_F(PrefDeckBudgetTest, SectionOverTheBudgetAtStartUpIsRefused) {
    Script.Queue(TDialogAnswer::Press(IDOK));
    THIPrefDeck& deck = MakeDeck(PlainRows(30), [](THIPrefDeck& d) { d.WindowBudget = 50; });
    EXPECT_TRUE(deck.IsSectionRefused());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSectionTooLarge});
    EXPECT_TRUE(deck.IsReady());
}

// A window the system refuses during the load (the rows area itself, the first row, one in the
// middle, the last one): what was built goes again, the section is refused, and the next load
// works as ever.
TEST_F(PrefDeckBudgetTest, RefusedWindowCreationRemovesWhatTheLoadBuilt) {
    THIPrefDeck& deck = MakeDeck(SectionWithGroup(10));
    const size_t windows = WindowsIn(deck.RowsArea.Get()->Handle()).size();
    const std::string before = Folder.Read("Test.ini");
    PumpMessages();
    const size_t attached = TWindowDispatch::AttachedCount();
    for (int nth : {1, 2, 23, static_cast<int>(windows)}) {
        SCOPED_TRACE(nth);
        Script.Calls.clear();
        Script.Queue(TDialogAnswer::Press(IDOK));
        FailNthWindowCreation(nth);
        Reload();
        FailNthWindowCreation(0);
        EXPECT_TRUE(deck.IsSectionRefused());
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(deck.Current(), nullptr);
        EXPECT_EQ(Boxes(), std::vector<std::string>{kSectionTooLarge});
        if (TScrollBox* area = deck.RowsArea.Get()) {
            EXPECT_EQ(area->ChildCount(), 0u);
            if (area->Handle()) {
                EXPECT_EQ(WindowsIn(area->Handle()).size(), 1u);
            }
        }
        TData none;
        deck.doSave.Call(none);
        EXPECT_EQ(Folder.Read("Test.ini"), before);

        Reload();
        EXPECT_FALSE(deck.IsSectionRefused());
        ASSERT_EQ(Rows().size(), 13u);
        EXPECT_EQ(WindowsIn(deck.RowsArea.Get()->Handle()).size(), windows);
        // The refused section's empty area goes with the message loop, the margins come.
        PumpMessages();
        EXPECT_EQ(TWindowDispatch::AttachedCount(), attached);
        Click(*Row(3).NameCell);
        EXPECT_EQ(deck.Current(), &Row(3));
    }
    EXPECT_TRUE(Script.AllAnswered());
}
