// A large section of every kind of row, used as a user uses it far from its top: each editor
// opened on a distant row and scrolled away and back, undo and revert of rows without windows,
// a screen of another DPI, the accessible table, and a panel destroyed before its first
// message loop has run.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

#include "rows/row_windows.h"
#include "tests/gui/accessible_walk.h"
#include "tests/gui/key_input.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/label.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

constexpr int kRows = 100000;

// The line of row i: thirteen kinds of value in turn, a group of three rows every 1,000 rows.
std::vector<std::string> MixedSection() {
    static const char* const kValues[] = {
        "1|7",          "2|text",        "4|1|one,two,three", "5|a\\nb",  "7|2.5",
        "8|clRed",      "14|0|Yes,No",   "15|[Arial]-10",     "35|a.txt", "36|b.txt",
        "37|c:\\dir",   "38|01.02.2020", "39|10:20:30",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        if (i % 1000 == 500) lines.push_back("##G" + n + ";Group " + n + "=Group help");
        lines.push_back("K" + n + ";Row " + n + "=Help " + n + "|" + kValues[i % 13]);
        if (i % 1000 == 502) lines.push_back("##");
    }
    return lines;
}

class PrefDeckFarRowsTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeMixed() {
        THIPrefDeck& deck = MakeDeck(MixedSection(), [](THIPrefDeck& d) { d.SetExtras(true); });
        EXPECT_FALSE(deck.IsSectionRefused());
        PumpMessages();
        return deck;
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    int AreaHeight() const { return Deck->RowsArea.Get()->ClientRect().Height(); }
    int IndexOfKey(const std::string& key) const {
        const TSectionModel& model = Deck->Model();
        for (int i = 0; i < model.RowCount(); ++i)
            if (model.Row(i).Prop.Name == key) return i;
        return -1;
    }

    // Every row that reaches into the view stands at its place in a shown window and shows what
    // the model holds for it.
    void ExpectView(const std::string& step) {
        SCOPED_TRACE(step);
        const THIPrefDeck& deck = *Deck;
        const TSectionModel& model = deck.Model();
        const int position = deck.ScrollPos();
        int inView = 0;
        for (int i = 0; i < model.RowCount(); ++i) {
            if (!model.Reachable(i)) continue;
            const int y = model.RowY(i);
            if (y == TSectionModel::kNoY) continue;
            const int top = y - position;
            if (top + model.RowHeight() <= 0 || top >= AreaHeight()) continue;
            ++inView;
            const TValueBox& row = Row(static_cast<size_t>(i));
            ASSERT_TRUE(row.RowPanel.Alive()) << i;
            const HWND panel = row.RowPanel->Handle();
            ASSERT_TRUE(IsWindowVisible(panel)) << i;
            RECT r{};
            GetWindowRect(panel, &r);
            MapWindowPoints(nullptr, Area(), reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(r.top, top) << i;
            EXPECT_EQ(row.Caption(), model.Row(i).Prop.Caption) << i;
            if (!model.Row(i).IsGroup) {
                EXPECT_EQ(row.ValueText(), model.Row(i).ValueText) << i;
            }
        }
        EXPECT_GE(inView, AreaHeight() / model.RowHeight());
    }
    void Thumb(int position) {
        SetScrollPos(Area(), SB_VERT, position, FALSE);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    }
};

}  // namespace

// Each kind of editor opened on a row near the end, scrolled to the top and back, then left
// for the next row: the rows show the model at every stop, and nothing is reported unasked.
TEST_F(PrefDeckFarRowsTest, EveryEditorOnADistantRowScrollsAwayAndBack) {
    THIPrefDeck& deck = MakeMixed();
    std::vector<std::string> reported;
    deck.onChangeName.Link(TWorkPoint{[&](TData& d, int) { reported.push_back(d.ToText()); }});
    const int limit = deck.RowsArea.Get()->MaxScrollPos();
    for (int k = kRows - 26; k < kRows - 13; ++k) {
        const int index = IndexOfKey("K" + std::to_string(k));
        SCOPED_TRACE(k);
        deck.ScrollTo(deck.Model().RowY(index) - 2 * deck.RowHeight);
        Click(*Row(static_cast<size_t>(index)).ValueCell);
        EXPECT_EQ(deck.Current(), &Row(static_cast<size_t>(index)));
        ExpectView("opened");
        Thumb(0);
        ExpectView("top");
        Thumb(limit / 2);
        ExpectView("middle");
        deck.ScrollTo(deck.Model().RowY(index) - 2 * deck.RowHeight);
        ExpectView("back");
        EXPECT_TRUE(Row(static_cast<size_t>(index)).RowPanel.Alive());
    }
    Thumb(0);
    Click(*Row(0).NameCell);
    ExpectView("the first row");
    Thumb(limit);
    ExpectView("the end");
    // The one click on the check mark row toggled it.
    EXPECT_EQ(reported, std::vector<std::string>{"K99976"});
    EXPECT_TRUE(deck.IsChanged());
}

