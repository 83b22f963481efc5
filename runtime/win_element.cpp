/*
 * Keeps a windowed element and its control in step. Init pushes the properties into an already
 * created control, scaled to its window's DPI, then binds callbacks that capture the element and
 * lead to its event points. Later window messages pass through MessageHook, where a DPI change
 * leads to FollowDpi. Dpi_ ties these together: Init sets it, FollowDpi replaces it, and the size
 * limits are scaled by it.
 */
#include "runtime/win_element.h"

#include "ui/dpi.h"

namespace prefdeck {

namespace {

int ButtonIndex(TMouseButton button) {
    switch (button) {
    case TMouseButton::Right: return 1;
    case TMouseButton::Middle: return 2;
    default: return 0;
    }
}

}  // namespace

THIWin::THIWin(TControl* parent) : Parent_(parent) {}

// Derived parts are already gone here, so a message that still arrives during destruction reaches
// the base MessageHook.
THIWin::~THIWin() { DestroyControl(); }

HWND THIWin::Handle() const {
    TControl* c = Control();
    return c ? c->Handle() : nullptr;
}

void THIWin::DestroyControl() {
    if (OwnedControl) {
        // The reference is cleared first, so Control() already yields null while the owned control
        // is being destroyed.
        Control_.Reset();
        OwnedControl.reset();
    } else {
        DestroyThroughParent(Control_);
    }
}

void THIWin::Init() {
    TControl* c = Control();
    if (!c) return;
    // The scheme's figures are for 96 DPI: the window takes them at the DPI of its screen.
    const int dpi = WindowDpi(c->Handle());
    Dpi_ = dpi;
    c->SetBounds(Scaled(Left, dpi), Scaled(Top, dpi), Scaled(Width, dpi), Scaled(Height, dpi));
    c->SetAlign(Align);
    c->SetColor(Color);
    c->SetFont(Font);
    if (Cursor) c->SetCursor(Cursor);
    c->OnMouseWheel = [this](TControl&, const TWheelArgs& args) { MouseWheel(args); };
    c->OnDblClick = [this](TControl&, const TMouseArgs& args) { DblClick(args); };
    c->OnMouseDown = [this](TControl&, const TMouseArgs& args) {
        onMouseDown.FireInt(ButtonIndex(args.Button));
    };
    c->OnMouseUp = [this](TControl&, const TMouseArgs& args) {
        onMouseUp.FireInt(ButtonIndex(args.Button));
    };
    c->OnMessage = [this](TControl&, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        return MessageHook(msg, wp, lp, result);
    };
}

void THIWin::MouseWheel(const TWheelArgs& args) { onMouseWheel.FireInt(args.Delta); }

void THIWin::DblClick(const TMouseArgs&) { onDblClick.Fire(); }

// WM_DPICHANGED_AFTERPARENT (Windows 10 1703 and later; the SDK names it from 0x0605 on).
constexpr UINT kDpiChangedAfterParent = 0x02E3;

int THIWin::DpiOfMessage(WPARAM wp) const {
    return wp > 0 && wp <= 0xFFFF ? static_cast<int>(wp) : WindowDpi(Handle());
}

void THIWin::FollowDpi(int dpi) {
    TControl* c = Control();
    const int old = Dpi_;
    if (!c || dpi <= 0 || dpi == old) return;
    // Stored before fonts and bounds change, so that size limits asked for meanwhile use the new
    // DPI.
    Dpi_ = dpi;
    c->SetFontDpi(dpi);
    if (c->IsTopLevel()) return;
    // A figure the program changed since is scaled from where it stands.
    auto follow = [&](int now, int figure) {
        // From 96 to 144 DPI, a Left of 10 still standing at 10 is scaled from the figure, which
        // keeps rounding from adding up; one the program moved to 30 becomes 30 * 144 / 96 = 45.
        return now == Scaled(figure, old) ? Scaled(figure, dpi) : MulDiv(now, dpi, old);
    };
    const TRect r = c->Bounds();
    c->SetBounds(follow(r.Left, Left), follow(r.Top, Top), follow(r.Width(), Width),
                 follow(r.Height(), Height));
}

bool THIWin::MessageHook(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case kDpiChangedAfterParent:
        FollowDpi(DpiOfMessage(wp));
        result = 0;
        return true;
    case WM_SETFOCUS: onSetFocus.Fire(); break;
    case WM_KILLFOCUS: onKillFocus.Fire(); break;
    case WM_SIZE: onResize.Fire(); break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        const int dpi = Dpi_;
        // A limit of 0 leaves the system's own value in place.
        if (MinWidth > 0) info->ptMinTrackSize.x = Scaled(MinWidth, dpi);
        if (MinHeight > 0) info->ptMinTrackSize.y = Scaled(MinHeight, dpi);
        if (MaxWidth > 0) info->ptMaxTrackSize.x = Scaled(MaxWidth, dpi);
        if (MaxHeight > 0) info->ptMaxTrackSize.y = Scaled(MaxHeight, dpi);
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace prefdeck
