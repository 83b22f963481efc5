#include "ui/window_dispatch.h"

#include <commctrl.h>

#include <unordered_map>

#include "ui/control.h"

namespace prefdeck {

namespace {

struct TSubclass {
    WNDPROC Previous = nullptr;  // null for a borrowed window: comctl32 keeps its chain
    TControl* Owner = nullptr;   // null once the object has let go of the window
    bool Borrowed = false;
};

// The id of our entry in the comctl32 subclass chain of a borrowed window.
constexpr UINT_PTR kSubclassId = 0x50444B;

std::unordered_map<HWND, TSubclass>& Subclasses() {
    static std::unordered_map<HWND, TSubclass> map;
    return map;
}

}  // namespace

void TWindowDispatch::Attach(HWND wnd, TControl* owner, TWindowOrigin origin) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it != map.end()) {
        it->second.Owner = owner;
        return;
    }
    if (origin == TWindowOrigin::Borrowed) {
        if (SetWindowSubclass(wnd, &BorrowedProcedure, kSubclassId, 0))
            map[wnd] = TSubclass{nullptr, owner, true};
        return;
    }
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    map[wnd] = TSubclass{previous, owner};
}

void TWindowDispatch::Detach(HWND wnd) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it == map.end()) return;
    if (it->second.Borrowed) {
        RemoveWindowSubclass(wnd, &BorrowedProcedure, kSubclassId);
        map.erase(it);
        return;
    }
    auto installed = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(wnd, GWLP_WNDPROC));
    if (installed == &Procedure) {
        SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.Previous));
        map.erase(it);
    } else {
        // Someone subclassed the window after us: our procedure stays in their chain and must
        // keep forwarding, so only the link to the object goes.
        it->second.Owner = nullptr;
    }
}

void TWindowDispatch::Release(HWND wnd) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it != map.end()) it->second.Owner = nullptr;
}

TControl* TWindowDispatch::Lookup(HWND wnd) {
    if (!wnd) return nullptr;
    auto& map = Subclasses();
    auto it = map.find(wnd);
    return it == map.end() ? nullptr : it->second.Owner;
}

LRESULT TWindowDispatch::CallPrevious(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it != map.end() && it->second.Borrowed) return DefSubclassProc(wnd, msg, wp, lp);
    if (it == map.end() || !it->second.Previous) return DefWindowProcA(wnd, msg, wp, lp);
    return CallWindowProcA(it->second.Previous, wnd, msg, wp, lp);
}

size_t TWindowDispatch::AttachedCount() { return Subclasses().size(); }

LRESULT CALLBACK TWindowDispatch::Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it == map.end()) return DefWindowProcA(wnd, msg, wp, lp);
    WNDPROC previous = it->second.Previous;
    TControl* owner = it->second.Owner;
    if (msg == WM_NCDESTROY) {
        // The window is gone after this message: nothing to put back.
        map.erase(it);
        if (owner) owner->WindowDestroyed();
        return CallWindowProcA(previous, wnd, msg, wp, lp);
    }
    if (!owner) return CallWindowProcA(previous, wnd, msg, wp, lp);
    return owner->Dispatch(msg, wp, lp);
}

// The messages of a borrowed window reach us in the window's own character set and go on down
// its chain through DefSubclassProc, untouched unless the object handles them.
LRESULT CALLBACK TWindowDispatch::BorrowedProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp,
                                                    UINT_PTR, DWORD_PTR) {
    auto& map = Subclasses();
    auto it = map.find(wnd);
    if (it == map.end()) return DefSubclassProc(wnd, msg, wp, lp);
    TControl* owner = it->second.Owner;
    if (msg == WM_NCDESTROY) {
        map.erase(it);
        RemoveWindowSubclass(wnd, &BorrowedProcedure, kSubclassId);
        if (owner) owner->WindowDestroyed();
        return DefSubclassProc(wnd, msg, wp, lp);
    }
    if (!owner) return DefSubclassProc(wnd, msg, wp, lp);
    return owner->Dispatch(msg, wp, lp);
}

}  // namespace prefdeck
