// Loading sections into the settings panel: the start-up read, doLoad with its teardown, and
// the rows and group containers built from the lines.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "panel/path_rule.h"
#include "panel/row_plan.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/colors.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

const std::string kPlus(1, kMarkerCollapsed), kMember(1, kMarkerMember), kLast(1, kMarkerLast);

const std::vector<std::string> kGroupExample{
    "##Colours=Colour settings",
    "Fore;Text colour=Colour of text|8|clBlack",
    "Back;Background=Colour of background|8|clWhite",
    "##",
    "Size;Size=Size|1|10",
};

std::vector<std::string> RowNames(const THIPrefDeck& deck) {
    std::vector<std::string> names;
    for (const auto& row : deck.RowList())
        names.push_back(row->Record().Prop.Name);
    return names;
}

// An editor in a slot that notes, when the load releases it, which of the controls it watched
// still existed.
class TProbeEditor : public TRowEditor {
public:
    TProbeEditor(TControl& rowCell, TControl& rowsArea, std::string& log)
        : RowCell(rowCell), RowsArea(rowsArea), Log(log) {}
    ~TProbeEditor() override {
        Log += std::string("cell ") + (RowCell ? "alive" : "gone") + ", rows area " +
               (RowsArea ? "alive" : "gone") + "; ";
    }

private:
    TControlRef<TControl> RowCell;
    TControlRef<TControl> RowsArea;
    std::string& Log;
};

}  // namespace

using PrefDeckLoadTest = PrefDeckTest;

TEST_F(PrefDeckLoadTest, GroupWithTwoMembersAndARowBelow) {
    THIPrefDeck& deck = MakeDeck(kGroupExample, [](THIPrefDeck& d) {
        d.RowColor = clBtnFace;
        d.GroupColor = 0xFF00000F;
        d.GroupFontColor = 0x00004080;
        d.LineColor = 0x80000010;
        d.ScrambleKey = "QWERT";
    });
    ASSERT_EQ(deck.SectionLines().Count(), 5);
    ASSERT_EQ(RowNames(deck), (std::vector<std::string>{"Colours", "Fore", "Back", "Size"}));
    TValueBox& title = Row(0);
    TValueBox& fore = Row(1);
    TValueBox& back = Row(2);
    TValueBox& size = Row(3);

    TControl* container = ContainerOf(title);
    ASSERT_NE(container, deck.RowsArea.Get());
    EXPECT_EQ(container->Parent(), deck.RowsArea.Get());
    // Placed where the section model puts it, as its rows are.
    EXPECT_EQ(container->Align(), TAlign::None);
    EXPECT_EQ(container->Height(), 20);
    EXPECT_EQ(dynamic_cast<TPanel*>(container)->Edge(), TEdge::None);
    // The members of the folded group make their windows when it first unfolds.
    ASSERT_EQ(container->ChildCount(), 1u);
    EXPECT_FALSE(fore.Realised());
    EXPECT_EQ(fore.Marker(), kMember);
    EXPECT_EQ(back.Marker(), kLast);
    DoubleClick(*title.NameCell);
    EXPECT_EQ(container->Height(), 60);
    ASSERT_EQ(container->ChildCount(), 3u);
    EXPECT_EQ(container->Child(0), title.RowPanel.Get());
    EXPECT_EQ(container->Child(1), fore.RowPanel.Get());
    EXPECT_EQ(container->Child(2), back.RowPanel.Get());
    EXPECT_EQ(fore.RowPanel->Top(), 20);
    EXPECT_EQ(back.RowPanel->Top(), 40);
    EXPECT_EQ(size.RowPanel->Top(), container->Top() + 60);
    // Folded again, the members give their windows up.
    DoubleClick(*title.NameCell);
    EXPECT_EQ(container->Height(), 20);
    EXPECT_EQ(container->ChildCount(), 1u);

    EXPECT_EQ(ContainerOf(size), deck.RowsArea.Get());
    EXPECT_EQ(size.RowPanel->Top(), container->Top() + 20);
    // Besides the windows the members gave up, hidden there for other rows.
    size_t shown = 0;
    for (const auto& child : deck.RowsArea.Get()->Children())
        shown += child->Visible();
    ASSERT_EQ(shown, 2u);

    EXPECT_EQ(title.Marker(), kPlus);
    EXPECT_EQ(fore.Marker(), kMember);
    EXPECT_EQ(back.Marker(), kLast);
    EXPECT_EQ(size.Marker(), "");
    EXPECT_FALSE(title.Rec.GroupEnd);
    EXPECT_FALSE(fore.Rec.GroupEnd);
    EXPECT_TRUE(back.Rec.GroupEnd);
    EXPECT_FALSE(size.Rec.GroupEnd);
    EXPECT_EQ(title.Rec.GroupHeight, 60);
    EXPECT_EQ((std::vector<int>{title.Rec.Index, fore.Rec.Index, back.Rec.Index, size.Rec.Index}),
              (std::vector<int>{0, 1, 2, 4}));

    // The title's look: the configured colours as they stand, the row record's in RGB.
    DoubleClick(*title.NameCell);
    EXPECT_TRUE(title.Rec.IsGroup);
    EXPECT_EQ(title.NameCell->Color(), 0xFF00000Fu);
    EXPECT_EQ(title.MarkerCell->Color(), 0xFF00000Fu);
    EXPECT_EQ(title.NameCell->Font().Color, 0x00004080u);
    EXPECT_TRUE(title.NameCell->Font().Style & fsBold);
    EXPECT_EQ(title.Rec.RowColor, ColorToRGB(0xFF00000F));
    EXPECT_EQ(title.Rec.CurrentColor, ColorToRGB(0xFF00000F));
    EXPECT_EQ(title.ValueCell->Color(), ColorToRGB(0xFF00000F));
    EXPECT_TRUE(title.Rec.OnGroupClick);

    for (TValueBox* row : {&fore, &back, &size}) {
        EXPECT_FALSE(row->Rec.IsGroup);
        EXPECT_EQ(row->Rec.RowColor, ColorToRGB(clBtnFace)) << row->Record().Prop.Name;
        EXPECT_EQ(row->Rec.CurrentColor, ColorToRGB(clBtnFace));
        EXPECT_EQ(row->NameCell->Font().Color, 0u);
        EXPECT_FALSE(row->Rec.OnGroupClick);
        EXPECT_EQ(row->Rec.GroupHeight, 0);
    }
    for (const auto& row : deck.RowList()) {
        EXPECT_EQ(row->Rec.LineColor, ColorToRGB(0x80000010));
        EXPECT_EQ(row->Rec.GroupColor, ColorToRGB(0xFF00000F));
        EXPECT_EQ(row->Rec.RowHeight, 20);
        EXPECT_EQ(row->RowPanel->Height(), 20);
        EXPECT_FALSE(row->Rec.FlatMode);
        EXPECT_TRUE(row->Rec.Resizable);
        EXPECT_EQ(row->Rec.ScrambleKey, "QWERT");
        EXPECT_TRUE(row->Rec.OnSelect);
        EXPECT_TRUE(row->Rec.OnGroupToggle);
        EXPECT_TRUE(row->Rec.OnChange);
    }
    EXPECT_TRUE(deck.IsReady());
    EXPECT_EQ(deck.Current(), nullptr);
}

