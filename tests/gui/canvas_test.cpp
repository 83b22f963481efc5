// Painting: replaced painting (OnPaint) through WM_PRINTCLIENT and PaintTo, the colours a
// native static paints with (reflected WM_CTLCOLORSTATIC), the off-screen bitmap, a window
// painted at once as it comes into sight, and a new text on a static that paints itself.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

// What the screen shows of the control's client area, row by row.
std::vector<uint32_t> ScreenPixels(const TControl& control) {
    const TRect client = control.ClientRect();
    TBitmap image(client.Width(), client.Height());
    HDC dc = GetDCEx(control.Handle(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    BitBlt(image.Dc(), 0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(control.Handle(), dc);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            pixels.push_back(image.Pixel(x, y));
    return pixels;
}

std::vector<uint32_t> PaintedPixels(TControl& control) {
    const TRect client = control.ClientRect();
    TBitmap image(client.Width(), client.Height());
    control.PaintTo(image.Dc());
    std::vector<uint32_t> pixels;
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            pixels.push_back(image.Pixel(x, y));
    return pixels;
}

bool PaintPending(const TControl& control) {
    return GetUpdateRect(control.Handle(), nullptr, FALSE) != FALSE;
}

}  // namespace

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

// A row of windows moved from below the view into it is painted there at once, every window of
// it as its own paint paints it (a windowless part, a double-buffered text, replaced painting, a
// plain static with its text beside the others), so none of them waits for a paint of its own.
// A native control inside it is left to the system's paint; a window with a frame is moved and
// painted as any move does.
TEST(Canvas, AWindowMovedIntoSightIsPaintedAtOnceAsItsOwnPaintsPaintIt) {
    auto host = MakeHost(240, 140);
    TPanel& view = host->Add<TPanel>();
    view.SetBounds(0, 0, 220, 100);
    view.SetColor(0x00FFFFFF);
    TPanel& row = view.Add<TPanel>();
    row.SetBounds(0, 150, 220, 40);
    row.SetColor(0x0000C0C0);
    TLabel& part = row.Add<TLabel>("", TWindowKind::Windowless);
    part.SetBounds(0, 0, 10, 40);
    part.SetColor(0x00800000);
    TPanel& name = row.Add<TPanel>();
    name.SetBounds(10, 0, 80, 40);
    name.SetColor(0x00F0F0F0);
    name.SetDoubleBuffered(true);
    name.SetFontPixelHeight(20);
    name.SetText("WWW");
    TLabel& glyph = row.Add<TLabel>("");
    glyph.SetBounds(90, 0, 30, 40);
    glyph.SetDoubleBuffered(true);
    glyph.OnPaint = [](TControl& sender, TCanvas& canvas) {
        canvas.FillRect(RECT{0, 0, sender.Width(), sender.Height()}, 0x00006600);
        canvas.FillRect(RECT{5, 5, 10, 10}, 0x000000FF);
    };
    TLabel& plain = row.Add<TLabel>("Plain text");
    plain.SetBounds(120, 0, 100, 40);
    plain.SetColor(0x00FFE0E0);
    plain.SetFontPixelHeight(20);
    TEdit& edit = plain.Add<TEdit>(TEditKind::SingleLine);
    edit.SetBounds(60, 10, 30, 20);
    TPanel& framed = view.Add<TPanel>(TEdge::Sunken);
    framed.SetBounds(0, 200, 220, 20);
    framed.SetColor(0x00E0E0FF);
    host->ShowNoActivate();
    RedrawWindow(host->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();

    ASSERT_TRUE(row.MoveIntoSight(TRect::FromSize(0, 30, 220, 40)));
    EXPECT_EQ(row.Bounds(), TRect::FromSize(0, 30, 220, 40));
    const std::vector<const TControl*> rowWindows{&row, &name, &glyph, &plain};
    EXPECT_FALSE(PaintPending(view));
    for (const TControl* window : rowWindows)
        EXPECT_FALSE(PaintPending(*window)) << "moved without a paint";
    row.PaintInSight();
    for (const TControl* window : rowWindows)
        EXPECT_FALSE(PaintPending(*window)) << "painted, nothing left to paint";
    EXPECT_TRUE(PaintPending(edit));
    RedrawWindow(view.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const std::vector<uint32_t> shown = ScreenPixels(view);

    RedrawWindow(view.Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<uint32_t> repainted = ScreenPixels(view);
    ASSERT_EQ(shown.size(), repainted.size());
    const auto at = [&](int x, int y) { return repainted[static_cast<size_t>(y * 220 + x)]; };
    EXPECT_EQ(at(5, 50), 0x00800000u);
    EXPECT_EQ(at(100, 50), 0x00006600u);
    EXPECT_EQ(at(97, 37), 0x000000FFu);
    EXPECT_EQ(at(219, 69), 0x00FFE0E0u);
    for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], repainted[i]) << "at " << i % 220 << ", " << i / 220;

    // A frame is no client area's paint: the window moves and is painted as usual.
    EXPECT_FALSE(framed.MoveIntoSight(TRect::FromSize(0, 75, 220, 20)));
    EXPECT_EQ(framed.Bounds(), TRect::FromSize(0, 75, 220, 20));
    EXPECT_TRUE(PaintPending(framed));
}

// A static that paints itself takes a new text as its text at once (a screen reader reads it)
// and shows it with its next paint, where the static's own drawing of it is left out.
TEST(Canvas, AStaticThatPaintsItselfShowsItsNewTextInItsNextPaint) {
    auto host = MakeHost(120, 60);
    TPanel& cell = host->Add<TPanel>();
    cell.SetBounds(0, 0, 100, 30);
    cell.SetColor(0x00FFFFFF);
    cell.SetDoubleBuffered(true);
    cell.SetFontPixelHeight(24);
    cell.SetText("iii");
    host->ShowNoActivate();
    RedrawWindow(host->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<uint32_t> before = ScreenPixels(cell);
    EXPECT_EQ(before, PaintedPixels(cell));

    cell.SetText("WWW");
    char text[16]{};
    GetWindowTextA(cell.Handle(), text, sizeof text);
    EXPECT_STREQ(text, "WWW");
    EXPECT_EQ(cell.Text(), "WWW");
    EXPECT_TRUE(PaintPending(cell));
    RedrawWindow(cell.Handle(), nullptr, nullptr, RDW_UPDATENOW);
    const std::vector<uint32_t> after = ScreenPixels(cell);
    EXPECT_EQ(after, PaintedPixels(cell));
    EXPECT_NE(after, before);
}
