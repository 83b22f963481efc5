// Rows that have windows only once they can be seen: the member rows of a folded group have none
// until the group first unfolds, and then stand, look and answer as rows made at load; what they
// missed meanwhile (the name column moved, the filter) applies to them, and the file keeps them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "rows/row_glyph.h"
#include "rows/row_windows.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/edit.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

std::string Byte(char c) { return std::string(1, c); }

// Two plain rows, a group of three with a comment before its closing line, one more group.
const std::vector<std::string> kSection{
    "Width;Ширина=Width of the window|1|640",
    "##Colours;Цвета=Colour settings",
    "Fore;Цвет текста=Colour of the text|8|clBlack",
    "Back;Фон=Background|8|clWhite",
    "Face;Шрифт=Typeface|15|[Arial]-10",
    "#comment",
    "##",
    "##More;Ещё=More",
    "Flag;Флаг=A flag|6|1",
    "##",
    "Height;Высота=Height of the window|1|480",
};

int WindowsIn(HWND root) {
    int n = 0;
    EnumChildWindows(root, [](HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count), TRUE; },
                     reinterpret_cast<LPARAM>(&n));
    return n;
}

class PrefDeckRowsInViewTest : public PrefDeckTest {
protected:
    TValueBox& Named(const std::string& name) const {
        for (const auto& row : Rows())
            if (row->Record().Prop.Name == name) return *row;
        throw std::runtime_error("no row " + name);
    }
    std::string FileText() const { return Folder.Read("Test.ini"); }
};

}  // namespace

// A load makes the windows of what can be seen: plain rows, containers and titles. The members
// come with the first unfold, in order, in the caption's column, each with its tree marker, and
// stand where rows made at load stood; folding keeps them.
TEST_F(PrefDeckRowsInViewTest, MembersOfAFoldedGroupGetTheirWindowsWhenItUnfolds) {
    THIPrefDeck& deck = MakeDeck(kSection);
    ASSERT_EQ(Rows().size(), 8u);
    const HWND area = deck.RowsArea.Get()->Handle();
    EXPECT_EQ(WindowsIn(area),
              2 * kPropertyRowWindows + 2 * (kGroupContainerWindows + kGroupTitleRowWindows));
    for (const char* name : {"Fore", "Back", "Face", "Flag"}) {
        EXPECT_FALSE(Named(name).Realised()) << name;
        EXPECT_FALSE(Named(name).RowPanel.Alive()) << name;
    }
    EXPECT_EQ(Named("Face").Marker(), Byte(kMarkerLast));
    EXPECT_EQ(Named("Fore").Caption(), "Цвет текста");

    TValueBox& title = Named("Colours");
    DoubleClick(*title.NameCell);
    EXPECT_EQ(title.Marker(), Byte(kMarkerExpanded));
    TControl& container = *ContainerOf(title);
    EXPECT_EQ(container.Height(), 5 * 20);
    const int nameWidth = deck.NameCaption.Get()->Width() - deck.RowHeight;
    const struct {
        const char* Name;
        char Marker;
    } members[] = {{"Fore", kMarkerMember}, {"Back", kMarkerMember}, {"Face", kMarkerLast}};
    int top = 20;
    for (const auto& m : members) {
        TValueBox& row = Named(m.Name);
        ASSERT_TRUE(row.Realised()) << m.Name;
        ASSERT_TRUE(row.RowPanel.Alive()) << m.Name;
        EXPECT_EQ(row.RowPanel->Parent(), &container) << m.Name;
        EXPECT_EQ(row.RowPanel->Top(), top) << m.Name;
        EXPECT_EQ(row.RowPanel->Width(), container.Width()) << m.Name;
        EXPECT_TRUE(IsWindowVisible(row.ValueCell->Handle())) << m.Name;
        EXPECT_EQ(row.Marker(), Byte(m.Marker)) << m.Name;
        EXPECT_EQ(row.NameCell->Width(), nameWidth) << m.Name;
        EXPECT_EQ(row.ValueText(), deck.Model().Row(deck.RowIndex(row)).ValueText) << m.Name;
        top += 20;
    }
    EXPECT_EQ(Named("Height").RowPanel->Top(), container.Top() + container.Height() + 20);
    EXPECT_FALSE(Named("Flag").Realised());

    DoubleClick(*title.NameCell);
    EXPECT_EQ(container.Height(), 20);
    EXPECT_TRUE(Named("Fore").RowPanel.Alive());
    DoubleClick(*title.NameCell);
    EXPECT_EQ(WindowsIn(area), 2 * kPropertyRowWindows +
                                   2 * (kGroupContainerWindows + kGroupTitleRowWindows) +
                                   3 * kPropertyRowWindows);
}

