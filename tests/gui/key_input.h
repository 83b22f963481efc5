#pragma once
// Keys as the system delivers them, sent straight to the windows of the thread.
#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace pref_deck_test {

// Keys held down for the thread while the guard lives, as GetKeyState sees them.
class TKeysHeld {
public:
    TKeysHeld(std::initializer_list<int> keys) {
        GetKeyboardState(Saved);
        BYTE state[256];
        std::memcpy(state, Saved, sizeof state);
        for (int key : keys)
            state[key] |= 0x80;
        SetKeyboardState(state);
    }
    ~TKeysHeld() { SetKeyboardState(Saved); }
    TKeysHeld(const TKeysHeld&) = delete;
    TKeysHeld& operator=(const TKeysHeld&) = delete;

private:
    BYTE Saved[256]{};
};

// A key press: the release goes to whatever has the focus by then.
inline void Key(HWND target, int vk) {
    SendMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    HWND focus = GetFocus();
    if (!IsWindow(focus)) focus = target;
    SendMessageA(focus, WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001));
}

// Characters typed into an edit box.
inline void Type(HWND edit, const std::string& chars) {
    for (char ch : chars)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
}

}  // namespace pref_deck_test
