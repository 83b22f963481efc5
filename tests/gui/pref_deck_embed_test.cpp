// TPrefDeck, the embedding interface, in a plain Win32 window that no object of the library
// made: placement (filling and following the window, or at a rectangle), properties by name,
// the change callback, committing and saving, reloading, the navigator or flat mode, and who
// goes first at the end.
#include "prefdeck/prefdeck.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/number_edit.h"
#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/list_view.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

LRESULT CALLBACK PlainProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(wnd, msg, wp, lp);
}

// A top-level window of the test's own class, as a program without the library makes one.
HWND MakePlainWindow(int width = 500, int height = 320) {
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &PlainProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PDEmbedTestHost";
        RegisterClassA(&wc);
        return "PDEmbedTestHost";
    }();
    HWND wnd = CreateWindowExA(0, name, "embed test", WS_OVERLAPPEDWINDOW, 20, 20, width, height,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(wnd, SW_SHOWNOACTIVATE);
    return wnd;
}

RECT ClientOf(HWND wnd) {
    RECT r{};
    GetClientRect(wnd, &r);
    return r;
}

RECT BoundsIn(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class PrefDeckEmbedTest : public testing::Test {
protected:
    void SetUp() override {
        Installed = std::make_unique<TDialogsOverride>(Script);
        EditorSlots().EmptyAll();
        Wnd = MakePlainWindow();
    }
    void TearDown() override {
        Deck.reset();
        EditorSlots().EmptyAll();
        if (IsWindow(Wnd)) DestroyWindow(Wnd);
        Installed.reset();
    }

    // A settings file with the section "Main"; the deck is made, not yet created.
    TPrefDeck& MakeDeck(const std::vector<std::string>& lines) {
        std::vector<std::string> file{"[Main]"};
        file.insert(file.end(), lines.begin(), lines.end());
        Folder.Write("Test.ini", file);
        Deck = std::make_unique<TPrefDeck>();
        Deck->SetFile(Path());
        Deck->Set("ShowSections", false);
        Deck->Set("Section", std::string("Main"));
        Deck->OnChange = [this](const TPrefDeckChange& change) { Changes.push_back(change); };
        return *Deck;
    }
    std::string Path() const { return Folder.File("Test.ini"); }
    THIPrefDeck& Panel() const { return *Deck->Panel(); }
    TValueBox& Row(size_t index) const { return *Panel().RowList().at(index); }

    TTempFolder Folder;
    TScriptedDialogs Script;
    std::unique_ptr<TDialogsOverride> Installed;
    HWND Wnd = nullptr;
    std::unique_ptr<TPrefDeck> Deck;
    std::vector<TPrefDeckChange> Changes;
};

// Makes a ComboEx row current and ticks or unticks it: one reported change.
void Toggle(TValueBox& row) {
    Click(*row.NameCell);
    Click(*row.ValueCell);
}

}  // namespace

