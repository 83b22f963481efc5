#pragma once
// The program object: knows the main form element, runs the queued start initialisations and
// the message loop. One per program (Application()).

#include <windows.h>

#include <functional>
#include <vector>

namespace prefdeck {

class THIMainForm;

class TApplication {
public:
    static TApplication& Instance();

    // The first main form created becomes the main form; it unregisters itself when it ends.
    void SetMainForm(THIMainForm* form);
    THIMainForm* MainForm() const { return MainForm_; }
    // The main form's window (owner of the String-Debug box and of the program's dialogs);
    // without a main form the host window, when a program without a scheme named one.
    HWND MainWindow() const;
    // The top-level window of a program that has no main form element.
    void SetHostWindow(HWND wnd) { HostWindow_ = wnd; }
    HWND HostWindow() const { return HostWindow_; }

    // The start: runs every queued start initialisation in creation order (the main form
    // shows itself, named events enter the registry).
    void Start();
    // Runs the message loop until the main window closes (WM_QUIT); returns its exit code.
    // Tab and Shift+Tab move the focus through the main window's controls as in a dialog.
    int MessageLoop();
    // Start, then the message loop.
    int Run();
    // Handles the messages that are waiting, without blocking; false when WM_QUIT came.
    bool ProcessMessages();

    // One message of the loop: dialog navigation for the main window, then the key filters,
    // else translated and dispatched.
    void Deliver(const MSG& msg);

    // Keys a part of the program takes in its window whatever control has the focus (the
    // settings panel's find keys): each filter sees a message of the loop before it is
    // dispatched and returns true when it took it. The owner removes its filters when it goes.
    using TKeyFilter = std::function<bool(const MSG& msg)>;
    void AddKeyFilter(const void* owner, TKeyFilter filter);
    void RemoveKeyFilters(const void* owner);

private:
    struct TOwnedFilter {
        const void* Owner;
        TKeyFilter Filter;
    };
    std::vector<TOwnedFilter> KeyFilters;
    THIMainForm* MainForm_ = nullptr;
    HWND HostWindow_ = nullptr;
};

inline TApplication& Application() { return TApplication::Instance(); }

}  // namespace prefdeck
