// The extras profile of the settings panel (THIPrefDeck::SetExtras), driven by clicks at the
// spot and keys to the focused window: each behaviour with the profile on, and the behaviour
// of the panel as designed with it off.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "editors/bool_edit.h"
#include "editors/color_edit.h"
#include "editors/font_edit.h"
#include "editors/list_edit.h"
#include "editors/number_edit.h"
#include "editors/picker_edit.h"
#include "editors/string_edit.h"
#include "editors/string_list_window.h"
#include "runtime/date_picker_element.h"
#include "tests/gui/combo_support.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/combo_box.h"
#include "ui/date_time_picker.h"
#include "ui/dialog_navigation.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/list_view.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// A left click at (x, y) of the control's client area.
void ClickAt(const TControl& control, int x, int y) {
    const LPARAM at = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
    SendMessageA(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(control.Handle(), WM_LBUTTONUP, 0, at);
}

// A key pressed in the window that has the focus: the release goes to whatever has it then.
void KeyToFocus(int vk) {
    const HWND target = GetFocus();
    ASSERT_NE(target, nullptr);
    SendMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    HWND focus = GetFocus();
    if (!IsWindow(focus)) focus = target;
    SendMessageA(focus, WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001));
}

// Characters typed into the focused window, each with its key going down and up.
void TypeToFocus(const std::string& chars) {
    for (char ch : chars) {
        const HWND target = GetFocus();
        const WPARAM vk = LOBYTE(VkKeyScanA(ch));
        SendMessageA(target, WM_KEYDOWN, vk, 1);
        SendMessageA(target, WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(target, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
    }
}

// Holds a key down in the thread's keyboard state while it lives.
class THeldKey {
public:
    explicit THeldKey(int vk) : Vk(vk) { Set(0x80); }
    ~THeldKey() { Set(0); }

private:
    void Set(BYTE state) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[Vk] = state;
        SetKeyboardState(keys);
    }
    int Vk;
};

bool Dropped(HWND combo) { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }

template <class T>
T* Editor(TEditorKind kind) {
    return EditorSlots().As<T>(kind);
}

const std::vector<std::string> kRows{
    "B;Flag=Tick it|14|0|Yes,No",           // 0
    "C;Colour=A colour|8|clRed",            // 1
    "L;Choice=A choice|4|1|one,two,three",  // 2
    "N;Number=A number|1|12345",            // 3
    "S;Text=A text|2|abcdef",               // 4
    "F;Font=A font|15|Arial,10,0,0,204",    // 5
    "D;Date=A date|38|01.02.2027",          // 6
    "O;Output=A file|35|out.log",           // 7
    "M;Lines=A list|5|a#13#10b",            // 8
};

class PrefDeckExtrasTest : public PrefDeckTest {
protected:
    void SetUp() override {
        PrefDeckTest::SetUp();
        RecentColors() = TRecentColors{};
    }
    void TearDown() override {
        PrefDeckTest::TearDown();
        RecentColors() = TRecentColors{};
    }
    THIPrefDeck& Make(bool extras, const std::vector<std::string>& lines = kRows) {
        THIPrefDeck& deck = MakeDeck(lines, [extras](THIPrefDeck& d) { d.SetExtras(extras); });
        deck.onChangeValue.Link(
            TWorkPoint{[this](TData& d, int) { Reported.push_back(d.ToText()); }});
        return deck;
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    // A click in the middle of a row's value cell, a little right of its left edge.
    void ClickValue(size_t row, int x = 10) {
        TPanel& value = *Row(row).ValueCell;
        ClickAt(value, x, value.Height() / 2);
    }
    std::vector<std::string> Reported;
};

}  // namespace

// The first click on the value of a row that is not current acts at once with the extras; as
// designed it only makes the row current.
TEST_F(PrefDeckExtrasTest, OneClickActsOnTheValue) {
    struct TCase {
        const char* Name;
        size_t Row;
        // What the click did: true when it acted.
        bool (*Acted)(TValueBox& row);
    };
    const TCase cases[] = {
        {"check mark", 0, [](TValueBox& row) { return row.Record().Prop.ChoiceIndex == 1; }},
        {"colour pop-up", 1,
         [](TValueBox&) {
             TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
             return editor && editor->PopupOpen();
         }},
        {"choice list", 2,
         [](TValueBox&) {
             TListEdit* editor = Editor<TListEdit>(TEditorKind::List);
             const bool dropped = editor && Dropped(editor->List()->Handle());
             if (dropped) editor->List()->ShowDropDown(false);
             return dropped;
         }},
        {"number caret", 3,
         [](TValueBox&) {
             TNumberEdit* editor = Editor<TNumberEdit>(TEditorKind::Number);
             return editor && GetFocus() == editor->EditBox()->Handle() &&
                    editor->EditBox()->SelStart() < 5;
         }},
        {"text caret", 4,
         [](TValueBox&) {
             TStringEdit* editor = Editor<TStringEdit>(TEditorKind::String);
             return editor && GetFocus() == editor->EditBox()->Handle() &&
                    editor->EditBox()->SelStart() < 6;
         }},
        {"face list", 5,
         [](TValueBox&) {
             TFontEdit* editor = Editor<TFontEdit>(TEditorKind::Font);
             const bool dropped = editor && Dropped(editor->FaceList()->Handle());
             if (dropped) editor->FaceList()->ShowDropDown(false);
             return dropped;
         }},
    };
    for (bool extras : {true, false}) {
        Make(extras);
        for (const TCase& c : cases) {
            ClickValue(c.Row);
            PumpMessages();
            EXPECT_EQ(Deck->Current(), &Row(c.Row)) << c.Name;
            EXPECT_EQ(c.Acted(Row(c.Row)), extras) << c.Name << (extras ? " with" : " without");
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// A click on the check box glyph of a row that is not current toggles it with the extras.
TEST_F(PrefDeckExtrasTest, OneClickOnTheCheckBoxGlyph) {
    for (bool extras : {true, false}) {
        Make(extras);
        ClickValue(4);
        TLabel& glyph = *Row(0).GlyphCell;
        ClickAt(glyph, glyph.Width() / 2, glyph.Height() / 2);
        EXPECT_EQ(Deck->Current() == &Row(0), extras);
        EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, extras ? 1 : 0);
        EXPECT_EQ(Reported, extras ? std::vector<std::string>{"0"} : std::vector<std::string>{});
        Deck.reset();
        Reported.clear();
        EditorSlots().EmptyAll();
    }
}

// Esc closes the colour pop-up, the list window and the face list without a change and gives
// the keys back to the rows; as designed it closes none of them.
TEST_F(PrefDeckExtrasTest, EscClosesWhatAnEditorOpened) {
    struct TCase {
        const char* Name;
        size_t Row;
        // Opens the editor's window with the row current; returns whether it is open.
        void (*Open)(TValueBox& row);
        bool (*IsOpen)();
    };
    const TCase cases[] = {
        {"colour pop-up", 1,
         [](TValueBox& row) {
             if (!Editor<TColorEdit>(TEditorKind::Colour)->PopupOpen()) Click(*row.ValueCell);
         },
         [] { return Editor<TColorEdit>(TEditorKind::Colour)->PopupOpen(); }},
        {"list window", 8,
         [](TValueBox&) {
             Click(*Editor<TStringEdit>(TEditorKind::String)->Button());
             TypeToFocus("zz");
         },
         [] {
             TStringListWindow* list = Editor<TStringEdit>(TEditorKind::String)->ListWindow();
             return list && list->Visible();
         }},
        {"face list", 5,
         [](TValueBox&) {
             TFontEdit* editor = Editor<TFontEdit>(TEditorKind::Font);
             if (!editor->FaceList()->Visible()) Click(*editor->EditorPanel());
             editor->FaceList()->ShowDropDown(true);
         },
         [] { return Editor<TFontEdit>(TEditorKind::Font)->FaceList()->Visible(); }},
    };
    for (bool extras : {true, false}) {
        Make(extras);
        for (const TCase& c : cases) {
            TValueBox& row = Row(c.Row);
            ClickValue(c.Row);
            const std::string value = row.Record().Prop.Value;
            const std::string font = row.Record().Prop.FontValue.Name;
            c.Open(row);
            ASSERT_TRUE(c.IsOpen()) << c.Name;
            KeyToFocus(VK_ESCAPE);
            PumpMessages();
            EXPECT_EQ(c.IsOpen(), !extras) << c.Name;
            if (!extras) continue;
            EXPECT_TRUE(Deck->RowsArea->HasFocusWithin()) << c.Name;
            EXPECT_EQ(row.Record().Prop.Value, value) << c.Name;
            EXPECT_EQ(row.Record().Prop.FontValue.Name, font) << c.Name;
        }
        if (extras) {
            EXPECT_TRUE(Reported.empty());
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// Down in a dropped face list moves its highlight; Enter picks. As designed, Down picks.
TEST_F(PrefDeckExtrasTest, ArrowsMoveADroppedFaceList) {
    for (bool extras : {true, false}) {
        Make(extras);
        TValueBox& row = Row(5);
        ClickValue(5);
        TFontEdit* editor = Editor<TFontEdit>(TEditorKind::Font);
        if (!editor->FaceList()->Visible()) Click(*editor->EditorPanel());
        TComboBox& faces = *editor->FaceList();
        faces.ShowDropDown(true);
        const int before = faces.ItemIndex();
        KeyToFocus(VK_DOWN);
        PumpMessages();
        const std::string next = faces.Item(before + 1);
        EXPECT_EQ(row.Record().Prop.FontValue.Name == "Arial", extras);
        EXPECT_EQ(faces.Visible() && Dropped(faces.Handle()), extras);
        if (extras) {
            KeyToFocus(VK_RETURN);
            PumpMessages();
            EXPECT_EQ(row.Record().Prop.FontValue.Name, next);
            EXPECT_FALSE(editor->FaceList()->Visible());
        } else {
            EXPECT_EQ(row.Record().Prop.FontValue.Name, next);
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// In the colour pop-up's dropped list of named colours Down moves, Enter picks; Esc leaves
// the list unchanged. As designed, Down picks and closes the pop-up.
TEST_F(PrefDeckExtrasTest, ArrowsMoveTheDroppedColourList) {
    for (bool extras : {true, false}) {
        Make(extras);
        TValueBox& row = Row(1);
        ClickValue(1);
        TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
        if (!editor->PopupOpen()) Click(*row.ValueCell);
        TComboBox& list = *editor->ColorList().Box();
        list.SetFocus();
        list.ShowDropDown(true);
        const std::string before = row.Record().Prop.Value;
        KeyToFocus(VK_DOWN);
        PumpMessages();
        EXPECT_EQ(row.Record().Prop.Value == before, extras);
        EXPECT_EQ(editor->PopupOpen(), extras);
        if (extras) {
            KeyToFocus(VK_RETURN);
            PumpMessages();
            EXPECT_NE(row.Record().Prop.Value, before);
            EXPECT_FALSE(editor->PopupOpen());
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// With the extras, Space opens the colour pop-up with the keys in its palette: the arrows move
// a visible focus cell, Tab goes on to the recent row and the list, Enter picks.
TEST_F(PrefDeckExtrasTest, TheColourPopupByKeyboard) {
    for (bool extras : {true, false}) {
        Make(extras);
        Deck->KeyboardNavigation = true;
        TValueBox& row = Row(1);
        Click(*row.NameCell);
        ASSERT_EQ(GetFocus(), Area());
        KeyToFocus(VK_SPACE);
        TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->PopupOpen());
        if (!extras) {
            EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::None);
            EXPECT_EQ(GetFocus(), Area());
            Deck.reset();
            EditorSlots().EmptyAll();
            continue;
        }
        // clRed is the palette's cell (5, 0).
        EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::Palette);
        EXPECT_EQ(GetFocus(), editor->Palette().Panel()->Handle());
        KeyToFocus(VK_RIGHT);
        KeyToFocus(VK_DOWN);
        EXPECT_EQ(editor->KeyCell().Row, 6);
        EXPECT_EQ(editor->KeyCell().Col, 1);
        // The focus cell's frame is drawn around it in the palette's image.
        UpdateWindow(editor->Palette().Panel()->Handle());
        SendMessageA(editor->Palette().Panel()->Handle(), WM_PAINT, 0, 0);
        const RECT cell = editor->Palette().CellRect(6, 1);
        EXPECT_EQ(editor->Palette().Image().Pixel(cell.left - 2, cell.top + 1),
                  ColorToRGB(clWindowText));

        KeyToFocus(VK_TAB);
        EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::Recent);
        EXPECT_EQ(GetFocus(), editor->RecentRow().Panel()->Handle());
        KeyToFocus(VK_TAB);
        EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::List);
        EXPECT_EQ(GetFocus(), editor->ColorList().Box()->Handle());
        // Back in the palette the focus cell starts at the row's colour again.
        KeyToFocus(VK_TAB);
        EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::Palette);
        KeyToFocus(VK_UP);
        KeyToFocus(VK_RETURN);
        EXPECT_FALSE(editor->PopupOpen());
        EXPECT_EQ(row.Record().Prop.Value, ColorEditText(PaletteColor(4, 0)));
        EXPECT_EQ(GetFocus(), Area());
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// A pop-up opened by a click takes the keys with Tab from the rows area.
TEST_F(PrefDeckExtrasTest, TabGoesIntoAnOpenColourPopup) {
    Make(true);
    ClickValue(1);
    TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
    ASSERT_TRUE(editor && editor->PopupOpen());
    ASSERT_EQ(GetFocus(), Area());
    EXPECT_TRUE(SendMessageA(Area(), WM_GETDLGCODE, VK_TAB, 0) & DLGC_WANTTAB);
    KeyToFocus(VK_TAB);
    EXPECT_EQ(editor->KeyPart(), TColorEdit::TPart::Palette);
    EXPECT_EQ(GetFocus(), editor->Palette().Panel()->Handle());
    KeyToFocus(VK_ESCAPE);
    EXPECT_FALSE(editor->PopupOpen());
    EXPECT_EQ(GetFocus(), Area());
}

// The date picker taken by the keys selects its first field: the first Up changes the day.
TEST_F(PrefDeckExtrasTest, TheDatePickerSelectsItsFirstField) {
    for (bool extras : {true, false}) {
        Make(extras);
        Deck->KeyboardNavigation = true;
        TValueBox& row = Row(6);
        Click(*row.NameCell);
        KeyToFocus(VK_F2);
        TPickerEdit* editor = Editor<TPickerEdit>(TEditorKind::Date);
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(GetFocus(), editor->Picker()->Picker()->Handle());
        KeyToFocus(VK_UP);
        PumpMessages();
        EXPECT_EQ(row.Record().Prop.Value == "02.02.2027", extras) << row.Record().Prop.Value;
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// The face list shows a face that is not installed by its name, drops as wide as its widest
// name and shows whole items only.
TEST_F(PrefDeckExtrasTest, TheFaceListFitsAndShowsTheFace) {
    for (bool extras : {true, false}) {
        Make(extras, {"F;Font=A font|15|No Such Face,10,0,0,204"});
        ClickValue(0);
        TFontEdit* editor = Editor<TFontEdit>(TEditorKind::Font);
        if (!editor->FaceList()->Visible()) Click(*editor->EditorPanel());
        TComboBox& faces = *editor->FaceList();
        ASSERT_TRUE(faces.Visible());
        const int index = faces.ItemIndex();
        EXPECT_EQ(index >= 0 && faces.Item(index) == "No Such Face", extras);
        if (extras) {
            const int dropped =
                static_cast<int>(SendMessageA(faces.Handle(), CB_GETDROPPEDWIDTH, 0, 0));
            EXPECT_GE(dropped, faces.WidestItem());
            faces.ShowDropDown(true);
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            ASSERT_TRUE(GetComboBoxInfo(faces.Handle(), &info));
            RECT client{};
            GetClientRect(info.hwndList, &client);
            const int itemHeight =
                static_cast<int>(SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
            EXPECT_EQ(client.bottom % itemHeight, 0) << client.bottom << " " << itemHeight;
            faces.ShowDropDown(false);
            // Leaving the list takes the typed face out of it again.
            KeyToFocus(VK_ESCAPE);
            EXPECT_EQ(faces.Count() > 0 && faces.Item(0) == "No Such Face", false);
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// The number box keeps the caret where Home put it; a refused key leaves text and caret as
// they were, an accepted one goes in at the caret. As designed the caret goes to the end and a
// refused key takes the last character away.
TEST_F(PrefDeckExtrasTest, TheNumberBoxKeepsTheCaret) {
    for (bool extras : {true, false}) {
        Make(extras);
        Click(*Row(3).ValueCell);
        if (!extras) Click(*Row(3).ValueCell);
        TEdit& box = *Editor<TNumberEdit>(TEditorKind::Number)->EditBox();
        ASSERT_EQ(GetFocus(), box.Handle());
        KeyToFocus(VK_HOME);
        EXPECT_EQ(box.SelStart(), extras ? 0 : 5);
        KeyToFocus(VK_RIGHT);
        TypeToFocus("x");
        EXPECT_EQ(box.Text(), "12345");
        EXPECT_EQ(box.SelStart(), extras ? 1 : 5);
        if (extras) {
            TypeToFocus("9");
            EXPECT_EQ(box.Text(), "192345");
            EXPECT_EQ(box.SelStart(), 2);
        }
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// A path typed into a file row's box is its value on Enter; the dialog opens at the value,
// and a pick in the folder a relative value is relative to stays relative.
TEST_F(PrefDeckExtrasTest, TypedPathsCount) {
    for (bool extras : {true, false}) {
        Make(extras);
        TValueBox& row = Row(7);
        ClickValue(7);
        TStringEdit* editor = Editor<TStringEdit>(TEditorKind::String);
        ASSERT_EQ(GetFocus(), editor->EditBox()->Handle());
        editor->EditBox()->SetText("C:\\logs\\typed.log");
        KeyToFocus(VK_RETURN);
        EXPECT_EQ(row.Record().Prop.Value, extras ? "C:\\logs\\typed.log" : "out.log");
        EXPECT_EQ(Reported, extras ? std::vector<std::string>{"C:\\logs\\typed.log"}
                                   : std::vector<std::string>{});
        Deck.reset();
        Reported.clear();
        EditorSlots().EmptyAll();
    }

    Make(true);
    TValueBox& row = Row(7);
    ClickValue(7);
    TStringEdit* editor = Editor<TStringEdit>(TEditorKind::String);
    Script.Queue(TDialogAnswer::Choose(TDialogKind::SaveFile, ProgramFolder() + "new.log"));
    Click(*editor->Button());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].File.InitialDir, ProgramFolder());
    EXPECT_EQ(Script.Calls[0].File.FileName, "out.log");
    EXPECT_EQ(row.Record().Prop.Value, "new.log");

    // The folder browser opens at the folder a folder row names, and a pick inside the
    // program folder stays relative.
    const TProgramFolderOverride programFolder(Folder.File(""));
    CreateDirectoryA(Folder.File("other").c_str(), nullptr);
    Deck.reset();
    EditorSlots().EmptyAll();
    Make(true, {"P;Place=A folder|37|data\\"});
    ClickValue(0);
    Script.Calls.clear();
    Script.Queue(TDialogAnswer::Choose(TDialogKind::Folder, Folder.File("other")));
    Click(*Editor<TStringEdit>(TEditorKind::String)->Button());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Text, ProgramFolder() + "data\\");
    EXPECT_EQ(Row(0).Record().Prop.Value, "other\\");
    Deck.reset();
    RemoveDirectoryA(Folder.File("other").c_str());
}

// The list window has OK and Cancel: Enter in the text is a new line, Cancel throws the text
// away, Ctrl+Enter takes it. A String row's list window shows its line breaks.
TEST_F(PrefDeckExtrasTest, TheListWindowHasOkAndCancel) {
    for (bool extras : {true, false}) {
        Make(extras);
        TValueBox& row = Row(8);
        ClickValue(8);
        TStringEdit* editor = Editor<TStringEdit>(TEditorKind::String);
        Click(*editor->Button());
        TStringListWindow* list = editor->ListWindow();
        ASSERT_TRUE(list && list->Visible());
        EXPECT_EQ(list->OkButton() != nullptr, extras);
        EXPECT_EQ(list->CancelButton() != nullptr, extras);
        if (!extras) {
            Deck.reset();
            EditorSlots().EmptyAll();
            continue;
        }
        TypeToFocus("\rc");
        EXPECT_EQ(list->Text(), "a\r\nb\r\nc");
        Click(*list->CancelButton());
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(row.Record().Prop.Value, "a\r\nb");

        Click(*editor->Button());
        ASSERT_TRUE(list->Visible());
        EXPECT_EQ(list->Text(), "a\r\nb");
        TypeToFocus("\rd");
        {
            THeldKey control(VK_CONTROL);
            KeyToFocus(VK_RETURN);
        }
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(Reported, std::vector<std::string>{"a\r\nb\r\nd"});
        Deck.reset();
        EditorSlots().EmptyAll();
    }

    Make(true, {"S;Text=A text|2|one#13#10two"});
    ClickValue(0);
    TStringEdit* editor = Editor<TStringEdit>(TEditorKind::String);
    Click(*editor->Button());
    ASSERT_NE(editor->ListWindow(), nullptr);
    EXPECT_EQ(editor->ListWindow()->Text(), "one\r\ntwo");
}

// A match inside a folded group unfolds it while the filter holds and folds it back when the
// filter is cleared; the filter box shows its cue.
TEST_F(PrefDeckExtrasTest, TheFilterUnfoldsAMatch) {
    const std::vector<std::string> lines{"W;Width=Width|1|10", "##G;Group=A group",
                                         "A;Inside=Deep inside|1|1", "B;Other=b|1|2", "##"};
    for (bool extras : {true, false}) {
        MakeDeck(lines, [extras](THIPrefDeck& d) {
            d.SetExtras(extras);
            d.ShowFilter = true;
        });
        TValueBox& title = Row(1);
        TControl* group = ContainerOf(title);
        if (group->Height() > 20) Deck->ToggleGroup(title);
        ASSERT_EQ(group->Height(), 20);
        TEdit& filter = *Deck->FilterBox;
        filter.SetFocus();
        TypeToFocus("deep");
        EXPECT_EQ(Deck->RowReachable(Row(2)), extras);
        EXPECT_EQ(group->Height() > 20, extras);
        filter.SetText("");
        EXPECT_EQ(group->Height(), 20);
        EXPECT_TRUE(Deck->RowReachable(Row(0)));
        EXPECT_FALSE(Deck->RowReachable(Row(2)));

        EXPECT_EQ(filter.Cue() == "Filter", extras);

        // "nothing matches" stands where the rows' names stand, after the marker column.
        filter.SetText("zzz");
        ASSERT_TRUE(Deck->NoMatchLabel);
        TLabel& none = *Deck->NoMatchLabel;
        TBitmap image(none.Width(), none.Height());
        SendMessageA(none.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                     PRF_CLIENT | PRF_ERASEBKGND);
        const uint32_t background = image.Pixel(none.Width() - 1, 0);
        int first = none.Width();
        for (int x = 0; x < none.Width() && first == none.Width(); ++x)
            for (int y = 0; y < none.Height(); ++y)
                if (image.Pixel(x, y) != background) {
                    first = x;
                    break;
                }
        EXPECT_EQ(first >= 20, extras) << first;
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// Tab into the rows area makes the first row current and shows the focus cue at once.
TEST_F(PrefDeckExtrasTest, TabIntoTheRowsShowsTheFocus) {
    for (bool extras : {true, false}) {
        Make(extras, PlainRows(3));
        Deck->KeyboardNavigation = false;
        TEdit& outside = Form->Control()->Add<TEdit>(TEditKind::SingleLine);
        outside.SetBounds(0, 265, 100, 20);
        outside.SetFocus();
        const HWND root = GetAncestor(Area(), GA_ROOT);
        // The rows area follows the box in the tab order: Shift+Tab goes back to it.
        for (int i = 0; i < 8 && GetFocus() != Area(); ++i) {
            MSG msg{GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
            ASSERT_TRUE(HandleDialogTab(root, msg));
        }
        ASSERT_EQ(GetFocus(), Area());
        EXPECT_EQ(Deck->Current() == &Row(0), extras);
        EXPECT_EQ(Row(0).MarkerCell->Color() == clHighlight, extras);
        Deck.reset();
        EditorSlots().EmptyAll();
        TControlRef<TEdit> box(&outside);
        DestroyThroughParent(box);
    }
}

// A row cut by the bottom edge of the rows area is shown whole once it is clicked.
TEST_F(PrefDeckExtrasTest, AClickedRowIsShownWhole) {
    for (bool extras : {true, false}) {
        Make(extras, PlainRows(30));
        TScrollBox& area = *Deck->RowsArea;
        const int height = area.ClientRect().Height();
        // The row that the bottom edge cuts.
        size_t cut = 0;
        for (size_t i = 0; i < Rows().size(); ++i) {
            if (!Row(i).RowPanel) continue;
            const int top = Row(i).RowPanel->ScreenRect().Top - area.ScreenRect().Top;
            if (top < height && top + 20 > height) cut = i;
        }
        ASSERT_GT(cut, 0u);
        Click(*Row(cut).NameCell);
        const int bottom =
            Row(cut).RowPanel->ScreenRect().Bottom - area.ClientToScreenPoint(POINT{0, 0}).y;
        EXPECT_EQ(bottom <= height, extras) << bottom << " " << height;
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// Swatches have a one-pixel grey frame, so that a white swatch can be seen.
TEST_F(PrefDeckExtrasTest, SwatchesHaveAFrame) {
    for (bool extras : {true, false}) {
        Make(extras, {"C;Colour=A colour|8|clWhite"});
        TLabel& glyph = *Row(0).GlyphCell;
        TBitmap image(glyph.Width(), glyph.Height());
        SendMessageA(glyph.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                     PRF_CLIENT);
        const int side = std::min(glyph.Width(), glyph.Height()) - 6;
        const int left = (glyph.Width() - side) / 2, top = (glyph.Height() - side) / 2;
        EXPECT_EQ(image.Pixel(left, top + side / 2) == 0x808080u, extras);
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// The navigator's one column fits the list: no sideways scroll bar.
TEST_F(PrefDeckExtrasTest, TheNavigatorDoesNotScrollSideways) {
    for (bool extras : {true, false}) {
        Folder.Write("Test.ini", {"[A]", "R;Row=Help|1|1", "[B]", "R;Row=Help|1|2"});
        Deck = std::make_unique<THIPrefDeck>(Host());
        Deck->Width = 380;
        Deck->Height = 260;
        Deck->FileName = SettingsFile();
        Deck->SectionList = "A title that is far too long to fit=First|1|A\r\nShort=Second|2|B";
        Deck->SetExtras(extras);
        Deck->Init();
        TListView& navigator = *Deck->Navigator;
        const bool sideways = (GetWindowLongA(navigator.Handle(), GWL_STYLE) & WS_HSCROLL) != 0;
        EXPECT_EQ(sideways, !extras);
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// The colour pop-up belongs to the window the panel is in: owned by it, so it has no taskbar
// button and goes with it when it is minimised, top-most, and shown without taking activation.
TEST_F(PrefDeckExtrasTest, TheColourPopupIsOwnedByItsWindow) {
    for (bool extras : {true, false}) {
        Make(extras);
        TValueBox& row = Row(1);
        Click(*row.ValueCell);
        TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
        if (!editor->PopupOpen()) Click(*row.ValueCell);
        ASSERT_TRUE(editor->PopupOpen());
        const HWND popup = editor->Popup()->Handle();
        EXPECT_EQ(GetWindow(popup, GW_OWNER), GetAncestor(Area(), GA_ROOT));
        EXPECT_TRUE(GetWindowLongA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_NE(GetActiveWindow(), popup);
        EXPECT_EQ(GetFocus(), Area());
        Deck.reset();
        EditorSlots().EmptyAll();
    }
}

// Font rows by keyboard: Enter and F2 show the face list with the focus in it, F4 and Alt+Down
// drop it, Space opens the font dialog. Without the extras none of them opens anything.
TEST_F(PrefDeckExtrasTest, FontRowsByKeyboard) {
    struct TCase {
        const char* Name;
        int Key;
        bool Alt;
        enum { FaceList, Dropped, Dialog } Opens;
    };
    const TCase cases[] = {
        {"Enter", VK_RETURN, false, TCase::FaceList}, {"F2", VK_F2, false, TCase::FaceList},
        {"F4", VK_F4, false, TCase::Dropped},         {"Alt+Down", VK_DOWN, true, TCase::Dropped},
        {"Space", VK_SPACE, false, TCase::Dialog},
    };
    for (bool extras : {true, false}) {
        for (const TCase& c : cases) {
            Make(extras);
            Deck->KeyboardNavigation = extras;
            Click(*Row(5).NameCell);
            ASSERT_EQ(GetFocus(), Area());
            Script.Calls.clear();
            Script.Queue(TDialogAnswer::Cancel(TDialogKind::Font));
            if (c.Alt)
                SendMessageA(Area(), WM_SYSKEYDOWN, static_cast<WPARAM>(c.Key), 1 | (1 << 29));
            else
                KeyToFocus(c.Key);
            PumpMessages();
            TFontEdit* editor = Editor<TFontEdit>(TEditorKind::Font);
            ASSERT_NE(editor, nullptr) << c.Name;
            TComboBox& faces = *editor->FaceList();
            const bool shown = faces.Visible() && GetFocus() == faces.Handle();
            const bool dropped = shown && Dropped(faces.Handle());
            const bool dialog =
                Script.Calls.size() == 1 && Script.Calls[0].Kind == TDialogKind::Font;
            EXPECT_EQ(shown, extras && c.Opens != TCase::Dialog) << c.Name;
            EXPECT_EQ(dropped, extras && c.Opens == TCase::Dropped) << c.Name;
            EXPECT_EQ(dialog, extras && c.Opens == TCase::Dialog) << c.Name;
            if (dropped) faces.ShowDropDown(false);
            Script.Answers.clear();
            Deck.reset();
            EditorSlots().EmptyAll();
        }
    }
}

// A pop-up whose owner window went (a second panel's window closed) is built anew when a
// colour row of another window opens it.
TEST_F(PrefDeckExtrasTest, TheColourPopupOutlivesTheWindowThatOwnedIt) {
    Make(false);
    std::unique_ptr<TForm> other = MakeHost(380, 260);
    other->ShowNoActivate();
    Folder.Write("Other.ini", IniWith({"C;Colour=A colour|8|clRed"}));
    auto second = std::make_unique<THIPrefDeck>(other.get());
    second->Width = 380;
    second->Height = 260;
    second->ShowSections = false;
    second->FileName = Folder.File("Other.ini");
    second->Section = "Main";
    second->Init();
    TValueBox& remote = *second->RowList().at(0);
    Click(*remote.ValueCell);
    Click(*remote.ValueCell);
    TColorEdit* editor = Editor<TColorEdit>(TEditorKind::Colour);
    ASSERT_TRUE(editor && editor->PopupOpen());
    EXPECT_EQ(GetWindow(editor->Popup()->Handle(), GW_OWNER), other->Handle());
    second.reset();
    other.reset();
    ASSERT_EQ(Editor<TColorEdit>(TEditorKind::Colour), editor);
    EXPECT_EQ(editor->Popup()->Handle(), nullptr);

    Click(*Row(1).ValueCell);
    Click(*Row(1).ValueCell);
    ASSERT_EQ(Editor<TColorEdit>(TEditorKind::Colour), editor);
    EXPECT_TRUE(editor->PopupOpen());
    ASSERT_NE(editor->Popup()->Handle(), nullptr);
    EXPECT_TRUE(IsWindowVisible(editor->Popup()->Handle()));
    EXPECT_EQ(GetWindow(editor->Popup()->Handle(), GW_OWNER), GetAncestor(Area(), GA_ROOT));
}
