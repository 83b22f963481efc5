#pragma once
// A timer of the user-interface thread: its ticks arrive through the message loop (a Win32
// thread timer with a timer procedure), so OnTimer never interrupts other work. No <windows.h>.
//
// The timer may be destroyed from inside its own OnTimer: the tick runs a copy of the handler
// and touches the timer no more once the handler has returned.

#include <cstdint>
#include <functional>

namespace prefdeck {

enum class TTimerMode : uint8_t {
    Repeating,
    OneShot,  // disables itself before its handler runs
};

class TTimer {
public:
    explicit TTimer(unsigned intervalMs = 1000, TTimerMode mode = TTimerMode::Repeating);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Changing the interval of a running timer starts its wait anew.
    void SetInterval(unsigned ms);
    unsigned Interval() const { return Interval_; }
    void SetMode(TTimerMode mode) { Mode_ = mode; }
    TTimerMode Mode() const { return Mode_; }

    // Enabling starts the wait of one interval; disabling drops a tick not yet delivered.
    void SetEnabled(bool enabled);
    bool Enabled() const { return Id_ != 0; }
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }

    std::function<void()> OnTimer;

private:
    static void Tick(uintptr_t id);
    friend struct TTimerProcAccess;

    unsigned Interval_;
    TTimerMode Mode_;
    uintptr_t Id_ = 0;
};

}  // namespace prefdeck
