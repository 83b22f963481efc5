#include "ui/tooltip.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/dpi.h"

namespace prefdeck {

namespace {

constexpr UINT_PTR kToolId = 1;
constexpr int kMaxTipWidth = 400;

// The size of the first version of the structure: common controls 5 refuse the larger sizes
// that version 6 adds fields for, and version 6 takes this one too.
TOOLINFOA ToolInfo(HWND window) {
    TOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.hwnd = window;
    info.uId = kToolId;
    return info;
}

}  // namespace

TToolTip::TToolTip(const TControl& owner) {
    HWND root = owner.Handle() ? GetAncestor(owner.Handle(), GA_ROOT) : nullptr;
    Wnd = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                          WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, root, nullptr, GetModuleHandleA(nullptr),
                          nullptr);
    if (Wnd) SendMessageA(Wnd, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

TToolTip::~TToolTip() {
    if (Wnd) DestroyWindow(Wnd);
}

void TToolTip::Track(const TControl& control, const std::string& text, const RECT* area) {
    if (!Wnd) return;
    HWND window = control.Handle();
    RECT rect{};
    if (area) {
        rect = *area;
    } else {
        const TRect client = control.ClientRect();
        rect = RECT{0, 0, client.Width(), client.Height()};
    }
    // Only windowed controls report the mouse entering them.
    if (!window) return;
    if (window == Window && EqualRect(&rect, &Area) && text == Text) return;
    Clear();
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TOOLINFOA info = ToolInfo(window);
    info.uFlags = TTF_SUBCLASS;
    info.rect = rect;
    info.lpszText = buffer.data();
    if (!SendMessageA(Wnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info))) return;
    Window = window;
    Area = rect;
    Text = text;
}

void TToolTip::Clear() {
    if (!Wnd || !Window) return;
    TOOLINFOA info = ToolInfo(Window);
    SendMessageA(Wnd, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    Window = nullptr;
    Area = RECT{};
    Text.clear();
}

void TToolTip::SetDpi(int dpi) {
    const int system = WindowDpi(nullptr);
    if (!Wnd || dpi <= 0 || (dpi == system && !Font)) return;
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return;
    // The metrics are the system DPI's.
    LOGFONTA face = metrics.lfStatusFont;
    face.lfHeight = MulDiv(face.lfHeight, dpi, system);
    TOwnedFont font(CreateFontIndirectA(&face));
    if (!font) return;
    SendMessageA(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    Font = std::move(font);
}

int TToolTip::ToolCount() const {
    return Wnd ? static_cast<int>(SendMessageA(Wnd, TTM_GETTOOLCOUNT, 0, 0)) : 0;
}

HWND TToolTip::ToolWindow() const {
    if (ToolCount() == 0) return nullptr;
    TOOLINFOA info = ToolInfo(nullptr);
    return SendMessageA(Wnd, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&info)) ? info.hwnd
                                                                                 : nullptr;
}

std::string TToolTip::ToolText() const {
    if (ToolCount() == 0) return {};
    // The wide message: the narrow one gives only the first 80 characters back.
    std::vector<wchar_t> wide(8192, L'\0');
    TOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V1_SIZE;
    info.hwnd = ToolWindow();
    info.uId = kToolId;
    info.lpszText = wide.data();
    SendMessageW(Wnd, TTM_GETTEXTW, wide.size(), reinterpret_cast<LPARAM>(&info));
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, text.data(), length, nullptr, nullptr);
    text.resize(static_cast<size_t>(std::max(length - 1, 0)));
    return text;
}

bool TextClipped(const TControl& control, const std::string& text, TWordWrap wrap) {
    if (text.empty()) return false;
    const TRect client = control.ClientRect();
    HWND window = control.ParentWindowOfChildren();
    HDC dc = GetDC(window);
    if (!dc) return false;
    HGDIOBJ old = SelectObject(dc, control.FontHandle());
    bool clipped;
    if (wrap == TWordWrap::On) {
        RECT r{0, 0, client.Width(), 0};
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        clipped = r.bottom > client.Height();
    } else {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        clipped = size.cx > client.Width();
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return clipped;
}

}  // namespace prefdeck
