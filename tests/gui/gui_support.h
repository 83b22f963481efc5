#pragma once
// Small helpers shared by the GUI tests: a private folder for fixture files, file bytes, a hidden
// host form, running the message loop, and mouse messages as the system delivers them.

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"

using namespace prefdeck;

// Writes the bytes as the whole file; false when it cannot be written.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// UTF-8 text (the repository's files and documents) in the Windows-1251 bytes the programs read.
std::string Utf8ToAnsi(const std::string& utf8);

// A fresh folder under the temporary folder, removed with its files when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder's path, ending in '\'.
    const std::string& Path() const { return Path_; }
    std::string File(const std::string& name) const { return Path_ + name; }
    // Writes the lines joined by CR LF (the bytes as given: literals are Windows-1251).
    std::string Write(const std::string& name, const std::vector<std::string>& lines) const;
    std::string Read(const std::string& name) const;

private:
    std::string Path_;
};

// A form with a known client size, the parent of the controls under test. It stays hidden:
// nothing here needs it on the screen (painting is read back through WM_PRINTCLIENT, input
// arrives as sent messages).
inline std::unique_ptr<TForm> MakeHost(int clientWidth = 300, int clientHeight = 200) {
    auto form = std::make_unique<TForm>(nullptr, TFormBorder::Sizeable, "ui test");
    form->SetClientSize(clientWidth, clientHeight);
    form->SetPosition(20, 20);
    return form;
}

// Runs the messages waiting for this thread (posted destroys, paints, mouse leave, ...).
inline void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Runs the thread's message loop until Done returns true or about Ms milliseconds have gone by.
// Returns Done's last answer.
template <class F>
bool PumpUntil(F done, DWORD ms = 2000) {
    DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (done()) return true;
        if (GetTickCount() - start > ms) return false;
        Sleep(5);
    }
}

// Runs the message loop for about Ms milliseconds.
void PumpFor(DWORD ms);

// The process's private bytes (which Wine reports, unlike GetGuiResources).
size_t PrivateBytes();
// The lParam of a mouse message at client point (X, Y).
// The mask character of an edit box as the box itself answers, in the ANSI code page. Asked
// in UTF-16: the edit box of common controls 6 keeps the character so and answers even an ANSI
// request with its UTF-16 code unit; version 5's converts either way.
inline char PasswordCharOf(HWND edit) {
    const auto wide = static_cast<wchar_t>(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0));
    if (wide == 0) return 0;
    char ansi = 0;
    WideCharToMultiByte(CP_ACP, 0, &wide, 1, &ansi, 1, nullptr, nullptr);
    return ansi;
}

inline LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// A left click as the system delivers it to a window: button down, button up.
inline void Click(HWND wnd) {
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(2, 2));
    SendMessageA(wnd, WM_LBUTTONUP, 0, Point(2, 2));
}

// The double-click message of one of the three buttons.
inline void DoubleClick(HWND wnd, UINT message = WM_LBUTTONDBLCLK) {
    SendMessageA(wnd, message, 0, Point(3, 3));
}

// The window a control's mouse messages go to and the control's origin in it: its own window,
// or for a windowless part the window of its host, which hands the part what falls on it.
template <class C>
auto MouseTarget(const C& control, int)
    -> decltype(control.HostHandle(), std::pair<HWND, POINT>()) {
    return {control.HostHandle(), control.OriginInHost()};
}
template <class C>
std::pair<HWND, POINT> MouseTarget(const C& control, long) {
    return {control.Handle(), POINT{0, 0}};
}

// The same for a control of the library (anything with a Handle()).
template <class C>
auto Click(const C& control) -> decltype(control.Handle(), void()) {
    const auto [wnd, at] = MouseTarget(control, 0);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(at.x + 2, at.y + 2));
    SendMessageA(wnd, WM_LBUTTONUP, 0, Point(at.x + 2, at.y + 2));
}
template <class C>
auto DoubleClick(const C& control, UINT message = WM_LBUTTONDBLCLK)
    -> decltype(control.Handle(), void()) {
    const auto [wnd, at] = MouseTarget(control, 0);
    SendMessageA(wnd, message, 0, Point(at.x + 3, at.y + 3));
}
