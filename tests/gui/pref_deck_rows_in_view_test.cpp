// Rows that have windows only once they can be seen: the member rows of a folded group have none
// until the group first unfolds, and then stand, look and answer as rows made at load; what they
// missed meanwhile (the name column moved, the filter) applies to them, and the file keeps them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "rows/row_glyph.h"
#include "rows/row_windows.h"
#include "editors/number_edit.h"
#include "tests/gui/key_input.h"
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
// come with the unfold, in order, in the caption's column, each with its tree marker, and stand
// where rows made at load stood; folding gives them up.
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

    // Folded away, the members give their windows up; the next unfold makes them again.
    DoubleClick(*title.NameCell);
    EXPECT_EQ(container.Height(), 20);
    EXPECT_FALSE(Named("Fore").Realised());
    EXPECT_EQ(Named("Fore").Marker(), Byte(kMarkerMember));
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
    EXPECT_FALSE(Named("Fore").Realised());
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

// A row of a folded group made current by the host gets its windows, so its editor has cells to
// live in; it stands cut off below its folded container, and the other members have none.
TEST_F(PrefDeckRowsInViewTest, MakingAFoldedMemberCurrentGivesItWindows) {
    THIPrefDeck& deck = MakeDeck(kSection);
    TValueBox& fore = Named("Fore");
    deck.MakeCurrent(fore);
    EXPECT_EQ(deck.Current(), &fore);
    ASSERT_TRUE(fore.RowPanel.Alive());
    EXPECT_FALSE(Named("Face").Realised());
    EXPECT_EQ(fore.RowPanel->Top(), 20);
    EXPECT_EQ(ContainerOf(fore)->Height(), 20);
}

namespace {

// N rows with a group title before every tenth and its closing line after it.
std::vector<std::string> GroupedRows(int count) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count) * 12 / 10);
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) lines.push_back("##G" + std::to_string(i) + ";Group " + std::to_string(i) + "=Group help");
        lines.push_back("R" + std::to_string(i) + ";Row " + std::to_string(i) + "=Help|1|" + std::to_string(i));
        if (i % 10 == 9) lines.push_back("##");
    }
    return lines;
}

// The most windows the band of a rows area of this height takes: three screenfuls of rows, each
// row with its group's container, and a screenful of spare rows.
int BandBudget(const THIPrefDeck& deck) {
    const int rows = 4 * deck.RowsArea.Get()->ClientRect().Height() / deck.RowHeight + 4;
    return rows * (kPropertyRowWindows + kGroupContainerWindows);
}

}  // namespace

// A hundred thousand rows in ten thousand groups: the load makes the windows of the band only,
// the rows area spans the whole section, and a fold and the filter far down and at the top show
// their rows at the model's places with the windows of the band.
TEST_F(PrefDeckRowsInViewTest, AHundredThousandRowsFoldAndFilterInTheBand) {
    THIPrefDeck& deck = MakeDeck(GroupedRows(100000), [](THIPrefDeck& d) { d.ShowFilter = true; });
    ASSERT_FALSE(deck.IsSectionRefused());
    ASSERT_EQ(Rows().size(), 110000u);
    TScrollBox& box = *deck.RowsArea.Get();
    const HWND area = box.Handle();
    const int areaTop = box.ClientToScreenPoint(POINT{0, 0}).y;
    EXPECT_EQ(box.ContentHeight(), 10000 * 20);
    EXPECT_LE(WindowsIn(area), BandBudget(deck));
    // The band's margins come once the message loop runs.
    PumpMessages();
    EXPECT_LE(WindowsIn(area), BandBudget(deck));
    auto screenTop = [&](const TValueBox& row) { return row.RowPanel->ScreenRect().Top - areaTop; };

    // Group 5000 at the top of the view, unfolded: its members stand below it, in the band.
    deck.ScrollTo(5000 * 20);
    TValueBox& title = Row(5000 * 11);
    ASSERT_TRUE(title.RowPanel.Alive());
    EXPECT_EQ(screenTop(title), 0);
    DoubleClick(*title.NameCell);
    EXPECT_EQ(title.Marker(), Byte(kMarkerExpanded));
    EXPECT_EQ(box.ContentHeight(), 10000 * 20 + 10 * 20);
    EXPECT_EQ(deck.ScrollPos(), 5000 * 20);
    for (int k = 1; k <= 10; ++k) {
        const TValueBox& member = Row(5000 * 11 + static_cast<size_t>(k));
        ASSERT_TRUE(member.RowPanel.Alive()) << k;
        EXPECT_EQ(screenTop(member), 20 * k) << k;
        EXPECT_EQ(member.ValueText(), std::to_string(50000 + k - 1)) << k;
    }
    TValueBox& below = Row(5001 * 11);
    ASSERT_TRUE(below.RowPanel.Alive());
    EXPECT_EQ(screenTop(below), 11 * 20);
    EXPECT_FALSE(Row(0).Realised());
    EXPECT_LE(WindowsIn(area), BandBudget(deck));

    // The filter leaves the last row alone: the content shrinks to its group, at the top.
    deck.FilterBox.Get()->SetText("Row 99999");
    EXPECT_EQ(box.ContentHeight(), 20);
    EXPECT_EQ(deck.ScrollPos(), 0);
    EXPECT_FALSE(title.Realised());
    TValueBox& lastTitle = Row(9999 * 11);
    ASSERT_TRUE(lastTitle.RowPanel.Alive());
    EXPECT_EQ(screenTop(lastTitle), 0);
    DoubleClick(*lastTitle.NameCell);
    TValueBox& last = Row(110000 - 1);
    ASSERT_TRUE(last.RowPanel.Alive());
    EXPECT_EQ(screenTop(last), 20);
    EXPECT_TRUE(IsWindowVisible(last.ValueCell->Handle()));
    EXPECT_FALSE(Row(110000 - 2).Realised());

    // Cleared: every row again, both groups unfolded, the band's windows at the top.
    deck.FilterBox.Get()->SetText("");
    EXPECT_EQ(box.ContentHeight(), 10000 * 20 + 2 * 10 * 20);
    ASSERT_TRUE(Row(0).RowPanel.Alive());
    EXPECT_EQ(screenTop(Row(0)), 0);
    EXPECT_LE(WindowsIn(area), BandBudget(deck));
    deck.ScrollTo(box.MaxScrollPos());
    EXPECT_EQ(screenTop(last), box.ClientRect().Height() - 20);
}

