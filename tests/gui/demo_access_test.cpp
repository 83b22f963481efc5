// prefdeck_demo in-process as a screen reader reads it: the accessible tree of its first
// section and its navigator, from the sample settings file the program ships with.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "demos/one/scheme.h"
#include "panel/pref_deck.h"
#include "tests/gui/accessible_walk.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/round_trip_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/app_utils.h"
#include "ui/dialogs.h"
#include "ui/list_view.h"
#include "ui/scroll_box.h"

using namespace prefdeck;
using namespace access_test;

namespace {

struct DemoAccess : testing::Test {
    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};

    void SetUp() override {
        const std::string sample =
            round_trip_test::FileBytes(std::string(PD_SAMPLES_FOLDER) + "Test.ini.txt");
        ASSERT_TRUE(WriteFileBytes(Folder.File("Test.ini"), Utf8ToAnsi(sample)));
    }
};

}  // namespace

TEST_F(DemoAccess, TheFirstSectionAndTheNavigator) {
    auto scheme = std::make_unique<TClassMainForm_5661CF0>();
    THIPrefDeck& panel = *scheme->Panel;
    ASSERT_TRUE(panel.IsReady());

    const std::vector<TElement> rows = WalkWindow(panel.RowsArea.Get()->Handle());
    struct TExpected {
        int Depth;
        LONG Role;
        std::string Name, Value;
    };
    const std::vector<TExpected> expected{
        {1, ROLE_SYSTEM_ROW, "Группа", "Операторы"},
        {1, ROLE_SYSTEM_ROW, "Число пользователей", "10"},
        {1, ROLE_SYSTEM_ROW, "Пропускать администратора", panel.RowList()[2]->ValueText()},
        {1, ROLE_SYSTEM_ROW, "Уровень доступа", "Средний"},
        {1, ROLE_SYSTEM_OUTLINEITEM, "Квоты", ""},
        {2, ROLE_SYSTEM_ROW, "Диск, ГБ", "2.5"},
        {2, ROLE_SYSTEM_ROW, "Задания", "25"},
        {1, ROLE_SYSTEM_ROW, "Пароль группы", panel.RowList()[7]->ValueText()},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(rows[i].Depth, expected[i].Depth);
        EXPECT_EQ(rows[i].Role(), expected[i].Role);
        EXPECT_EQ(rows[i].Name(), expected[i].Name);
        EXPECT_EQ(rows[i].Value(), expected[i].Value);
        EXPECT_EQ(rows[i].Description(), panel.RowList()[i]->Record().Prop.Description);
    }
    EXPECT_EQ(rows[7].Value().find_first_not_of('*'), std::string::npos);

    const std::vector<TElement> sections = WalkWindow(panel.Navigator.Get()->Handle());
    ASSERT_EQ(sections.size(), 7u);
    EXPECT_EQ(sections[0].Name(), "Настройки групы пользователей");
    EXPECT_EQ(sections[0].Description(), "Настройки для доступа пользователей и разрешений");
    EXPECT_NE(sections[0].State() & STATE_SYSTEM_SELECTED, 0);

    // Another section through the navigator's default action: the rows area is a new table.
    sections[1].DoDefaultAction();
    const std::vector<TElement> colours = WalkWindow(panel.RowsArea.Get()->Handle());
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[2].Name(), "Цвет ошибок");
    EXPECT_EQ(colours[2].Value(), "clRed");
}
