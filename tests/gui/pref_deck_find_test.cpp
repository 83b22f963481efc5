// The find in every section of the settings panel (FindAllSections), typed and pressed with
// real keys: the hits each section shows in the navigator, F3, Shift+F3 and Enter going from hit
// to hit through the sections and round the file with the save prompt answered, folded groups
// that open for a hit, passwords that never match, and edited values found by their new text.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "editors/number_edit.h"
#include "rows/scramble.h"
#include "runtime/application.h"
#include "tests/gui/accessible_walk.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/edit.h"
#include "ui/list_view.h"

using namespace prefdeck;
using namespace pref_deck_test;
using namespace access_test;

namespace {

const std::string kSecret = "colour secret";

std::vector<std::string> ThreeSections() {
    return {
        "[S1]",
        "W;Width=Window width|1|640",
        "##G;Colours=Colour settings",
        "Fore;Text=Colour of the text|8|clBlack",
        "Back;Background=Back colour|8|clWhite",
        "##",
        "P;Pass=The password|40|" + Scramble(kSecret, kDefaultScrambleKey),
        "[S2]",
        "N;Name=User name|2|colour blind",
        "T;Title=Title text|2|Main",
        "[S3]",
        "F;Flag=Show colours|14|0|Yes,No",
        "L;Lines=Start lines|5|one#13#10colour two",
        "Q;Code=Access code|40|" + Scramble("secret", kDefaultScrambleKey),
    };
}

class PrefDeckFindTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeFinding(const std::function<void(THIPrefDeck&)>& more = {}) {
        Folder.Write("Test.ini", ThreeSections());
        return MakeDeckWithoutFile([&more](THIPrefDeck& d) {
            d.Width = 520;
            d.SectionsWidth = 140;
            d.ShowSections = true;
            d.SectionList = "One=Help one|1|S1\r\nTwo=Help two|2|S2\r\nThree=Help three|3|S3";
            d.Section.clear();
            d.SaveQuestion = "Settings,Save the changes?";
            d.SetExtras(true);
            if (more) more(d);
        });
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    HWND Box() const { return Deck->FilterBox.Get()->Handle(); }
    void TypeFind(const std::string& text) {
        SendMessageA(Box(), EM_SETSEL, 0, -1);
        SendMessageA(Box(), WM_CHAR, VK_BACK, 1);
        Type(Box(), text);
    }
    // Each navigator title, with " (N)" while the column of the hits shows N beside it.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        TListView& navigator = *Deck->Navigator.Get();
        const bool counts = navigator.ColumnCount() > 1 && navigator.ColumnWidth(1) > 0;
        for (int i = 0; i < navigator.Count(); ++i) {
            titles.push_back(navigator.ItemText(i));
            if (counts) titles.back() += " (" + navigator.ItemText(i, 1) + ")";
            EXPECT_EQ(navigator.ItemText(i, 1).empty(), !counts);
        }
        return titles;
    }
    std::string CurrentKey() const { return Deck->Current() ? Deck->Current()->Record().Prop.Name : ""; }
    std::string Help() const { return Deck->HelpLabel.Get()->Text(); }
    // Types a number into the row's editor and commits it with Enter.
    void SetNumber(TValueBox& row, const std::string& text) {
        Click(*row.ValueCell);
        TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
        ASSERT_NE(editor, nullptr);
        HWND number = editor->EditBox()->Handle();
        SetWindowTextA(number, "");
        Type(number, text);
        Key(number, VK_RETURN);
    }
    // One press of F3 (Shift+F3 with Back) where the focus is.
    void F3(bool back = false) {
        HWND focus = GetFocus();
        if (back) {
            TKeysHeld shift{VK_SHIFT};
            Key(focus, VK_F3);
        } else {
            Key(focus, VK_F3);
        }
    }
};

}  // namespace

