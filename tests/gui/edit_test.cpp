// TEdit, TButton and TCheckBox: the events they turn their notifications into, password
// masking, the keystroke hook, and the exact styles an editor may give an edit box.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/gui/gui_support.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/panel.h"

using namespace prefdeck;

TEST(Edit, ChangeKeyAndCharacterEvents) {
    auto host = MakeHost();
    TPanel& cell = host->Add<TPanel>();  // edit boxes live in panels; their notes go there
    TEdit& edit = cell.Add<TEdit>();
    int changes = 0;
    std::string keys;
    edit.OnChange = [&](TControl&) { ++changes; };
    edit.OnKeyUp = [&](TControl& sender, int key) {
        keys += std::to_string(key) + ":" + sender.Text() + ";";
    };
    // Only digits get through.
    edit.OnKeyChar = [](TControl&, char& ch) {
        if (ch < '0' || ch > '9') ch = 0;
    };

    edit.SetText("12");
    EXPECT_EQ(changes, 1);
    edit.CaretToEnd();
    for (char ch : {'a', '3'})
        SendMessageA(edit.Handle(), WM_CHAR, static_cast<WPARAM>(ch), 1);
    EXPECT_EQ(edit.Text(), "123");
    EXPECT_EQ(changes, 2);
    SendMessageA(edit.Handle(), WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(keys, "13:123;");
    EXPECT_EQ(edit.SelStart(), 3);
}

TEST(Edit, PasswordCharacterAndExactStyles) {
    auto host = MakeHost();
    TEdit& edit = host->Add<TEdit>();
    edit.SetPasswordChar(static_cast<char>(149));
    EXPECT_EQ(static_cast<unsigned char>(PasswordCharOf(edit.Handle())), 149);
    edit.SetPasswordChar(0);
    EXPECT_EQ(PasswordCharOf(edit.Handle()), 0);

    const DWORD exact = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP |
                        ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    edit.SetStyle(exact);
    edit.SetExStyle(0);
    EXPECT_EQ(edit.Style(), exact);
    EXPECT_EQ(edit.ExStyle(), 0u);

    TEdit& area = host->Add<TEdit>(TEditKind::MultiLine);
    EXPECT_TRUE(area.Style() & ES_MULTILINE);
    EXPECT_TRUE(area.Style() & WS_VSCROLL);
    EXPECT_TRUE(area.Style() & WS_HSCROLL);
    area.SetText("a\r\nb");
    EXPECT_EQ(area.Text(), "a\r\nb");
}

TEST(Edit, EditColourComesFromTheControl) {
    auto host = MakeHost();
    TEdit& edit = host->Add<TEdit>();
    edit.SetColor(0x00ABCDEF);
    HDC dc = GetDC(host->Handle());
    SendMessageA(host->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(edit.Handle()));
    EXPECT_EQ(GetBkColor(dc), 0x00ABCDEFu);
    ReleaseDC(host->Handle(), dc);
}

TEST(Button, ClicksOfPushButtonAndCheckBox) {
    auto host = MakeHost();
    TButton& button = host->Add<TButton>("...");
    TCheckBox& check = host->Add<TCheckBox>("ShowHeader");
    int pushed = 0;
    std::string states;
    button.OnClick = [&](TControl&) { ++pushed; };
    check.OnClick = [&](TControl& sender) {
        states += static_cast<TCheckBox&>(sender).Checked() ? "1" : "0";
    };
    check.SetChecked(true);
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(states, "");  // setting the state is no click

    SendMessageA(button.Handle(), BM_CLICK, 0, 0);
    SendMessageA(check.Handle(), BM_CLICK, 0, 0);
    SendMessageA(check.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(states, "01");
    button.SetTabStop(false);
    EXPECT_FALSE(button.Style() & WS_TABSTOP);
}
