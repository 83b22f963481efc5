// Prints the text of every window inside the top-level window with the given title, one a
// line, so that the end-to-end checks can see what a program shows.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintText(HWND wnd, LPARAM) {
    char text[1024]{};
    DWORD_PTR got = 0;
    SendMessageTimeoutA(wnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &got);
    if (text[0]) std::printf("%s\n", text);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HWND top = FindWindowA(nullptr, argv[1]);
    if (!top) return 1;
    EnumChildWindows(top, PrintText, 0);
    return 0;
}