// Hits counted in every section, the section shown by its model and the others from the file;
// F3 and Shift+F3 wander from hit to hit and section to section, the prompt answered on the way,
// and say when they go round the file.
TEST_F(PrefDeckFindTest, FindsAcrossThreeSections) {
    THIPrefDeck& deck = MakeFinding();
    ASSERT_EQ(deck.Section, "S1");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One", "Two", "Three"}));

    TListView& navigator = *deck.Navigator.Get();
    const int columnWidth = navigator.ColumnWidth(0);
    TypeFind("colour");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (2)", "Two (1)", "Three (2)"}));
    // The numbers stand inside the list, however long a title: its column gives them room.
    EXPECT_EQ(navigator.ColumnWidth(0) + navigator.ColumnWidth(1), columnWidth);
    EXPECT_LE(columnWidth, navigator.ClientRect().Width());
    // A screen reader hears each number with its title.
    std::vector<std::string> heard;
    for (const TElement& item : WalkWindow(navigator.Handle()))
        heard.push_back(item.Name());
    EXPECT_EQ(heard, Titles());
    // The find is the filter of the section shown: its hits, in their unfolded group.
    EXPECT_FALSE(deck.RowShown(Row(0)));
    EXPECT_TRUE(deck.RowReachable(Row(2)));
    EXPECT_TRUE(deck.RowReachable(Row(3)));
    EXPECT_FALSE(deck.RowShown(Row(4)));

    SetFocus(Area());
    struct Stop {
        bool Back;
        const char* Section;
        const char* Key;
        bool Wrapped;
    } stops[] = {
        {false, "S1", "Fore", false}, {false, "S1", "Back", false}, {false, "S2", "N", false},
        {false, "S3", "F", false},    {false, "S3", "L", false},    {false, "S1", "Fore", true},
        {true, "S3", "L", true},      {true, "S3", "F", false},     {true, "S2", "N", false},
    };
    for (const Stop& s : stops) {
        // Two of the stops leave a changed section: the prompt asks, No answers.
        if (deck.IsChanged() && deck.Section != s.Section) Script.Queue(TDialogAnswer::Press(IDNO));
        F3(s.Back);
        EXPECT_EQ(deck.Section, s.Section) << s.Key;
        EXPECT_EQ(CurrentKey(), s.Key);
        EXPECT_EQ(GetFocus(), Area()) << s.Key;
        EXPECT_TRUE(deck.RowReachable(*deck.Current())) << s.Key;
        EXPECT_EQ(Help() == deck.FindWrapped || Help() == deck.FindWrappedBack, s.Wrapped) << s.Key;
        // In the third section a check mark is ticked off: its switch prompts.
        if (std::string(s.Key) == "F" && !s.Back) {
            Click(*Row(0).ValueCell);
            ASSERT_TRUE(deck.IsChanged());
        }
    }
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_EQ(Help(), "User name");

    // F3 in the navigator goes on too, and gives the keys to the rows.
    SetFocus(navigator.Handle());
    F3();
    EXPECT_EQ(deck.Section, "S3");
    EXPECT_EQ(CurrentKey(), "F");
    EXPECT_EQ(GetFocus(), Area());

    // Enter in the field goes on and leaves the keys there; Shift+Enter goes back.
    SetFocus(Box());
    Key(Box(), VK_RETURN);
    EXPECT_EQ(CurrentKey(), "L");
    EXPECT_EQ(GetFocus(), Box());
    {
        TKeysHeld shift{VK_SHIFT};
        Key(Box(), VK_RETURN);
    }
    EXPECT_EQ(CurrentKey(), "F");
    EXPECT_EQ(GetFocus(), Box());
    EXPECT_EQ(deck.FilterBox.Get()->Text(), "colour");

    // Esc leaves the field for the rows; Ctrl+F comes back to it with its text selected.
    Key(Box(), VK_ESCAPE);
    EXPECT_EQ(GetFocus(), Area());
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'F');
    }
    EXPECT_EQ(GetFocus(), Box());
    EXPECT_EQ(deck.FilterBox.Get()->SelStart(), 0);
    EXPECT_EQ(deck.FilterBox.Get()->SelLength(), 6);

    // No text: the titles are plain again and F3 only goes to the field.
    TypeFind("");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(navigator.ColumnWidth(0), columnWidth);
    SetFocus(Area());
    const std::string before = CurrentKey();
    F3();
    EXPECT_EQ(GetFocus(), Box());
    EXPECT_EQ(CurrentKey(), before);
}

