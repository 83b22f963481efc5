// prefdeck_demo in-process: its entry, the element tree its scheme builds and the links.
#include <gtest/gtest.h>
#include <windows.h>

#include "demos/one/scheme.h"
#include "demos/shared/scheme_support.h"
#include "gui_support.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "runtime/as_event.h"
#include "runtime/button_element.h"
#include "runtime/check_box_element.h"
#include "runtime/debug_trace.h"
#include "runtime/edit_element.h"
#include "runtime/global_var.h"
#include "runtime/main_form.h"
#include "runtime/named_events.h"
#include "runtime/open_dialog_element.h"
#include "runtime/resources.h"
#include "runtime/str_list_element.h"
#include "ui/app_utils.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace {

const char* kIncomplete = "The list of sections in the settings panel is incomplete";

// A demo whose program folder is a fresh temporary folder.
struct DemoOne : testing::Test {
    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};

    std::unique_ptr<TClassMainForm_5661CF0> Build() {
        return std::make_unique<TClassMainForm_5661CF0>();
    }
};

RECT WindowRect(const THIWin& element) {
    RECT r{};
    GetWindowRect(element.Handle(), &r);
    return r;
}

// Bounds of a child element relative to the main window's client area.
RECT ClientBounds(const THIWin& element, HWND form) {
    RECT r = WindowRect(element);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

TEST(DemoEntry, OnlyTheExactFirstArgumentShowsTheInfoBox) {
    struct Case {
        const char* line;
        bool info;
    } cases[] = {
        {"prefdeck_demo.exe /ih", true},
        {"prefdeck_demo.exe \"/ih\"", true},
        {"\"C:\\Program Files\\prefdeck_demo.exe\" /ih more", true},
        {"prefdeck_demo.exe /IH", false},
        {"prefdeck_demo.exe /ihx", false},
        {"prefdeck_demo.exe x /ih", false},
        {"prefdeck_demo.exe", false},
    };
    for (const Case& c : cases) {
        TScriptedDialogs answers;
        TDialogsOverride seam(answers);
        if (c.info) answers.Queue(TDialogAnswer::Press(IDOK));
        EXPECT_EQ(ShowInfoIfAsked(c.line), c.info) << c.line;
        ASSERT_EQ(answers.Calls.size(), c.info ? 1u : 0u) << c.line;
        if (c.info) {
            const TDialogCall& call = answers.Calls[0];
            EXPECT_EQ(call.Caption, "PrefDeck Info");
            EXPECT_EQ(call.Text, "Сделано в PrefDeck.");
            EXPECT_EQ(call.Owner, nullptr);
            EXPECT_EQ(call.Flags, static_cast<UINT>(MB_OK));
        }
    }
}

TEST(DemoEntry, InfoRunEndsWithExitCodeZeroAndBuildsNothing) {
    TScriptedDialogs answers;
    TDialogsOverride seam(answers);
    answers.Queue(TDialogAnswer::Press(IDOK));
    EXPECT_EQ(RunDemoOne("prefdeck_demo.exe /ih"), 0);
    EXPECT_EQ(ClassMainForm, nullptr);
    EXPECT_EQ(Application().MainForm(), nullptr);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DemoOne, WithoutSettingsFileTheElementTreeIsBuiltAndThePanelStaysEmpty) {
    Answers.Queue(TDialogAnswer::Press(IDOK));
    auto scheme = Build();
    EXPECT_EQ(ClassMainForm, scheme.get());

    // The String-Debug box came during construction, before the main window is shown.
    ASSERT_EQ(Answers.Calls.size(), 1u);
    EXPECT_EQ(Answers.Calls[0].Caption, "String-Debug");
    EXPECT_EQ(Answers.Calls[0].Text, kIncomplete);
    EXPECT_EQ(Answers.Calls[0].Owner, scheme->MainForm->Handle());
    EXPECT_FALSE(IsWindowVisible(scheme->MainForm->Handle()));

    HWND form = scheme->MainForm->Handle();
    char caption[64]{};
    GetWindowTextA(form, caption, sizeof caption);
    EXPECT_STREQ(caption, "PrefDeck demo test");
    RECT fr = WindowRect(*scheme->MainForm);
    EXPECT_EQ(fr.right - fr.left, 747);
    EXPECT_EQ(fr.bottom - fr.top, 327);
    EXPECT_EQ(fr.left, (GetSystemMetrics(SM_CXSCREEN) - 747) / 2);
    EXPECT_EQ(fr.top, (GetSystemMetrics(SM_CYSCREEN) - 327) / 2);
    LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    struct Placed {
        const THIWin* element;
        int left, top, width, height;
    } placed[] = {
        {scheme->LoadButton.get(), 555, 260, 80, 20}, {scheme->SaveButton.get(), 640, 260, 80, 20},
        {scheme->Panel.get(), 10, 10, 710, 240},      {scheme->HeaderCheck.get(), 110, 260, 85, 20},
        {scheme->HelpCheck.get(), 205, 260, 70, 20},  {scheme->FileEdit.get(), 10, 260, 80, 20},
    };
    for (const Placed& p : placed) {
        RECT r = ClientBounds(*p.element, form);
        EXPECT_EQ(r.left, p.left);
        EXPECT_EQ(r.top, p.top);
        EXPECT_EQ(r.right - r.left, p.width);
        EXPECT_EQ(r.bottom - r.top, p.height);
        EXPECT_EQ(GetParent(p.element->Handle()), form);
    }
    auto text = [](const THIWin& e) {
        char buf[64]{};
        GetWindowTextA(e.Handle(), buf, sizeof buf);
        return std::string(buf);
    };
    EXPECT_EQ(text(*scheme->LoadButton), "Load setings");
    EXPECT_EQ(text(*scheme->SaveButton), "Save setings");
    EXPECT_EQ(text(*scheme->HeaderCheck), "ShowHeader");
    EXPECT_EQ(text(*scheme->HelpCheck), "ShowHelp");
    EXPECT_EQ(scheme->FileEdit->CurrentText(), "Test.ini");
    EXPECT_TRUE(scheme->HeaderCheck->IsChecked());
    EXPECT_TRUE(scheme->HelpCheck->IsChecked());

    // The panel: a sunken frame without children, not ready.
    HWND panel = scheme->Panel->Handle();
    EXPECT_TRUE((GetWindowLongA(panel, GWL_STYLE) & SS_SUNKEN) ||
                (GetWindowLongA(panel, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
    EXPECT_EQ(GetWindow(panel, GW_CHILD), nullptr);
    EXPECT_FALSE(scheme->Panel->IsReady());

    EXPECT_EQ(scheme->WidthVar->Name, "Width");
    EXPECT_EQ(scheme->OpenDialog->Title, "Open Dialog");
    EXPECT_EQ(scheme->DebugTrace->WatchIndex("DebugWEPoint"), 0);
    EXPECT_EQ(scheme->DebugTrace->WatchIndex("DebugVDPoint"), 1);

    // The string list holds the seven lines of the program's STR1 resource.
    EXPECT_EQ(scheme->SectionText->Lines.Count(), 7);
    EXPECT_EQ(scheme->SectionText->Lines[0],
              "Настройки групы пользователей=Настройки для доступа пользователей и "
              "разрешений|170|UserGroup");
    EXPECT_EQ(
        scheme->SectionText->Lines[6],
        "Другие настройки программы=Различные настройки не подходящие к класификации|71|OtherSet");

    // Links: the file name data point reads the edit box; the check boxes drive the panel;
    // the named events register at the start, in creation order.
    scheme->FileEdit->SetText("Other.ini");
    TData none;
    EXPECT_EQ(ReadString(scheme->Panel->DataPoints.FileName, none, "Test.ini"), "Other.ini");
    EXPECT_TRUE(scheme->HeaderCheck->onCheck.IsLinked());
    EXPECT_TRUE(scheme->HelpCheck->onCheck.IsLinked());
    EXPECT_TRUE(scheme->SaveButton->onClick.IsLinked());
    EXPECT_TRUE(scheme->LoadButton->onClick.IsLinked());
    EXPECT_TRUE(scheme->OpenDialog->onExecute.IsLinked());
    EXPECT_FALSE(scheme->Panel->DataPoints.Section.IsLinked());
    EXPECT_FALSE(scheme->Panel->onChange.IsLinked());

    EXPECT_EQ(NamedEvents().Size(), 0u);
    Application().Start();
    ASSERT_EQ(NamedEvents().Size(), 2u);
    EXPECT_EQ(NamedEvents().At(0).Name, "passadmin");
    EXPECT_EQ(NamedEvents().At(1).Name, "deffont");
    EXPECT_TRUE(IsWindowVisible(form));

    // The check boxes change nothing on the empty panel.
    SendMessageA(scheme->HeaderCheck->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(scheme->HeaderCheck->IsChecked());
    EXPECT_EQ(GetWindow(panel, GW_CHILD), nullptr);

    // A chosen file becomes the edit box's text.
    Answers.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, "C:\\data\\chosen.ini"));
    SendMessageA(scheme->LoadButton->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(scheme->FileEdit->CurrentText(), "C:\\data\\chosen.ini");

    scheme.reset();
    EXPECT_EQ(ClassMainForm, nullptr);
    EXPECT_FALSE(IsWindow(form));
    EXPECT_EQ(NamedEvents().Size(), 0u);
}

TEST_F(DemoOne, WithTheSevenSectionsTheFirstSectionIsLoadedAtStart) {
    std::vector<std::string> lines = {"[SectionList]"};
    TStrList sections;
    sections.SetText(LoadTextResource("STR1", 100));
    ASSERT_EQ(sections.Count(), 7);
    for (const std::string& line : sections)
        lines.push_back(line);
    lines.insert(lines.end(),
                 {"[UserGroup]", "Users;Число пользователей=Сколько|1|10",
                  "Name;Имя=Имя группы|2|Операторы", "[ColorSet]", "Fore;Цвет=Текст|8|clRed"});
    Folder.Write("Test.ini", lines);

    auto scheme = Build();
    EXPECT_TRUE(Answers.Calls.empty());
    THIPrefDeck& panel = *scheme->Panel;
    ASSERT_TRUE(panel.IsReady());
    TListView* navigator = panel.Navigator.Get();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->Count(), 7);
    EXPECT_EQ(navigator->Selected(), 0);
    EXPECT_EQ(navigator->ItemText(0), "Настройки групы пользователей");
    EXPECT_EQ(panel.Section, "UserGroup");
    ASSERT_EQ(panel.RowList().size(), 2u);
    EXPECT_EQ(panel.RowList()[0]->Record().Prop.Name, "Users");
    EXPECT_EQ(panel.HelpLabel.Get()->Text(), "Настройки для доступа пользователей и разрешений");

    // The check boxes hide and show the header bar and the help area.
    Application().Start();
    EXPECT_TRUE(IsWindowVisible(panel.HeaderBar.Get()->Handle()));
    EXPECT_TRUE(IsWindowVisible(panel.HelpArea.Get()->Handle()));
    SendMessageA(scheme->HeaderCheck->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(panel.HeaderBar.Get()->Handle()));
    SendMessageA(scheme->HelpCheck->Handle(), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(panel.HelpArea.Get()->Handle()));
    SendMessageA(scheme->HeaderCheck->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowVisible(panel.HeaderBar.Get()->Handle()));
}

namespace {

// The settings file of the demo with the program's own seven sections and two of them filled.
void WriteDemoSettings(const TTempFolder& folder, const std::vector<std::string>& userGroup) {
    std::vector<std::string> lines = {"[SectionList]"};
    TStrList sections;
    sections.SetText(LoadTextResource("STR1", 100));
    for (const std::string& line : sections)
        lines.push_back(line);
    lines.push_back("[UserGroup]");
    lines.insert(lines.end(), userGroup.begin(), userGroup.end());
    lines.insert(lines.end(), {"[ColorSet]", "Fore;Цвет текста=Текст|8|clRed"});
    folder.Write("Test.ini", lines);
}

void TypeKeys(HWND edit, const std::string& keys) {
    for (char ch : keys) {
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(edit, WM_KEYUP, LOBYTE(VkKeyScanA(ch)), static_cast<LPARAM>(0xC0000001));
    }
}

}  // namespace

// Select, edit, Enter, switch, the prompt, Yes: the section is written in the written form, and
// the "PassAdmin" values reach the debug trace.
TEST_F(DemoOne, RoadOfOneEdit) {
    WriteDemoSettings(Folder, {"Users;Число пользователей=Сколько|1|10",
                               "@PassAdmin;Пропускать администратора=Без пароля|14|0|Да,Нет"});
    auto scheme = Build();
    Application().Start();
    THIPrefDeck& panel = *scheme->Panel;
    ASSERT_EQ(panel.RowList().size(), 2u);
    const int watch = scheme->DebugTrace->WatchIndex("DebugWEPoint");

    // About 200 ms after start the first section's values reach the named events.
    ASSERT_TRUE(PumpUntil([&] { return scheme->DebugTrace->WatchRow(watch).Count == 1; }));
    EXPECT_EQ(scheme->DebugTrace->WatchRow(watch).Text, "1");
    EXPECT_EQ(scheme->DebugTrace->WatchRow(watch).TypeCode, 1);

    TValueBox& users = *panel.RowList()[0];
    Click(*users.ValueCell);
    ASSERT_EQ(panel.Current(), &users);
    HWND edit = GetFocus();
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    TypeKeys(edit, "25");
    SendMessageA(edit, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(users.Record().Prop.Value, "25");
    EXPECT_TRUE(panel.IsChanged());

    // The linked PassAdmin row: the first click makes it current, the second toggles it.
    TValueBox& pass = *panel.RowList()[1];
    Click(*pass.ValueCell);
    Click(*pass.ValueCell);
    EXPECT_EQ(pass.Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(scheme->DebugTrace->WatchRow(watch).Count, 2);
    EXPECT_EQ(scheme->DebugTrace->WatchRow(watch).Text, "0");

    Answers.Queue(TDialogAnswer::Press(IDYES));
    panel.Navigator.Get()->SetSelected(1);
    ASSERT_EQ(Answers.Calls.size(), 1u) << Answers.Listed();
    EXPECT_EQ(Answers.Calls[0].Caption, "Внимание...");
    EXPECT_EQ(Answers.Calls[0].Text, "Настройки изменены. \r\n Сохранить настройки?");
    EXPECT_EQ(Answers.Calls[0].Flags, 0x44u);
    EXPECT_EQ(Answers.Calls[0].Owner, scheme->MainForm->Handle());
    EXPECT_EQ(panel.Section, "ColorSet");
    EXPECT_FALSE(panel.IsChanged());

    TStrList saved = TIniFile(Folder.File("Test.ini")).ReadSection("UserGroup");
    EXPECT_EQ(saved.Lines(), (std::vector<std::string>{
                                 "Users;Число пользователей=Сколько|1|25",
                                 "@PassAdmin;Пропускать администратора=Без пароля|14|1|Да,Нет"}));
}

// "Load setings" only changes the file name; "Save setings" then writes into the chosen file.
TEST_F(DemoOne, SaveGoesToTheChosenFile) {
    WriteDemoSettings(Folder, {"Users;Число пользователей=Сколько|1|10"});
    const std::string before = Folder.Read("Test.ini");
    auto scheme = Build();
    Application().Start();

    const std::string chosen = Folder.File("chosen.ini");
    Answers.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, chosen));
    SendMessageA(scheme->LoadButton->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(scheme->Panel->RowList().size(), 1u);  // nothing is loaded at that moment
    SendMessageA(scheme->SaveButton->Handle(), BM_CLICK, 0, 0);

    EXPECT_EQ(TIniFile(chosen).ReadSection("UserGroup").Lines(),
              std::vector<std::string>{"Users;Число пользователей=Сколько|1|10"});
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    EXPECT_TRUE(Answers.AllAnswered());
}
