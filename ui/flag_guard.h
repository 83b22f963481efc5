#pragma once
// Sets a flag for as long as the guard lives: a pass that must not be entered again while it
// runs, or a state its handlers ask about.

namespace prefdeck {

class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : Flag(flag) { Flag = true; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;
    ~TFlagGuard() { Flag = false; }

private:
    bool& Flag;
};

}  // namespace prefdeck
