// The settings panel as assistive tools see it: the rows area's accessible tree read with
// AccessibleObjectFromWindow and AccessibleChildren (names, values, descriptions, roles,
// states, locations, default actions, navigation, hit testing), through an edit, a fold and a
// filter, and the events the panel raises, caught with SetWinEventHook.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <tuple>
#include <utility>
#include <algorithm>
#include <vector>

#include "editors/number_edit.h"
#include "rows/scramble.h"
#include "tests/gui/accessible_walk.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/edit.h"
#include "ui/list_view.h"

using namespace prefdeck;
using namespace pref_deck_test;
using namespace access_test;

namespace {

const std::vector<std::string> kSection{
    "W;Width=Width in pixels|1|10",
    "P;Secret=The password|40|" + Scramble("abc", kDefaultScrambleKey),
    "##G;Group=A group",
    "A;Inside A=First member|1|1",
    "B;Inside B=Second member|1|2",
    "##",
    "N;Note=Nothing to edit|6|",
};

RECT RectOf(const TValueBox& row) {
    const TRect r = row.RowPanel->ScreenRect();
    return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class PrefDeckAccessTest : public PrefDeckTest {
protected:
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    std::vector<TElement> Tree() const { return WalkWindow(Area()); }
    TNumberEdit* NumberEditor() const { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }
    void TypeFilter(const std::string& text) {
        HWND box = Deck->FilterBox.Get()->Handle();
        SendMessageA(box, EM_SETSEL, 0, -1);
        SendMessageA(box, WM_CHAR, VK_BACK, 1);
        for (char ch : text)
            SendMessageA(box, WM_CHAR, static_cast<unsigned char>(ch), 1);
    }
    // The INVISIBLE state of every row, in order.
    std::vector<bool> Hidden() const {
        std::vector<bool> hidden;
        for (const TElement& e : Tree())
            hidden.push_back((e.State() & STATE_SYSTEM_INVISIBLE) != 0);
        return hidden;
    }
};

}  // namespace

// Every row of the section is an element, group members under their group title, each with
// the row's caption, value cell text, help text and rectangle; a password is read as the stars
// its cell shows.
TEST_F(PrefDeckAccessTest, TheRowsAreaIsATableOfTheWholeSection) {
    MakeDeck(kSection);
    TComRef<IAccessible> root = ObjectOfWindow(Area());
    ASSERT_TRUE(root);
    TElement table{root, CHILDID_SELF, 0};
    EXPECT_EQ(table.Name(), "Main");
    EXPECT_EQ(table.Role(), ROLE_SYSTEM_TABLE);
    LONG count = 0;
    root->get_accChildCount(&count);
    EXPECT_EQ(count, 4);

    const std::vector<TElement> tree = Tree();
    struct TExpected {
        int Depth;
        std::string Name, Value, Description;
        LONG Role;
        std::string Action;
    };
    const std::vector<TExpected> expected{
        {1, "Width", "10", "Width in pixels", ROLE_SYSTEM_ROW, "Select"},
        {1, "Secret", Row(1).ValueText(), "The password", ROLE_SYSTEM_ROW, "Select"},
        {1, "Group", "", "A group", ROLE_SYSTEM_OUTLINEITEM, "Expand"},
        {2, "Inside A", "1", "First member", ROLE_SYSTEM_ROW, "Select"},
        {2, "Inside B", "2", "Second member", ROLE_SYSTEM_ROW, "Select"},
        {1, "Note", "", "Nothing to edit", ROLE_SYSTEM_ROW, "Select"},
    };
    ASSERT_EQ(tree.size(), expected.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(tree[i].Depth, expected[i].Depth);
        EXPECT_EQ(tree[i].Name(), expected[i].Name);
        EXPECT_EQ(tree[i].Value(), expected[i].Value);
        EXPECT_EQ(tree[i].Description(), expected[i].Description);
        EXPECT_EQ(tree[i].Role(), expected[i].Role);
        EXPECT_EQ(tree[i].DefaultAction(), expected[i].Action);
        // A folded member has no place in the rows area.
        const RECT location = tree[i].Location();
        if (tree[i].State() & STATE_SYSTEM_INVISIBLE)
            EXPECT_TRUE(IsRectEmpty(&location));
        else
            EXPECT_TRUE(SameRect(location, RectOf(Row(i))));
        EXPECT_EQ(tree[i].State() & STATE_SYSTEM_SELECTED, 0);
    }
    EXPECT_NE(tree[1].Value().find('*'), std::string::npos);
    EXPECT_EQ(tree[1].Value().find("abc"), std::string::npos);
    // The group starts folded: its members are there, invisible.
    EXPECT_NE(tree[2].State() & STATE_SYSTEM_COLLAPSED, 0);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false, true, true, false}));
}

