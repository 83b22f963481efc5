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

THIWin::~THIWin() { DestroyControl(); }

HWND THIWin::Handle() const {
    TControl* c = Control();
    return c ? c->Handle() : nullptr;
}

void THIWin::DestroyControl() {
    if (OwnedControl) {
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

bool THIWin::MessageHook(UINT msg, WPARAM, LPARAM lp, LRESULT&) {
    switch (msg) {
    case WM_SETFOCUS: onSetFocus.Fire(); break;
    case WM_KILLFOCUS: onKillFocus.Fire(); break;
    case WM_SIZE: onResize.Fire(); break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lp);
        const int dpi = WindowDpi(Handle());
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
