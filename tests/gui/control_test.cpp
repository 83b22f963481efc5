// TControl on real windows: alignment applied to child windows, re-layout, ownership and
// moving between parents, weak references, styles, and events driven by real messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/window_dispatch.h"

using namespace prefdeck;

namespace {

// Where the native window really is, relative to its parent's client area.
TRect NativeBounds(const TControl& control) {
    // GetWindowRect answers in screen coordinates. Mapping the RECT as two points converts both
    // corners at once, so the result compares directly with Bounds(), which is relative to the
    // parent.
    RECT r{};
    GetWindowRect(control.Handle(), &r);
    MapWindowPoints(nullptr, GetParent(control.Handle()), reinterpret_cast<POINT*>(&r), 2);
    return TRect{r.left, r.top, r.right, r.bottom};
}

// Compares the geometry the object stores and the place of the real window, so a layout that
// updates one without the other fails. The control must have a window; tests of controls without
// one compare Bounds() alone.
void ExpectAt(const TControl& control, const TRect& expected) {
    EXPECT_EQ(control.Bounds(), expected);
    EXPECT_EQ(NativeBounds(control), expected);
}

// Takes a width and a height, not a right and a bottom edge: R(5, 165, 290, 30) reaches to x 295
// and y 195.
TRect R(int left, int top, int width, int height) {
    return TRect::FromSize(left, top, width, height);
}

}  // namespace

// Docking goes by the kind of alignment before the order of creation: top and bottom strips take
// the full width, left and right share the height between them, and the fill gets what is left.
// Among strips of one kind the order of creation counts, so top2 lies under top1 although other
// children were added in between.
TEST(ControlLayout, AlignedChildWindowsFollowTheDockingRules) {
    auto host = MakeHost(300, 200);
    TPanel& container = host->Add<TPanel>();
    container.SetAlign(TAlign::Fill);
    // The margins inset the children, not the container itself: it still covers the whole 300 by
    // 200 client area, while its children start at 5, 5 and have 290 pixels of width to share.
    container.SetMargins(TMargins{5, 5, 5, 5});

    TPanel& top1 = container.Add<TPanel>();
    top1.SetHeight(20);
    top1.SetAlign(TAlign::Top);
    TPanel& fill = container.Add<TPanel>();  // created before the strips it fills between
    fill.SetAlign(TAlign::Fill);
    TPanel& left = container.Add<TPanel>();
    left.SetWidth(40);
    left.SetAlign(TAlign::Left);
    TPanel& bottom = container.Add<TPanel>();
    bottom.SetHeight(30);
    bottom.SetAlign(TAlign::Bottom);
    TPanel& top2 = container.Add<TPanel>();
    top2.SetHeight(10);
    top2.SetAlign(TAlign::Top);
    TPanel& right = container.Add<TPanel>();
    right.SetWidth(50);
    right.SetAlign(TAlign::Right);

    ExpectAt(container, R(0, 0, 300, 200));
    ExpectAt(top1, R(5, 5, 290, 20));
    ExpectAt(top2, R(5, 25, 290, 10));
    ExpectAt(bottom, R(5, 165, 290, 30));
    // The height is what the horizontal strips leave: from 5 + 20 + 10 = 35 down to the bottom
    // strip at 200 - 5 - 30 = 165, which is 130.
    ExpectAt(left, R(5, 35, 40, 130));
    ExpectAt(right, R(245, 35, 50, 130));
    // Horizontally the fill starts after the left panel, at 5 + 40 = 45, and ends where the right
    // one begins, at 295 - 50 = 245, so it is 200 wide.
    ExpectAt(fill, R(45, 35, 200, 130));

    // The container grows with the form; a hidden child gives its space to the others.
    host->SetClientSize(400, 260);
    ExpectAt(container, R(0, 0, 400, 260));
    ExpectAt(bottom, R(5, 225, 390, 30));
    // The fill takes all of the growth: 390 - 40 - 50 = 300 wide and 225 - 35 = 190 high. The
    // docked strips keep their thickness.
    ExpectAt(fill, R(45, 35, 300, 190));
    top1.Hide();
    ExpectAt(top2, R(5, 5, 390, 10));
    // The 20 pixels of the hidden strip go to the fill: its top moves from 35 to 15 and its height
    // grows from 190 to 210.
    ExpectAt(fill, R(45, 15, 300, 210));
    // A hidden child keeps its turn in the docking order, so showing it puts it above top2 again
    // and not below.
    top1.Show();
    ExpectAt(top2, R(5, 25, 390, 10));

    // Resizing or re-aligning one child moves its neighbours.
    left.SetWidth(60);
    ExpectAt(fill, R(65, 35, 280, 190));
    // Without an alignment the panel no longer takes part in docking, and its 50 pixels go to the
    // fill: 280 + 50 = 330.
    right.SetAlign(TAlign::None);
    ExpectAt(fill, R(65, 35, 330, 190));
}