// The default action makes a row current; on a group title it also folds or unfolds the group.
// The current row is selected, and focused while the rows area has the focus.
TEST_F(PrefDeckAccessTest, DefaultActionsMakeCurrentAndFold) {
    THIPrefDeck& deck = MakeDeck(kSection);
    std::vector<TElement> tree = Tree();
    ASSERT_EQ(tree.size(), 6u);

    EXPECT_EQ(tree[2].DoDefaultAction(), S_OK);
    EXPECT_EQ(deck.Current(), &Row(2));
    EXPECT_NE(tree[2].State() & STATE_SYSTEM_EXPANDED, 0);
    EXPECT_NE(tree[2].State() & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(tree[2].DefaultAction(), "Collapse");
    EXPECT_EQ(Hidden(), (std::vector<bool>(6, false)));

    EXPECT_EQ(tree[0].DoDefaultAction(), S_OK);
    EXPECT_EQ(deck.Current(), &Row(0));
    EXPECT_NE(tree[0].State() & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(tree[2].State() & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(tree[2].State() & STATE_SYSTEM_EXPANDED, STATE_SYSTEM_EXPANDED);

    VARIANT selection{};
    tree[0].Object->get_accSelection(&selection);
    EXPECT_EQ(selection.vt, VT_I4);
    EXPECT_EQ(selection.lVal, 1);

    // The table itself has no default action; a child id past the rows is refused.
    TElement table{tree[0].Object, CHILDID_SELF, 0};
    EXPECT_EQ(table.DoDefaultAction(), DISP_E_MEMBERNOTFOUND);
    TElement past{tree[0].Object, 8, 1};
    EXPECT_EQ(past.DoDefaultAction(), E_INVALIDARG);
}

// The values follow an edit, the states a fold and a filter; the rows stay the same elements.
TEST_F(PrefDeckAccessTest, TheTreeFollowsAnEditAFoldAndAFilter) {
    THIPrefDeck& deck = MakeDeck(kSection, [](THIPrefDeck& d) { d.ShowFilter = true; });
    std::vector<TElement> tree = Tree();
    ASSERT_EQ(tree.size(), 6u);

    tree[0].DoDefaultAction();
    ASSERT_NE(NumberEditor(), nullptr);
    NumberEditor()->EditBox()->SetText("42");
    deck.CommitCurrent();
    EXPECT_EQ(tree[0].Value(), "42");

    tree[2].DoDefaultAction();
    EXPECT_EQ(Hidden(), (std::vector<bool>(6, false)));

    TypeFilter("member");
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true, false, false, false, true}));
    TypeFilter("second");
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true, false, true, false, true}));
    TypeFilter("");
    tree[2].DoDefaultAction();
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false, true, true, false}));
    EXPECT_EQ(Tree().size(), 6u);
    EXPECT_EQ(tree[3].Name(), "Inside A");
}

