// prefdeck_iniview in-process: the element tree, the start-up read and the reload on every
// change of the file name box.
#include <gtest/gtest.h>
#include <windows.h>

#include "demos/two/scheme.h"
#include "editors/list_edit.h"
#include "editors/string_edit.h"
#include "gui_support.h"
#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/button_element.h"
#include "runtime/edit_element.h"
#include "runtime/main_form.h"
#include "runtime/open_dialog_element.h"
#include "ui/app_utils.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace {

struct DemoTwo : testing::Test {
    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};
};

std::vector<std::string> RowNames(const THIPrefDeck& panel) {
    std::vector<std::string> names;
    for (const auto& row : panel.RowList())
        names.push_back(row->Record().Prop.Name);
    return names;
}

}  // namespace

TEST_F(DemoTwo, OpensAtTheTopLeftResizableWithTheStartUpRows) {
    Folder.Write("Setings.ini", {"[Property]", "Width=Width of the window|1|640",
                                 "Align;x=Alignment|14|2|Left,Center,Right"});
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    EXPECT_EQ(ClassMainForm2, scheme.get());
    EXPECT_TRUE(Answers.Calls.empty());

    HWND form = scheme->MainForm->Handle();
    RECT r{};
    GetWindowRect(form, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 558);
    EXPECT_EQ(r.bottom - r.top, 353);
    LONG style = GetWindowLongA(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    char caption[32]{};
    GetWindowTextA(form, caption, sizeof caption);
    EXPECT_STREQ(caption, "Form");
    EXPECT_EQ(scheme->FileEdit->CurrentText(), "Edit");

    // Flat mode: the whole part before '=' is the name; a ComboEx with a long list is a Combo.
    THIPrefDeck& panel = *scheme->Panel;
    EXPECT_EQ(panel.Navigator.Get(), nullptr);
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"Width", "Align;x"}));
    EXPECT_EQ(panel.RowList()[1]->Record().Prop.ValueType, 4);

    // No load from a file called "Edit" happened, and the panel is linked to the edit box.
    EXPECT_TRUE(scheme->FileEdit->onChange.IsLinked());
    EXPECT_TRUE(panel.DataPoints.FileName.IsLinked());
}

TEST_F(DemoTwo, EveryChangeOfTheFileNameReloadsAndNothingIsWritten) {
    std::string first = Folder.Write("first.ini", {"[property]", "A=a|1|1", "B=b|2|x"});
    std::string second = Folder.Write("second.ini", {"[Property]", "C=c|1|3"});
    std::string before = Folder.Read("first.ini");
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    THIPrefDeck& panel = *scheme->Panel;
    EXPECT_TRUE(panel.RowList().empty());  // no Setings.ini, no PropertyList

    // The open dialog's chosen path goes through the edit box into doLoad.
    Answers.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, first));
    SendMessageA(scheme->LoadButton->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(scheme->FileEdit->CurrentText(), first);
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"A", "B"}));

    // Typing: each keystroke reloads; an unfinished name shows no rows.
    HWND edit = scheme->FileEdit->Handle();
    SetWindowTextA(edit, "");
    EXPECT_TRUE(panel.RowList().empty());
    for (char c : std::string("second.in")) {
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
        EXPECT_TRUE(panel.RowList().empty()) << scheme->FileEdit->CurrentText();
    }
    SendMessageA(edit, WM_CHAR, 'i', 0);
    EXPECT_EQ(scheme->FileEdit->CurrentText(), "second.ini");
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"C"}));

    scheme.reset();
    EXPECT_EQ(Folder.Read("first.ini"), before);
    EXPECT_EQ(ClassMainForm2, nullptr);
}

// Rows as the sample description file has them: the three-choice "Position" (a ComboEx turned
// Combo) is picked from the list and "Caption" typed; the file stays as it was.
TEST_F(DemoTwo, ChoiceAndTextRowsAreEditedAndNothingIsWritten) {
    Folder.Write("Setings.ini",
                 {"[Property]", "Caption=Text shown in the title bar|2|Form",
                  "Position=Where the window opens|14|1|Designed,ScreenCenter,Default"});
    const std::string before = Folder.Read("Setings.ini");
    EditorSlots().EmptyAll();
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    THIPrefDeck& panel = *scheme->Panel;
    ASSERT_EQ(panel.RowList().size(), 2u);
    TValueBox& caption = *panel.RowList()[0];
    TValueBox& position = *panel.RowList()[1];
    std::vector<std::string> changes;
    panel.onChangeName.Link(TWorkPoint{[&](TData& d, int) { changes.push_back(d.ToText()); }});

    Click(*position.ValueCell);
    TListEdit* list = EditorSlots().As<TListEdit>(TEditorKind::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->List()->Count(), 3);
    EXPECT_EQ(list->List()->ItemIndex(), 1);
    SendMessageA(list->List()->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(position.Record().Prop.ChoiceIndex, 2);

    Click(*caption.ValueCell);
    EXPECT_EQ(position.ValueText(), "Default");
    TStringEdit* text = EditorSlots().As<TStringEdit>(TEditorKind::String);
    ASSERT_NE(text, nullptr);
    HWND edit = text->EditBox()->Handle();
    for (char c : std::string("Main"))
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
    SendMessageA(edit, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(caption.Record().Prop.Value, "FormMain");
    EXPECT_EQ(changes, (std::vector<std::string>{"Position", "Caption"}));

    scheme.reset();
    EditorSlots().EmptyAll();
    EXPECT_EQ(Folder.Read("Setings.ini"), before);
}
