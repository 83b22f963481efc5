// TStringEdit on real rows inside a main form: the editor panel it lays over the value cell for
// each of its six types, Enter and Commit, the list window, the save and open dialogs and the
// folder browser answered through the dialogs seam, and the moves from row to row.
#include "editors/string_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/string_list_window.h"
#include "rows/value_box.h"
#include "runtime/browse_element.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/runtime_fixture.h"
#include "tests/gui/row_fixture.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/file_dialog.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

constexpr int kEnter = 13;
constexpr char kMask = '\x95';

void Type(TEdit& edit, const std::string& chars) {
    for (char ch : chars) {
        SendMessageA(edit.Handle(), WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(edit.Handle(), WM_KEYUP, LOBYTE(VkKeyScanA(ch)),
                     static_cast<LPARAM>(0xC0000001));
    }
}

void Release(TEdit& edit, int key) {
    SendMessageA(edit.Handle(), WM_KEYUP, static_cast<WPARAM>(key),
                 static_cast<LPARAM>(0xC0000001));
}

// The button as the user clicks it: the button reports the click to its parent.
void Press(TButton& button) { SendMessageA(button.Handle(), BM_CLICK, 0, 0); }

// The close box of the list window.
void CloseBox(TStringListWindow& list) { SendMessageA(list.Window()->Handle(), WM_CLOSE, 0, 0); }

// What the mask character of an edit box is, as the box itself answers.
char PasswordCharOf(const TEdit& edit) { return PasswordCharOf(edit.Handle()); }

class StringEditTest : public TEditorRowFixture {
protected:
    void ReleaseEditor() override { Editor.reset(); }

    // Binds the editor to the row as the panel does: a new one, or the one there is.
    TStringEdit& Bind(TValueBox& row) {
        if (Editor)
            Editor->Rebind(row);
        else
            Editor = std::make_unique<TStringEdit>(row);
        return *Editor;
    }

    TEdit& Box() const { return *Editor->EditBox(); }
    TPanel& EditorPanel() const { return *Editor->EditorPanel(); }
    TStringListWindow& List() const { return *Editor->ListWindow(); }

    std::unique_ptr<TStringEdit> Editor;
};

// What the editor panel shows for a row, by the row's type.
struct TLook {
    bool ListStrip;  // the strip takes the value cell's colour (else the window colour)
    bool EditShown;
    bool ButtonShown;
    std::string Caption;
    std::string EditText;
    char Mask;
};

void ExpectLook(const TStringEdit& editor, const TValueBox& row, const TLook& look) {
    const std::string name = row.Record().Prop.Name;
    TPanel& panel = *editor.EditorPanel();
    TEdit& edit = *editor.EditBox();
    EXPECT_EQ(panel.Parent(), row.ValueCell.Get()) << name;
    EXPECT_EQ(GetParent(panel.Handle()), row.ValueCell->Handle()) << name;
    EXPECT_EQ(panel.Bounds(), row.ValueCell->ClientRect()) << name;
    EXPECT_TRUE(panel.Visible()) << name;
    EXPECT_EQ(panel.Text(), look.Caption) << name;
    EXPECT_EQ(editor.Strip()->Color(), look.ListStrip ? row.ValueCell->Color() : clWindow) << name;
    EXPECT_EQ(edit.Visible(), look.EditShown) << name;
    EXPECT_EQ(IsWindowVisible(edit.Handle()) != FALSE, look.EditShown) << name;
    EXPECT_EQ(editor.Button()->Visible(), look.ButtonShown) << name;
    EXPECT_EQ(edit.Text(), look.EditText) << name;
    EXPECT_EQ(PasswordCharOf(edit), look.Mask) << name;
    EXPECT_EQ(edit.SelStart(), static_cast<int>(look.EditText.size())) << name;
    EXPECT_EQ(edit.SelLength(), 0) << name;
    // The keys go to a shown control of the editor, never to a hidden box.
    EXPECT_EQ(GetFocus(), look.EditShown ? edit.Handle() : editor.Button()->Handle()) << name;
}

}  // namespace

