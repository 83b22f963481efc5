#pragma once
// TWaitCursor: the hourglass for as long as the object lives, then the cursor that was there.
// For work that keeps the message loop waiting long enough to be noticed.

#include <windows.h>

namespace prefdeck {

enum class TBusy : uint8_t { No, Yes };

class TWaitCursor {
public:
    explicit TWaitCursor(TBusy busy)
        : Previous(busy == TBusy::Yes ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr),
          Active(busy == TBusy::Yes) {}
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
    ~TWaitCursor() {
        if (Active) SetCursor(Previous);
    }

private:
    HCURSOR Previous;
    bool Active;
};

}  // namespace prefdeck
