#include "ui/static_control.h"
#include "ui/events.h"

namespace prefdeck {

namespace {

// The static control class under a name of ours: the system's static procedure and extra
// bytes, with double-clicks of every button (CS_DBLCLKS) and a full repaint on resize for
// centred text. Without CS_PARENTDC, so a static never paints over its child windows.
const char* StaticClass() {
    static const char* name = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        GetClassInfoExA(nullptr, "STATIC", &wc);
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PDStatic";
        wc.hbrBackground = nullptr;
        RegisterClassExA(&wc);
        return "PDStatic";
    }();
    return name;
}

DWORD EdgeStyle(TEdge edge) {
    switch (edge) {
    case TEdge::Sunken: return SS_SUNKEN;
    case TEdge::Raised: return WS_DLGFRAME;
    case TEdge::None: break;
    }
    return 0;
}

}  // namespace

TStaticControl::TStaticControl(TControl* parent, TEdge edge, const std::string& text, int width,
                               int height, TWindowKind kind)
    : TControl(parent), Edge_(edge) {
    SetBounds(0, 0, width, height);
    SetText(text);
    if (kind == TWindowKind::Windowless) {
        MakeWindowless();
        return;
    }
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SS_NOTIFY | SS_NOPREFIX |
                  SS_LEFTNOWORDWRAP | EdgeStyle(edge);
    CreateHandle(StaticClass(), style, 0);
}

void TStaticControl::SetTextAlign(THorzAlign align) {
    HorzAlign = align;
    ApplyTextStyle();
}

void TStaticControl::SetVertAlign(TVertAlign align) {
    VertAlign_ = align;
    ApplyTextStyle();
}

void TStaticControl::SetWordWrap(TWordWrap wrap) {
    Wrap = wrap;
    ApplyTextStyle();
}

void TStaticControl::ApplyTextStyle() {
    DWORD bits = 0;
    switch (HorzAlign) {
    case THorzAlign::Left: bits = Wrap == TWordWrap::On ? SS_LEFT : SS_LEFTNOWORDWRAP; break;
    case THorzAlign::Center: bits = SS_CENTER; break;
    case THorzAlign::Right: bits = SS_RIGHT; break;
    }
    if (VertAlign_ == TVertAlign::Center) bits |= SS_CENTERIMAGE;
    ChangeStyle(bits, SS_TYPEMASK | SS_CENTERIMAGE);
}

// The static control paints a new text at once, through a DC of its own and past WM_PAINT. A
// static that paints itself (replaced or double-buffered painting) paints again over that in
// its next WM_PAINT anyway, so its text is only stored, as the static's own handling stores it.
void TStaticControl::WriteWindowText(const std::string& text) {
    if (OnPaint || DoubleBuffered())
        DefWindowProcA(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    else
        TControl::WriteWindowText(text);
}

bool TStaticControl::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_COMMAND) {
        if (HIWORD(wp) == STN_CLICKED) {
            Fire(OnClick, *this);
            result = 0;
            return true;
        }
        // Double-clicks are reported from the button messages themselves (all three buttons). A
        // control that takes no double-clicks takes a quick second click as a click, so that
        // clicking twice on a cell is never lost.
        if (HIWORD(wp) == STN_DBLCLK) {
            if (!OnDblClick) Fire(OnClick, *this);
            return true;
        }
    }
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
