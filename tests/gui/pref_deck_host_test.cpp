// The embedding interface as a host program meets it: a Unicode host window stays Unicode, the
// windows Create cannot serve are refused, a failed save reaches the host, and the settings
// reader and the panel read and write the same file.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "editors/number_edit.h"
#include "prefdeck/prefdeck.h"
#include "prefdeck/prefdeck_settings.h"
#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

// What the Unicode host's own procedure saw of WM_CHAR.
std::vector<WPARAM> g_UnicodeChars;

LRESULT CALLBACK UnicodeProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) g_UnicodeChars.push_back(wp);
    return DefWindowProcW(wnd, msg, wp, lp);
}

HWND MakeUnicodeWindow() {
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &UnicodeProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"PDUnicodeHost";
        RegisterClassW(&wc);
        return L"PDUnicodeHost";
    }();
    HWND wnd = CreateWindowExW(0, name, L"unicode host", WS_OVERLAPPEDWINDOW, 20, 20, 500, 320,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    return wnd;
}

LRESULT CALLBACK PlainProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(wnd, msg, wp, lp);
}

HWND MakePlainWindow() {
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &PlainProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PDHostTestHost";
        RegisterClassA(&wc);
        return "PDHostTestHost";
    }();
    HWND wnd = CreateWindowExA(0, name, "host test", WS_OVERLAPPEDWINDOW, 20, 20, 500, 320, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    return wnd;
}

std::wstring WideText(HWND wnd) {
    wchar_t text[64]{};
    GetWindowTextW(wnd, text, 64);
    return text;
}

// Omega, the two characters of "Japan", a-umlaut and Zhe: only Zhe is in code page 1251.
const wchar_t* const kWideTitle = L"\u03A9-\u65E5\u672C-\u00E4-\u0416";

class PrefDeckHostTest : public testing::Test {
protected:
    void SetUp() override {
        Installed = std::make_unique<TDialogsOverride>(Script);
        EditorSlots().EmptyAll();
    }
    void TearDown() override {
        Deck.reset();
        EditorSlots().EmptyAll();
        if (IsWindow(Wnd)) DestroyWindow(Wnd);
        Installed.reset();
    }

    std::string Path() const { return Folder.File("Test.ini"); }
    TPrefDeck& MakeDeck(HWND wnd) {
        Wnd = wnd;
        Deck = std::make_unique<TPrefDeck>();
        Deck->SetFile(Path());
        Deck->Set("ShowSections", false);
        Deck->Set("Section", std::string("Main"));
        return *Deck;
    }
    TValueBox& Row(size_t index) const { return *Deck->Panel()->RowList().at(index); }

    TTempFolder Folder;
    TScriptedDialogs Script;
    std::unique_ptr<TDialogsOverride> Installed;
    HWND Wnd = nullptr;
    std::unique_ptr<TPrefDeck> Deck;
};

}  // namespace

