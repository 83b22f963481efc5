// Both programs with the keyboard: Tab and Shift+Tab through the main window's controls as the
// message loop delivers them, and a file name typed into prefdeck_iniview key by key while
// each key reloads the panel.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "demos/one/scheme.h"
#include "demos/shared/scheme_support.h"
#include "demos/two/scheme.h"
#include "gui_support.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "runtime/button_element.h"
#include "runtime/check_box_element.h"
#include "runtime/edit_element.h"
#include "runtime/main_form.h"
#include "ui/app_utils.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/list_view.h"
#include "ui/scroll_box.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace {

struct DemoKeys : testing::Test {
    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};

    void TearDown() override { SetShift(false); }

    // Shift as the keyboard state of this thread has it.
    static void SetShift(bool down) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    // Shown without taking the foreground from the other test programs that run meanwhile (a
    // window that loses the foreground loses its focus too).
    static void ShowQuietly(THIMainForm& form) {
        form.Form()->ShowNoActivate();
        PumpFor(20);
    }

    // Tab as a person presses it: into the queue of the focused window, then the message loop.
    static HWND PressTab() {
        HWND focus = GetFocus();
        PostMessageA(focus, WM_KEYDOWN, VK_TAB, 0x000F0001);
        PostMessageA(focus, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001));
        Application().ProcessMessages();
        return GetFocus();
    }
};

}  // namespace

TEST_F(DemoKeys, TabAndShiftTabGoRoundTheFirstDemo) {
    Folder.Write("Test.ini", {"[SectionList]", "Users=Users|170|UserGroup", "[UserGroup]",
                              "Users;Число пользователей=Сколько|1|10"});
    auto scheme = std::make_unique<TClassMainForm_5661CF0>();
    ShowQuietly(*scheme->MainForm);
    THIPrefDeck& panel = *scheme->Panel;
    const HWND navigator = panel.Navigator.Get()->Handle();
    SetFocus(navigator);
    ASSERT_EQ(GetFocus(), navigator);

    const std::vector<HWND> round{
        panel.RowsArea.Get()->Handle(),
        scheme->HeaderCheck->Handle(),
        scheme->HelpCheck->Handle(),
        scheme->FileEdit->Handle(),
        scheme->LoadButton->Handle(),
        scheme->SaveButton->Handle(),
        navigator,
    };
    for (HWND expected : round)
        EXPECT_EQ(PressTab(), expected);
    SetShift(true);
    for (auto it = round.rbegin() + 1; it != round.rend(); ++it)
        EXPECT_EQ(PressTab(), *it);
    EXPECT_EQ(PressTab(), navigator);
    SetShift(false);

    // The Tab itself reaches no control: the edit box holds its text unchanged.
    EXPECT_EQ(scheme->FileEdit->CurrentText(), "Test.ini");

    // From inside the number editor, Tab goes on from the rows area.
    TValueBox& users = *panel.RowList()[0];
    Click(*users.ValueCell);
    ASSERT_TRUE(users.RowPanel->HasFocusWithin());
    EXPECT_EQ(PressTab(), scheme->HeaderCheck->Handle());
    EXPECT_TRUE(Answers.AllAnswered());
}

TEST_F(DemoKeys, TypingAPathKeepsTheFocusInTheEditBoxOfTheSecondDemo) {
    Folder.Write("Other.ini",
                 {"[Property]", "Width=Width of the window|1|640", "Height=Height|1|480"});
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    ShowQuietly(*scheme->MainForm);
    HWND edit = scheme->FileEdit->Handle();
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    const std::string path = Folder.File("Other.ini");
    for (char ch : path) {
        PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
        Application().ProcessMessages();
        ASSERT_EQ(GetFocus(), edit) << "after " << ch;
    }
    EXPECT_EQ(scheme->FileEdit->CurrentText(), path);
    ASSERT_EQ(scheme->Panel->RowList().size(), 2u);
    EXPECT_EQ(scheme->Panel->RowList()[0]->Record().Prop.Name, "Width");

    // Tab goes on to the panel's rows; an edit box reached by Tab has its text selected.
    EXPECT_EQ(PressTab(), scheme->Panel->RowsArea.Get()->Handle());
    SetFocus(scheme->LoadButton->Handle());
    EXPECT_EQ(PressTab(), edit);
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, path.size());
    EXPECT_TRUE(Answers.AllAnswered());
}

// "/extras" turns the panel's extras on in both programs; without it they stay off.
TEST_F(DemoKeys, ExtrasOnlyWithTheirSwitch) {
    struct Case {
        const char* Line;
        bool Extras;
    } cases[] = {
        {"prefdeck_iniview.exe /extras", true},
        {"prefdeck_iniview.exe x /extras y", true},
        {"prefdeck_iniview.exe /extrasx", false},
        {"prefdeck_iniview.exe", false},
    };
    for (const Case& c : cases) {
        ReadExtrasSwitch(c.Line);
        auto scheme = std::make_unique<TClassMainForm_5832300>();
        EXPECT_EQ(scheme->Panel->KeyboardNavigation, c.Extras) << c.Line;
        EXPECT_EQ(scheme->Panel->ShowFilter, c.Extras) << c.Line;
        EXPECT_EQ(scheme->Panel->FilterBox.Alive(), c.Extras) << c.Line;
    }
    ReadExtrasSwitch("");
    auto first = std::make_unique<TClassMainForm_5661CF0>();
    EXPECT_FALSE(first->Panel->KeyboardNavigation);
}