struct TExpectedRow {
    const char* Name;
    std::string Marker;
    bool GroupEnd;
    int Group;  // -1: directly in the rows area; else the n-th group container
    int GroupHeight;
};

struct TPlanCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<TExpectedRow> Rows;
};

class PrefDeckGroups : public PrefDeckTest, public testing::WithParamInterface<TPlanCase> {};

TEST_P(PrefDeckGroups, MarkersEndsAndContainers) {
    THIPrefDeck& deck = MakeDeck(GetParam().Lines);
    const std::vector<TExpectedRow>& expected = GetParam().Rows;
    ASSERT_EQ(Rows().size(), expected.size());

    std::vector<TControl*> containers;
    for (const auto& row : Rows())
        if (row->IsGroup()) containers.push_back(ContainerOf(*row));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TExpectedRow& want = expected[i];
        TValueBox& row = Row(i);
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(row.Record().Prop.Name, want.Name);
        EXPECT_EQ(row.Marker(), want.Marker);
        EXPECT_EQ(row.Rec.GroupEnd, want.GroupEnd);
        EXPECT_EQ(deck.Model().Row(static_cast<int>(i)).Group, want.Group);
        TControl* parent =
            want.Group < 0 ? deck.RowsArea.Get() : containers.at(static_cast<size_t>(want.Group));
        // Members of a folded group have no windows, so no parent window yet.
        if (row.Realised()) {
            EXPECT_EQ(ContainerOf(row), parent);
        }
        if (row.IsGroup()) {
            EXPECT_EQ(row.Rec.GroupHeight, want.GroupHeight);
            EXPECT_EQ(ContainerOf(row)->Height(), 20);
            EXPECT_EQ(ContainerOf(row)->Parent(), deck.RowsArea.Get());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PrefDeckGroups,
    testing::Values(
        TPlanCase{"EmptyGroup",
                  {"##Empty=Nothing here", "##", "X;X=x|1|1"},
                  {{"Empty", kPlus, true, 0, 20}, {"X", "", false, -1, 0}}},
        TPlanCase{"CommentBeforeClosingLine",
                  {"##G=g", "A;A=a|1|1", "#comment", "##", "Z;Z=z|1|1"},
                  {{"G", kPlus, false, 0, 60}, {"A", kLast, true, 0, 0}, {"Z", "", false, -1, 0}}},
        TPlanCase{"ClosingLineWithoutGroup",
                  {"A;A=a|1|1", "##", "B;B=b|1|1"},
                  {{"A", "", false, -1, 0}, {"B", "", false, -1, 0}}},
        TPlanCase{"TitleWhileAGroupIsOpen",
                  {"##G=g", "A;A=a|1|1", "##H=h", "B;B=b|1|1", "##"},
                  {{"G", kPlus, false, 0, 80},
                   {"A", kMember, false, 0, 0},
                   {"H", kPlus, false, 1, 40},
                   {"B", kLast, true, 1, 0}}},
        TPlanCase{
            "GroupWithoutClosingLine",
            {"##G=g", "A;A=a|1|1", "B;B=b|1|1"},
            {{"G", kPlus, false, 0, 60}, {"A", kMember, false, 0, 0}, {"B", kMember, false, 0, 0}}},
        TPlanCase{"LinesThatMakeNoRow",
                  {"x", "###", "#note", "##", "A;A=a|1|1"},
                  {{"A", "", false, -1, 0}}},
        TPlanCase{"TwoGroupsInARow",
                  {"##G=g", "A;A=a|1|1", "##", "##H=h", "##", "B;B=b|1|1"},
                  {{"G", kPlus, false, 0, 40},
                   {"A", kLast, true, 0, 0},
                   {"H", kPlus, true, 1, 20},
                   {"B", "", false, -1, 0}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PrefDeckLoadTest, ExpandedGroupStacksItsMembersAboveTheNextRow) {
    THIPrefDeck& deck = MakeDeck(kGroupExample);
    deck.ToggleGroup(Row(0));
    TControl* container = ContainerOf(Row(0));
    EXPECT_EQ(container->Height(), 60);
    EXPECT_EQ(Row(3).RowPanel->Top(), 60);
    EXPECT_EQ(Row(2).RowPanel->ScreenRect().Bottom, Row(3).RowPanel->ScreenRect().Top);
}

// The start-up read takes Section even in flat mode; doLoad in flat mode takes "Property".
struct TFlatCase {
    bool FlatMode;
    const char* StartName;
    const char* StartCaption;
    const char* LoadedName;
};

class PrefDeckFlatMode : public PrefDeckTest, public testing::WithParamInterface<TFlatCase> {};

TEST_P(PrefDeckFlatMode, NamesAndSections) {
    Folder.Write("Test.ini", {"[Main]", "w;Breite=Help|2|a|b", "[Property]", "p;P=Flat|1|5"});
    THIPrefDeck& deck =
        MakeDeckWithoutFile([](THIPrefDeck& d) { d.FlatMode = GetParam().FlatMode; });
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.Name, GetParam().StartName);
    EXPECT_EQ(Row(0).Caption(), GetParam().StartCaption);
    EXPECT_EQ(Row(0).Record().Prop.Value, "a|b");
    EXPECT_EQ(Row(0).Rec.FlatMode, GetParam().FlatMode);

    TData none;
    deck.doLoad.Call(none);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.Name, GetParam().LoadedName);
}

INSTANTIATE_TEST_SUITE_P(Modes, PrefDeckFlatMode,
                         testing::Values(TFlatCase{false, "w", "Breite", "w"},
                                         TFlatCase{true, "w;Breite", "w;Breite", "p;P"}),
                         [](const auto& info) {
                             return std::string(info.param.FlatMode ? "Flat" : "Split");
                         });

TEST_F(PrefDeckLoadTest, StartupReadWithoutFileUsesPropertyList) {
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.PropertyList = "A;First=a|1|1\r\nB;Second=b|1|2\rC;Third=c|1|3\r\n";
    });
    EXPECT_EQ(deck.SectionLines().Count(), 3);
    EXPECT_EQ(RowNames(deck), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Row(2).Caption(), "Third");
    EXPECT_TRUE(deck.IsReady());
}