TEST_F(StringEditTest, CreateLaysTheEditorPanelOverTheValueCell) {
    TValueBox& row = Make("S=Help|2|one#13#10two");
    Bind(row);
    TPanel& panel = EditorPanel();
    TEdit& edit = Box();
    TButton& button = *Editor->Button();
    TLabel& strip = *Editor->Strip();

    EXPECT_FALSE(panel.Style() & (SS_SUNKEN | WS_BORDER));
    ASSERT_EQ(panel.ChildCount(), 3u);
    EXPECT_EQ(panel.Child(0), &strip);
    EXPECT_EQ(strip.Align(), TAlign::Top);
    EXPECT_EQ(strip.Height(), panel.Height() / 6);
    EXPECT_EQ(strip.Text(), "");

    EXPECT_EQ(button.Text(), "...");
    EXPECT_EQ(button.Align(), TAlign::Right);
    EXPECT_EQ(button.Width(), row.ValueCell->Height());
    EXPECT_FALSE(button.Style() & WS_TABSTOP);
    EXPECT_EQ(button.Top(), strip.Height());
    EXPECT_EQ(button.Left() + button.Width(), panel.Width());

    EXPECT_EQ(edit.Style(),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                 WS_TABSTOP | ES_AUTOHSCROLL | ES_AUTOVSCROLL));
    EXPECT_EQ(edit.ExStyle(), 0u);
    EXPECT_EQ(edit.Color(), clWindow);
    EXPECT_EQ(edit.Top(), strip.Height());
    EXPECT_EQ(edit.Left(), 0);
    EXPECT_EQ(edit.Left() + edit.Width(), button.Left());
    EXPECT_EQ(edit.Top() + edit.Height(), panel.Height());

    // The escape is shown as it is written, in the box and in the cell.
    ExpectLook(*Editor, row, {false, true, true, "", "one#13#10two", 0});
    EXPECT_EQ(row.ValueText(), "one#13#10two");
    EXPECT_TRUE(Reports.empty());
}

// One editor walks rows of every type, as the panel moves it; each row looks as a new editor
// would make it, and the button does what the row's type asks.
TEST_F(StringEditTest, EachTypeLooksAsItsOwnAfterAnyOther) {
    const std::string folder = "C:\\Archive";
    std::vector<TValueBox*> rows = {
        &Make("S=H|2|text"),        &Make("L=H|5|a#13#10b"),
        &Make("Save=H|35|out.log"), &Make("P=H|40|"),
        &Make("Open=H|36|in.csv"),  &Make("F=H|37|" + folder),
        &Make("L2=H|5|x"),          &Make("S2=H|2|more"),
        &Make("Save2=H|35|b.txt"),  &Make("S3=H|2|after a file"),
        &Make("P2=H|40|"),          &Make("Open2=H|36|c.csv"),
    };
    // The password rows hold what a scrambled value read back to; set the plain text here.
    rows[3]->Record().Prop.Value = "abc";
    rows[10]->Record().Prop.Value = "pw";
    auto look = [&](const TValueBox& row) -> TLook {
        switch (row.Record().Prop.ValueType) {
        case 2: return {false, true, true, "", row.ValueText(), 0};
        case 5: return {true, false, true, "[Список]", "", 0};
        case 40: return {false, true, false, "", row.Record().Prop.Value, kMask};
        default: return {false, true, true, "", row.Record().Prop.Value, 0};
        }
    };
    for (TValueBox* row : rows) {
        const std::string name = row->Record().Prop.Name;
        Bind(*row);
        ExpectLook(*Editor, *row, look(*row));

        const size_t calls = Script.Calls.size();
        switch (row->Record().Prop.ValueType) {
        case 35:
        case 36:
        case 37: {
            const TDialogKind kind = row->Record().Prop.ValueType == 35   ? TDialogKind::SaveFile
                                     : row->Record().Prop.ValueType == 36 ? TDialogKind::OpenFile
                                                                : TDialogKind::Folder;
            Script.Queue(TDialogAnswer::Cancel(kind));
            Press(*Editor->Button());
            ASSERT_EQ(Script.Calls.size(), calls + 1) << name;
            EXPECT_EQ(Script.Calls.back().Kind, kind) << name;
            EXPECT_TRUE(EditorPanel().Visible()) << name;
            break;
        }
        case 2:
        case 5:
            Press(*Editor->Button());
            EXPECT_EQ(Script.Calls.size(), calls) << name;
            ASSERT_NE(Editor->ListWindow(), nullptr) << name;
            EXPECT_TRUE(List().Visible()) << name;
            break;
        default: break;
        }
        Editor->Commit(*row);
        EXPECT_FALSE(EditorPanel().Visible()) << name;
        if (Editor->ListWindow()) {
            EXPECT_FALSE(List().Visible()) << name;
        }
        EXPECT_EQ(row->GlyphCell->Color(), kRowColor) << name;
    }
    // Nothing was changed, so nothing was reported, and every row shows what it showed.
    EXPECT_TRUE(Reports.empty());
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_EQ(rows[1]->ValueText(), "[Список]");
    EXPECT_EQ(rows[3]->ValueText(), "***");
    EXPECT_EQ(rows[5]->ValueText(), folder);
    // The one set of controls served every row.
    for (TValueBox* row : rows)
        EXPECT_EQ(row->ValueCell->ChildCount(), row == rows.back() ? 1u : 0u) << row->Record().Prop.Name;
}

