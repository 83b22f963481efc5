#pragma once
// Small helpers shared by the control library's GUI tests: a host form and a message pump.

#include <windows.h>

#include <memory>

#include "ui/form.h"

namespace ui_test {

// Runs the messages waiting for this thread (posted destroys, paints, mouse leave, ...).
inline void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A form with a known client size, the parent of the controls under test. It stays hidden:
// nothing here needs it on the screen (painting is read back through WM_PRINTCLIENT, input
// arrives as sent messages).
inline std::unique_ptr<TForm> MakeHost(int clientWidth = 300, int clientHeight = 200) {
    auto form = std::make_unique<TForm>(nullptr, TFormBorder::Sizeable, "ui test");
    form->SetClientSize(clientWidth, clientHeight);
    form->SetPosition(20, 20);
    return form;
}

inline LPARAM Point(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

}  // namespace ui_test
