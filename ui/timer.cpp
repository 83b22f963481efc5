#include "ui/timer.h"

#include <windows.h>

#include <map>

namespace prefdeck {

namespace {

// The live timers of the thread by their Win32 timer id. A tick looks its timer up here, so a
// tick of a timer that is gone (or was stopped after the tick was queued) finds nothing.
std::map<uintptr_t, TTimer*>& LiveTimers() {
    static std::map<uintptr_t, TTimer*> timers;
    return timers;
}

}  // namespace

struct TTimerProcAccess {
    static void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD) { TTimer::Tick(id); }
};

TTimer::TTimer(unsigned intervalMs, TTimerMode mode) : Interval_(intervalMs), Mode_(mode) {}

TTimer::~TTimer() { SetEnabled(false); }

void TTimer::SetInterval(unsigned ms) {
    Interval_ = ms;
    if (Enabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    if (enabled) {
        Id_ = SetTimer(nullptr, 0, Interval_, &TTimerProcAccess::Proc);
        if (Id_ != 0) LiveTimers()[Id_] = this;
    } else {
        KillTimer(nullptr, Id_);
        LiveTimers().erase(Id_);
        Id_ = 0;
    }
}

void TTimer::Tick(uintptr_t id) {
    auto found = LiveTimers().find(id);
    if (found == LiveTimers().end()) return;
    TTimer& timer = *found->second;
    if (timer.Mode_ == TTimerMode::OneShot) timer.SetEnabled(false);
    // The handler may destroy the timer, and with it OnTimer: run a copy.
    std::function<void()> handler = timer.OnTimer;
    if (handler) handler();
}

}  // namespace prefdeck
