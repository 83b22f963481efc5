// The section navigator of the settings panel: built from the seven section list lines of the
// first demo with their shell icons, read from the settings file when the property is empty,
// and the section switch driven by the list's own notifications and by real clicks.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "editors/number_edit.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/ini_file.h"
#include "ui/list_view.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

struct TSection {
    const char* Title;
    const char* Description;
    int Icon;
    const char* Key;
};

const std::vector<TSection> kDemoSections{
    {"Настройки групы пользователей", "Настройки для доступа пользователей и разрешений", 170,
     "UserGroup"},
    {"Настройки цветов редактора по умолчанию",
     "Настройки цветов подсветок редактора журнала событий", 130, "ColorSet"},
    {"настройки шрифтов редактора по умолчанию", "Настройки шрифтов редактора журнала событий", 74,
     "FontSet"},
    {"Настройки даты и времени выполнения задания", "Настройки времени для выполнения заданий", 239,
     "TimeSet"},
    {"Настройки вывода на печать", "Настройки печати отчёта о выполненых заданиях", 136,
     "PrintSet"},
    {"Настройки вывода заданий по умолчанию",
     "Настройки вывода сообщений для пользователя о выполнении заданий, ошибках или просрочке", 249,
     "TasksSet"},
    {"Другие настройки программы", "Различные настройки не подходящие к класификации", 71,
     "OtherSet"},
};

std::string SectionListText(const std::vector<TSection>& sections) {
    std::string text;
    for (const TSection& s : sections)
        text += std::string(s.Title) + "=" + s.Description + "|" + std::to_string(s.Icon) + "|" +
                s.Key + "\r\n";
    return text;
}

void Toggle(TValueBox& row) {
    Click(*row.NameCell);
    Click(*row.ValueCell);
}

// A click on the list at a point of its client area, as the list's drag detection wants it.
void ClickList(TListView& list, LPARAM at) {
    PostMessageA(list.Handle(), WM_LBUTTONUP, 0, at);
    SendMessageA(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PumpFor(0);
}

void ClickItem(TListView& list, int item) {
    const RECT r = list.ItemRect(item);
    ClickList(list, Point(r.left + 40, (r.top + r.bottom) / 2));
}

std::string ColumnCaption(const TListView& list) {
    char text[64]{};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    SendMessageA(list.Handle(), LVM_GETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    return text;
}

class PrefDeckSectionsTest : public PrefDeckTest {
protected:
    // The panel as the first demo configures its navigator, over a settings file with
    // Sections.
    THIPrefDeck& MakeNavigated(const std::string& sectionList, const std::vector<std::string>& file,
                               const std::function<void(THIPrefDeck&)>& configure = {}) {
        Folder.Write("Test.ini", file);
        return MakeDeckWithoutFile([&](THIPrefDeck& d) {
            d.Width = 640;
            d.Height = 400;
            d.ShowSections = true;
            d.SectionsWidth = 300;
            d.SectionList = sectionList;
            d.Section.clear();
            if (configure) configure(d);
        });
    }
};

const std::vector<std::string> kDemoFile{
    "[UserGroup]",
    "Admin;Administrator=Name of the administrator|2|root",
    "F;Flag=Tick|14|0|Yes,No",
    "W;Width=Width|1|10",
    "[ColorSet]",
    "Fore;Text colour=Colour of text|8|clBlack",
    "[FontSet]",
    "Face;Face=Font|15|Arial,10,1,255,204",
    "Size;Size=Size|1|8",
};

}  // namespace

TEST_F(PrefDeckSectionsTest, NavigatorFromTheSevenSectionLines) {
    THIPrefDeck& deck = MakeNavigated(SectionListText(kDemoSections), kDemoFile);
    TListView& list = *deck.Navigator.Get();
    EXPECT_EQ(list.Parent(), deck.Control());
    EXPECT_EQ(list.Align(), TAlign::Left);
    EXPECT_EQ(list.Width(), 300);
    EXPECT_EQ(deck.RightPane.Get()->Left(), 300);

    ASSERT_EQ(list.Count(), 7);
    ASSERT_EQ(deck.Keys().Count(), 7);
    ASSERT_EQ(deck.Helps().Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list.ItemText(i), kDemoSections[i].Title) << i;
        EXPECT_EQ(list.ItemImage(i), i) << i;
        EXPECT_EQ(deck.Keys()[i], kDemoSections[i].Key) << i;
        EXPECT_EQ(deck.Helps()[i], kDemoSections[i].Description) << i;
    }

    // One column "1" as wide as the navigator, no header, full rows, the icons 32 x 32.
    EXPECT_EQ(list.ColumnCount(), 1);
    EXPECT_EQ(ColumnCaption(list), "1");
    EXPECT_EQ(list.ColumnWidth(0), 300);
    EXPECT_FALSE(list.HeaderVisible());
    EXPECT_TRUE(list.Style() & LVS_REPORT);
    EXPECT_TRUE(SendMessageA(list.Handle(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) &
                LVS_EX_FULLROWSELECT);
    TImageList* images = list.SmallImages();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Count(), 7);
    EXPECT_EQ(
        reinterpret_cast<HIMAGELIST>(SendMessageA(list.Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0)),
        images->Handle());
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images->Handle(), &cx, &cy);
    EXPECT_EQ(cx, 32);
    EXPECT_EQ(cy, 32);
    const RECT item = list.ItemRect(0);
    EXPECT_GE(item.bottom - item.top, 32);

    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list.Handle(), LVM_GETBKCOLOR, 0, 0)), window);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list.Handle(), LVM_GETTEXTBKCOLOR, 0, 0)), window);
    EXPECT_EQ(ImageList_GetBkColor(images->Handle()), window);

    // The first section is loaded, its description shown and the navigator has the focus.
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_EQ(deck.Section, "UserGroup");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Row(0).Record().Prop.Name, "Admin");
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), kDemoSections[0].Description);
    EXPECT_EQ(GetFocus(), list.Handle());
    EXPECT_TRUE(Script.Calls.empty());
}

