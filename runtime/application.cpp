/*
 * Pumps window messages for the program, blocking in MessageLoop and non-blocking in
 * ProcessMessages. Both hand each message to Deliver, where the first taker ends its way: dialog
 * navigation, then the key filters in the order they were added, then normal dispatch. Run empties
 * the start queue before the first message is fetched.
 */
#include "runtime/application.h"

#include <utility>

#include "runtime/element.h"
#include "runtime/main_form.h"
#include "ui/dialog_navigation.h"

namespace prefdeck {

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

void TApplication::SetMainForm(THIMainForm* form) { MainForm_ = form; }

HWND TApplication::MainWindow() const { return MainForm_ ? MainForm_->Handle() : HostWindow_; }

void TApplication::Start() { TStartQueue::Instance().Run(); }

void TApplication::AddKeyFilter(const void* owner, TKeyFilter filter) {
    KeyFilters.push_back(TOwnedFilter{owner, std::move(filter)});
}

void TApplication::RemoveKeyFilters(const void* owner) {
    std::erase_if(KeyFilters, [owner](const TOwnedFilter& f) { return f.Owner == owner; });
}

void TApplication::Deliver(const MSG& msg) {
    // Comes before the filters, so a key that navigation takes never reaches them.
    if (HandleDialogTab(MainWindow(), msg)) return;
    if (msg.message == WM_KEYDOWN) {
        // A filter may remove filters, its own included: each is taken from the list as it
        // stands, and runs as a copy.
        for (size_t i = 0; i < KeyFilters.size(); ++i)
            if (const TKeyFilter filter = KeyFilters[i].Filter; filter && filter(msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

int TApplication::MessageLoop() {
    MSG msg;
    // GetMessageA returns 0 for WM_QUIT and -1 on an error; comparing with > 0 ends the loop for
    // both.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        Deliver(msg);
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
}

int TApplication::Run() {
    Start();
    return MessageLoop();
}

bool TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // PM_REMOVE has already taken WM_QUIT off the queue, so the caller must act on false: a
        // later MessageLoop would not see it.
        if (msg.message == WM_QUIT) return false;
        Deliver(msg);
    }
    return true;
}

}  // namespace prefdeck
