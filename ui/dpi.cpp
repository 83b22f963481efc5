#include "ui/dpi.h"

namespace prefdeck {

namespace {

using TGetDpiForWindow = UINT(WINAPI*)(HWND);

// Looked up once at run time: Windows 7 and 8 lack the function, and a program that imported it
// would not start there.
TGetDpiForWindow GetDpiForWindowFunction() {
    static const TGetDpiForWindow function = reinterpret_cast<TGetDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kBaseDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    if (window) {
        if (TGetDpiForWindow function = GetDpiForWindowFunction()) {
            const UINT dpi = function(window);
            if (dpi > 0) return static_cast<int>(dpi);
        }
    }
    return ScreenDpi();
}

}  // namespace prefdeck
