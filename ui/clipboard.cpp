#include "ui/clipboard.h"

#include <cstring>

namespace prefdeck {

namespace {

// Opened for the guard's lifetime; another program may hold it for a moment.
class TClipboardOpen {
public:
    explicit TClipboardOpen(HWND owner) {
        for (int attempt = 0; attempt < 5 && !Open; ++attempt) {
            Open = OpenClipboard(owner) != FALSE;
            if (!Open) Sleep(10);
        }
    }
    ~TClipboardOpen() {
        if (Open) CloseClipboard();
    }
    TClipboardOpen(const TClipboardOpen&) = delete;
    TClipboardOpen& operator=(const TClipboardOpen&) = delete;
    bool Opened() const { return Open; }

private:
    bool Open = false;
};

}  // namespace

bool SetClipboardText(HWND owner, const std::string& text) {
    TClipboardOpen clipboard(owner);
    if (!clipboard.Opened() || !EmptyClipboard()) return false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return false;
    if (void* bytes = GlobalLock(memory)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    // The clipboard owns the memory once it took it.
    if (!SetClipboardData(CF_TEXT, memory)) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

std::string ClipboardText() {
    TClipboardOpen clipboard(nullptr);
    if (!clipboard.Opened()) return {};
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) return {};
    std::string text;
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
        text = bytes;
        GlobalUnlock(data);
    }
    return text;
}

}  // namespace prefdeck
