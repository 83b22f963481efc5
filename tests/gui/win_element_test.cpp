// THIWin: the base initialisation applies the properties to the element's control and routes
// real window messages to the virtual operations, so that replacements take effect.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/win_element.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

// Replaces the three message operations the way the settings panel does and records the calls.
class TProbeWin : public THIWin {
public:
    using THIWin::THIWin;

    // The control has to exist before the base Init runs, because that applies the properties to
    // it and connects its messages.
    void Init() override {
        CreateControl<TPanel>(TEdge::Sunken);
        THIWin::Init();
    }

    std::vector<std::string> Calls;

protected:
    // Calls the base first, which raises onMouseWheel, and then logs. The linked event therefore
    // fires in addition to the replacement.
    void MouseWheel(const TWheelArgs& args) override {
        THIWin::MouseWheel(args);
        Calls.push_back("wheel " + std::to_string(args.Delta));
    }
    // Returning true ends the handling and makes result the answer of the message, so the sender
    // gets 42. Every other message returns false and takes its normal course.
    bool MessageHook(UINT msg, WPARAM, LPARAM, LRESULT& result) override {
        if (msg == WM_USER + 7) {
            Calls.push_back("hook");
            result = 42;
            return true;
        }
        return false;
    }
    // Leaves out the base call on purpose of the test: onDblClick must then stay silent.
    void DblClick(const TMouseArgs& args) override {
        Calls.push_back("dblclick " + std::to_string(args.X) + "," + std::to_string(args.Y));
    }
};

// A plain windowed element that keeps the base operations.
class TPlainWin : public THIWin {
public:
    using THIWin::THIWin;
    void Init() override {
        CreateControl<TPanel>();
        THIWin::Init();
    }
};

// Makes a link target that appends "name:data" to the log, for example "down:1". An event without
// data leaves nothing after the colon.
TWorkPoint Recorder(std::vector<std::string>& log, std::string name) {
    return TWorkPoint{[&log, name](TData& d, int) { log.push_back(name + ":" + d.ToText()); }};
}

}  // namespace

using WinElementTest = RuntimeTest;

TEST_F(WinElementTest, BaseInitialisationAppliesProperties) {
    TPlainWin win(Host());
    // Properties are plain fields until Init applies them, so they are all set before it.
    win.Left = 15;
    win.Top = 30;
    win.Width = 120;
    win.Height = 45;
    win.Color = 0x00123456;
    win.Font.Name = "MS Sans Serif";
    win.Font.Size = 8;
    win.Init();

    ASSERT_NE(win.Handle(), nullptr);
    EXPECT_EQ(GetParent(win.Handle()), Form->Handle());
    RECT r;
    GetWindowRect(win.Handle(), &r);
    // GetWindowRect answers in screen coordinates. Subtracting the screen position of the form's
    // client origin turns them into the parent-relative values that were set.
    POINT origin{0, 0};
    ClientToScreen(Form->Handle(), &origin);
    EXPECT_EQ(r.left - origin.x, 15);
    EXPECT_EQ(r.top - origin.y, 30);
    EXPECT_EQ(r.right - r.left, 120);
    EXPECT_EQ(r.bottom - r.top, 45);
    EXPECT_EQ(win.Control()->Color(), 0x00123456u);

    // A null answer would mean that the window uses the system font, so it is ruled out before the
    // font is examined.
    auto font = reinterpret_cast<HFONT>(SendMessageA(win.Handle(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTA lf{};
    GetObjectA(font, sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
}

TEST_F(WinElementTest, ReplacedOperationsRunOnRealMessages) {
    TProbeWin win(Host());
    win.Width = 100;
    win.Height = 50;
    std::vector<std::string> events;
    win.onMouseWheel.Link(Recorder(events, "onMouseWheel"));
    win.onDblClick.Link(Recorder(events, "onDblClick"));
    win.Init();
    HWND wnd = win.Handle();
    ASSERT_NE(wnd, nullptr);

    // The delta is the signed high word of wParam. Cast to WORD, -240 is 0xFF10, and it must
    // arrive as -240 again, not as 65296.
    SendMessageA(wnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), MAKELPARAM(20, 20));
    SendMessageA(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(7, 9));
    EXPECT_EQ(SendMessageA(wnd, WM_USER + 7, 0, 0), 42);

    EXPECT_EQ(win.Calls, (std::vector<std::string>{"wheel -240", "dblclick 7,9", "hook"}));
    // The wheel replacement called the base, the double-click replacement did not.
    EXPECT_EQ(events, std::vector<std::string>{"onMouseWheel:-240"});
}

TEST_F(WinElementTest, BaseOperationsRaiseTheirEvents) {
    TPlainWin win(Host());
    win.Width = 100;
    win.Height = 50;
    std::vector<std::string> events;
    win.onMouseWheel.Link(Recorder(events, "wheel"));
    win.onDblClick.Link(Recorder(events, "dbl"));
    win.onMouseDown.Link(Recorder(events, "down"));
    win.onMouseUp.Link(Recorder(events, "up"));
    win.onSetFocus.Link(Recorder(events, "focus"));
    // Linked before Init although the log below holds a single "resize": sizing the control during
    // Init must not raise the event.
    win.onResize.Link(Recorder(events, "resize"));
    win.Init();
    HWND wnd = win.Handle();

    SendMessageA(wnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    SendMessageA(wnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 1));
    SendMessageA(wnd, WM_RBUTTONUP, 0, MAKELPARAM(1, 1));
    SendMessageA(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 1));
    // Sent directly, so the test does not depend on the hidden form being able to take the real
    // focus.
    SendMessageA(wnd, WM_SETFOCUS, 0, 0);
    // Differs from the 100 by 50 set above, so the control really changes size and raises
    // onResize.
    win.Control()->SetSize(80, 40);
    EXPECT_EQ(events, (std::vector<std::string>{"wheel:120", "down:1", "up:1",
                                                "dbl:", "focus:", "resize:"}));
}

TEST_F(WinElementTest, SizeLimitsAnswerMinMaxInfo) {
    TPlainWin win(Host());
    win.MinWidth = 200;
    win.MaxHeight = 300;
    win.Init();
    MINMAXINFO info{};
    info.ptMinTrackSize = {1, 1};
    info.ptMaxTrackSize = {5000, 5000};
    SendMessageA(win.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 1);
    EXPECT_EQ(info.ptMaxTrackSize.y, 300);
}

TEST_F(WinElementTest, ElementDestroysItsControlBeforeTheHost) {
    auto win = std::make_unique<TPlainWin>(Host());
    win->Init();
    HWND wnd = win->Handle();
    // Counted after Init, so the element's own control is included and the host must end up with
    // exactly one child fewer.
    size_t children = Host()->ChildCount();
    win.reset();
    EXPECT_FALSE(IsWindow(wnd));
    EXPECT_EQ(Host()->ChildCount(), children - 1);
}

TEST_F(WinElementTest, ElementOutlivingItsHostDoesNotTouchIt) {
    auto win = std::make_unique<TPlainWin>(Host());
    win->Init();
    Form.reset();
    // The host took the control with it, and the element has to notice: its pointer is null, so
    // its destructor has nothing to destroy twice.
    EXPECT_EQ(win->Control(), nullptr);
    win.reset();  // nothing left to destroy
}
