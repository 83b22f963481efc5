#pragma once
// Small helpers shared by the GUI tests: a private folder for fixture files, and running the
// message loop for a while.

#include <windows.h>

#include <string>
#include <vector>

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

// Runs the thread's message loop until Done returns true or about Ms milliseconds have gone by.
// Returns Done's last answer.
template <class F>
bool PumpUntil(F done, DWORD ms = 2000) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > ms)
            return false;
        Sleep(5);
    }
}

// Runs the message loop for about Ms milliseconds.
void PumpFor(DWORD ms);