// A negative margin widens the area given to the children. The cell is 120 wide, so the list gets
// 120 + 2 + 2 = 124 and starts at -2, -2. Its own height of 22 is kept although the cell is only
// 19 high.
TEST(ControlLayout, NegativeMarginsLetAChildOverlapItsContainer) {
    auto host = MakeHost(200, 100);
    TPanel& cell = host->Add<TPanel>();
    cell.SetBounds(10, 10, 120, 19);
    TPanel& list = cell.Add<TPanel>();
    list.SetHeight(22);
    cell.SetMargins(TMargins{-2, -2, -2, 0});
    list.SetAlign(TAlign::Top);
    ExpectAt(list, R(-2, -2, 124, 22));
}

TEST(ControlLayout, SuspendedLayoutRunsOnceWhenReleased) {
    auto host = MakeHost(200, 300);
    std::vector<TPanel*> rows;
    {
        // While this object lives, alignment is recorded but no child is moved; the end of the
        // scope brings the layout up to date. The inner block is therefore needed before the
        // positions are checked.
        TControl::TLayoutSuspension suspended(*host);
        for (int i = 0; i < 5; ++i) {
            TPanel& row = host->Add<TPanel>();
            row.SetHeight(20);
            row.SetAlign(TAlign::Top);
            rows.push_back(&row);
        }
        // With the layout running, the fifth row would already be at 4 * 20 = 80.
        EXPECT_EQ(rows[4]->Top(), 0);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i]->Top(), i * 20);
}

// A move hands over ownership: the old parent must forget the control, or destroying both parents
// would destroy it twice. The counter in OnDestroy has to stop at 1.
TEST(ControlTree, MovedControlDiesWithItsNewParentOnce) {
    auto host = MakeHost();
    TPanel& first = host->Add<TPanel>();
    TPanel& second = host->Add<TPanel>();
    TLabel& moved = first.Add<TLabel>("moved");
    moved.SetAlign(TAlign::Fill);
    int destroyed = 0;
    moved.OnDestroy = [&](TControl&) { ++destroyed; };
    // Saved now because the object is gone by the time the window is checked with IsWindow.
    HWND movedWnd = moved.Handle();
    TControlRef<TLabel> ref(moved);

    moved.SetParent(second);
    EXPECT_EQ(first.ChildCount(), 0u);
    ASSERT_EQ(second.ChildCount(), 1u);
    EXPECT_EQ(second.Child(0), &moved);
    // The native window is moved to the new parent as well; otherwise it would go with the window
    // of the first panel.
    EXPECT_EQ(GetParent(movedWnd), second.Handle());
    EXPECT_EQ(moved.Bounds(), second.ClientRect());  // laid out by its new parent

    host->DestroyChild(second);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(IsWindow(movedWnd));
    // The old parent goes last, to show that it kept no claim on the moved label: the count stays
    // at 1.
    host->DestroyChild(first);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host->ChildCount(), 0u);
}