// The host's window keeps its character set with the panel in it and after: a text and a
// character outside code page 1251 pass whole, both ways.
TEST_F(PrefDeckHostTest, AUnicodeHostStaysUnicode) {
    Folder.Write("Test.ini", {"[Main]", "Size;Size=Width|1|640"});
    TPrefDeck& deck = MakeDeck(MakeUnicodeWindow());
    ASSERT_TRUE(IsWindowUnicode(Wnd));
    ASSERT_TRUE(deck.Create(Wnd));
    EXPECT_TRUE(IsWindowUnicode(Wnd));
    EXPECT_EQ(Deck->Panel()->RowList().size(), 1u);

    auto check = [this] {
        g_UnicodeChars.clear();
        EXPECT_TRUE(SetWindowTextW(Wnd, kWideTitle));
        EXPECT_EQ(WideText(Wnd), kWideTitle);
        SendMessageW(Wnd, WM_CHAR, 0x03A9, 1);
        PostMessageW(Wnd, WM_CHAR, 0x65E5, 1);
        MSG msg;
        while (PeekMessageW(&msg, Wnd, WM_CHAR, WM_CHAR, PM_REMOVE))
            DispatchMessageW(&msg);
        EXPECT_EQ(g_UnicodeChars, (std::vector<WPARAM>{0x03A9, 0x65E5}));
    };
    check();
    // The panel still lays itself out in the host and hands back the window as it was.
    SetWindowPos(Wnd, nullptr, 0, 0, 640, 420, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{}, placed{};
    GetClientRect(Wnd, &client);
    GetWindowRect(deck.Handle(), &placed);
    MapWindowPoints(nullptr, Wnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.right, client.right);
    Deck.reset();
    EXPECT_TRUE(IsWindowUnicode(Wnd));
    check();
}

TEST_F(PrefDeckHostTest, CreateRefusesTheDesktopAndAWindowOfAnotherThread) {
    Folder.Write("Test.ini", {"[Main]", "Size;Size=Width|1|640"});
    EXPECT_FALSE(MakeDeck(nullptr).Create(GetDesktopWindow()));
    EXPECT_FALSE(Deck->IsCreated());

    // The other thread does not pump messages while Create runs: a Create that sent its
    // window a message would never return.
    HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HWND foreign = nullptr;
    std::thread other([&] {
        foreign = CreateWindowExA(0, "STATIC", "other thread", WS_POPUP, 0, 0, 100, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        SetEvent(made);
        WaitForSingleObject(done, INFINITE);
        DestroyWindow(foreign);
    });
    WaitForSingleObject(made, INFINITE);
    EXPECT_FALSE(Deck->Create(foreign));
    EXPECT_FALSE(Deck->IsCreated());
    SetEvent(done);
    other.join();
    CloseHandle(made);
    CloseHandle(done);

    EXPECT_TRUE(Deck->Create(Wnd = MakePlainWindow()));
}

// A save that cannot write says why in its result and to OnError, and then shows no box;
// without OnError the panel's box tells the user. Either way the change stays marked.
TEST_F(PrefDeckHostTest, AFailedSaveReachesTheResultAndOnError) {
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "OnError set" : "no OnError");
        Folder.Write("Test.ini", {"[Main]", "Flag;Flag=Tick|14|0|Yes,No"});
        TPrefDeck& deck = MakeDeck(MakePlainWindow());
        std::vector<TPrefDeckSaveResult> errors;
        if (withCallback)
            deck.OnError = [&](const TPrefDeckSaveResult& error) { errors.push_back(error); };
        ASSERT_TRUE(deck.Create(Wnd));
        Click(*Row(0).NameCell);
        Click(*Row(0).ValueCell);
        SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_READONLY);
        if (!withCallback) Script.Queue(TDialogAnswer::Press(IDOK));
        Script.Calls.clear();

        const TPrefDeckSaveResult result = deck.Save();
        EXPECT_EQ(result.Status, TPrefDeckSaveStatus::ReadOnly);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Text, "The settings could not be saved to " + Path());
        EXPECT_TRUE(deck.IsChanged());
        if (withCallback) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].Status, result.Status);
            EXPECT_EQ(errors[0].Text, result.Text);
            EXPECT_TRUE(Script.Calls.empty());
        } else {
            ASSERT_EQ(Script.Calls.size(), 1u);
            EXPECT_EQ(Script.Calls[0].Caption, "String-Debug");
            EXPECT_EQ(Script.Calls[0].Text, result.Text);
        }
        EXPECT_TRUE(Script.AllAnswered());

        SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL);
        errors.clear();
        EXPECT_EQ(deck.Save().Status, TPrefDeckSaveStatus::Saved);
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(deck.IsChanged());
        Deck.reset();
        DestroyWindow(Wnd);
    }
}

// The reader and the panel over one file: what one writes, the other reads.
TEST_F(PrefDeckHostTest, TheReaderAndThePanelShareTheFile) {
    Folder.Write("Test.ini",
                 {"[SectionList]", "Main=Main|3|Main", "[Main]", "Size;Size=Width|1|640",
                  "Flag;Flag=Tick|14|0|Yes,No", "Face;Face=Button colour|8|clBtnFace"});
    {
        TPrefDeckSettings settings(Path());
        EXPECT_TRUE(settings.WriteInt("Main", "Size", 800));
        EXPECT_TRUE(settings.WriteFlag("Main", "Flag", false));
        EXPECT_EQ(settings.Save().Status, TPrefDeckSaveStatus::Saved);
    }
    TPrefDeck& deck = MakeDeck(MakePlainWindow());
    ASSERT_TRUE(deck.Create(Wnd));
    EXPECT_EQ(Row(0).ValueCell->Text(), "800");
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 1);

    // Typed without Enter, then saved: the reader reads what the panel wrote.
    Click(*Row(0).ValueCell);
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    editor->EditBox()->SetText("45");
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_EQ(deck.Save().Status, TPrefDeckSaveStatus::Saved);

    TPrefDeckSettings settings(Path());
    EXPECT_EQ(settings.ReadInt("Main", "Size", 0), 45);
    EXPECT_FALSE(settings.ReadFlag("Main", "Flag", true));
    EXPECT_EQ(settings.ReadColor("Main", "Face", 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(settings.Sections(), (std::vector<std::string>{"SectionList", "Main"}));
    const std::vector<TPrefDeckKey> keys = settings.Keys("Main");
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].Key, "Face");
    EXPECT_EQ(keys[2].Type, 8);
    EXPECT_EQ(keys[2].TypeName, "Color");
}

