// prefdeck_edit's window inside the test process: navigator or flat mode by the file, the
// changed mark in the title, Ctrl+S through the accelerator table, and the question before
// closing with unsaved changes with each of its answers.
#include "examples/settings_editor/settings_editor.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/list_view.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

std::string WholeFile(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            bytes.append(chunk, got);
        std::fclose(f);
    }
    return bytes;
}

std::string TitleOf(HWND wnd) {
    char buffer[256];
    const int length = GetWindowTextA(wnd, buffer, sizeof(buffer));
    return std::string(buffer, length > 0 ? length : 0);
}

class SettingsEditorTest : public testing::Test {
protected:
    void SetUp() override {
        Installed = std::make_unique<TDialogsOverride>(Script);
        EditorSlots().EmptyAll();
        Folder.Write("Flat.ini", {"[Property]", "Flag=Tick|14|0|Yes,No"});
    }
    void TearDown() override {
        Editor.reset();
        // A closed window's WM_QUIT must not reach a later test's message loop.
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
        EditorSlots().EmptyAll();
        Installed.reset();
    }

    TSettingsEditor& Open(const std::string& name) {
        Editor = std::make_unique<TSettingsEditor>(Folder.File(name));
        EXPECT_TRUE(Editor->Open(SW_SHOWNOACTIVATE));
        return *Editor;
    }
    TValueBox& Row(size_t index) const { return *Editor->Deck().Panel()->RowList().at(index); }
    // Ticks or unticks the first row, as the user does with two clicks.
    void Toggle() {
        Click(*Row(0).NameCell);
        Click(*Row(0).ValueCell);
        Editor->RefreshTitle();
    }
    // The close box: WM_CLOSE, as the system sends it.
    void CloseBox() { SendMessageA(Editor->Window(), WM_CLOSE, 0, 0); }

    TTempFolder Folder;
    TScriptedDialogs Script;
    std::unique_ptr<TDialogsOverride> Installed;
    std::unique_ptr<TSettingsEditor> Editor;
};

}  // namespace

// Either way with the extras on.
TEST_F(SettingsEditorTest, ASectionListMeansTheNavigatorOtherwiseFlatMode) {
    Folder.Write("Nav.ini",
                 {"[SectionList]", "Main=Main settings|3|Main", "[Main]", "a;A=Help|1|1"});
    EXPECT_TRUE(HasSectionList(Folder.File("Nav.ini")));
    EXPECT_FALSE(HasSectionList(Folder.File("Flat.ini")));
    EXPECT_FALSE(HasSectionList(Folder.File("Missing.ini")));

    TSettingsEditor& nav = Open("Nav.ini");
    ASSERT_TRUE(nav.Deck().Panel()->Navigator);
    EXPECT_EQ(nav.Deck().Panel()->RowList().size(), 1u);
    EXPECT_EQ(TitleOf(nav.Window()), "Nav.ini - PrefDeck settings editor");

    EXPECT_TRUE(nav.Deck().Panel()->KeyboardNavigation);
    EXPECT_TRUE(nav.Deck().Panel()->ShowFilter);

    TSettingsEditor& flat = Open("Flat.ini");
    EXPECT_FALSE(flat.Deck().Panel()->Navigator);
    EXPECT_TRUE(flat.Deck().Panel()->FlatMode);
    EXPECT_EQ(flat.Deck().Panel()->RowList().size(), 1u);
    EXPECT_TRUE(Script.AllAnswered());
}

// The accelerator turns Ctrl+S into the save command wherever the focus is inside the window.
TEST_F(SettingsEditorTest, TitleMarksChangesAndCtrlSSaves) {
    TSettingsEditor& editor = Open("Flat.ini");
    Toggle();
    EXPECT_EQ(TitleOf(editor.Window()), "*Flat.ini - PrefDeck settings editor");

    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg{};
    msg.hwnd = Row(0).ValueCell->Handle();
    msg.message = WM_KEYDOWN;
    msg.wParam = 'S';
    msg.lParam = 0x001F0001;
    const bool translated = editor.TranslateKeys(msg);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    ASSERT_TRUE(translated);
    PumpUntil([&] { return !editor.Deck().IsChanged(); }, 500);

    EXPECT_EQ(TitleOf(editor.Window()), "Flat.ini - PrefDeck settings editor");
    EXPECT_EQ(Folder.Read("Flat.ini"), "[Property]\r\nFlag=Tick|14|1|Yes,No\r\n");
}