// The name column moved while most rows of a large section had no windows: rows that take their
// windows later, far down, stand in the moved column, and a splitter of theirs moves the rows at
// the top when they come back.
TEST_F(PrefDeckRowsInViewTest, TheColumnMovedAppliesToRowsOutOfViewRealisedLater) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3000));
    Drag(*Row(0).Splitter, 30, 0);
    const int width = deck.NameCaption.Get()->Width() - deck.RowHeight;
    ASSERT_EQ(width, 150 + 30 - 20);
    ASSERT_FALSE(Row(2500).Realised());

    deck.ScrollTo(deck.Model().RowY(2500));
    TValueBox& distant = Row(2500);
    ASSERT_TRUE(distant.RowPanel.Alive());
    EXPECT_EQ(distant.NameCell->Width(), width);
    EXPECT_FALSE(Row(0).Realised());
    Drag(*distant.Splitter, -20, 0);
    EXPECT_EQ(deck.NameCaption.Get()->Width(), width - 20 + deck.RowHeight);
    EXPECT_EQ(Row(2501).NameCell->Width(), width - 20);

    deck.ScrollTo(0);
    for (size_t i : {0u, 1u, 5u})
        EXPECT_EQ(Row(i).NameCell->Width(), width - 20) << i;
}

// A million lines: the load gives objects and windows to the rows of the band only, End takes
// the current row to the last line, and a change there is saved with every other line as read.
TEST_F(PrefDeckRowsInViewTest, AMillionLinesLoadReachTheEndAndSaveOneChange) {
    constexpr int kLines = 1000000;
    std::vector<std::string> lines = PlainRows(kLines);
    THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    ASSERT_FALSE(deck.IsSectionRefused());
    const TSectionModel& model = deck.Model();
    ASSERT_EQ(model.RowCount(), kLines);
    EXPECT_EQ(model.Row(0).ValueText, "0");
    EXPECT_EQ(model.Row(kLines - 1).ValueText, std::to_string(kLines - 1));
    const int bandRows = 3 * deck.RowsArea.Get()->ClientRect().Height() / deck.RowHeight + 3;
    EXPECT_LE(deck.RowObjectCount(), bandRows);
    EXPECT_LE(WindowsIn(deck.RowsArea.Get()->Handle()), BandBudget(deck));

    const HWND area = deck.RowsArea.Get()->Handle();
    deck.RowsArea.Get()->SetFocus();
    Key(area, VK_END);
    ASSERT_EQ(model.Current(), kLines - 1);
    EXPECT_EQ(deck.ScrollPos(), deck.RowsArea.Get()->MaxScrollPos());
    TValueBox& last = *deck.Current();
    ASSERT_TRUE(last.RowPanel.Alive());
    EXPECT_EQ(last.ValueCell->Text(), std::to_string(kLines - 1));
    EXPECT_LE(deck.RowObjectCount(), 2 * bandRows);

    Click(*last.ValueCell);
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    const HWND edit = editor->EditBox()->Handle();
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "7");
    Key(edit, VK_RETURN);
    ASSERT_EQ(model.Row(kLines - 1).Prop.Value, "7");
    TData none;
    deck.doSave.Call(none);
    ASSERT_TRUE(deck.LastSave().Ok());
    lines.back() = "R999999;Row 999999=Help|1|7";
    Folder.Write("Expected.ini", IniWith(lines));
    const std::string expected = Folder.Read("Expected.ini");
    EXPECT_TRUE(FileText() == expected) << "the saved file differs from the one expected";
}

