// The window of the consumer program: a plain Win32 main window, built in the program's own
// character set (a Unicode window when UNICODE is defined), whose WM_CREATE puts the settings
// panel in and whose close saves. Without arguments it runs the README's example
// (CreateSettingsPanel, SaveSettings); "/onerror" runs a panel whose host reads every failed
// save through OnError; "/checks" runs the checks of host_checks.cpp and ends.
#include <windows.h>

#include <cstring>

void CreateSettingsPanel(HWND window);
void SaveSettings();
void CreateErrorPanel(HWND window);
void SaveErrorPanel();
int RunHostChecks();

namespace {

bool g_ErrorMode = false;

LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        if (g_ErrorMode)
            CreateErrorPanel(wnd);
        else
            CreateSettingsPanel(wnd);
        return 0;
    case WM_CLOSE:
        if (g_ErrorMode)
            SaveErrorPanel();
        else
            SaveSettings();
        DestroyWindow(wnd);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(wnd, msg, wp, lp);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command, int show) {
    if (std::strcmp(command, "/checks") == 0) return RunHostChecks();
    g_ErrorMode = std::strcmp(command, "/onerror") == 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = &Procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = TEXT("PrefDeckConsumer");
    RegisterClass(&wc);
    HWND wnd =
        CreateWindowEx(0, wc.lpszClassName, TEXT("PrefDeck consumer"), WS_OVERLAPPEDWINDOW,
                       CW_USEDEFAULT, CW_USEDEFAULT, 600, 360, nullptr, nullptr, instance, nullptr);
    ShowWindow(wnd, show);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return 0;
}
