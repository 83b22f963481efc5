#include "runtime/application.h"

#include "runtime/element.h"
#include "runtime/main_form.h"

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

void TApplication::SetMainForm(THIMainForm* form) { MainForm_ = form; }

HWND TApplication::MainWindow() const { return MainForm_ ? MainForm_->Handle() : HostWindow_; }

void TApplication::Start() { TStartQueue::Instance().Run(); }

int TApplication::MessageLoop() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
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
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}