TEST_F(PrefDeckEmbedTest, FillsThePlainWindowAndFollowsItsSize) {
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(deck.Create(Wnd));

    ASSERT_TRUE(deck.IsCreated());
    EXPECT_EQ(GetParent(deck.Handle()), Wnd);
    const RECT client = ClientOf(Wnd);
    const RECT placed = BoundsIn(deck.Handle());
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_EQ(placed.bottom, client.bottom);
    EXPECT_EQ(Panel().RowList().size(), 1u);

    SetWindowPos(Wnd, nullptr, 0, 0, 640, 420, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT grown = ClientOf(Wnd);
    const RECT followed = BoundsIn(deck.Handle());
    EXPECT_EQ(followed.right, grown.right);
    EXPECT_EQ(followed.bottom, grown.bottom);
}

TEST_F(PrefDeckEmbedTest, StandsAtTheRectangleAndMovesWithSetBounds) {
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(deck.Create(Wnd, RECT{10, 20, 310, 220}));

    RECT placed = BoundsIn(deck.Handle());
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 20);
    EXPECT_EQ(placed.right, 310);
    EXPECT_EQ(placed.bottom, 220);

    deck.SetBounds(RECT{5, 6, 205, 106});
    SetWindowPos(Wnd, nullptr, 0, 0, 640, 420, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed = BoundsIn(deck.Handle());
    EXPECT_EQ(placed.left, 5);
    EXPECT_EQ(placed.top, 6);
    EXPECT_EQ(placed.right, 205);
    EXPECT_EQ(placed.bottom, 106);
}

TEST_F(PrefDeckEmbedTest, CreateRefusesASecondCallAndAWindowThatIsNone) {
    TPrefDeck& deck = MakeDeck({});
    EXPECT_FALSE(deck.Create(nullptr));
    EXPECT_FALSE(deck.IsCreated());
    EXPECT_TRUE(deck.Create(Wnd));
    EXPECT_FALSE(deck.Create(Wnd));
}

// Properties pass through by name before Create; unknown names and values of another kind
// are refused and change nothing.
TEST_F(PrefDeckEmbedTest, PropertiesPassThroughByName) {
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    EXPECT_TRUE(deck.Set("RowHeight", 30));
    EXPECT_TRUE(deck.Set("LineColor", 0xFF000010u));
    EXPECT_TRUE(deck.Set("GroupColor", 0x00F0F0F0));
    EXPECT_TRUE(deck.Set("Captions", "Key;Setting"));
    EXPECT_FALSE(deck.Set("NoSuchProperty", 1));
    EXPECT_FALSE(deck.Set("RowHeight", std::string("30")));
    EXPECT_FALSE(deck.Set("ShowHelp", 0));
    EXPECT_FALSE(deck.Set("HelpHeight", 0x80000000u));
    ASSERT_TRUE(deck.Create(Wnd));

    EXPECT_EQ(Panel().RowHeight, 30);
    EXPECT_EQ(Panel().LineColor, 0xFF000010u);
    EXPECT_EQ(Panel().GroupColor, 0x00F0F0F0u);
    EXPECT_TRUE(Panel().ShowHelp);
    EXPECT_EQ(Panel().NameCaption->Text(), "Key");
    EXPECT_EQ(Row(0).RowPanel->Height(), 30);

    EXPECT_TRUE(deck.Set("SaveQuestion", std::string("Q,Save?")));
    EXPECT_EQ(Panel().SaveQuestion, "Q,Save?");
}

// Each change comes with its key, its text and its value; saving writes the section and
// clears the changed state.
TEST_F(PrefDeckEmbedTest, ReportsChangesAndSaves) {
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No", "Size;Size=Width|1|640"});
    ASSERT_TRUE(deck.Create(Wnd));
    EXPECT_FALSE(deck.IsChanged());

    Toggle(Row(0));
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Key, "Flag");
    EXPECT_EQ(Changes[0].Text, "0");
    EXPECT_EQ(Changes[0].Value, TPrefDeckData::Integer(0));
    EXPECT_TRUE(deck.IsChanged());

    deck.Save();
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Folder.Read("Test.ini"),
              "[Main]\r\nFlag;Flag=Tick|14|1|Yes,No\r\nSize;Size=Width|1|640\r\n");
}

// An edit still in its editor is committed by Save, so the file gets what the user typed.
TEST_F(PrefDeckEmbedTest, SaveCommitsTheEditInProgress) {
    TPrefDeck& deck = MakeDeck({"Size;Size=Width|1|640"});
    ASSERT_TRUE(deck.Create(Wnd));
    Click(*Row(0).ValueCell);
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    // The value typed and not yet taken counts as a change; typing the row's own value back
    // does not.
    editor->EditBox()->SetText("640");
    EXPECT_FALSE(deck.IsChanged());
    editor->EditBox()->SetText("800");
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_TRUE(Changes.empty());

    deck.Save();
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Key, "Size");
    EXPECT_EQ(Changes[0].Text, "800");
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Folder.Read("Test.ini"), "[Main]\r\nSize;Size=Width|1|800\r\n");
}

TEST_F(PrefDeckEmbedTest, ReloadDropsUnsavedEdits) {
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(deck.Create(Wnd));
    Toggle(Row(0));
    EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, 1);

    deck.Reload();
    ASSERT_EQ(Panel().RowList().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, 0);
}