// A hit inside a folded group unfolds it and is scrolled into view, with the find's own box
// (no filter) and with a filter that leaves the group folded.
TEST_F(PrefDeckFindTest, AHitInAFoldedGroupUnfoldsIt) {
    for (bool filter : {false, true}) {
        THIPrefDeck& deck = MakeFinding([filter](THIPrefDeck& d) {
            d.ShowFilter = filter;
            d.FilterUnfolds = false;
            d.HelpHeight = 170;
        });
        ASSERT_TRUE(deck.FilterBox);
        EXPECT_EQ(deck.FilterBox.Get()->Cue(), filter ? "" : deck.FindCue);
        const int group = deck.Model().Row(2).Group;
        ASSERT_GE(group, 0);
        ASSERT_FALSE(deck.Model().Group(group).Expanded);
        TypeFind("text");
        EXPECT_EQ(deck.RowShown(Row(0)), !filter);
        ASSERT_FALSE(deck.RowReachable(Row(2)));
        SetFocus(Area());
        F3();
        EXPECT_EQ(CurrentKey(), "Fore") << filter;
        EXPECT_TRUE(deck.Model().Group(group).Expanded);
        EXPECT_TRUE(deck.RowReachable(Row(2)));
        const TRect area = Deck->RowsArea.Get()->ScreenRect();
        const TRect row = Row(2).RowPanel->ScreenRect();
        EXPECT_GE(row.Top, area.Top);
        EXPECT_LE(row.Bottom, area.Bottom);
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// A password's plain text and its stars are never found, in the section shown or in the file.
TEST_F(PrefDeckFindTest, APasswordNeverMatches) {
    THIPrefDeck& deck = MakeFinding();
    for (const char* text : {"secret", "*****"}) {
        TypeFind(text);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"One (0)", "Two (0)", "Three (0)"}));
        SetFocus(Area());
        const TValueBox* before = deck.Current();
        F3();
        EXPECT_EQ(deck.Current(), before) << text;
        EXPECT_EQ(Help(), deck.FindNothing);
    }
    TypeFind("pass");  // its caption is found
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (1)", "Two (0)", "Three (0)"}));
}

// A value changed and not saved is found by its new text in the section shown, and the count
// follows the edit while the find is on.
TEST_F(PrefDeckFindTest, AnUnsavedValueIsFoundByItsNewText) {
    THIPrefDeck& deck = MakeFinding([](THIPrefDeck& d) { d.ShowFilter = false; });
    TypeFind("1024");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (0)", "Two (0)", "Three (0)"}));
    SetNumber(Row(0), "1024");
    ASSERT_TRUE(deck.IsChanged());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (1)", "Two (0)", "Three (0)"}));
    TypeFind("640");
    EXPECT_EQ(Titles()[0], "One (0)");
    // An undone edit counts as the value it brings back.
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'Z');
    }
    EXPECT_EQ(Titles()[0], "One (1)");
    {
        TKeysHeld ctrl{VK_CONTROL};
        Key(Area(), 'Y');
    }
    EXPECT_EQ(Titles()[0], "One (0)");
    TypeFind("1024");
    Click(*Row(4).NameCell);
    SetFocus(Area());
    F3();
    EXPECT_EQ(CurrentKey(), "W");
    EXPECT_EQ(deck.Section, "S1");
    EXPECT_TRUE(Script.Calls.empty());
}

// A switch whose save fails keeps the section: the step ends on the row it started from. Once
// the file can be written, Yes saves the edit and the step reaches the hit.
TEST_F(PrefDeckFindTest, ASectionThatMustStayEndsTheStep) {
    THIPrefDeck& deck = MakeFinding();
    SetNumber(Row(0), "1024");
    ASSERT_TRUE(deck.IsChanged());
    TypeFind("name");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (0)", "Two (1)", "Three (0)"}));

    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_READONLY);
    Script.Queue(TDialogAnswer::Press(IDYES));
    Script.Queue(TDialogAnswer::Press(IDOK));
    SetFocus(Area());
    F3();
    EXPECT_EQ(Script.Calls.size(), 2u);
    EXPECT_EQ(deck.Section, "S1");
    EXPECT_EQ(deck.Navigator.Get()->Selected(), 0);
    EXPECT_EQ(CurrentKey(), "W");
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_EQ(GetFocus(), Area());

    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    Script.Queue(TDialogAnswer::Press(IDYES));
    F3();
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_EQ(deck.Section, "S2");
    EXPECT_EQ(CurrentKey(), "N");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"One (0)", "Two (1)", "Three (0)"}));
    EXPECT_NE(Folder.Read("Test.ini").find("W;Width=Window width|1|1024"), std::string::npos);
}

