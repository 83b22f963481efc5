#pragma once
// The one place where windows are subclassed: every window of a control object gets the same
// window procedure, which hands the messages to the object. Attach stores the procedure that
// was there before; Detach puts it back only while ours is still the installed one, and a
// window whose object is gone keeps passing its messages to the previous procedure until it is
// destroyed. A window that other code created (BorrowHandle) is subclassed through comctl32's
// SetWindowSubclass instead, which keeps the window's character set (a Unicode window stays
// Unicode) and lets go of it exactly wherever it stands in the chain. Internal to the control
// library.

#include <windows.h>

#include <cstdint>

namespace prefdeck {

class TControl;

// Whose window is subclassed: one of ours, or one that other code made and keeps.
enum class TWindowOrigin : uint8_t { Own, Borrowed };

class TWindowDispatch {
public:
    static void Attach(HWND wnd, TControl* owner, TWindowOrigin origin = TWindowOrigin::Own);
    // The object no longer receives the window's messages.
    static void Detach(HWND wnd);
    // The same for a window about to be destroyed with its parent: our procedure stays and
    // forwards to the previous one until the window is gone (nothing to put back per window).
    static void Release(HWND wnd);
    static TControl* Lookup(HWND wnd);
    static LRESULT CallPrevious(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    // The number of windows currently attached (for leak checks in tests).
    static size_t AttachedCount();

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK BorrowedProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                              DWORD_PTR data);
};

}  // namespace prefdeck