// Navigation runs among siblings and into a group; a hit on a member is inside its group.
TEST_F(PrefDeckAccessTest, NavigationAndHitTesting) {
    MakeDeck(kSection);
    TComRef<IAccessible> root = ObjectOfWindow(Area());
    ASSERT_TRUE(root);
    std::vector<TElement> tree = Tree();
    ASSERT_EQ(tree.size(), 6u);
    tree[2].DoDefaultAction();  // unfolded, so the members can be hit
    const TComRef<IAccessible> group = tree[3].Object;

    // (object, direction, start, expected name; "" for none)
    const std::vector<std::tuple<TComRef<IAccessible>, LONG, LONG, std::string>> moves{
        {root, NAVDIR_FIRSTCHILD, CHILDID_SELF, "Width"},
        {root, NAVDIR_LASTCHILD, CHILDID_SELF, "Note"},
        {root, NAVDIR_NEXT, 1, "Secret"},
        {root, NAVDIR_DOWN, 2, "Group"},
        {root, NAVDIR_NEXT, 3, "Note"},
        {root, NAVDIR_PREVIOUS, 1, ""},
        {root, NAVDIR_NEXT, 6, ""},
        {group, NAVDIR_FIRSTCHILD, CHILDID_SELF, "Inside A"},
        {group, NAVDIR_NEXT, 4, "Inside B"},
        {group, NAVDIR_UP, 5, "Inside A"},
        {group, NAVDIR_NEXT, 5, ""},
    };
    for (const auto& [object, direction, start, name] : moves) {
        SCOPED_TRACE(std::to_string(direction) + " from " + std::to_string(start));
        VARIANT end{};
        const HRESULT hr = object->accNavigate(direction, Id(start), &end);
        TElement reached = ElementOf(object, end, 0);
        if (name.empty()) {
            EXPECT_EQ(hr, S_FALSE);
            EXPECT_FALSE(reached.Object);
        } else {
            ASSERT_TRUE(reached.Object);
            EXPECT_EQ(reached.Name(), name);
        }
    }

    // (point, what the table answers, what the group answers)
    const RECT area = [&] {
        RECT r{};
        GetClientRect(Area(), &r);
        MapWindowPoints(Area(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }();
    const std::vector<std::tuple<POINT, std::string, std::string>> hits{
        {Centre(RectOf(Row(1))), "Secret", ""},
        {Centre(RectOf(Row(2))), "Group", "Group"},
        {Centre(RectOf(Row(4))), "Group", "Inside B"},
        {POINT{area.left + 2, area.bottom - 2}, "Main", ""},
        {POINT{area.left - 20, area.top + 2}, "", ""},
    };
    for (const auto& [point, fromTable, fromGroup] : hits) {
        SCOPED_TRACE(fromTable + " / " + fromGroup);
        for (const auto& [object, name] :
             {std::pair{root, fromTable}, std::pair{group, fromGroup}}) {
            VARIANT hit{};
            object->accHitTest(point.x, point.y, &hit);
            TElement found = ElementOf(object, hit, 0);
            EXPECT_EQ(found.Object ? found.Name() : std::string(), name);
        }
    }
}

// A 10,000-row section, whose rows have windows only in view: every row is an element with its
// name and value, and a row without windows has the rectangle the model gives it, below the
// area, until its default action brings it into view with its windows at that place.
TEST_F(PrefDeckAccessTest, ALargeSectionHasEveryRow) {
    constexpr int count = 10000;
    THIPrefDeck& deck = MakeDeck(PlainRows(count));
    ASSERT_FALSE(deck.IsSectionRefused());
    ASSERT_EQ(Rows().size(), static_cast<size_t>(count));
    const std::vector<TElement> tree = Tree();
    ASSERT_EQ(tree.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; i += 97) {
        EXPECT_EQ(tree[static_cast<size_t>(i)].Name(), "Row " + std::to_string(i));
        EXPECT_EQ(tree[static_cast<size_t>(i)].Value(), std::to_string(i));
    }
    const TElement& last = tree.back();
    EXPECT_EQ(last.Name(), "Row " + std::to_string(count - 1));
    ASSERT_FALSE(Row(count - 1).Realised());
    TScrollBox& box = *deck.RowsArea.Get();
    const POINT origin = box.ClientToScreenPoint(POINT{0, 0});
    const int top = origin.y + deck.Model().RowY(count - 1) - deck.ScrollPos();
    const RECT before = last.Location();
    EXPECT_TRUE(SameRect(before, RECT{origin.x, top, origin.x + box.ClientRect().Width(),
                                      top + deck.RowHeight}));
    RECT area{};
    GetWindowRect(Area(), &area);
    EXPECT_GT(before.top, area.bottom);
    EXPECT_NE(last.State() & STATE_SYSTEM_OFFSCREEN, 0);

    last.DoDefaultAction();
    EXPECT_EQ(deck.Current(), &Row(static_cast<size_t>(count - 1)));
    const RECT after = last.Location();
    ASSERT_TRUE(Row(count - 1).RowPanel.Alive());
    EXPECT_TRUE(SameRect(after, RectOf(Row(count - 1))));
    EXPECT_LE(after.bottom, area.bottom);
    EXPECT_GE(after.top, area.top);
    EXPECT_EQ(last.State() & STATE_SYSTEM_OFFSCREEN, 0);
}

// A load makes new rows: the objects of the old ones answer with an error, not a crash.
TEST_F(PrefDeckAccessTest, ObjectsOfRowsThatWentFail) {
    THIPrefDeck& deck = MakeDeck(kSection);
    std::vector<TElement> tree = Tree();
    ASSERT_EQ(tree.size(), 6u);
    TData none;
    deck.doLoad.Call(none);
    BSTR name = nullptr;
    EXPECT_EQ(tree[3].Object->get_accName(Id(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(tree[0].Object->accDoDefaultAction(Id(1)), RPC_E_DISCONNECTED);
    EXPECT_EQ(Tree().size(), 6u);
}

namespace {

// The row events raised on one window, as (event, child id), caught out of context as a
// screen reader in another process would catch them.
std::vector<std::pair<DWORD, LONG>> g_events;
HWND g_watched = nullptr;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                          DWORD) {
    if (window == g_watched && object == OBJID_CLIENT && child != CHILDID_SELF)
        g_events.emplace_back(event, child);
}

class TEventHook {
public:
    explicit TEventHook(HWND window) {
        g_watched = window;
        g_events.clear();
        Hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, RecordEvent,
                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~TEventHook() {
        UnhookWinEvent(Hook);
        g_watched = nullptr;
    }
    bool Active() const { return Hook != nullptr; }
    // The events raised since the last call.
    std::vector<std::pair<DWORD, LONG>> Take() {
        PumpFor(50);
        return std::exchange(g_events, {});
    }

private:
    HWINEVENTHOOK Hook = nullptr;
};

using TEvents = std::vector<std::pair<DWORD, LONG>>;

class PrefDeckAccessEvents : public PrefDeckAccessTest {};

}  // namespace

// A keyboard walk raises focus and selection for each row it makes current, a fold a state
// change of the group title, an edit a value change of its row.
TEST_F(PrefDeckAccessEvents, KeyboardWalkEditAndFold) {
    THIPrefDeck& deck = MakeDeck(kSection, [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    deck.RowsArea.Get()->SetFocus();
    ASSERT_EQ(GetFocus(), Area());
    TEventHook hook(Area());
    ASSERT_TRUE(hook.Active());

    Key(Area(), VK_DOWN);
    Key(Area(), VK_DOWN);
    EXPECT_EQ(hook.Take(), (TEvents{{EVENT_OBJECT_SELECTION, 1},
                                    {EVENT_OBJECT_FOCUS, 1},
                                    {EVENT_OBJECT_SELECTION, 2},
                                    {EVENT_OBJECT_FOCUS, 2}}));
    Key(Area(), VK_DOWN);
    Key(Area(), VK_RIGHT);
    Key(Area(), VK_DOWN);
    EXPECT_EQ(hook.Take(), (TEvents{{EVENT_OBJECT_SELECTION, 3},
                                    {EVENT_OBJECT_FOCUS, 3},
                                    {EVENT_OBJECT_STATECHANGE, 3},
                                    {EVENT_OBJECT_SELECTION, 4},
                                    {EVENT_OBJECT_FOCUS, 4}}));

    // The first edit of a row changes its state (changed) and its value; the next one its value.
    auto changes = [](const TEvents& events) {
        TEvents kept;
        for (const auto& event : events)
            if (event.first == EVENT_OBJECT_STATECHANGE || event.first == EVENT_OBJECT_VALUECHANGE)
                kept.push_back(event);
        return kept;
    };
    for (const auto& [typed, events] : std::vector<std::pair<char, TEvents>>{
             {'7', {{EVENT_OBJECT_STATECHANGE, 4}, {EVENT_OBJECT_VALUECHANGE, 4}}},
             {'8', {{EVENT_OBJECT_VALUECHANGE, 4}}}}) {
        Key(Area(), VK_F2);
        HWND edit = GetFocus();
        ASSERT_NE(edit, Area());
        SendMessageA(edit, EM_SETSEL, 0, -1);
        SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(typed), 1);
        Key(edit, VK_RETURN);
        EXPECT_EQ(Row(3).ValueText(), std::string(1, typed));
        EXPECT_EQ(changes(hook.Take()), events) << typed;
    }

    Key(Area(), VK_UP);
    Key(Area(), VK_LEFT);
    EXPECT_EQ(hook.Take(), (TEvents{{EVENT_OBJECT_SELECTION, 3},
                                    {EVENT_OBJECT_FOCUS, 3},
                                    {EVENT_OBJECT_STATECHANGE, 3}}));
    TElement group = Tree()[2];
    EXPECT_NE(group.State() & STATE_SYSTEM_FOCUSED, 0);
    EXPECT_NE(group.State() & STATE_SYSTEM_COLLAPSED, 0);
}

// A click from outside the rows area tells of the new current row once, however the focus
// gets there; a row whose editor takes the focus leaves the focus event to the editor's box.
TEST_F(PrefDeckAccessEvents, AClickTellsOnce) {
    MakeDeck(kSection);
    TEventHook hook(Area());
    const std::vector<std::pair<size_t, TEvents>> clicks{
        {5, {{EVENT_OBJECT_SELECTION, 6}, {EVENT_OBJECT_FOCUS, 6}}},
        {1, {{EVENT_OBJECT_SELECTION, 2}}},
    };
    for (const auto& [index, events] : clicks) {
        SetFocus(Form->Handle());
        hook.Take();
        Click(*Row(index).NameCell);
        EXPECT_EQ(hook.Take(), events) << Row(index).Record().Prop.Name;
    }
}

namespace {

class PrefDeckAccessEditors : public PrefDeckAccessTest {};

struct TInputs {
    std::vector<HWND> Windows;
};

BOOL CALLBACK CollectInput(HWND window, LPARAM data) {
    char name[64]{};
    GetClassNameA(window, name, sizeof name);
    for (const char* input : {"Edit", "ComboBox", "SysDateTimePick32"})
        if (lstrcmpiA(name, input) == 0)
            reinterpret_cast<TInputs*>(data)->Windows.push_back(window);
    return TRUE;
}

std::string NameOf(HWND window) {
    TComRef<IAccessible> object = ObjectOfWindow(window);
    if (!object) return "(no object)";
    return TElement{object, CHILDID_SELF, 0}.Name();
}

}  // namespace

// Every box, list and picker of an editor is named by its row's caption, and follows the editor
// to the next row; the window that takes the focus says it too.
TEST_F(PrefDeckAccessEditors, EditorsSayWhatTheyEdit) {
    THIPrefDeck& deck =
        MakeDeck({"W;Width=Width|1|10", "T;Title=A text|2|abc",
                  "L;Level=A choice|4|1|Low,Middle,High", "D;Start date=A date|38|01.02.2027",
                  "F;Log font=A font|15|Arial,10,0,0,204", "H;Height=Height|1|20"},
                 [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    for (size_t i = 0; i < Rows().size(); ++i) {
        SCOPED_TRACE(Row(i).Caption());
        Click(*Row(i).NameCell);
        TInputs inputs;
        EnumChildWindows(Row(i).ValueCell->Handle(), CollectInput,
                         reinterpret_cast<LPARAM>(&inputs));
        ASSERT_FALSE(inputs.Windows.empty());
        for (HWND input : inputs.Windows)
            EXPECT_EQ(NameOf(input), Row(i).Caption());
    }

    Click(*Row(0).NameCell);
    Key(Area(), VK_F2);
    HWND focus = GetFocus();
    ASSERT_TRUE(IsChild(Row(0).ValueCell->Handle(), focus));
    EXPECT_EQ(NameOf(focus), "Width");
    // The value is the box's own, as the system reads an edit box.
    TComRef<IAccessible> box = ObjectOfWindow(focus);
    EXPECT_EQ((TElement{box, CHILDID_SELF, 0}.Value()), "10");
    deck.CommitCurrent();
}

// The navigator is a list of the sections, each item with its title and its description; its
// default action switches the section.
TEST_F(PrefDeckAccessTest, NavigatorItemsCarryTheirDescriptions) {
    Folder.Write("Test.ini", {"[SectionList]", "One=First section|1|A", "Two=Second section|2|B",
                              "[A]", "X;X=x|1|1", "[B]", "Y;Y=y|1|2", "Z;Z=z|1|3"});
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.ShowSections = true;
        d.Width = 500;
    });
    HWND navigator = deck.Navigator.Get()->Handle();
    const std::vector<TElement> items = WalkWindow(navigator);
    ASSERT_EQ(items.size(), 2u);
    TComRef<IAccessible> list = ObjectOfWindow(navigator);
    EXPECT_EQ((TElement{list, CHILDID_SELF, 0}.Role()), ROLE_SYSTEM_LIST);
    const std::vector<std::pair<std::string, std::string>> expected{{"One", "First section"},
                                                                    {"Two", "Second section"}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Role(), ROLE_SYSTEM_LISTITEM);
        EXPECT_EQ(items[i].Name(), expected[i].first);
        EXPECT_EQ(items[i].Description(), expected[i].second);
        const RECT item = deck.Navigator.Get()->ItemRect(static_cast<int>(i));
        EXPECT_EQ(items[i].Location().bottom - items[i].Location().top, item.bottom - item.top);
    }
    EXPECT_NE(items[0].State() & STATE_SYSTEM_SELECTED, 0);
    items[1].DoDefaultAction();
    EXPECT_NE(items[1].State() & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Tree().size(), 2u);
}
