#include "runtime/win_element.h"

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
    c->SetBounds(Left, Top, Width, Height);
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
        if (MinWidth > 0) info->ptMinTrackSize.x = MinWidth;
        if (MinHeight > 0) info->ptMinTrackSize.y = MinHeight;
        if (MaxWidth > 0) info->ptMaxTrackSize.x = MaxWidth;
        if (MaxHeight > 0) info->ptMaxTrackSize.y = MaxHeight;
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace prefdeck
