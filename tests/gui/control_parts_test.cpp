// Windowless parts and window batches of the control library: a part is painted by its host and
// gets the mouse from it (clicks, capture, its cursor), a disabled part takes the mouse and does
// nothing; a batch makes its windows at the end, each once, where the layout put it, with the
// style it has by then; a refused window leaves the rest pending and says so.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/splitter.h"

using namespace prefdeck;

namespace {

constexpr uint32_t kPartColor = 0x0000C0;
constexpr uint32_t kHostColor = 0xE0E0E0;

// A host panel: a windowless strip on the left, a windowed name cell, a windowless splitter and
// a windowed value cell filling the rest.
struct THostRow {
    explicit THostRow(TControl& parent) : Host(parent.Add<TPanel>()) {
        Host.SetAlign(TAlign::Top);
        Host.SetHeight(20);
        Host.SetColor(kHostColor);
        Strip.SetAlign(TAlign::Left);
        Strip.SetWidth(12);
        Strip.SetColor(kPartColor);
        Name.SetAlign(TAlign::Left);
        Name.SetWidth(100);
        Splitter.SetWidth(3);
        Splitter.SetMinSizes(80, 80);
        Splitter.SetColor(kPartColor);
        Splitter.SetCursor(IDC_SIZEWE);
        Value.SetAlign(TAlign::Fill);
    }
    TPanel& Host;
    TLabel& Strip = Host.Add<TLabel>("", TWindowKind::Windowless);
    TPanel& Name = Host.Add<TPanel>();
    TSplitter& Splitter = Host.Add<TSplitter>(TAlign::Left, TWindowKind::Windowless);
    TPanel& Value = Host.Add<TPanel>();
};

uint32_t PixelOf(TControl& control, int x, int y) {
    TBitmap image(control.Width(), control.Height());
    control.PaintTo(image.Dc());
    return image.Pixel(x, y);
}

}  // namespace

TEST(ControlParts, HostPaintsItsPartsAndHandsThemTheMouse) {
    auto form = MakeHost(400, 100);
    THostRow row(*form);
    EXPECT_TRUE(row.Strip.IsWindowless());
    EXPECT_EQ(row.Strip.Handle(), nullptr);
    EXPECT_EQ(row.Strip.HostHandle(), row.Host.Handle());
    EXPECT_EQ(row.Splitter.Bounds(), TRect::FromSize(112, 0, 3, 20));
    EXPECT_EQ(row.Splitter.OriginInHost().x, 112);

    EXPECT_EQ(PixelOf(row.Host, 5, 10), kPartColor);
    EXPECT_EQ(PixelOf(row.Host, 113, 10), kPartColor);
    row.Strip.SetColor(0x00C000);
    EXPECT_EQ(PixelOf(row.Host, 5, 10), 0x00C000u);
    row.Strip.Hide();
    EXPECT_EQ(PixelOf(row.Host, 5, 10), kHostColor);
    row.Strip.Show();

    // A press on the strip is its click and its mouse-down, in its own coordinates.
    std::vector<std::string> seen;
    row.Strip.OnClick = [&](TControl&) { seen.push_back("click"); };
    row.Strip.OnMouseDown = [&](TControl&, const TMouseArgs& a) {
        seen.push_back("down " + std::to_string(a.X) + "," + std::to_string(a.Y));
    };
    row.Strip.OnDblClick = [&](TControl&, const TMouseArgs&) { seen.push_back("double"); };
    row.Host.OnClick = [&](TControl&) { seen.push_back("host"); };
    Click(row.Strip);
    DoubleClick(row.Strip);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2,2", "click", "double"}));

    // Disabled, it takes the mouse and does nothing with it.
    seen.clear();
    row.Strip.SetEnabled(false);
    Click(row.Strip);
    EXPECT_TRUE(seen.empty());
}

TEST(ControlParts, WindowlessSplitterDragsThroughItsHost) {
    auto form = MakeHost(400, 100);
    THostRow row(*form);
    const HWND host = row.Host.Handle();
    auto at = [](int x) { return Point(x, 5); };

    SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, at(113));
    EXPECT_TRUE(row.Splitter.Dragging());
    EXPECT_TRUE(row.Splitter.HasMouseCapture());
    EXPECT_EQ(GetCapture(), host);
    SendMessageA(host, WM_MOUSEMOVE, MK_LBUTTON, at(143));
    EXPECT_EQ(row.Name.Width(), 130);
    EXPECT_EQ(row.Splitter.Left(), 142);
    // Far beyond the far side: the value side keeps its 80 pixels.
    SendMessageA(host, WM_MOUSEMOVE, MK_LBUTTON, at(900));
    EXPECT_EQ(row.Value.Width(), 80);
    SendMessageA(host, WM_LBUTTONUP, 0, at(900));
    EXPECT_FALSE(row.Splitter.Dragging());
    EXPECT_EQ(GetCapture(), nullptr);

    // Losing the capture ends a drag.
    SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, Point(row.Splitter.Left() + 1, 5));
    ASSERT_TRUE(row.Splitter.Dragging());
    ReleaseCapture();
    EXPECT_FALSE(row.Splitter.Dragging());

    // Disabled, it cannot be dragged.
    const int width = row.Name.Width();
    row.Splitter.SetEnabled(false);
    SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, Point(row.Splitter.Left() + 1, 5));
    SendMessageA(host, WM_MOUSEMOVE, MK_LBUTTON, Point(row.Splitter.Left() - 30, 5));
    EXPECT_EQ(row.Name.Width(), width);
    EXPECT_FALSE(row.Splitter.Dragging());
}