// Item i keeps image i also when the library has no icon at a line's number.
TEST_F(PrefDeckSectionsTest, IconMissingFromTheLibraryKeepsImagesInStep) {
    THIPrefDeck& deck = MakeNavigated("A=a|99999|S1\r\nB=b|3|S2", {"[S1]", "A=a|6|"});
    TListView& list = *deck.Navigator.Get();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.SmallImages()->Count(), 2);
    EXPECT_EQ(list.ItemImage(1), 1);
    EXPECT_TRUE(Script.Calls.empty());
}

TEST_F(PrefDeckSectionsTest, SectionListFromTheSettingsFile) {
    THIPrefDeck& deck =
        MakeNavigated("", {"[SectionList]", "Users=Help users|170|UserGroup",
                           "Colours=Help colours|130|ColorSet", "[UserGroup]", "A;Alpha=a|6|"});
    ASSERT_EQ(deck.Navigator.Get()->Count(), 2);
    EXPECT_EQ(deck.Navigator.Get()->ItemText(1), "Colours");
    EXPECT_EQ(deck.Keys()[1], "ColorSet");
    EXPECT_EQ(deck.Section, "UserGroup");
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "Help users");
}

// Configured for flat mode: the list comes from "Property"; the first switch turns flat mode
// off, so the section's names are split at ';'.
TEST_F(PrefDeckSectionsTest, FlatModeReadsTheListFromPropertyAndSwitchesToSplitNames) {
    THIPrefDeck& deck =
        MakeNavigated("", {"[Property]", "Main=Main section|3|Main", "[Main]", "A;Alpha=a|6|"},
                      [](THIPrefDeck& d) { d.FlatMode = true; });
    ASSERT_EQ(deck.Navigator.Get()->Count(), 1);
    EXPECT_EQ(deck.Keys()[0], "Main");
    EXPECT_FALSE(deck.FlatMode);
    EXPECT_EQ(deck.Section, "Main");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.Name, "A");
    EXPECT_EQ(Row(0).Caption(), "Alpha");
}

TEST_F(PrefDeckSectionsTest, EmptySectionListLeavesAnEmptyFrame) {
    Script.Queue(TDialogAnswer::Press(IDOK));
    THIPrefDeck& deck = MakeNavigated("", {"[SectionList]", "[Other]", "a=b"});
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Caption, "String-Debug");
    EXPECT_EQ(Script.Calls[0].Text, "The list of sections in the settings panel is incomplete");
    EXPECT_EQ(Script.Calls[0].Flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(deck.Navigator.Get(), nullptr);
    EXPECT_EQ(deck.RightPane.Get(), nullptr);
    EXPECT_FALSE(deck.IsReady());
    EXPECT_EQ(deck.Control()->ChildCount(), 0u);

    const std::string before = Folder.Read("Test.ini");
    TData data = TData::String("x");
    deck.doSave.Call(data);
    deck.doLoad.Call(data);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    EXPECT_EQ(Script.Calls.size(), 1u);
}

TEST_F(PrefDeckSectionsTest, SwitchingLoadsTheSectionAndShowsItsDescription) {
    THIPrefDeck& deck = MakeNavigated(SectionListText(kDemoSections), kDemoFile);
    TListView& list = *deck.Navigator.Get();

    list.SetSelected(1);
    EXPECT_EQ(deck.Section, "ColorSet");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.Name, "Fore");
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), kDemoSections[1].Description);
    EXPECT_EQ(GetFocus(), list.Handle());

    ClickItem(list, 2);
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(deck.Section, "FontSet");
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), kDemoSections[2].Description);

    // A section the file does not have: no rows, the description all the same.
    ClickItem(list, 4);
    EXPECT_EQ(deck.Section, "PrintSet");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), kDemoSections[4].Description);
    EXPECT_TRUE(deck.IsReady());
    EXPECT_TRUE(Script.Calls.empty());
}