// A save of the reader moves the changed line only; comments, blank lines and untouched lines
// keep their bytes, and a save with nothing changed leaves the file alone.
TEST_F(PrefDeckHostTest, TheReaderSavesOnlyTheChangedLine) {
    const std::vector<std::string> file = {"; settings of the program",
                                           "[Main]",
                                           "Size;Size=Width|1|640",
                                           "",
                                           "; a comment",
                                           "Flag=Tick|14|0|Yes,No",
                                           "+Name;Name=Name|2|x",
                                           "[Other]",
                                           "A=b"};
    Folder.Write("Test.ini", file);
    TPrefDeckSettings settings(Path());
    settings.SetFlat(false);
    EXPECT_EQ(settings.ReadInt("Main", "Size", 0), 640);
    EXPECT_TRUE(settings.WriteText("Main", "Name", "y"));
    EXPECT_TRUE(settings.WriteInt("Main", "Size", 640));
    EXPECT_FALSE(settings.WriteInt("Main", "Missing", 1));
    ASSERT_TRUE(settings.IsChanged());
    EXPECT_EQ(settings.Save().Status, TPrefDeckSaveStatus::Saved);
    std::vector<std::string> expected = file;
    expected[6] = "Name;Name=Name|2|y";
    std::string bytes;
    for (const std::string& line : expected)
        bytes += line + "\r\n";
    EXPECT_EQ(Folder.Read("Test.ini"), bytes);

    EXPECT_FALSE(settings.IsChanged());
    SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(settings.Save().Status, TPrefDeckSaveStatus::NothingToSave);
    EXPECT_TRUE(settings.WriteText("Main", "Name", "z"));
    EXPECT_EQ(settings.Save().Status, TPrefDeckSaveStatus::ReadOnly);
    EXPECT_TRUE(settings.IsChanged());
    SetFileAttributesA(Path().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Folder.Read("Test.ini"), bytes);
}

// Without a "SectionList" the reader reads as a panel without navigator: the whole part before
// '=' is the key.
TEST_F(PrefDeckHostTest, TheReaderReadsAFileWithoutSectionListFlat) {
    Folder.Write("Test.ini",
                 {"[Property]", "w;x=Help|1|5", "Start=Day|38|22.12.2026", "At=Time|39|10:30:15"});
    TPrefDeckSettings settings(Path());
    EXPECT_EQ(settings.ReadInt("Property", "w;x", 0), 5);
    const SYSTEMTIME day = settings.ReadSystemTime("Property", "Start");
    EXPECT_EQ(day.wYear, 2026);
    EXPECT_EQ(day.wMonth, 12);
    EXPECT_EQ(day.wDay, 22);
    EXPECT_EQ(day.wDayOfWeek, 2) << "22 December 2026 is a Tuesday";
    const SYSTEMTIME at = settings.ReadSystemTime("Property", "At");
    EXPECT_EQ(at.wHour, 10);
    EXPECT_EQ(at.wMinute, 30);
    EXPECT_EQ(at.wSecond, 15);
    SYSTEMTIME later = at;
    later.wHour = 23;
    EXPECT_TRUE(settings.WriteSystemTime("Property", "At", later));
    EXPECT_EQ(settings.ReadSystemTime("Property", "At").wHour, 23);
}

// A settings file that cannot be read is told to the host's OnError at the load, not in a box.
TEST_F(PrefDeckHostTest, AnUnreadableFileAtTheLoadReachesOnError) {
    TPrefDeck& deck = MakeDeck(MakePlainWindow());
    // Longer than the profile functions can name.
    deck.SetFile(Folder.Path() + std::string(300, 'x') + ".ini");
    std::vector<TPrefDeckSaveResult> errors;
    deck.OnError = [&](const TPrefDeckSaveResult& error) { errors.push_back(error); };
    Script.Calls.clear();
    ASSERT_TRUE(deck.Create(Wnd));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Status, TPrefDeckSaveStatus::NotReadable);
    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_EQ(deck.Save().Status, TPrefDeckSaveStatus::NotReadable);
    EXPECT_EQ(errors.size(), 2u);

    TPrefDeckSettings settings(Deck->Panel()->FileName);
    EXPECT_FALSE(settings.IsReadable());
    EXPECT_TRUE(settings.Sections().empty());
    EXPECT_TRUE(TPrefDeckSettings(Folder.File("missing.ini")).IsReadable());
}

// Through the file and the system's reader, which trims blanks and takes ';' and '[' for its
// own: what the reader writes it reads back.
TEST_F(PrefDeckHostTest, TheReaderReadsBackWhatItWroteThroughTheFile) {
    Folder.Write("Test.ini",
                 {"[SectionList]", "Main=Main|3|Main", "[Main]", "T;T=|2|x", "P;P=|40|", "+;=|2|"});
    const std::vector<std::string> texts = {" blank before", "a|b=c;d", "[x]", "line\r\nbreak"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        {
            TPrefDeckSettings settings(Path());
            ASSERT_TRUE(settings.WriteText("Main", "T", text));
            ASSERT_TRUE(settings.WritePassword("Main", "P", text));
            ASSERT_TRUE(settings.WriteText("Main", "", text));
            ASSERT_EQ(settings.Save().Status, TPrefDeckSaveStatus::Saved);
        }
        const TPrefDeckSettings back(Path());
        EXPECT_EQ(back.ReadText("Main", "T"), text);
        EXPECT_EQ(back.ReadPassword("Main", "P"), text);
        EXPECT_EQ(back.ReadText("Main", ""), text);
    }
}