// Flat mode reads "Property" without navigator; the default mode builds the navigator from
// the file's "SectionList", or from the lines given with SetSections.
TEST_F(PrefDeckEmbedTest, FlatModeOrNavigator) {
    Folder.Write("Flat.ini",
                 {"[Property]", "Width=Help|1|100", "Align=Help|14|2|Left,Center,Right"});
    Folder.Write("Nav.ini",
                 {"[SectionList]", "Main=Main settings|3|Main", "More=More settings|4|More",
                  "[Main]", "a;A=Help|1|1", "[More]", "b;B=Help|1|2", "c;C=Help|1|3"});
    {
        TPrefDeck flat;
        flat.SetFile(Folder.File("Flat.ini"));
        flat.SetFlat(true);
        ASSERT_TRUE(flat.Create(Wnd));
        EXPECT_FALSE(flat.Panel()->Navigator);
        ASSERT_EQ(flat.Panel()->RowList().size(), 2u);
        EXPECT_EQ(flat.Panel()->RowList()[1]->Record().Prop.ValueType, 4);
    }
    {
        TPrefDeck nav;
        nav.SetFile(Folder.File("Nav.ini"));
        ASSERT_TRUE(nav.Create(Wnd));
        ASSERT_TRUE(nav.Panel()->Navigator);
        EXPECT_EQ(nav.Panel()->Navigator->Count(), 2);
        EXPECT_EQ(nav.Panel()->Section, "Main");
        EXPECT_EQ(nav.Panel()->RowList().size(), 1u);
    }
    {
        TPrefDeck listed;
        listed.SetFile(Folder.File("Nav.ini"));
        listed.SetSections("Only more=The second section|4|More");
        ASSERT_TRUE(listed.Create(Wnd));
        ASSERT_TRUE(listed.Panel()->Navigator);
        EXPECT_EQ(listed.Panel()->Navigator->Count(), 1);
        EXPECT_EQ(listed.Panel()->RowList().size(), 2u);
    }
    EXPECT_TRUE(Script.AllAnswered());
}

// The save question of a section switch belongs to the program's window.
TEST_F(PrefDeckEmbedTest, TheSaveQuestionBelongsToTheHostWindow) {
    Folder.Write("Nav.ini", {"[SectionList]", "Main=Main|3|Main", "More=More|4|More", "[Main]",
                             "Flag;Flag=Tick|14|0|Yes,No", "[More]", "b;B=Help|1|2"});
    TPrefDeck deck;
    deck.SetFile(Folder.File("Nav.ini"));
    ASSERT_TRUE(deck.Create(Wnd));
    Toggle(*deck.Panel()->RowList().at(0));
    Script.Queue(TDialogAnswer::Press(IDNO));

    deck.Panel()->Navigator->SetSelected(1);
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Owner, Wnd);
    EXPECT_EQ(Script.Calls[0].Caption, "Settings");
    EXPECT_FALSE(deck.IsChanged());
}

// Gone first, the deck leaves the window as it found it; the window gone first takes the
// panel's windows with it and the deck ends quietly afterwards.
TEST_F(PrefDeckEmbedTest, EitherMayGoFirst) {
    const LONG_PTR procedure = GetWindowLongPtrA(Wnd, GWLP_WNDPROC);
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(deck.Create(Wnd));
    const HWND panel = deck.Handle();
    Deck.reset();
    EXPECT_FALSE(IsWindow(panel));
    EXPECT_TRUE(IsWindow(Wnd));
    EXPECT_EQ(GetWindowLongPtrA(Wnd, GWLP_WNDPROC), procedure);
    EXPECT_EQ(Application().MainWindow(), nullptr);

    TPrefDeck& again = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(again.Create(Wnd));
    Click(*Row(0).NameCell);
    DestroyWindow(Wnd);
    EXPECT_EQ(again.Handle(), nullptr);
    EXPECT_FALSE(again.IsChanged());
    Deck.reset();
}