// Without navigator the find goes round the one section shown, and says so each time.
TEST_F(PrefDeckFindTest, WithoutNavigatorItGoesRoundTheSection) {
    THIPrefDeck& deck = MakeDeck({"A;Alpha=First|1|1", "B;Beta=Second|1|2", "C;Gamma=Alpha too|1|3"},
                                 [](THIPrefDeck& d) { d.SetExtras(true); });
    TypeFind("alpha");
    EXPECT_EQ(deck.FindHitsBySection(), (std::vector<std::vector<int>>{{0, 2}}));
    SetFocus(Area());
    struct Stop {
        bool Back;
        const char* Key;
        const std::string* Said;  // null: the row's description
    } stops[] = {
        {false, "A", nullptr},
        {false, "C", nullptr},
        {false, "A", &deck.FindWrapped},
        {true, "C", &deck.FindWrappedBack},
        {true, "A", nullptr},
    };
    for (const Stop& s : stops) {
        F3(s.Back);
        EXPECT_EQ(CurrentKey(), s.Key);
        EXPECT_EQ(Help(), s.Said ? *s.Said : deck.Current()->Record().Prop.Description) << s.Key;
    }
}

// Ctrl+F and F3 pressed in another control of the window reach the find through the program's
// loop; a panel without the find, or one that is gone, takes nothing.
TEST_F(PrefDeckFindTest, KeysFromTheWindowsOtherControls) {
    for (bool find : {true, false}) {
        MakeFinding([find](THIPrefDeck& d) {
            d.FindAllSections = find;
            d.Height = 240;
        });
        TEdit& outside = Form->Control()->Add<TEdit>(TEditKind::SingleLine);
        outside.SetBounds(0, 245, 100, 20);
        outside.SetFocus();
        MSG msg{outside.Handle(), WM_KEYDOWN, 'F', 1, 0, {}};
        {
            TKeysHeld ctrl{VK_CONTROL};
            Application().Deliver(msg);
        }
        EXPECT_EQ(GetFocus() == Box(), find);
        TypeFind("colour");
        outside.SetFocus();
        msg.wParam = VK_F3;
        Application().Deliver(msg);
        EXPECT_EQ(CurrentKey(), find ? "Fore" : "");
        EXPECT_EQ(GetFocus() == Area(), find);

        outside.SetFocus();
        Deck.reset();
        EditorSlots().EmptyAll();
        Application().Deliver(msg);
        EXPECT_EQ(GetFocus(), outside.Handle());
        TControlRef<TEdit> gone(&outside);
        DestroyThroughParent(gone);
    }
}

// Another program's edit of a section not shown counts at once with the watch on disk, and at
// the next change of the text without it.
TEST_F(PrefDeckFindTest, AnEditOnDiskCountsInTheNavigator) {
    for (bool watch : {true, false}) {
        MakeFinding([watch](THIPrefDeck& d) { d.WatchFile = watch; });
        TypeFind("colour");
        ASSERT_EQ(Titles()[1], "Two (1)");
        std::vector<std::string> file = ThreeSections();
        file.insert(file.begin() + 9, "M;More=More colour|2|x");
        Folder.Write("Test.ini", file);
        if (watch)
            EXPECT_TRUE(PumpUntil([this] { return Titles()[1] == "Two (2)"; }, 3000));
        else
            TypeFind("colour");
        EXPECT_EQ(Titles(), (std::vector<std::string>{"One (2)", "Two (2)", "Three (2)"})) << watch;
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// At another DPI the column of the numbers takes its scaled width out of the navigator's.
TEST_F(PrefDeckFindTest, TheNumbersFollowADpiChange) {
    THIPrefDeck& deck = MakeFinding([](THIPrefDeck& d) { d.ModernLooks = false; });
    TListView& navigator = *deck.Navigator.Get();
    TypeFind("colour");
    for (int dpi : {144, 96}) {
        deck.SetDpi(dpi);
        EXPECT_EQ(navigator.ColumnWidth(1), MulDiv(36, dpi, 96)) << dpi;
        EXPECT_EQ(navigator.ColumnWidth(0) + navigator.ColumnWidth(1), MulDiv(140, dpi, 96)) << dpi;
        EXPECT_EQ(Titles()[0], "One (2)");
    }
    TypeFind("");
    EXPECT_EQ(navigator.ColumnWidth(1), 0);
    EXPECT_EQ(navigator.ColumnWidth(0), 140);
}