TEST_F(StringEditTest, EnterTakesTheTextAndHandsTheFocusBack) {
    TValueBox& row = Make("Title=H|2|old");
    Bind(row);
    Box().SelectAll();
    Type(Box(), "new");
    EXPECT_TRUE(Reports.empty());
    Release(Box(), kEnter);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Title");
    EXPECT_EQ(Reports[0].Value, TData::String("new"));
    EXPECT_EQ(row.Record().Data, TData::String("new"));
    EXPECT_EQ(row.Record().Prop.Value, "new");
    EXPECT_EQ(row.ValueText(), "new");
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_EQ(row.GlyphCell->Color(), kRowColor);
    // The hidden box has no focus: keys typed now go to the row's host.
    EXPECT_EQ(GetFocus(), Area->Handle());

    // The same text again reports nothing, and still hides the panel.
    Editor->Rebind(row);
    EXPECT_EQ(Box().Text(), "new");
    Release(Box(), kEnter);
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_EQ(GetFocus(), Area->Handle());
}

TEST_F(StringEditTest, ListWindowOfAStringRow) {
    TValueBox& row = Make("Text=H|2|one#13#10two");
    Bind(row);
    Press(*Editor->Button());
    TStringListWindow& list = List();
    TForm& window = *list.Window();
    EXPECT_EQ(window.Text(), "Редактор списка строк");
    EXPECT_EQ(window.Width(), 400);
    EXPECT_EQ(window.Height(), 400);
    EXPECT_EQ(window.Left(), (GetSystemMetrics(SM_CXSCREEN) - 400) / 2);
    EXPECT_EQ(window.Top(), (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
    EXPECT_EQ(window.Margins(), TMargins::All(10));
    EXPECT_EQ(GetParent(window.Handle()), nullptr);
    TEdit& area = *list.TextArea();
    EXPECT_EQ(area.Kind(), TEditKind::MultiLine);
    EXPECT_TRUE(area.Style() & WS_HSCROLL);
    EXPECT_TRUE(area.Style() & WS_VSCROLL);
    EXPECT_EQ(area.Align(), TAlign::Fill);
    EXPECT_EQ(area.FontSpec(), Box().FontSpec());
    EXPECT_TRUE(IsWindowVisible(window.Handle()));

    // Two lines in the window; closing it unchanged reports nothing.
    EXPECT_EQ(list.Text(), "one\r\ntwo");
    EXPECT_EQ(area.SelStart(), 8);
    EXPECT_EQ(GetFocus(), area.Handle());
    CloseBox(list);
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(row.Record().Prop.Value, "one#13#10two");
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_NE(GetFocus(), area.Handle());

    // Edited into other lines, the window's text becomes the row's value at its close.
    Editor->Rebind(row);
    Press(*Editor->Button());
    EXPECT_EQ(Editor->ListWindow(), &list);
    list.SetText("first\r\nsecond");
    CloseBox(list);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::String("first\r\nsecond"));
    EXPECT_EQ(row.Record().Prop.Value, "first#13#10second");
    EXPECT_EQ(Box().Text(), "first#13#10second");
    EXPECT_EQ(row.ValueText(), "first#13#10second");
    EXPECT_FALSE(list.Visible());
    EXPECT_FALSE(EditorPanel().Visible());

    // The commit that follows has nothing more to report.
    Editor->Commit(row);
    EXPECT_EQ(Reports.size(), 1u);
}

// What is typed into the edit box reaches the list window's text area as typed.
TEST_F(StringEditTest, TypedTextIsCopiedIntoTheListWindow) {
    TValueBox& row = Make("Text=H|2|a");
    Bind(row);
    Press(*Editor->Button());
    CloseBox(List());
    Editor->Rebind(row);
    EXPECT_EQ(List().Text(), "a");
    Box().CaretToEnd();
    Type(Box(), "#13#10b");
    EXPECT_EQ(List().Text(), "a#13#10b");
}

// Leaving a String row while its list window is open keeps what the window holds.
TEST_F(StringEditTest, CommitWithTheListWindowOpenTakesItsText) {
    TValueBox& row = Make("Text=H|2|a");
    Bind(row);
    Press(*Editor->Button());
    List().SetText("a\r\nb");
    Editor->Commit(row);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::String("a\r\nb"));
    EXPECT_EQ(row.Record().Prop.Value, "a#13#10b");
    EXPECT_EQ(row.ValueText(), "a#13#10b");
    EXPECT_FALSE(List().Visible());
}

