// pd_click: clicks a window of a running program with real input, for the end-to-end checks
// and the screenshots, which see only top-level windows from outside.
//
//   pd_click.exe TITLE TEXT [X Y]
//
// finds the top-level window titled TITLE, then the first visible window inside it whose text
// is TEXT (TITLE itself when TEXT is empty), and clicks it: at its centre, or at X, Y pixels
// from its top left corner (negative: from its right or bottom edge). Exit code 0 when it
// clicked, 1 when a window was not found, 2 for a wrong command line.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

struct TSearch {
    std::string Text;
    HWND Found = nullptr;
};

std::string TextOf(HWND wnd) {
    char buffer[512];
    const int length = GetWindowTextA(wnd, buffer, sizeof(buffer));
    return std::string(buffer, length > 0 ? length : 0);
}

BOOL CALLBACK Visit(HWND wnd, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    if (!IsWindowVisible(wnd) || TextOf(wnd) != search->Text) return TRUE;
    search->Found = wnd;
    return FALSE;
}

void SendButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return 2;
    HWND top = FindWindowA(nullptr, argv[1]);
    if (!top) return 1;
    HWND target = top;
    if (argv[2][0] != '\0') {
        TSearch search{argv[2]};
        EnumChildWindows(top, &Visit, reinterpret_cast<LPARAM>(&search));
        if (!search.Found) return 1;
        target = search.Found;
    }
    RECT r{};
    GetWindowRect(target, &r);
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (argc == 5) {
        const int x = std::atoi(argv[3]);
        const int y = std::atoi(argv[4]);
        at.x = x >= 0 ? r.left + x : r.right + x;
        at.y = y >= 0 ? r.top + y : r.bottom + y;
    }
    SetCursorPos(at.x, at.y);
    Sleep(50);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
    Sleep(100);
    return 0;
}
