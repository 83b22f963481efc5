// Proves the harness itself: real windows exist under Wine, real messages reach them, and the
// ANSI code page is the one the settings files are written in.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

int g_clicks = 0;

LRESULT CALLBACK CountingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN) {
        ++g_clicks;
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

}  // namespace

TEST(Harness, RealWindowAnswersRealMessages) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "HarnessCounter";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND wnd = CreateWindowExA(0, "HarnessCounter", "harness", WS_OVERLAPPEDWINDOW, 10, 10, 200,
                               100, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(wnd, nullptr);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, wnd, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(edit, nullptr);

    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(g_clicks, 1);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Список"));
    char text[32]{};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Список");

    DestroyWindow(wnd);
    EXPECT_FALSE(IsWindow(edit));
}

TEST(Harness, AnsiCodePageIsCyrillic) {
    EXPECT_EQ(GetACP(), 1251u);
    // The literal is stored in Windows-1251: "С" is 0xD1.
    EXPECT_EQ(static_cast<unsigned char>("С"[0]), 0xD1);
}