TEST_F(StringEditTest, StrListIsEditedInTheListWindow) {
    TValueBox& row = Make("Lines=H|5|a#13#10b");
    ASSERT_EQ(row.Record().Prop.Value, "a\r\nb");
    Bind(row);
    ExpectLook(*Editor, row, {true, false, true, "[Список]", "", 0});
    Press(*Editor->Button());
    EXPECT_EQ(List().Text(), "a\r\nb");
    List().SetText("a\r\nb\r\nc");
    CloseBox(List());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Lines");
    EXPECT_EQ(Reports[0].Value, TData::String("a\r\nb\r\nc"));
    EXPECT_EQ(row.Record().Data, TData::String("a\r\nb\r\nc"));
    EXPECT_EQ(row.Record().Prop.Value, "a#13#10b#13#10c");
    EXPECT_EQ(row.ValueText(), "[Список]");
    EXPECT_FALSE(List().Visible());

    // Bound again, the window shows the lines it was closed with.
    Editor->Rebind(row);
    Press(*Editor->Button());
    EXPECT_EQ(List().Text(), "a\r\nb\r\nc");
}

// Leaving a StrList row while its window is open takes the window's text: reported only when
// it differs from the value, and the window hides either way.
TEST_F(StringEditTest, LeavingAStrListRowWithItsWindowOpen) {
    TValueBox& row = Make("Lines=H|5|a#13#10b");
    TValueBox& other = Make("Other=H|5|z");
    Bind(row);
    Press(*Editor->Button());
    Editor->Commit(row);
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(row.Record().Prop.Value, "a#13#10b");
    EXPECT_FALSE(List().Visible());

    Editor->Rebind(other);
    Press(*Editor->Button());
    EXPECT_EQ(List().Text(), "z");
    List().SetText("y\r\nz");
    Editor->Commit(other);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Other");
    EXPECT_EQ(Reports[0].Value, TData::String("y\r\nz"));
    EXPECT_EQ(other.Record().Prop.Value, "y#13#10z");
    EXPECT_EQ(row.Record().Prop.Value, "a#13#10b");
    EXPECT_FALSE(List().Visible());
}

TEST_F(StringEditTest, PasswordIsMaskedAndCommittedAsStars) {
    TValueBox& row = Make("Pass=H|40|");
    row.Record().Prop.Value = "abc";
    row.SetValueText("***");
    Bind(row);
    ExpectLook(*Editor, row, {false, true, false, "", "abc", kMask});
    EXPECT_EQ(Editor->MaskChar, 149);
    Type(Box(), "d");
    Release(Box(), kEnter);
    EXPECT_EQ(row.ValueText(), "****");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::String("abcd"));
    EXPECT_EQ(row.Record().Prop.Value, "abcd");

    // An empty password leaves the cell empty.
    Editor->Rebind(row);
    Box().SetText("");
    Editor->Commit(row);
    EXPECT_EQ(row.ValueText(), "");
    EXPECT_EQ(row.Record().Prop.Value, "");
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1].Value, TData::String(""));

    // A text row bound next shows its text unmasked.
    TValueBox& text = Make("T=H|2|plain");
    Editor->Rebind(text);
    EXPECT_EQ(PasswordCharOf(Box()), 0);
}

namespace {

// Every window of this thread, top-level and child, with its text.
std::vector<std::pair<HWND, std::string>> ThreadWindowTexts() {
    std::vector<std::pair<HWND, std::string>> found;
    auto add = [](HWND wnd, LPARAM to) -> BOOL {
        char text[512]{};
        SendMessageA(wnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        reinterpret_cast<std::vector<std::pair<HWND, std::string>>*>(to)->emplace_back(wnd, text);
        return TRUE;
    };
    std::vector<HWND> tops;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND wnd, LPARAM to) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(to)->push_back(wnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tops));
    for (HWND top : tops) {
        add(top, reinterpret_cast<LPARAM>(&found));
        EnumChildWindows(top, add, reinterpret_cast<LPARAM>(&found));
    }
    return found;
}

}  // namespace