// A committed edit of a distant row undone, done again and reverted while its row is far out
// of view: the model, the file's form and the row's cells when it comes back agree.
TEST_F(PrefDeckFarRowsTest, UndoRedoAndRevertOfARowOutOfView) {
    THIPrefDeck& deck = MakeMixed();
    const int index = IndexOfKey("K" + std::to_string(kRows - 17));
    deck.ScrollTo(deck.Model().RowY(index));
    Click(*Row(static_cast<size_t>(index)).ValueCell);
    HWND edit = GetFocus();
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "99");
    Key(edit, VK_RETURN);
    ASSERT_EQ(deck.Model().Row(index).ValueText, "99");
    Click(*Row(static_cast<size_t>(index - 1)).NameCell);
    Thumb(0);
    deck.RowsArea.Get()->SetFocus();
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'Z');
    }
    EXPECT_EQ(deck.Model().Row(index).ValueText, "7");
    EXPECT_FALSE(deck.RowUnsaved(index));
    ExpectView("undone at the top");
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'Y');
    }
    EXPECT_EQ(deck.Model().Row(index).ValueText, "99");
    EXPECT_TRUE(deck.RowUnsaved(index));
    deck.ScrollTo(deck.Model().RowY(index));
    ExpectView("done again, in view");
    Thumb(0);
    EXPECT_TRUE(deck.RevertRow(index));
    EXPECT_EQ(deck.Model().Row(index).ValueText, "7");
    deck.ScrollTo(deck.Model().RowY(index));
    ExpectView("reverted, in view");
    EXPECT_FALSE(deck.IsChanged());
}

