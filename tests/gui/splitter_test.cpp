// TSplitter dragged by real mouse messages: it resizes its neighbour, keeps both minimum sizes
// and does nothing while disabled.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/splitter.h"

using namespace prefdeck;

namespace {

// Presses the left button on the splitter, moves the mouse by (dx, dy) on the screen in two
// steps and releases it there; coordinates are the splitter's own as the moves go.
void Drag(TSplitter& splitter, int dx, int dy) {
    HWND wnd = splitter.Handle();
    POINT start{1, 1};
    ClientToScreen(wnd, &start);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    for (int step = 1; step <= 2; ++step) {
        POINT p{start.x + dx * step / 2, start.y + dy * step / 2};
        ScreenToClient(wnd, &p);
        SendMessageA(wnd, step == 2 ? WM_LBUTTONUP : WM_MOUSEMOVE, step == 2 ? 0 : MK_LBUTTON,
                     Point(p.x, p.y));
    }
}

// Name caption, splitter (minimums 80 and 80) and value caption in a header bar.
struct THeaderBar {
    explicit THeaderBar(TControl& host) : Bar(host.Add<TPanel>()) {
        Bar.SetAlign(TAlign::Fill);
        Name.SetWidth(100);
        Name.SetAlign(TAlign::Left);
        Splitter.SetWidth(2);
        Splitter.SetMinSizes(80, 80);
        Value.SetAlign(TAlign::Fill);
    }
    TPanel& Bar;
    TLabel& Name = Bar.Add<TLabel>("name");
    TSplitter& Splitter = Bar.Add<TSplitter>(TAlign::Left);
    TLabel& Value = Bar.Add<TLabel>("value");
};

}  // namespace

TEST(Splitter, LeftSplitterDragResizesItsNeighbourWithinBothMinimums) {
    auto host = MakeHost(300, 22);
    THeaderBar header(*host);
    ASSERT_EQ(header.Splitter.Neighbour(), &header.Name);
    EXPECT_EQ(header.Splitter.Left(), 100);

    Drag(header.Splitter, 30, 0);
    EXPECT_EQ(header.Name.Width(), 130);
    EXPECT_EQ(header.Splitter.Left(), 130);
    EXPECT_EQ(header.Value.Left(), 132);
    EXPECT_EQ(header.Value.Width(), 168);

    Drag(header.Splitter, 500, 0);  // the value side keeps 80
    EXPECT_EQ(header.Name.Width(), 300 - 2 - 80);
    EXPECT_EQ(header.Value.Width(), 80);

    Drag(header.Splitter, -500, 0);  // the name side keeps 80
    EXPECT_EQ(header.Name.Width(), 80);

    header.Splitter.SetEnabled(false);
    Drag(header.Splitter, 40, 0);
    EXPECT_EQ(header.Name.Width(), 80);
}

TEST(Splitter, PaintsInItsColourAndShowsItsCursor) {
    auto host = MakeHost(300, 22);
    THeaderBar header(*host);
    header.Splitter.SetColor(0x00808080);
    TBitmap image(2, 22);
    header.Splitter.PaintTo(image.Dc());
    EXPECT_EQ(image.Pixel(1, 21), 0x00808080u);

    HWND wnd = header.Splitter.Handle();
    SetCursor(nullptr);
    EXPECT_TRUE(SendMessageA(wnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
}

TEST(Splitter, BottomSplitterResizesTheStripBelowIt) {
    // Header on top, help area at the bottom with its splitter above it, rows fill the rest.
    auto host = MakeHost(200, 200);
    TPanel& pane = host->Add<TPanel>();
    pane.SetAlign(TAlign::Fill);
    TPanel& header = pane.Add<TPanel>();
    header.SetHeight(22);
    header.SetAlign(TAlign::Top);
    TPanel& help = pane.Add<TPanel>(TEdge::Sunken);
    help.SetHeight(40);
    help.SetAlign(TAlign::Bottom);
    TSplitter& splitter = pane.Add<TSplitter>(TAlign::Bottom);
    splitter.SetHeight(1);
    splitter.SetMinSizes(20, 40);
    TPanel& rows = pane.Add<TPanel>();
    rows.SetAlign(TAlign::Fill);
    ASSERT_EQ(splitter.Neighbour(), &help);
    EXPECT_EQ(rows.Height(), 200 - 22 - 40 - 1);

    Drag(splitter, 0, -10);
    EXPECT_EQ(help.Height(), 50);
    EXPECT_EQ(splitter.Top(), 200 - 50 - 1);
    EXPECT_EQ(rows.Height(), 200 - 22 - 50 - 1);

    Drag(splitter, 0, 300);
    EXPECT_EQ(help.Height(), 20);
    Drag(splitter, 0, -300);
    EXPECT_EQ(rows.Height(), 40);
    EXPECT_EQ(help.Height(), 200 - 22 - 1 - 40);
}

TEST(Splitter, MovedEventAndResizeOfTheNeighbourRunWhileDragging) {
    auto host = MakeHost(300, 22);
    THeaderBar header(*host);
    int moved = 0;
    int resized = 0;
    header.Splitter.OnMoved = [&](TControl&) { ++moved; };
    header.Name.OnResize = [&](TControl&) { ++resized; };
    Drag(header.Splitter, 20, 0);
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(resized, 2);
    EXPECT_FALSE(header.Splitter.Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
}