// A password row bound after a String row has used the list window: neither the password as
// read nor what is typed into it reaches any window but its own masked box.
TEST_F(StringEditTest, PasswordTextReachesNoOtherWindow) {
    TValueBox& text = Make("T=H|2|plain");
    TValueBox& pass = Make("Pass=H|40|");
    pass.Record().Prop.Value = "s3cret";
    pass.SetValueText("******");
    Bind(text);
    Press(*Editor->Button());
    CloseBox(List());
    Editor->Commit(text);

    Editor->Rebind(pass);
    Box().CaretToEnd();
    Type(Box(), "42");
    ASSERT_EQ(Box().Text(), "s3cret42");
    EXPECT_EQ(PasswordCharOf(Box()), kMask);
    for (const auto& [wnd, shown] : ThreadWindowTexts()) {
        if (wnd != Box().Handle()) {
            EXPECT_EQ(shown.find("s3cret"), std::string::npos) << shown;
        }
    }
    EXPECT_EQ(List().Text(), "plain");

    Release(Box(), kEnter);
    Editor->Rebind(text);
    EXPECT_EQ(Box().Text(), "plain");
    EXPECT_EQ(PasswordCharOf(Box()), 0);
    for (const auto& [wnd, shown] : ThreadWindowTexts())
        EXPECT_EQ(shown.find("s3cret"), std::string::npos) << shown;
}

TEST_F(StringEditTest, FileRowsChangeOnlyThroughTheirDialogs) {
    TValueBox& row = Make("Log=H|35|journal.log");
    Bind(row);
    Box().SelectAll();
    Type(Box(), "typed.log");
    Release(Box(), kEnter);
    EXPECT_EQ(row.Record().Prop.Value, "journal.log");
    EXPECT_EQ(row.ValueText(), "journal.log");
    EXPECT_TRUE(Reports.empty());
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_EQ(GetFocus(), Area->Handle());
}

TEST_F(StringEditTest, SaveDialogPickIsTakenAndReportedAtOnce) {
    TValueBox& row = Make("Log=H|35|journal.log");
    Bind(row);
    Script.Queue(TDialogAnswer::Choose(TDialogKind::SaveFile, "C:\\logs\\new.log"));
    Press(*Editor->Button());
    ASSERT_EQ(Script.Calls.size(), 1u);
    const TDialogCall& call = Script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::SaveFile);
    EXPECT_EQ(call.Owner, Application().MainWindow());
    EXPECT_EQ(call.Caption, "Выберите файл");
    EXPECT_EQ(call.File.InitialDir, ".");
    EXPECT_EQ(call.File.Filter, "File|*.*");
    EXPECT_EQ(call.File.FileName, "");
    // A save dialog takes names of files that do not exist yet, and asks before overwriting.
    EXPECT_EQ(call.Flags,
              static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY |
                                 OFN_EXPLORER | OFN_LONGNAMES | OFN_ENABLESIZING));

    EXPECT_EQ(row.Record().Prop.Value, "C:\\logs\\new.log");
    EXPECT_EQ(row.ValueText(), "C:\\logs\\new.log");
    EXPECT_EQ(Box().Text(), "C:\\logs\\new.log");
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_NE(GetFocus(), Box().Handle());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Log");
    EXPECT_EQ(Reports[0].Value, TData::String("C:\\logs\\new.log"));
    EXPECT_EQ(row.Record().Data, TData::String("C:\\logs\\new.log"));
    // The commit of the panel has nothing more to take.
    Editor->Commit(row);
    EXPECT_EQ(Reports.size(), 1u);

    // The dialog object stays: the next run starts from the last pick; a cancel changes nothing.
    TValueBox& other = Make("Other=H|35|x.log");
    Editor->Rebind(other);
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::SaveFile));
    Press(*Editor->Button());
    ASSERT_EQ(Script.Calls.size(), 2u);
    EXPECT_EQ(Script.Calls[1].File.FileName, "C:\\logs\\new.log");
    EXPECT_EQ(other.Record().Prop.Value, "x.log");
    EXPECT_TRUE(EditorPanel().Visible());
    EXPECT_EQ(Reports.size(), 1u);
}