// The parent's OnDestroy runs before those of its children, which follow from the last added to
// the first. The parent's window still exists during all three, so a child's handler can still use
// it.
TEST(ControlTree, ChildrenGoFirstAndRefsClearBeforeTheWindowGoes) {
    auto host = MakeHost();
    TPanel& parent = host->Add<TPanel>();
    TPanel& a = parent.Add<TPanel>();
    TPanel& b = parent.Add<TPanel>();
    std::vector<std::string> order;
    bool parentWindowAliveForChildren = true;
    HWND parentWnd = parent.Handle();
    a.OnDestroy = [&](TControl&) {
        order.push_back("a");
        // This handler is the last of the three to run, so a parent window found alive here was
        // also there for b.
        parentWindowAliveForChildren &= IsWindow(parentWnd) != 0;
    };
    b.OnDestroy = [&](TControl&) { order.push_back("b"); };
    parent.OnDestroy = [&](TControl&) { order.push_back("parent"); };
    TControlRef<TPanel> refA(a);
    TControlRef<TControl> refParent(parent);
    HWND aWnd = a.Handle();

    host->DestroyChild(parent);
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "b", "a"}));
    EXPECT_TRUE(parentWindowAliveForChildren);
    EXPECT_FALSE(refA.Get());
    EXPECT_FALSE(refParent.Get());
    EXPECT_FALSE(IsWindow(aWnd));
    EXPECT_FALSE(IsWindow(parentWnd));
}

// When the window is destroyed from outside, the object stays in the tree without a handle. It
// still takes calls, and its parent must still destroy it in the usual way.
TEST(ControlTree, WindowDestroyedUnderTheObjectLeavesAHarmlessObject) {
    auto host = MakeHost();
    TPanel& panel = host->Add<TPanel>();
    HWND wnd = panel.Handle();
    DestroyWindow(wnd);
    EXPECT_EQ(panel.Handle(), nullptr);
    // The lookup from handle to object must end with the window, since Windows can give the same
    // handle value to a later window.
    EXPECT_EQ(TControl::FromHandle(wnd), nullptr);
    panel.SetBounds(1, 2, 3, 4);  // stored only
    EXPECT_EQ(panel.Bounds(), R(1, 2, 3, 4));
    host->DestroyChild(panel);
    EXPECT_EQ(host->ChildCount(), 0u);
}

// The object has to outlive the handler that asks for its end, because the code that called the
// handler is still running on it. Leaving the tree and hiding happen at once; the deletion waits
// for the message loop.
TEST(ControlTree, DestroyLaterFromTheControlsOwnClickHandler) {
    auto host = MakeHost();
    TPanel& panel = host->Add<TPanel>();
    TControlRef<TPanel> ref(panel);
    bool stillThereAfterHandler = false;
    panel.OnClick = [&](TControl& sender) { sender.DestroyLater(); };
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(3, 3));
    stillThereAfterHandler = ref.Alive();
    EXPECT_TRUE(stillThereAfterHandler);
    EXPECT_EQ(host->ChildCount(), 0u);  // out of the tree at once
    // The window is hidden but not yet destroyed, so the handle can still be read through the
    // reference.
    EXPECT_FALSE(GetWindowLongPtrA(ref->Handle(), GWL_STYLE) & WS_VISIBLE);
    // Deletion happens here, once the queued messages are handled.
    PumpMessages();
    EXPECT_FALSE(ref.Alive());
}