// The part's cursor while the mouse is over it, the host's elsewhere.
TEST(ControlParts, HostShowsThePartsCursor) {
    auto form = MakeHost(400, 100);
    form->Show();
    THostRow row(*form);
    const HCURSOR sizeWE = LoadCursorA(nullptr, IDC_SIZEWE);
    auto cursorAt = [&](int x) {
        const POINT screen = row.Host.ClientToScreenPoint(POINT{x, 5});
        SetCursorPos(screen.x, screen.y);
        SetCursor(nullptr);
        SendMessageA(row.Host.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(row.Host.Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    POINT probe{};
    const POINT want = row.Host.ClientToScreenPoint(POINT{113, 5});
    SetCursorPos(want.x, want.y);
    GetCursorPos(&probe);
    if (probe.x != want.x || probe.y != want.y) GTEST_SKIP() << "the cursor cannot be placed here";
    EXPECT_EQ(cursorAt(113), sizeWE);
    EXPECT_NE(cursorAt(5), sizeWE);
    row.Splitter.SetEnabled(false);
    EXPECT_NE(cursorAt(113), sizeWE);
}

TEST(ControlParts, BatchMakesEachWindowOnceAtItsFinalPlaceAndStyle) {
    auto form = MakeHost(400, 100);
    TPanel& container = form->Add<TPanel>();
    container.SetAlign(TAlign::Fill);
    TControl::TWindowBatch batch(container);
    TPanel& panel = container.Add<TPanel>();
    panel.SetAlign(TAlign::Top);
    panel.SetHeight(30);
    TLabel& label = panel.Add<TLabel>("text");
    label.SetAlign(TAlign::Fill);
    label.SetVertAlign(TVertAlign::Center);
    label.SetTextAlign(THorzAlign::Right);
    {
        // A batch inside the batch makes nothing itself.
        TControl::TWindowBatch inner(panel);
        panel.Add<TLabel>("inner");
        EXPECT_TRUE(inner.Finish());
    }
    EXPECT_EQ(panel.Handle(), nullptr);
    EXPECT_TRUE(panel.WindowPending());
    EXPECT_NE(label.Style() & SS_CENTERIMAGE, 0u);
    EXPECT_EQ(label.Bounds(), TRect::FromSize(0, 0, 400, 30));
    EXPECT_EQ(label.Text(), "text");

    EXPECT_TRUE(batch.Finish());
    ASSERT_NE(label.Handle(), nullptr);
    EXPECT_EQ(GetParent(label.Handle()), panel.Handle());
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(label.Handle(), GWL_STYLE));
    EXPECT_NE(style & SS_CENTERIMAGE, 0u);
    EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_RIGHT));
    EXPECT_EQ(label.Style(), style);
    RECT r{};
    GetWindowRect(label.Handle(), &r);
    MapWindowPoints(nullptr, panel.Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 30);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(label.Handle(), WM_GETFONT, 0, 0)),
              label.FontHandle());
    EXPECT_EQ(panel.ChildCount(), 2u);
    EXPECT_NE(panel.Child(1)->Handle(), nullptr);
}

// The system refuses a window: the batch says so and the windows after it stay pending; a
// control made outside a batch just has none. Destroying either is safe.
TEST(ControlParts, RefusedWindowIsReported) {
    auto form = MakeHost(400, 100);
    {
        TControl::TWindowBatch batch(*form);
        form->Add<TPanel>();
        TPanel& second = form->Add<TPanel>();
        second.Add<TLabel>("inside");
        form->Add<TPanel>();
        FailNthWindowCreation(2);
        EXPECT_FALSE(batch.Finish());
        FailNthWindowCreation(0);
        EXPECT_NE(form->Child(0)->Handle(), nullptr);
        EXPECT_EQ(second.Handle(), nullptr);
        EXPECT_EQ(form->Child(2)->Handle(), nullptr);
    }
    FailNthWindowCreation(1);
    TLabel& lone = form->Add<TLabel>("lone");
    FailNthWindowCreation(0);
    EXPECT_EQ(lone.Handle(), nullptr);
    while (form->ChildCount() > 0)
        form->DestroyChild(*form->Child(0));
}

// Destroying a container leaves its children's windows to it: one call takes them all, the
// container's window first; the objects still go children first.
TEST(ControlParts, ContainerDestroysItsChildWindowsWithItsOwn) {
    auto form = MakeHost(400, 100);
    TPanel& container = form->Add<TPanel>();
    std::vector<HWND> windows{container.Handle()};
    std::vector<std::string> objects;
    for (int i = 0; i < 3; ++i) {
        TPanel& child = container.Add<TPanel>();
        windows.push_back(child.Handle());
        child.OnDestroy = [&objects, i](TControl& c) {
            EXPECT_TRUE(IsWindow(c.Handle()));
            objects.push_back("child " + std::to_string(i));
        };
    }
    container.OnDestroy = [&objects](TControl&) { objects.push_back("container"); };
    std::vector<HWND> destroyed;
    static std::vector<HWND>* log = nullptr;
    log = &destroyed;
    HHOOK hook = SetWindowsHookExA(
        WH_CALLWNDPROC,
        [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
            const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
            if (code == HC_ACTION && m->message == WM_DESTROY && log) log->push_back(m->hwnd);
            return CallNextHookEx(nullptr, code, wp, lp);
        },
        nullptr, GetCurrentThreadId());
    form->DestroyChild(container);
    UnhookWindowsHookEx(hook);
    log = nullptr;
    EXPECT_EQ(objects, (std::vector<std::string>{"container", "child 2", "child 1", "child 0"}));
    ASSERT_EQ(destroyed.size(), 4u);
    EXPECT_EQ(destroyed.front(), container.Handle() ? container.Handle() : windows[0]);
    for (HWND w : windows)
        EXPECT_FALSE(IsWindow(w));
}
