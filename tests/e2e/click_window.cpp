// pd_click: clicks a window of a running program with real input, for the end-to-end checks
// and the screenshots, which see only top-level windows from outside.
//
//   pd_click.exe TITLE TEXT [X Y]
//
// finds the top-level window titled TITLE, then the first visible window inside it whose text
// is TEXT (TITLE itself when TEXT is empty), and clicks it: at its centre, or at X, Y pixels
// from its top left corner (negative: from its right or bottom edge). Exit code 0 when it
// clicked, 1 when a window was not found, 2 for a wrong command line.
//
//   pd_click.exe --rect TITLE
//
// waits up to about 10 s for the top-level window titled TITLE and prints its rectangle on the
// screen as "LEFT TOP WIDTH HEIGHT" (exit code 1 when it did not come).
//
// Started inside a Wine virtual desktop (explorer /desktop=NAME pd_click.exe ...), where its
// output and exit code do not reach the caller, it also writes them to the file named by the
// environment variable PD_CLICK_REPORT when that is set: the output, then "rc N".
#include <windows.h>

#include <cstdio>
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

int PrintRect(const char* title, std::string& output) {
    for (int i = 0; i < 200; ++i) {
        if (HWND top = FindWindowA(nullptr, title); top && IsWindowVisible(top)) {
            // Let the window finish its first painting before anyone looks at it.
            Sleep(300);
            RECT r{};
            GetWindowRect(top, &r);
            char text[64];
            std::snprintf(text, sizeof(text), "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left,
                          r.bottom - r.top);
            output = text;
            return 0;
        }
        Sleep(50);
    }
    return 1;
}

int Click(int argc, char** argv) {
    if (argc != 3 && argc != 5) return 2;
    // The window may come a moment after the step that makes it: look for about 10 s.
    HWND target = nullptr;
    for (int attempt = 0; attempt < 200 && !target; ++attempt) {
        if (attempt > 0) Sleep(50);
        HWND top = FindWindowA(nullptr, argv[1]);
        if (!top) continue;
        if (argv[2][0] == '\0') {
            target = top;
            continue;
        }
        TSearch search{argv[2]};
        EnumChildWindows(top, &Visit, reinterpret_cast<LPARAM>(&search));
        target = search.Found;
    }
    if (!target) return 1;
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
    // The clicks are delivered from the system's queue; leave them time before the process ends.
    Sleep(100);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    const int rc = argc == 3 && std::string(argv[1]) == "--rect" ? PrintRect(argv[2], output)
                                                                 : Click(argc, argv);
    std::fputs(output.c_str(), stdout);
    if (const char* report = std::getenv("PD_CLICK_REPORT")) {
        if (FILE* file = std::fopen(report, "w")) {
            std::fprintf(file, "%src %d\n", output.c_str(), rc);
            std::fclose(file);
        }
    }
    return rc;
}