TEST_F(SettingsEditorTest, ClosingAsksOnlyWithUnsavedChanges) {
    struct TCase {
        int Answer;
        bool Closes;
        const char* File;
    };
    for (const TCase& c : {TCase{IDCANCEL, false, "[Property]\r\nFlag=Tick|14|0|Yes,No\r\n"},
                           TCase{IDNO, true, "[Property]\r\nFlag=Tick|14|0|Yes,No\r\n"},
                           TCase{IDYES, true, "[Property]\r\nFlag=Tick|14|1|Yes,No\r\n"}}) {
        SCOPED_TRACE(c.Answer);
        Folder.Write("Flat.ini", {"[Property]", "Flag=Tick|14|0|Yes,No"});
        Script.Calls.clear();
        TSettingsEditor& editor = Open("Flat.ini");
        Toggle();
        Script.Queue(TDialogAnswer::Press(c.Answer));
        const HWND window = editor.Window();
        CloseBox();
        ASSERT_EQ(Script.Calls.size(), 1u);
        EXPECT_EQ(Script.Calls[0].Caption, "PrefDeck settings editor");
        EXPECT_EQ(Script.Calls[0].Text, "Save the changes to Flat.ini?");
        EXPECT_EQ(Script.Calls[0].Owner, window);
        EXPECT_EQ(editor.Window() == nullptr, c.Closes);
        EXPECT_EQ(Folder.Read("Flat.ini"), c.File);
    }

    TSettingsEditor& unchanged = Open("Flat.ini");
    Script.Calls.clear();
    CloseBox();
    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_EQ(unchanged.Window(), nullptr);
    EXPECT_TRUE(Script.AllAnswered());
}

// Files of every kind come back byte for byte, time stamp and all, from a save with nothing
// changed: in flat mode, with the navigator on every section, with a section key that has a
// blank before it and with runs of empty keys the system's reader hides.
TEST_F(SettingsEditorTest, UnchangedSaveLeavesEveryFileAsItWas) {
    std::vector<std::string> files{
        "; php.ini\r\n[PHP]\r\nmemory_limit = 128M\r\nprecision = 14\r\n\r\n[Property]\r\n"
        "X=Help\r\nFlag=Tick|14|0|Yes,No\r\nAlign=Help|14|2|Left,Center,Right\r\n=a\r\n=b\r\n",
        "[windows]\r\nload=\r\nrun=\r\n[fonts]\r\n",
        "[Desktop Entry]\nName=Editor\nExec=edit %f\n",
        "[SectionList]\r\nOne=First|3|Main\r\nS=Settings | 3 | Main\r\n[Main]\r\n"
        "##Rights=Права доступа\r\nF;Flag=Tick|14|0|Yes,No\r\n##\r\n=a\r\n=b\r\n=c\r\n",
    };
    // The system's own INI files, as they are.
    char windows[MAX_PATH]{};
    GetWindowsDirectoryA(windows, MAX_PATH);
    for (const char* name : {"\\win.ini", "\\system.ini"}) {
        const std::string bytes = WholeFile(std::string(windows) + name);
        if (!bytes.empty()) files.push_back(bytes);
    }
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        const std::string path = Folder.File("Real.ini");
        ASSERT_TRUE(WriteFileBytes(path, bytes));
        WIN32_FILE_ATTRIBUTE_DATA before{};
        ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &before));
        Sleep(20);
        TSettingsEditor& editor = Open("Real.ini");
        if (TListView* navigator = editor.Deck().Panel()->Navigator.Get()) {
            for (int item = 0; item < navigator->Count(); ++item) {
                navigator->SetSelected(item);
                editor.Save();
            }
        } else {
            editor.Save();
        }
        EXPECT_EQ(Folder.Read("Real.ini"), bytes);
        WIN32_FILE_ATTRIBUTE_DATA after{};
        ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &after));
        EXPECT_EQ(CompareFileTime(&before.ftLastWriteTime, &after.ftLastWriteTime), 0);
        EXPECT_TRUE(Script.Calls.empty());
        Editor.reset();
        EditorSlots().EmptyAll();
    }
}
