// THIMainForm: window styles of the two border kinds, centring, icon and caption.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/main_form.h"
#include "runtime/element.h"

using namespace prefdeck;

TEST(MainForm, FixedBorderCentredOnScreen) {
    THIMainForm form;
    form.Caption = "PrefDeck demo test";
    form.Width = 747;
    form.Height = 327;
    form.Border = TFormBorder::Fixed;
    form.Icon = "NOSUCHICON";  // a missing icon resource leaves the class icon
    form.Position = TFormPosition::ScreenCenter;
    form.Color = 0xFF00000F;
    form.Init();
    HWND wnd = form.Handle();
    ASSERT_NE(wnd, nullptr);

    RECT r;
    GetWindowRect(wnd, &r);
    // Centring uses the whole screen, not the work area, and integer division drops the half
    // pixel: on a 1920 pixel wide screen, (1920 - 747) / 2 gives 586.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 747) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 327) / 2);
    // GetWindowRect measures the outer window, so Width and Height include the caption and
    // borders.
    EXPECT_EQ(r.right - r.left, 747);
    EXPECT_EQ(r.bottom - r.top, 327);
    LONG style = GetWindowLongA(wnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    char caption[64]{};
    GetWindowTextA(wnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "PrefDeck demo test");
    // The start queue is reached through a shared instance, so it is emptied while the form still
    // exists and nothing left in it carries over to the next test.
    TStartQueue::Instance().Clear();
}

TEST(MainForm, SizeableAtItsDesignedPosition) {
    THIMainForm form;
    form.Caption = "Form";
    form.Width = 558;
    form.Height = 353;
    form.Border = TFormBorder::Sizeable;
    // Position is left unset, so this covers the default placement at the screen's origin.
    form.Init();
    RECT r;
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    // The right edge equals the width only because the left edge is 0.
    EXPECT_EQ(r.right, 558);
    EXPECT_EQ(r.bottom, 353);
    LONG style = GetWindowLongA(form.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_THICKFRAME);
    TStartQueue::Instance().Clear();
}