TEST_F(PrefDeckLoadTest, StartupReadOfAFolderUsesPropertyList) {
    ASSERT_TRUE(CreateDirectoryA(SettingsFile().c_str(), nullptr));
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) { d.PropertyList = "A;A=a|1|1"; });
    EXPECT_EQ(RowNames(deck), std::vector<std::string>{"A"});
    Deck.reset();
    RemoveDirectoryA(SettingsFile().c_str());
}

// A settings file that cannot be read is said so at the start-up read, once for as long as it
// stays unreadable, and a save never writes over it. A network name goes through the path
// rule, which puts the program folder before it.
TEST_F(PrefDeckLoadTest, UnreadableFileIsReportedAtTheLoadAndNeverSavedOver) {
    const std::string deep = Folder.File(std::string(150, 'd'));
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    const std::string longPath = deep + "\\" + std::string(299 - deep.size() - 5, 'x') + ".ini";
    const std::string bytes = "[Main]\r\nA;A=a|1|1\r\n";
    ASSERT_TRUE(WriteFileBytes(longPath, bytes));

    const std::string network = "\\\\no-such-server.invalid\\share\\Test.ini";
    for (const std::string& name : {longPath, std::string("NUL"), network}) {
        Deck.reset();
        Script.Calls.clear();
        THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) { d.FileName = name; });
        const std::string path = ResolveSettingsPath(name, ProgramFolder());
        ASSERT_EQ(Script.Calls.size(), 1u) << name;
        EXPECT_EQ(Script.Calls[0].Caption, "String-Debug");
        EXPECT_EQ(Script.Calls[0].Text, kFileUnreadable + path);
        EXPECT_FALSE(deck.IsFileReadable()) << name;
        EXPECT_TRUE(Rows().empty()) << name;

        TData none;
        deck.doLoad.Call(none);
        EXPECT_EQ(Script.Calls.size(), 1u) << name;
        EXPECT_FALSE(deck.IsFileReadable()) << name;

        deck.doSave.Call(none);
        ASSERT_EQ(Script.Calls.size(), 2u) << name;
        EXPECT_EQ(Script.Calls[1].Text.rfind("The settings could not be saved to " + path, 0), 0u)
            << Script.Calls[1].Text;
    }
    std::string kept;
    if (FILE* f = std::fopen(longPath.c_str(), "rb")) {
        char chunk[256];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            kept.append(chunk, got);
        std::fclose(f);
    }
    EXPECT_EQ(kept, bytes);

    DeleteFileA(longPath.c_str());
    RemoveDirectoryA(deep.c_str());
}