TEST_F(PrefDeckSectionsTest, SameSectionAgainNeitherReloadsNorScrolls) {
    std::vector<std::string> file{"[Many]"};
    for (const std::string& line : PlainRows(30))
        file.push_back(line);
    file.insert(file.end(), {"F;Flag=Tick|14|0|Yes,No", "[Other]", "O=o|6|"});
    THIPrefDeck& deck = MakeNavigated("Many=Many rows|1|Many\r\nOther=Other|2|Other", file);
    TListView& list = *deck.Navigator.Get();
    ASSERT_EQ(Rows().size(), 31u);
    deck.ScrollTo(120);
    const int position = deck.ScrollPos();
    ASSERT_GT(position, 0);
    Row(0).SetValueText("edited");
    const TValueBox* first = &Row(0);

    ClickItem(list, 0);
    EXPECT_EQ(&Row(0), first);
    EXPECT_EQ(Row(0).ValueText(), "edited");
    EXPECT_EQ(deck.ScrollPos(), position);

    // With changes pending it still asks first, and then stays.
    Toggle(Row(30));
    ASSERT_TRUE(deck.IsChanged());
    const int togglePosition = deck.ScrollPos();
    Script.Queue(TDialogAnswer::Press(IDNO));
    ClickItem(list, 0);
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Row(0).ValueText(), "edited");
    EXPECT_EQ(deck.ScrollPos(), togglePosition);
    EXPECT_EQ(deck.Section, "Many");
}

// Keys are compared exactly: "usergroup" is another section than "UserGroup", although the INI
// file finds the same section for both.
TEST_F(PrefDeckSectionsTest, KeysDifferingOnlyInCaseReload) {
    THIPrefDeck& deck = MakeNavigated("Upper=u|1|UserGroup\r\nLower=l|2|usergroup", kDemoFile);
    TListView& list = *deck.Navigator.Get();
    ASSERT_EQ(deck.Section, "UserGroup");
    Row(0).SetValueText("edited");

    list.SetSelected(1);
    EXPECT_EQ(deck.Section, "usergroup");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Row(0).ValueText(), "root");
    EXPECT_EQ(deck.HelpLabel.Get()->Text(), "l");
}

// While no item is selected (the old item loses the selection before the new one gains it,
// or a click lands on the empty part of the list) the switch does nothing at all.
TEST_F(PrefDeckSectionsTest, NoSelectedItemDoesNothing) {
    THIPrefDeck& deck = MakeNavigated("One=one|1|UserGroup\r\nTwo=two|2|ColorSet", kDemoFile);
    TListView& list = *deck.Navigator.Get();
    Toggle(Row(1));
    ASSERT_TRUE(deck.IsChanged());
    // An edit in progress in the Integer row.
    Click(*Row(2).ValueCell);
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    editor->EditBox()->SetText("99");

    list.SetSelected(-1);
    ASSERT_EQ(list.Selected(), -1);
    deck.SelectSection();
    const RECT last = list.ItemRect(1);
    ClickList(list, Point(40, last.bottom + 60));
    ASSERT_EQ(list.Selected(), -1);

    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_EQ(deck.Section, "UserGroup");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(deck.Current(), &Row(2));
    EXPECT_EQ(Row(2).Record().Prop.Value, "10");
    EXPECT_TRUE(editor->EditorPanel()->Visible());
    EXPECT_EQ(editor->EditBox()->Text(), "99");
}

// The switch lets the current row's editor commit first, so that the save prompt offers the
// edit in progress: answered Yes, the typed value reaches the file before the next section loads.
TEST_F(PrefDeckSectionsTest, SwitchCommitsTheEditInProgressBeforeItAsks) {
    THIPrefDeck& deck = MakeNavigated("One=one|1|UserGroup\r\nTwo=two|2|ColorSet", kDemoFile);
    std::vector<std::string> names;
    deck.onChangeName.Link(TWorkPoint{[&](TData& d, int) { names.push_back(d.ToText()); }});
    Click(*Row(2).ValueCell);
    TEdit& edit = *EditorSlots().As<TNumberEdit>(TEditorKind::Number)->EditBox();
    edit.SetText("77");
    ASSERT_FALSE(deck.IsChanged());

    Script.Queue(TDialogAnswer::Press(IDYES));
    deck.Navigator.Get()->SetSelected(1);
    EXPECT_EQ(names, std::vector<std::string>{"W"});
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Flags, 0x44u);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(deck.Section, "ColorSet");
    EXPECT_TRUE(EditorSlots().AllEmpty());
    TStrList saved = TIniFile(Folder.File("Test.ini")).ReadSection("UserGroup");
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_EQ(saved[2], "W;Width=Width|1|77");
}
