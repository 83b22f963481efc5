#include "runtime/application.h"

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

void TApplication::Deliver(const MSG& msg) {
    if (HandleDialogTab(MainWindow(), msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

int TApplication::MessageLoop() {
    MSG msg;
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
        if (msg.message == WM_QUIT) return false;
        Deliver(msg);
    }
    return true;
}

}  // namespace prefdeck
