// THICheckBox: its initial state comes from the Checked property and each real click reports
// the new state as 1 or 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "runtime/check_box_element.h"
#include "tests/gui/runtime_fixture.h"

using namespace prefdeck;

using CheckBoxElementTest = RuntimeTest;

TEST_F(CheckBoxElementTest, ClicksReportTheNewState) {
    THICheckBox box(Host());
    box.Caption = "ShowHeader";
    box.Left = 110;
    box.Top = 260;
    box.Width = 85;
    box.Height = 20;
    box.Checked = true;
    std::vector<int> values;
    std::vector<int> types;
    box.onCheck.Link({[&](TData& d, int) {
        values.push_back(d.AsInt());
        types.push_back(d.TypeCode());
    }});
    box.Init();
    HWND wnd = box.Handle();
    EXPECT_EQ(SendMessageA(wnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    char caption[32]{};
    GetWindowTextA(wnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "ShowHeader");
    EXPECT_TRUE(values.empty());

    SendMessageA(wnd, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(wnd, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageA(wnd, BM_CLICK, 0, 0);
    SendMessageA(wnd, BM_CLICK, 0, 0);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(types, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(box.IsChecked());
}

TEST_F(CheckBoxElementTest, SettingTheStateReportsNothing) {
    THICheckBox box(Host());
    int events = 0;
    box.onCheck.Link({[&](TData&, int) { ++events; }});
    box.Init();
    EXPECT_FALSE(box.IsChecked());
    TData on = TData::Integer(1);
    box.doCheck.Call(on);
    EXPECT_EQ(SendMessageA(box.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(events, 0);
}