TEST(ControlStyle, StyleAndExStyleAreWrittenAndReadBack) {
    auto host = MakeHost();
    TPanel& row = host->Add<TPanel>();
    row.SetBounds(0, 0, 100, 20);
    const DWORD asCreated = row.Style();
    const DWORD exAsCreated = row.ExStyle();
    // A static control without SS_NOTIFY lets the mouse through to the window behind it, so the
    // panel needs this bit for its mouse events.
    EXPECT_TRUE(asCreated & SS_NOTIFY);
    EXPECT_TRUE(asCreated & WS_CHILD);

    row.SetStyle(0x5600118C);
    row.SetExStyle(0x30000);
    // The whole style word is compared, so a setter that adds or drops a bit on the way fails.
    EXPECT_EQ(row.Style(), 0x5600118Cu);
    EXPECT_EQ(row.ExStyle(), 0x30000u);
    // The static edge is a frame: the client area shrinks, the window does not.
    EXPECT_EQ(row.Width(), 100);
    EXPECT_LT(row.ClientRect().Width(), 100);

    row.SetStyle(asCreated);
    row.SetExStyle(exAsCreated);
    EXPECT_EQ(row.Style(), asCreated);
    EXPECT_EQ(row.ExStyle(), exAsCreated);
    // Windows keeps the old frame until it is told to recalculate it, so getting all 100 pixels
    // back shows that the setters do more than store the bits.
    EXPECT_EQ(row.ClientRect().Width(), 100);
}

// With a double-click handler set, a double-click message raises that event and no click. A click
// comes from the left button alone, while mouse-down events also come from the right one.
TEST(ControlEvents, PanelReportsClicksAndDoubleClicksOfEveryButton) {
    auto host = MakeHost();
    TPanel& panel = host->Add<TPanel>(TEdge::Sunken);
    panel.SetBounds(10, 10, 100, 40);
    int clicks = 0;
    std::vector<TMouseButton> doubles;
    std::vector<POINT> downs;
    panel.OnClick = [&](TControl&) { ++clicks; };
    panel.OnDblClick = [&](TControl&, const TMouseArgs& a) { doubles.push_back(a.Button); };
    // Positions arrive relative to the panel: it lies at 10, 10, and a press at 4, 6 must not be
    // shifted by that.
    panel.OnMouseDown = [&](TControl&, const TMouseArgs& a) { downs.push_back(POINT{a.X, a.Y}); };

    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(4, 6));
    SendMessageA(panel.Handle(), WM_LBUTTONUP, 0, Point(4, 6));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].x, 4);
    EXPECT_EQ(downs[0].y, 6);
    // A right press is a mouse-down but no click.
    SendMessageA(panel.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, Point(1, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs.size(), 2u);

    // Messages sent by hand arrive whatever the window class allows, so the class style is checked
    // separately below.
    SendMessageA(panel.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(5, 5));
    SendMessageA(panel.Handle(), WM_RBUTTONDBLCLK, MK_RBUTTON, Point(5, 5));
    SendMessageA(panel.Handle(), WM_MBUTTONDBLCLK, MK_MBUTTON, Point(5, 5));
    EXPECT_EQ(doubles, (std::vector<TMouseButton>{TMouseButton::Left, TMouseButton::Right,
                                                  TMouseButton::Middle}));
    EXPECT_EQ(clicks, 1);
    // Real double-clicks need the class style.
    EXPECT_TRUE(GetClassLongPtrA(panel.Handle(), GCL_STYLE) & CS_DBLCLKS);

    // Without a double-click handler the second click of a double-click is a click.
    panel.OnDblClick = nullptr;
    SendMessageA(panel.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(5, 5));
    SendMessageA(panel.Handle(), WM_LBUTTONUP, 0, Point(5, 5));
    EXPECT_EQ(clicks, 2);
}

