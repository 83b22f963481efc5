// The filter box of the settings panel (ShowFilter), typed into with real characters: the text
// that reaches the model, "nothing matches", groups, and saving that ignores it. Which rows a
// text leaves is the section model's own test.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/edit.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

const std::vector<std::string> kSettings{
    "Width;Ширина окна=Width of the window|1|640",
    "##Colours;Цвета=Colour settings",
    "Fore;Цвет текста=Colour of the TEXT|8|clBlack",
    "Back;Фон=Background|8|clWhite",
    "##",
    "Title;Заголовок=Caption of the window|2|Main",
};

class PrefDeckFilterTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeFiltered() {
        return MakeDeck(kSettings, [](THIPrefDeck& d) { d.ShowFilter = true; });
    }
    void TypeFilter(const std::string& text) {
        HWND box = Deck->FilterBox.Get()->Handle();
        SendMessageA(box, EM_SETSEL, 0, -1);
        SendMessageA(box, WM_CHAR, VK_BACK, 1);
        for (char ch : text)
            SendMessageA(box, WM_CHAR, static_cast<unsigned char>(ch), 1);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& row : Rows())
            if (Deck->RowShown(*row)) names.push_back(row->Record().Prop.Name);
        return names;
    }
};

}  // namespace

TEST_F(PrefDeckFilterTest, OffByDefault) {
    THIPrefDeck& deck = MakeDeck(kSettings);
    EXPECT_EQ(deck.FilterBox.Get(), nullptr);
    EXPECT_EQ(deck.HeaderBar.Get()->Top(), 0);
}

TEST_F(PrefDeckFilterTest, TypingHidesRowsThatDoNotMatch) {
    THIPrefDeck& deck = MakeFiltered();
    TEdit& box = *deck.FilterBox.Get();
    EXPECT_EQ(box.Top(), 0);
    EXPECT_EQ(deck.HeaderBar.Get()->Top(), box.Height());

    struct Case {
        std::string Text;
        std::vector<std::string> Shown;
    } cases[] = {
        {"", {"Width", "Colours", "Fore", "Back", "Title"}},
        {"WINDOW", {"Width", "Title"}},  // descriptions, case ignored
        {"цвет", {"Colours", "Fore"}},   // a Cyrillic caption; the group stays
        {"back", {"Colours", "Back"}},   // a key
        {"text", {"Colours", "Fore"}},
        {"main", {}},  // values are not searched
    };
    for (const Case& c : cases) {
        TypeFilter(c.Text);
        EXPECT_EQ(box.Text(), c.Text);
        EXPECT_EQ(deck.Model().FilterText(), c.Text);
        EXPECT_EQ(deck.NoMatchLabel.Alive(), c.Shown.empty()) << c.Text;
    }
    ASSERT_TRUE(deck.NoMatchLabel.Alive());
    EXPECT_EQ(deck.NoMatchLabel.Get()->Text(), "nothing matches");
    EXPECT_TRUE(IsWindowVisible(deck.NoMatchLabel.Get()->Handle()));

    TypeFilter("");
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_FALSE(deck.NoMatchLabel.Alive());
}

// An unfolded group shrinks to the members it keeps, and gets its height back.
TEST_F(PrefDeckFilterTest, UnfoldedGroupShrinksToItsShownMembers) {
    THIPrefDeck& deck = MakeFiltered();
    TValueBox& title = Row(1);
    DoubleClick(*title.NameCell);
    TControl& container = *ContainerOf(title);
    ASSERT_EQ(container.Height(), 3 * deck.RowHeight);
    TypeFilter("fore");
    EXPECT_EQ(container.Height(), 2 * deck.RowHeight);
    EXPECT_EQ(Row(2).RowPanel->Top(), deck.RowHeight);
    TypeFilter("");
    EXPECT_EQ(container.Height(), 3 * deck.RowHeight);
}

// Hidden rows are written exactly as shown ones; a reload keeps the filter.
TEST_F(PrefDeckFilterTest, SavingWritesHiddenRowsToo) {
    THIPrefDeck& deck = MakeFiltered();
    TData none;
    deck.doSave.Call(none);
    const std::string unfiltered = Folder.Read("Test.ini");
    TypeFilter("window");
    deck.doSave.Call(none);
    EXPECT_EQ(Folder.Read("Test.ini"), unfiltered);

    deck.doLoad.Call(none);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Width", "Title"}));
}

// A current row the filter hides is no row to edit: F2 opens no editor in the hidden row (its
// box would take the focus), and Space toggles nothing there.
TEST_F(PrefDeckFilterTest, AHiddenCurrentRowTakesNoKeys) {
    THIPrefDeck& deck = MakeDeck({"Width;Ширина=Width|1|640", "Flag;Флаг=Tick|14|0|Yes,No",
                                  "Title;Заголовок=Caption|2|Main"},
                                 [](THIPrefDeck& d) {
                                     d.ShowFilter = true;
                                     d.KeyboardNavigation = true;
                                 });
    HWND area = deck.RowsArea.Get()->Handle();
    auto key = [&](int vk) {
        SendMessageA(area, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
        HWND focus = GetFocus();
        SendMessageA(IsWindow(focus) ? focus : area, WM_KEYUP, static_cast<WPARAM>(vk),
                     static_cast<LPARAM>(0xC0000001));
    };
    Click(*Row(1).NameCell);
    ASSERT_EQ(deck.Current(), &Row(1));
    TypeFilter("Title");
    ASSERT_FALSE(deck.RowShown(Row(1)));
    SetFocus(area);
    key(VK_SPACE);
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 0);
    EXPECT_FALSE(deck.IsChanged());
    key(VK_F2);
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == area || IsWindowVisible(focus)) << "the focus went into a hidden window";
    EXPECT_NE(deck.Current(), &Row(1));
}
