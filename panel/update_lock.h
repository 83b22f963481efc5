#pragma once
// Suspends the painting of one window (LockWindowUpdate) for as long as the object lives; the
// panel holds one while it rebuilds, toggles or restyles rows.

#include <windows.h>

namespace prefdeck {

class TUpdateLock {
public:
    explicit TUpdateLock(HWND wnd) { LockWindowUpdate(wnd); }
    TUpdateLock(const TUpdateLock&) = delete;
    TUpdateLock& operator=(const TUpdateLock&) = delete;
    ~TUpdateLock() { LockWindowUpdate(nullptr); }
};

}  // namespace prefdeck