TEST(ControlEvents, KeyWheelAndEnterLeaveReachTheirEvents) {
    auto host = MakeHost();
    TLabel& label = host->Add<TLabel>("x");
    std::vector<std::string> seen;
    // VK_RETURN is 13, hence "up13" in the expected list.
    label.OnKeyUp = [&](TControl&, int key) { seen.push_back("up" + std::to_string(key)); };
    label.OnMouseWheel = [&](TControl&, const TWheelArgs& a) {
        seen.push_back("wheel" + std::to_string(a.Delta));
    };
    label.OnMouseEnter = [&](TControl&) { seen.push_back("enter"); };
    label.OnMouseLeave = [&](TControl&) { seen.push_back("leave"); };
    SendMessageA(label.Handle(), WM_KEYUP, VK_RETURN, 0);
    // The wheel delta is the signed high word of wParam. The cast to WORD keeps the bits of -120,
    // and the receiver must read them as signed, or it would see 65416.
    SendMessageA(label.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    SendMessageA(label.Handle(), WM_MOUSEMOVE, 0, Point(1, 1));
    // A second move inside the control must not report another enter: five messages give only four
    // entries.
    SendMessageA(label.Handle(), WM_MOUSEMOVE, 0, Point(2, 1));
    SendMessageA(label.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"up13", "wheel-120", "enter", "leave"}));
}

// Each guard remembers the handler it replaced and puts it back at the end of its scope. Nested
// guards therefore have to end in reverse order, as the blocks here make them do.
TEST(ControlEvents, GuardPutsTheSavedHandlerBackOnlyWhileTheControlLives) {
    auto host = MakeHost();
    TPanel& cell = host->Add<TPanel>();
    std::string log;
    cell.OnClick = [&](TControl&) { log += "row;"; };
    auto click = [&] { SendMessageA(cell.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1)); };
    {
        auto guard = ReplaceEvent(cell, &TControl::OnClick, [&](TControl&) { log += "editor;"; });
        click();
        {
            auto inner =
                ReplaceEvent(cell, &TControl::OnClick, [&](TControl&) { log += "inner;"; });
            click();
        }
        click();
    }
    click();
    // One entry for each click: under the outer guard, under both, after the inner one ended, and
    // after both ended.
    EXPECT_EQ(log, "editor;inner;editor;row;");

    // A guard that outlives its control restores nothing and touches nothing.
    TEventGuard<TControl, TNotifyEvent> orphan;
    {
        TPanel& doomed = host->Add<TPanel>();
        // The guard is moved out of the block so that it outlives the panel whose handler it
        // saved.
        orphan = ReplaceEvent(doomed, &TControl::OnClick, [](TControl&) {});
        EXPECT_TRUE(orphan.Active());
        host->DestroyChild(doomed);
    }
    EXPECT_FALSE(orphan.Active());
    orphan.Restore();
}

TEST(ControlEvents, MessageHookSeesMessagesFirstAndCanSwallowThem) {
    auto host = MakeHost();
    TPanel& panel = host->Add<TPanel>();
    int clicks = 0;
    panel.OnClick = [&](TControl&) { ++clicks; };
    // Returning true ends the handling of the message, with result as its answer; false lets it go
    // on to the control's own events.
    panel.OnMessage = [](TControl&, UINT msg, WPARAM, LPARAM, LRESULT& result) {
        if (msg != WM_LBUTTONDOWN) return false;
        result = 0;
        return true;
    };
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    EXPECT_EQ(clicks, 0);
    panel.OnMessage = nullptr;
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    EXPECT_EQ(clicks, 1);
}

TEST(ControlEvents, ResizeEventFollowsSizeChangesOnly) {
    auto host = MakeHost();
    TPanel& caption = host->Add<TPanel>();
    caption.SetBounds(0, 0, 100, 20);
    std::vector<int> widths;
    // The handler is set after the first SetBounds, so the initial size is not recorded. Of the
    // three calls that follow, the first changes the size, the second only moves the control and
    // the third sets the width it already has.
    caption.OnResize = [&](TControl& c) { widths.push_back(c.Width()); };
    caption.SetWidth(130);
    caption.SetLeft(5);
    caption.SetWidth(130);
    EXPECT_EQ(widths, (std::vector<int>{130}));
}