// The panel's own list mark stands in a list row's value from the load on, also while the row
// has no object: assistive tools read it there, and the row shows it once it scrolls in.
TEST_F(PrefDeckRowsInViewTest, AListRowOutOfViewHoldsThePanelsListMark) {
    std::vector<std::string> lines = PlainRows(500);
    lines.push_back("L;Lines=A list|5|one");
    THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.ListMark = "[List]"; });
    const int last = deck.Model().RowCount() - 1;
    ASSERT_LT(deck.RowObjectCount(), last);
    EXPECT_EQ(deck.Model().Row(last).ValueText, "[List]");
    deck.ScrollTo(deck.RowsArea.Get()->MaxScrollPos());
    ASSERT_TRUE(Row(static_cast<size_t>(last)).RowPanel.Alive());
    EXPECT_EQ(Row(static_cast<size_t>(last)).ValueCell->Text(), "[List]");
}

// Rows whose objects are made far down the section, long after the load, take that load's
// settings (list mark, scramble key, extras) and answer as rows made at load: a title folds by
// its marker, a property row has no group click. A load after the settings change gives the
// rows made after it the new ones.
TEST_F(PrefDeckRowsInViewTest, RowsMadeFarDownTakeTheSettingsOfTheirLoad) {
    std::vector<std::string> lines = PlainRows(2000);
    lines.insert(lines.end(),
                 {"##Far;Far=A far group", "M;M=m|1|1", "##", "L;Lines=A list|5|one"});
    THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) {
        d.ListMark = "[A]";
        d.ScrambleKey = "KEY1";
    });
    struct TCase {
        const char* Mark;
        const char* Key;
        bool Extras;
    };
    for (const TCase& c : {TCase{"[A]", "KEY1", false}, TCase{"[B]", "KEY2", true}}) {
        SCOPED_TRACE(c.Mark);
        if (c.Extras) {
            deck.ListMark = c.Mark;
            deck.ScrambleKey = c.Key;
            deck.SetExtras(true);
            TData none;
            deck.doLoad.Call(none);
        }
        PumpMessages();
        const int last = deck.Model().RowCount() - 1;
        ASSERT_LT(deck.RowObjectCount(), last - 2);
        deck.ScrollTo(deck.RowsArea->MaxScrollPos());
        PumpMessages();
        TValueBox& list = Row(static_cast<size_t>(last));
        ASSERT_TRUE(list.RowPanel.Alive());
        EXPECT_EQ(list.ValueCell->Text(), c.Mark);
        EXPECT_EQ(list.Rec.ScrambleKey, c.Key);
        EXPECT_EQ(list.Rec.Extras.KeyboardEditors, c.Extras);
        EXPECT_EQ(list.Rec.Texts->ListMark, c.Mark);
        EXPECT_TRUE(list.Rec.OnSelect);
        EXPECT_FALSE(list.Rec.OnGroupClick);

        TValueBox& title = Row(static_cast<size_t>(last - 2));
        ASSERT_TRUE(title.MarkerCell.Alive());
        EXPECT_EQ(title.Rec.ScrambleKey, c.Key);
        ASSERT_FALSE(deck.Model().Reachable(last - 1));
        Click(*title.MarkerCell);
        PumpMessages();
        EXPECT_TRUE(deck.Model().Reachable(last - 1));
    }
}

// A row that stops being current far out of the band (a click on a row in view, or End) gives
// its windows up at once, and its group's container with them: nothing of it stays shown out
// of view, at the area's edge for hit tests and assistive tools, until the next scroll.
TEST_F(PrefDeckRowsInViewTest, ARowLeftFarOutOfViewKeepsNoWindowShown) {
    std::vector<std::string> lines{"##G;Group=A group", "A;A=a|1|1", "B;B=b|1|2", "##"};
    const std::vector<std::string> plain = PlainRows(2000);
    lines.insert(lines.end(), plain.begin(), plain.end());
    for (const char* name : {"B", "R5"})
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(name) + (byKey ? ", End" : ", click"));
            Deck.reset();
            THIPrefDeck& deck = MakeDeck(lines, [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
            PumpMessages();
            deck.ToggleGroup(Named("G"));
            TValueBox& left = Named(name);
            Click(*left.NameCell);
            deck.ScrollTo(deck.RowsArea->MaxScrollPos());
            PumpMessages();
            ASSERT_TRUE(left.Realised());
            const HWND panel = left.RowPanel->Handle();
            const HWND parent = GetParent(panel);

            TValueBox& next = Row(Rows().size() - 3);
            if (byKey)
                Key(deck.RowsArea->Handle(), VK_END);
            else
                Click(*next.NameCell);
            EXPECT_NE(deck.Current(), &left);
            EXPECT_FALSE(IsWindow(panel) && IsWindowVisible(panel));
            if (parent != deck.RowsArea->Handle()) {
                EXPECT_FALSE(IsWindow(parent) && IsWindowVisible(parent));
            }
            EXPECT_TRUE(deck.Current()->Realised());
            EXPECT_TRUE(IsWindowVisible(deck.Current()->RowPanel->Handle()));
        }
}
