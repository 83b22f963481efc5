// The colour rows of prefdeck_iniview in-process: the pop-up opens on the second click and a
// colour from the dialog, owned by the program's main window, reaches the row.
#include <gtest/gtest.h>
#include <windows.h>

#include "demos/two/scheme.h"
#include "editors/color_edit.h"
#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/main_form.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/app_utils.h"
#include "ui/dialogs.h"

using namespace prefdeck;

namespace {

struct DemoColour : testing::Test {
    void SetUp() override { EditorSlots().EmptyAll(); }
    void TearDown() override { EditorSlots().EmptyAll(); }

    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};
};

}  // namespace

TEST_F(DemoColour, IniviewColourRowsTakeAColourFromTheDialog) {
    Folder.Write("Setings.ini", {"[Property]", "Color=Background colour|8|clBtnFace"});
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    THIPrefDeck& panel = *scheme->Panel;
    ASSERT_EQ(panel.RowList().size(), 1u);
    TValueBox& row = *panel.RowList()[0];
    Click(*row.ValueCell);
    Click(*row.ValueCell);
    TColorEdit* editor = EditorSlots().As<TColorEdit>(TEditorKind::Colour);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->PopupOpen());
    EXPECT_EQ(editor->ColorList().SelectedName(), "BtnFace");

    Answers.Queue(TDialogAnswer::PickColor(0x00102030));
    Click(*editor->Link().Control());
    ASSERT_EQ(Answers.Calls.size(), 1u);
    EXPECT_EQ(Answers.Calls[0].Owner, scheme->MainForm->Handle());
    EXPECT_EQ(Answers.Calls[0].Color.Color, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(row.ValueText(), "$00102030");
    EXPECT_EQ(row.Record().Prop.Value, "$00102030");
    EXPECT_FALSE(editor->PopupOpen());
}