namespace {

// Kept in globals because a window procedure is a plain function and cannot capture the test's
// variables.
WNDPROC g_ForeignPrevious = nullptr;
int g_ForeignSeen = 0;

LRESULT CALLBACK ForeignProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    ++g_ForeignSeen;
    // The saved value must go through CallWindowProcA: it may be a special handle instead of a
    // callable address.
    return CallWindowProcA(g_ForeignPrevious, wnd, msg, wp, lp);
}

}  // namespace

// Another procedure now sits in front of the library's and holds its address. Detaching must not
// write back the older procedure, because that would cut the foreign one out of the chain.
TEST(ControlTree, SubclassInstalledOverOursStaysChainedToTheEnd) {
    auto host = MakeHost();
    TPanel& panel = host->Add<TPanel>();
    int clicks = 0;
    panel.OnClick = [&](TControl&) { ++clicks; };
    HWND wnd = panel.Handle();
    g_ForeignPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(g_ForeignSeen, 0);

    // The object goes first; its window must keep working through the foreign procedure and
    // ours (which now only forwards) until the window itself is destroyed.
    std::unique_ptr<TControl> detached = panel.DetachFromParent();
    // Breaks the link between window and object while both still exist, so messages keep flowing
    // but no longer reach the object's events.
    TWindowDispatch::Detach(wnd);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(wnd, GWLP_WNDPROC)), &ForeignProc);
    EXPECT_EQ(TControl::FromHandle(wnd), nullptr);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(1, 1));
    // The press went through both procedures without raising OnClick, although the handler is
    // still set on the object.
    EXPECT_EQ(clicks, 1);
    // Freeing the detached object destroys its window too, even though the handle no longer leads
    // back to it.
    detached.reset();
    EXPECT_FALSE(IsWindow(wnd));
}

// Plain controls without windows follow the same docking rules, and a resize of the form passes
// down through them: the rest gets 200 - 10 = 190 pixels, then 100 - 10 = 90, and the full 100
// once the strip is hidden.
TEST(ControlLayout, WindowlessControlsKeepAndLayOutTheirGeometry) {
    auto host = MakeHost(300, 200);
    TControl& group = host->Add<TControl>();
    group.SetAlign(TAlign::Fill);
    TControl& strip = group.Add<TControl>();
    strip.SetHeight(10);
    strip.SetAlign(TAlign::Top);
    TControl& rest = group.Add<TControl>();
    rest.SetAlign(TAlign::Fill);
    EXPECT_FALSE(group.HasWindow());
    EXPECT_EQ(group.Bounds(), R(0, 0, 300, 200));
    EXPECT_EQ(strip.Bounds(), R(0, 0, 300, 10));
    EXPECT_EQ(rest.Bounds(), R(0, 10, 300, 190));
    host->SetClientSize(200, 100);
    EXPECT_EQ(rest.Bounds(), R(0, 10, 200, 90));
    strip.Hide();
    EXPECT_EQ(rest.Bounds(), R(0, 0, 200, 100));
}

// A static control draws a new text at once, outside WM_PAINT; a control with replaced painting
// must be painted again afterwards, or the native drawing stays on the screen.
TEST(ControlPaint, NewTextRunsReplacedPaintingAgain) {
    auto host = MakeHost();
    // A hidden window gets no WM_PAINT, so the form must be shown for paints to be counted.
    host->Show();
    TLabel& label = host->Add<TLabel>("x");
    label.SetBounds(0, 0, 50, 20);
    int paints = 0;
    label.OnPaint = [&](TControl&, TCanvas&) { ++paints; };
    PumpMessages();
    // Taken after the first pump, so the paints of the label's creation do not count as an answer
    // to the new text.
    const int before = paints;
    label.SetText("y");
    PumpMessages();
    // Only an increase is required, because Windows may merge or repeat paints.
    EXPECT_GT(paints, before);
}
