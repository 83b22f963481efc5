// Painting: replaced painting (OnPaint) through WM_PRINTCLIENT and PaintTo, the colours a
// native static paints with (reflected WM_CTLCOLORSTATIC), and the off-screen bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/label.h"
#include "ui/panel.h"

using namespace prefdeck;

TEST(Canvas, BitmapHoldsWhatItsCanvasPaints) {
    TBitmap image(20, 10);
    image.Canvas().FillRect(RECT{0, 0, 20, 10}, 0x00FFFFFF);
    image.Canvas().FillRect(RECT{2, 3, 5, 6}, 0x00336699);
    image.Canvas().SetPixel(19, 9, 0x000000FF);
    image.Canvas().Rectangle(RECT{10, 0, 20, 5}, 0x00808080, 0x0000FF00);
    EXPECT_EQ(image.Pixel(2, 3), 0x00336699u);
    EXPECT_EQ(image.Pixel(4, 5), 0x00336699u);
    EXPECT_EQ(image.Pixel(5, 5), 0x00FFFFFFu);
    EXPECT_EQ(image.Pixel(19, 9), 0x000000FFu);
    EXPECT_EQ(image.Pixel(10, 0), 0x00808080u);  // frame in the pen colour
    EXPECT_EQ(image.Pixel(12, 2), 0x0000FF00u);  // inside in the brush colour
    EXPECT_EQ(image.Pixel(-1, 0), 0u);
    image.Canvas().FillRect(RECT{0, 0, 1, 1}, clBtnFace);
    EXPECT_EQ(image.Pixel(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(ColorToRGB(0xFF00000F), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clDefault), clDefault);

    image.Resize(3, 4);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 4);
}

TEST(Canvas, ReplacedPaintingDrawsInsteadOfTheControl) {
    auto host = MakeHost();
    TLabel& caption = host->Add<TLabel>("Name");
    caption.SetBounds(0, 0, 40, 22);
    caption.SetColor(0x00FFFFFF);
    caption.SetDoubleBuffered(true);
    TControl* painted = nullptr;
    caption.OnPaint = [&](TControl& sender, TCanvas& canvas) {
        painted = &sender;
        // A vertical gradient: each pixel row 3 steps darker than the one above.
        uint32_t c = 0x00C0C0C0;
        for (int y = 0; y < sender.Height(); ++y, c -= 0x030303)
            canvas.HorzLine(0, sender.Width(), y, c);
    };

    TBitmap image(40, 22);
    SendMessageA(caption.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                 PRF_CLIENT);
    EXPECT_EQ(painted, &caption);
    EXPECT_EQ(image.Pixel(0, 0), 0x00C0C0C0u);
    EXPECT_EQ(image.Pixel(39, 21), 0x00C0C0C0u - 21 * 0x030303u);

    // Without the handler the static paints itself, in the control's colour.
    caption.OnPaint = nullptr;
    TBitmap plain(40, 22);
    caption.PaintTo(plain.Dc());
    EXPECT_EQ(plain.Pixel(39, 21), 0x00FFFFFFu);
}

TEST(Canvas, StaticPaintsInItsColourAndFontColour) {
    auto host = MakeHost();
    TPanel& cell = host->Add<TPanel>();
    cell.SetBounds(0, 0, 60, 30);
    cell.SetColor(0x00F0FBFF);
    cell.SetFontColor(0x000000FF);
    cell.SetFontPixelHeight(24);
    cell.SetText("WWW");

    TBitmap image(60, 30);
    SendMessageA(cell.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(image.Pixel(59, 29), 0x00F0FBFFu);
    int red = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            red += image.Pixel(x, y) == 0x000000FFu;
    EXPECT_GT(red, 20);

    // A system colour is painted as its current value.
    cell.SetColor(clWindow);
    cell.PaintTo(image.Dc());
    EXPECT_EQ(image.Pixel(59, 29), static_cast<uint32_t>(GetSysColor(COLOR_WINDOW)));
}

TEST(Canvas, ParentHandsColourRequestsToTheChildTheyConcern) {
    auto host = MakeHost();
    TPanel& cell = host->Add<TPanel>();
    cell.SetColor(0x00123456);
    cell.SetFontColor(0x00654321);
    HDC dc = GetDC(host->Handle());
    LRESULT brush = SendMessageA(host->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(cell.Handle()));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetBkColor(dc), 0x00123456u);
    EXPECT_EQ(GetTextColor(dc), 0x00654321u);
    ReleaseDC(host->Handle(), dc);
}

TEST(Canvas, DoubleBufferedWindowPaintsThroughTheBitmap) {
    auto host = MakeHost(120, 60);
    TLabel& plain = host->Add<TLabel>("");
    plain.SetBounds(0, 0, 50, 20);
    plain.SetColor(0x00204060);
    plain.SetDoubleBuffered(true);
    TLabel& replaced = host->Add<TLabel>("");
    replaced.SetBounds(60, 0, 50, 20);
    replaced.SetDoubleBuffered(true);
    int paints = 0;
    replaced.OnPaint = [&](TControl& sender, TCanvas& canvas) {
        ++paints;
        canvas.FillRect(RECT{0, 0, sender.Width(), sender.Height()}, 0x00006600);
    };
    host->ShowNoActivate();
    RedrawWindow(host->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    auto pixel = [](const TControl& control, int x, int y) {
        HDC dc = GetDC(control.Handle());
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(control.Handle(), dc);
        return static_cast<uint32_t>(c);
    };
    EXPECT_GT(paints, 0);
    EXPECT_EQ(pixel(replaced, 25, 10), 0x00006600u);
    EXPECT_EQ(pixel(plain, 25, 10), 0x00204060u);
}