TEST_F(StringEditTest, OpenDialogInsistsOnAnExistingFile) {
    TValueBox& row = Make("In=H|36|tasks.csv");
    Bind(row);
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::OpenFile));
    Script.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, "C:\\in\\jobs.csv"));
    Press(*Editor->Button());
    EXPECT_EQ(row.Record().Prop.Value, "tasks.csv");
    EXPECT_TRUE(Reports.empty());
    Press(*Editor->Button());
    ASSERT_EQ(Script.Calls.size(), 2u);
    const TDialogCall& call = Script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::OpenFile);
    EXPECT_EQ(call.Caption, "Выберите файл");
    EXPECT_EQ(call.File.Filter, "");
    EXPECT_EQ(call.File.InitialDir, ".");
    EXPECT_EQ(call.Flags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                                             OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER |
                                             OFN_LONGNAMES | OFN_ENABLESIZING));
    EXPECT_EQ(row.Record().Prop.Value, "C:\\in\\jobs.csv");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::String("C:\\in\\jobs.csv"));
}

TEST_F(StringEditTest, FolderBrowserResults) {
    TTempFolder temp;
    std::string bare = temp.Path();
    bare.pop_back();
    struct TCase {
        const char* Name;
        std::optional<std::string> Answer;
        std::optional<std::string> Stored;  // nothing: the row keeps its value, nothing reported
    } cases[] = {
        {"WithoutBackslash", bare, temp.Path()},
        {"WithBackslash", temp.Path(), temp.Path()},
        {"DriveRoot", std::string("C:\\"), std::string("C:\\")},
        {"Cancel", std::nullopt, std::nullopt},
        {"NoSuchFolder", temp.Path() + "missing", std::nullopt},
    };
    for (const TCase& c : cases) {
        Reports.clear();
        TValueBox& row = Make("Dir=H|37|D:\\old\\");
        Bind(row);
        Script.Queue(c.Answer ? TDialogAnswer::Choose(TDialogKind::Folder, *c.Answer)
                              : TDialogAnswer::Cancel(TDialogKind::Folder));
        Press(*Editor->Button());
        const std::string value = c.Stored.value_or("D:\\old\\");
        EXPECT_EQ(row.Record().Prop.Value, value) << c.Name;
        EXPECT_EQ(row.ValueText(), value) << c.Name;
        EXPECT_EQ(Box().Text(), value) << c.Name;
        EXPECT_EQ(EditorPanel().Visible(), !c.Stored) << c.Name;
        if (c.Stored) {
            ASSERT_EQ(Reports.size(), 1u) << c.Name;
            EXPECT_EQ(Reports[0].Value, TData::String(*c.Stored)) << c.Name;
        } else {
            EXPECT_TRUE(Reports.empty()) << c.Name;
        }
        Editor->Commit(row);
    }
    EXPECT_TRUE(Script.AllAnswered());
    ASSERT_NE(Editor->FolderBrowser(), nullptr);
    EXPECT_EQ(Editor->FolderBrowser()->Title, "");
    EXPECT_EQ(Script.Calls.at(0).Caption, "");
    EXPECT_EQ(Script.Calls.at(0).Owner, Application().MainWindow());
}

// The list window is the editor's: it goes with it, open or not, even when the editor goes
// while the window's own close is being handled.
TEST_F(StringEditTest, TheListWindowGoesWithTheEditor) {
    TValueBox& row = Make("Lines=H|5|a");
    Bind(row);
    Press(*Editor->Button());
    HWND window = List().Window()->Handle();
    ASSERT_TRUE(IsWindowVisible(window));
    Editor.reset();
    EXPECT_FALSE(IsWindow(window));

    Bind(row);
    Press(*Editor->Button());
    window = List().Window()->Handle();
    List().SetText("b");
    OnReport = [this] { Editor.reset(); };
    CloseBox(*Editor->ListWindow());
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Editor, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
}

// The controls belong to the value cell: they go with the row, and the editor that outlives it
// touches nothing when it is released.
TEST_F(StringEditTest, RowDestroyedBeforeTheEditor) {
    TValueBox& row = Make("S=H|2|x");
    Bind(row);
    Press(*Editor->Button());
    Rows.clear();
    EXPECT_EQ(Editor->EditBox(), nullptr);
    EXPECT_EQ(Editor->EditorPanel(), nullptr);
    Editor.reset();
}