// The name column moved by a row splitter and then by the header splitter while the members had
// no windows: they take the column's width when they come, and their own splitter moves every
// row with them.
TEST_F(PrefDeckRowsInViewTest, TheColumnMovedMeanwhileAppliesToRowsRealisedLater) {
    THIPrefDeck& deck = MakeDeck(kSection);
    Drag(*Named("Width").Splitter, 30, 0);
    Drag(*deck.HeaderSplitter.Get(), -10, 0);
    const int width = deck.NameCaption.Get()->Width() - deck.RowHeight;
    ASSERT_EQ(width, 150 + 30 - 10 - 20);

    DoubleClick(*Named("More").NameCell);
    TValueBox& flag = Named("Flag");
    ASSERT_TRUE(flag.RowPanel.Alive());
    EXPECT_EQ(flag.NameCell->Width(), width);

    Drag(*flag.Splitter, -20, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), width - 20 + deck.RowHeight);
    for (const char* name : {"Width", "Colours", "More", "Flag", "Height"})
        EXPECT_EQ(Named(name).NameCell->Width(), width - 20) << name;
    // Realised after that drag too.
    DoubleClick(*Named("Colours").NameCell);
    EXPECT_EQ(Named("Back").NameCell->Width(), width - 20);
}

// Rows that never had windows are written as they were read: the save of a section whose groups
// were never unfolded writes what it writes with every group unfolded.
TEST_F(PrefDeckRowsInViewTest, RowsThatNeverHadWindowsAreSavedAsRead) {
    THIPrefDeck& deck = MakeDeck(kSection);
    TData none;
    deck.doSave.Call(none);
    const std::string folded = FileText();
    ASSERT_NE(folded.find("Face;Шрифт=Typeface|15|"), std::string::npos) << folded;

    MakeDeck(kSection);
    DoubleClick(*Named("Colours").NameCell);
    DoubleClick(*Named("More").NameCell);
    Deck->doSave.Call(none);
    EXPECT_EQ(FileText(), folded);
}

// The filter on a section with folded groups: unfolding a group shows the members it keeps, made
// then, and the filter cleared shows the rest.
TEST_F(PrefDeckRowsInViewTest, FilterAndFoldOnRowsWithoutWindows) {
    THIPrefDeck& deck = MakeDeck(kSection, [](THIPrefDeck& d) { d.ShowFilter = true; });
    Deck->FilterBox.Get()->SetText("back");
    EXPECT_FALSE(Named("Back").Realised());
    DoubleClick(*Named("Colours").NameCell);
    ASSERT_TRUE(Named("Back").RowPanel.Alive());
    EXPECT_TRUE(IsWindowVisible(Named("Back").RowPanel->Handle()));
    EXPECT_FALSE(IsWindowVisible(Named("Fore").RowPanel->Handle()));
    EXPECT_EQ(Named("Back").RowPanel->Top(), 20);
    EXPECT_EQ(ContainerOf(Named("Colours"))->Height(), deck.Model().GroupHeight(0));

    Deck->FilterBox.Get()->SetText("");
    EXPECT_TRUE(IsWindowVisible(Named("Fore").RowPanel->Handle()));
    EXPECT_EQ(Named("Back").RowPanel->Top(), 40);
}

// Unfolding a group whose members would take the program over its window budget keeps it
// folded and says so, as the load of a section too large does; the panel goes on working.
TEST_F(PrefDeckRowsInViewTest, AGroupTooLargeToUnfoldStaysFolded) {
    THIPrefDeck& deck = MakeDeck(kSection);
    deck.WindowBudget = CountThreadWindows() + 2 * kPropertyRowWindows;
    TValueBox& title = Named("Colours");
    DoubleClick(*title.NameCell);
    EXPECT_EQ(ContainerOf(title)->Height(), 20);
    EXPECT_EQ(title.Marker(), Byte(kMarkerCollapsed));
    EXPECT_FALSE(Named("Fore").Realised());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Text, kSectionTooLarge);

    DoubleClick(*Named("More").NameCell);
    EXPECT_TRUE(Named("Flag").RowPanel.Alive());
    EXPECT_EQ(ContainerOf(Named("More"))->Height(), 40);
}

// A row of a folded group made current by the host gets its windows (its whole group's), so its
// editor has cells to live in.
TEST_F(PrefDeckRowsInViewTest, MakingAFoldedMemberCurrentGivesItWindows) {
    THIPrefDeck& deck = MakeDeck(kSection);
    TValueBox& fore = Named("Fore");
    deck.MakeCurrent(fore);
    EXPECT_EQ(deck.Current(), &fore);
    ASSERT_TRUE(fore.RowPanel.Alive());
    EXPECT_TRUE(Named("Face").RowPanel.Alive());
    EXPECT_EQ(fore.RowPanel->Top(), 20);
    EXPECT_EQ(ContainerOf(fore)->Height(), 20);
}