namespace {

// The keyboard focus needs the foreground: these run alone, after the shards.
using PrefDeckEmbedKeys = PrefDeckEmbedTest;

bool IsInside(HWND wnd, HWND ancestor) {
    return wnd && (wnd == ancestor || IsChild(ancestor, wnd));
}

}  // namespace

// Tab moves from a control of the program into the panel and Shift+Tab back, Ctrl+F into the
// find's box; other keys are left to the program's loop.
TEST_F(PrefDeckEmbedKeys, PreTranslateMovesTheFocusWithTab) {
    Folder.Write("Nav.ini", {"[SectionList]", "Main=Main|3|Main", "[Main]", "a;A=Help|1|1"});
    HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 60,
                                  22, Wnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    TPrefDeck deck;
    deck.SetFile(Folder.File("Nav.ini"));
    ASSERT_TRUE(deck.Create(Wnd, RECT{0, 40, 480, 280}));
    ShowWindow(Wnd, SW_SHOW);
    SetForegroundWindow(Wnd);
    SetFocus(button);
    ASSERT_EQ(GetFocus(), button);

    MSG key{};
    key.hwnd = button;
    key.message = WM_KEYDOWN;
    key.wParam = 'A';
    EXPECT_FALSE(deck.PreTranslate(key));
    key.wParam = VK_TAB;
    EXPECT_TRUE(deck.PreTranslate(key));
    EXPECT_TRUE(IsInside(GetFocus(), deck.Handle()));

    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    key.hwnd = GetFocus();
    const bool back = deck.PreTranslate(key);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(back);
    EXPECT_EQ(GetFocus(), button);

    // Ctrl+F in the program's control is the find's: the keys go to its box in the panel.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    key.hwnd = button;
    key.wParam = 'F';
    const bool find = deck.PreTranslate(key);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(find);
    EXPECT_TRUE(IsInside(GetFocus(), deck.Handle()));
}

// A window of the library itself keeps its control object: the panel becomes its child.
TEST_F(PrefDeckEmbedTest, AWindowOfTheLibraryIsUsedAsItIs) {
    std::unique_ptr<TForm> form = MakeHost(400, 300);
    TPrefDeck& deck = MakeDeck({"Flag;Flag=Tick|14|0|Yes,No"});
    ASSERT_TRUE(deck.Create(form->Handle()));
    EXPECT_EQ(deck.Panel()->Control()->Parent(), form.get());
    EXPECT_EQ(Panel().RowList().size(), 1u);

    Deck.reset();
    EXPECT_EQ(TControl::FromHandle(form->Handle()), form.get());
    EXPECT_EQ(form->ChildCount(), 0u);
}

// The library turns the whole extras profile on and shows its texts in English; a host turns
// each part off by its name.
TEST_F(PrefDeckEmbedTest, TheExtrasAreOnByDefaultAndEachCanBeTurnedOff) {
    TPrefDeck& deck = MakeDeck({"L;Lines=A list|5|a", "N;Number=A number|1|1"});
    EXPECT_TRUE(deck.Set("OneClickEdit", false));
    ASSERT_TRUE(deck.Create(Wnd));
    THIPrefDeck& panel = Panel();
    for (bool on : {panel.KeyboardNavigation, panel.ShowFilter, panel.EscapeCloses,
                    panel.ScrollCloses, panel.ListArrowsMove, panel.KeyboardEditors, panel.CaretStays,
                    panel.TypedPaths, panel.ListWindowButtons, panel.FilterUnfolds,
                    panel.FocusOnTab, panel.ModernLooks})
        EXPECT_TRUE(on);
    EXPECT_FALSE(panel.OneClickEdit);
    EXPECT_EQ(Row(0).ValueText(), "[List]");
    EXPECT_EQ(panel.FileDialogTitle, "Choose a file");
    EXPECT_EQ(panel.FilterCue, "Filter");

    // OneClickEdit off: the first click on the number only makes the row current.
    TPanel& value = *Row(1).ValueCell;
    SendMessageA(value.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 5));
    SendMessageA(value.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 5));
    TNumberEdit* editor = EditorSlots().As<TNumberEdit>(TEditorKind::Number);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditBox()->SelStart(), 1);
}