// A name being typed into a box that loads at every change: the names on the way that cannot
// be read give one box; after a good read the next one that cannot gives its own.
TEST_F(PrefDeckLoadTest, UnreadableNamesTypedOnGiveOneBox) {
    THIPrefDeck& deck = MakeDeck({"A;A=a|1|1"});
    EXPECT_TRUE(deck.IsFileReadable());
    EXPECT_TRUE(Script.Calls.empty());
    deck.FileName.clear();
    auto load = [&](const std::string& name) {
        TData data = TData::String(name);
        deck.doLoad.Call(data);
    };
    for (const char* typed : {"\\\\srv", "\\\\srv\\sh", "\\\\srv\\share\\x.ini"})
        load(typed);
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Text, kFileUnreadable + ProgramFolder() + "\\\\srv");
    EXPECT_FALSE(deck.IsFileReadable());

    load(SettingsFile());
    EXPECT_TRUE(deck.IsFileReadable());
    EXPECT_EQ(Rows().size(), 1u);
    load("NUL");
    ASSERT_EQ(Script.Calls.size(), 2u);
    EXPECT_EQ(Script.Calls[1].Text, kFileUnreadable + ProgramFolder() + "NUL");
}

TEST_F(PrefDeckLoadTest, StartupReadOfAFileWithoutTheSectionGivesNoRows) {
    Folder.Write("Test.ini", {"[Other]", "A;A=a|1|1"});
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) { d.PropertyList = "P;P=p|1|1"; });
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(deck.SectionLines().Empty());
    EXPECT_TRUE(deck.IsReady());
    EXPECT_EQ(deck.RowsArea.Get()->ChildCount(), 0u);
}

