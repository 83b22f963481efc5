#pragma once
// TWaitCursor: the hourglass for as long as the object lives, then the cursor that was there.
// For work that keeps the message loop waiting long enough to be noticed.

#include <windows.h>

#include <cstdint>

namespace prefdeck {

enum class TBusy : uint8_t { No, Yes };

class TWaitCursor {
public:
    // The hourglass is IDC_WAIT in its "A" form, which a host's UNICODE does not change.
    explicit TWaitCursor(TBusy busy)
        : Previous(busy == TBusy::Yes ? SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)))
                                      : nullptr),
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
