// TForm: border kinds, icon, centring, and the close request that can be refused.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/gui/gui_support.h"
#include "ui/form.h"

using namespace prefdeck;

TEST(Form, BorderKindsGiveTheirWindowStyles) {
    TForm fixed(nullptr, TFormBorder::Fixed, "PrefDeck demo test");
    const DWORD f = fixed.Style();
    EXPECT_TRUE(f & WS_CAPTION);
    EXPECT_TRUE(f & WS_SYSMENU);
    EXPECT_TRUE(f & WS_MINIMIZEBOX);
    EXPECT_FALSE(f & WS_MAXIMIZEBOX);
    EXPECT_FALSE(f & WS_THICKFRAME);
    EXPECT_FALSE(f & WS_CHILD);
    EXPECT_EQ(fixed.Text(), "PrefDeck demo test");

    fixed.SetBorder(TFormBorder::Sizeable);
    EXPECT_TRUE(fixed.Style() & WS_MAXIMIZEBOX);
    EXPECT_TRUE(fixed.Style() & WS_THICKFRAME);
    fixed.SetBorder(TFormBorder::None);
    EXPECT_TRUE(fixed.Style() & WS_POPUP);
    EXPECT_FALSE(fixed.Style() & WS_CAPTION);
}

TEST(Form, CentresOnTheScreenAndCarriesItsIcon) {
    TForm form(nullptr, TFormBorder::Fixed);
    form.SetSize(747, 327);
    form.CenterOnScreen();
    EXPECT_EQ(form.Left(), (GetSystemMetrics(SM_CXSCREEN) - 747) / 2);
    EXPECT_EQ(form.Top(), (GetSystemMetrics(SM_CYSCREEN) - 327) / 2);
    RECT r{};
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, form.Left());

    HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
    form.SetIcon(icon);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0)), icon);

    form.SetClientSize(200, 100);
    EXPECT_EQ(form.ClientRect().Width(), 200);
    EXPECT_EQ(form.ClientRect().Height(), 100);
}

TEST(Form, CloseRequestCanBeRefusedAndAnAcceptedOneHidesAndQuits) {
    TForm form(nullptr, TFormBorder::Sizeable, "list editor");
    form.ShowNoActivate();
    ASSERT_TRUE(form.Visible());
    int asked = 0;
    bool allow = false;
    form.OnClose = [&](TControl&, bool& accept) {
        ++asked;
        accept = allow;
    };
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(IsWindow(form.Handle()));

    allow = true;
    form.SetQuitOnClose(TQuitOnClose::Yes);
    form.Close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_TRUE(IsWindow(form.Handle()));  // the object owns the window; closing only hides
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}