TEST_F(PrefDeckLoadTest, SectionNamesIgnoreLetterCase) {
    Folder.Write("Test.ini", {"[mAIN]", "A;A=a|1|1"});
    THIPrefDeck& deck = MakeDeckWithoutFile();
    EXPECT_EQ(RowNames(deck), std::vector<std::string>{"A"});
}

// The whole teardown: rows first, then the editor slots (the rows area still there), then the
// rows area; a fresh rows area with fresh rows, nothing current, widths in step.
TEST_F(PrefDeckLoadTest, LoadRebuildsEverything) {
    THIPrefDeck& deck = MakeDeck(kGroupExample);
    Drag(*deck.HeaderSplitter.Get(), 30, 0);
    ASSERT_EQ(deck.NameCaption.Get()->Width(), 180);
    deck.ToggleGroup(Row(0));
    deck.HelpLabel.Get()->SetText("kept");
    TControlRef<TControl> oldArea(deck.RowsArea.Get());
    TControlRef<TControl> oldContainer(ContainerOf(Row(0)));
    TControlRef<TControl> oldCell(Row(1).ValueCell.Get());
    std::string log;
    EditorSlots()[TEditorKind::Number] =
        std::make_unique<TProbeEditor>(*Row(1).ValueCell, *deck.RowsArea.Get(), log);
    EditorSlots()[TEditorKind::Date] =
        std::make_unique<TProbeEditor>(*Row(3).NameCell, *deck.RowsArea.Get(), log);

    Folder.Write("Test.ini", IniWith({"##G=g", "A;A=a|1|1", "##", "B;B=b|1|2", "C;C=c|1|3"}));
    TData none;
    deck.doLoad.Call(none);

    EXPECT_EQ(log, "cell gone, rows area alive; cell gone, rows area alive; ");
    EXPECT_TRUE(EditorSlots().AllEmpty());
    EXPECT_FALSE(oldCell.Alive());
    // The old area waits out of sight for the message loop.
    ASSERT_TRUE(oldArea.Alive());
    EXPECT_FALSE(IsWindowVisible(oldArea->Handle()));
    PumpMessages();
    EXPECT_FALSE(oldArea.Alive());
    EXPECT_FALSE(oldContainer.Alive());

    TScrollBox* area = deck.RowsArea.Get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Parent(), deck.RightPane.Get());
    EXPECT_EQ(area->Align(), TAlign::Fill);
    EXPECT_TRUE(area->Visible());
    EXPECT_TRUE(IsWindowVisible(area->Handle()));
    EXPECT_EQ(area->Top(), deck.HeaderBar.Get()->Height());
    EXPECT_EQ(area->Top() + area->Height(), deck.HelpSplitter.Get()->Top());
    EXPECT_EQ(deck.RightPane.Get()->ChildCount(), 4u);
    EXPECT_TRUE(deck.RightPane.Get()->Visible());
    EXPECT_EQ(GetFocus(), area->Handle());

    EXPECT_EQ(RowNames(deck), (std::vector<std::string>{"G", "A", "B", "C"}));
    EXPECT_EQ(ContainerOf(Row(0))->Parent(), area);
    EXPECT_EQ(ContainerOf(Row(0))->Height(), 20);
    EXPECT_EQ(Row(1).Marker(), kLast);
    EXPECT_FALSE(Row(1).Realised());
    DoubleClick(*Row(0).NameCell);
    for (const auto& row : Rows())
        EXPECT_EQ(row->NameCell->Width(), 160) << row->Record().Prop.Name;
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 180);
    EXPECT_TRUE(deck.IsReady());
    EXPECT_EQ(deck.Current(), nullptr);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "kept");
    EXPECT_EQ(deck.ScrollPos(), 0);
}

TEST_F(PrefDeckLoadTest, LoadWhileARowIsCurrent) {
    THIPrefDeck& deck = MakeDeck({"A;A=a|2|a", "N;N=n|1|5", "B;B=b|1|2"});
    Click(*Row(1).ValueCell);
    ASSERT_EQ(deck.Current(), &Row(1));
    ASSERT_FALSE(EditorSlots().AllEmpty());
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(deck.Current(), nullptr);
    EXPECT_TRUE(EditorSlots().AllEmpty());
    ASSERT_EQ(Rows().size(), 3u);
    // The new rows work: a click makes one current again.
    Click(*Row(2).NameCell);
    EXPECT_EQ(deck.Current(), &Row(2));
}