// A screen of twice the DPI with the view in the middle and the current row far off: the rows
// in view, the spare windows and those made later are all of the new size.
TEST_F(PrefDeckFarRowsTest, AnotherDpiInTheMiddleOfTheSection) {
    THIPrefDeck& deck = MakeMixed();
    const int distant = IndexOfKey("K" + std::to_string(kRows - 5));
    deck.ScrollTo(deck.Model().RowY(distant));
    Click(*Row(static_cast<size_t>(distant)).NameCell);
    Thumb(deck.RowsArea.Get()->MaxScrollPos() / 2);
    deck.SetDpi(2 * deck.Dpi());
    PumpMessages();
    EXPECT_EQ(deck.Model().RowHeight(), 2 * deck.RowHeight);
    ExpectView("middle at the new DPI");
    for (int page = 0; page < 3; ++page)
        SendMessageA(Area(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    ExpectView("pages down");
    deck.ScrollTo(deck.Model().RowY(distant));
    ExpectView("the current row");
    EXPECT_EQ(Row(static_cast<size_t>(distant)).RowPanel->Height(), 2 * deck.RowHeight);
    Thumb(0);
    ExpectView("top");
}

// A screen reader walks to the last row and acts on it: the row becomes current with its
// windows, in view.
TEST_F(PrefDeckFarRowsTest, TheAccessibleTableReachesDistantRows) {
    THIPrefDeck& deck = MakeMixed();
    access_test::TComRef<IAccessible> table = access_test::ObjectOfWindow(Area());
    ASSERT_TRUE(table);
    LONG count = 0;
    ASSERT_EQ(table->get_accChildCount(&count), S_OK);
    ASSERT_GT(count, kRows / 2);
    access_test::TElement last{table, count, 1};
    EXPECT_FALSE(last.Name().empty());
    table->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, access_test::Id(count));
    PumpMessages();
    ASSERT_NE(deck.Current(), nullptr);
    EXPECT_TRUE(deck.Current()->RowPanel.Alive());
    ExpectView("after the screen reader's pick");
}

// The panel goes before the message loop brings the margins of its load; the next panel loads
// and fills its own.
TEST_F(PrefDeckFarRowsTest, APanelDestroyedBeforeItsMarginsCome) {
    MakeDeck(MixedSection());
    Deck.reset();
    PumpMessages();
    MakeDeck(MixedSection());
    Deck.reset();
    THIPrefDeck& deck = MakeMixed();
    ExpectView("a new panel");
    EXPECT_GT(deck.RowObjectCount(), 0);
}

namespace {

// Counts the windows the thread makes while it lives.
class TWindowsMade {
public:
    TWindowsMade() {
        Count = 0;
        Hook = SetWindowsHookExA(WH_CBT, &Made, nullptr, GetCurrentThreadId());
    }
    TWindowsMade(const TWindowsMade&) = delete;
    TWindowsMade& operator=(const TWindowsMade&) = delete;
    ~TWindowsMade() { UnhookWindowsHookEx(Hook); }
    int Made() const { return Count; }

private:
    static LRESULT CALLBACK Made(int code, WPARAM wp, LPARAM lp) {
        if (code == HCBT_CREATEWND) ++Count;
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    static inline int Count = 0;
    HHOOK Hook = nullptr;
};

}  // namespace

// The section reset to defaults where the defaults differ in rows far apart, and the reset
// undone and done again: each step ends with the last row it changed in view, as showing each
// row in turn would leave it, and makes the windows of that view only, not of every screenful
// on the way.
TEST_F(PrefDeckFarRowsTest, AResetOfRowsFarApartScrollsOnce) {
    constexpr int kCount = 20000, kApart = 500;
    std::vector<std::string> lines = PlainRows(kCount);
    std::vector<std::string> defaults = lines;
    for (int i = kApart / 2; i < kCount; i += kApart) defaults[static_cast<size_t>(i)] += "1";
    Folder.Write("Defaults.ini", IniWith(defaults));
    THIPrefDeck& deck = MakeDeck(lines, [&](THIPrefDeck& d) {
        d.SetExtras(true);
        d.DefaultsFile = Folder.File("Defaults.ini");
    });
    PumpMessages();
    const int last = kCount - kApart / 2;
    const int lastInView =
        deck.Model().RowY(last) + deck.RowHeight - AreaHeight();
    // A screenful and its margins, twice over, is all a step may make.
    const int windowsOfAView = 2 * (3 * AreaHeight() / deck.RowHeight + 2) * kPropertyRowWindows;
    std::vector<std::string> reported;
    deck.onChangeName.Link(TWorkPoint{[&](TData& d, int) { reported.push_back(d.ToText()); }});

    const struct {
        const char* Name;
        std::function<bool()> Step;
        bool Defaults;  // the rows hold the defaults after the step
    } steps[] = {
        {"reset", [&] { return deck.ResetSectionToDefaults(); }, true},
        {"undone", [&] { return deck.UndoEdit(); }, false},
        {"done again", [&] { return deck.RedoEdit(); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        reported.clear();
        deck.ScrollTo(0);
        PumpMessages();
        TWindowsMade made;
        EXPECT_TRUE(step.Step());
        PumpMessages();
        EXPECT_LE(made.Made(), windowsOfAView);
        EXPECT_EQ(reported.size(), static_cast<size_t>(kCount / kApart));
        ASSERT_FALSE(reported.empty());
        const int shown = IndexOfKey(reported.back());
        const int top = deck.Model().RowY(shown) - deck.ScrollPos();
        EXPECT_TRUE(top >= 0 && top + deck.RowHeight <= AreaHeight()) << top;
        if (step.Defaults) {
            EXPECT_EQ(deck.ScrollPos(), lastInView);
        }
        EXPECT_EQ(deck.Model().Row(last).ValueText,
                  std::to_string(last) + (step.Defaults ? "1" : ""));
        ExpectView("after the step");
    }
}