TEST_F(PrefDeckLoadTest, LoadingTheSameSectionTwiceRebuildsTheRows) {
    THIPrefDeck& deck = MakeDeck(PlainRows(4));
    TControlRef<TControl> first(Row(0).RowPanel.Get());
    Row(0).SetValueText("edited");
    TData none;
    deck.doLoad.Call(none);
    deck.doLoad.Call(none);
    EXPECT_FALSE(first.Alive());
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Row(0).ValueText(), "0");
    EXPECT_EQ(deck.RowsArea.Get()->ChildCount(), 4u);
}

struct TMissingCase {
    const char* Name;
    std::vector<std::string> File;  // empty: no file at all
};

class PrefDeckLoadMissing : public PrefDeckTest,
                            public testing::WithParamInterface<TMissingCase> {};

TEST_P(PrefDeckLoadMissing, GivesNoRowsAndLeavesThePanel) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3));
    DeleteFileA(SettingsFile().c_str());
    if (!GetParam().File.empty()) Folder.Write("Test.ini", GetParam().File);
    TData none;
    deck.doLoad.Call(none);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(deck.SectionLines().Empty());
    EXPECT_EQ(deck.RowsArea.Get()->ChildCount(), 0u);
    EXPECT_TRUE(deck.IsReady());
    EXPECT_TRUE(deck.HeaderBar.Get()->Visible());
    EXPECT_TRUE(deck.HelpArea.Get()->Visible());
    EXPECT_EQ(deck.NameCaption.Get()->Width(), 150);
    EXPECT_TRUE(deck.RowsArea.Get()->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefDeckLoadMissing,
    testing::Values(TMissingCase{"NoFile", {}}, TMissingCase{"NoSection", {"[Other]", "A;A=a|1|1"}},
                    TMissingCase{"EmptySection", {"[Main]", "[Other]", "A;A=a|1|1"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// With the FileName property empty, the data that came with doLoad names the file; Section
// still comes from its property.
TEST_F(PrefDeckLoadTest, LoadTakesTheFileNameFromItsData) {
    THIPrefDeck& deck = MakeDeck(PlainRows(2));
    const std::string other = Folder.Write("Other.ini", IniWith({"X;X=x|1|1"}));
    deck.FileName = "";
    TData data = TData::String(other);
    deck.doLoad.Call(data);
    EXPECT_EQ(RowNames(deck), std::vector<std::string>{"X"});
}

TEST_F(PrefDeckLoadTest, LoadReadsTheSectionProperty) {
    Folder.Write("Test.ini", {"[Main]", "A;A=a|1|1", "[Second]", "S;S=s|1|1", "T;T=t|1|2"});
    THIPrefDeck& deck = MakeDeckWithoutFile();
    ASSERT_EQ(RowNames(deck), std::vector<std::string>{"A"});
    deck.Section = "Second";
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(RowNames(deck), (std::vector<std::string>{"S", "T"}));
}

// Sections larger than the 32767 bytes of one profile read load completely.
TEST_F(PrefDeckLoadTest, HundredKilobyteSectionLoadsCompletely) {
    std::vector<std::string> lines;
    size_t bytes = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string number = std::to_string(i);
        std::string line = "L";
        line += number + ";Line " + number + "=Help|2|";
        line += std::string(1000, static_cast<char>('a' + i % 26)) + "|end" + number;
        bytes += line.size() + 2;
        lines.push_back(line);
    }
    ASSERT_GT(bytes, 100000u);
    std::vector<std::string> file = IniWith(lines);
    file.insert(file.end(), {"[After]", "N;N=n|1|1"});
    Folder.Write("Test.ini", file);

    THIPrefDeck& deck = MakeDeckWithoutFile();
    auto expectAll = [&] {
        ASSERT_EQ(deck.SectionLines().Count(), 100);
        EXPECT_EQ(deck.SectionLines().Lines(), lines);
        ASSERT_EQ(Rows().size(), 100u);
        EXPECT_EQ(Row(99).Record().Prop.Name, "L99");
        EXPECT_EQ(Row(99).Record().Prop.Value,
                  std::string(1000, static_cast<char>('a' + 99 % 26)) + "|end99");
        EXPECT_EQ(Row(99).Rec.Index, 99);
    };
    expectAll();
    TData none;
    deck.doLoad.Call(none);
    expectAll();
}
