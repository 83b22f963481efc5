/*
 * Answers questions about the running program and its surroundings through plain Win32 calls. The
 * module's only state is FolderOverride, which TProgramFolderOverride swaps in and back out and
 * ProgramFolder consults before asking the system. LocalNow goes through FromSystemTime, and
 * CountThreadWindows hands its counter to the enumeration callbacks.
 */
#include "ui/app_utils.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace prefdeck {

namespace {
std::string FolderOverride;
}  // namespace

// Overrides nest when destroyed in reverse order, since each keeps the value it replaced; an empty
// folder counts as no override.
TProgramFolderOverride::TProgramFolderOverride(std::string folder)
    : Previous(std::exchange(FolderOverride, std::move(folder))) {}

TProgramFolderOverride::~TProgramFolderOverride() { FolderOverride = std::move(Previous); }

std::string ProgramFolder() {
    if (!FolderOverride.empty()) return FolderOverride;
    std::vector<char> buffer(512);
    for (;;) {
        DWORD length =
            GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::string();
        // A path that filled the whole buffer may have been cut.
        if (length < buffer.size()) {
            std::string path(buffer.data(), length);
            // In C:\App\x.exe the last backslash is at index 6, so seven characters, C:\App\, are
            // kept; without a backslash npos + 1 wraps to 0 and the result is empty.
            return path.substr(0, path.rfind('\\') + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // The failure value has every bit set, so without the first test a missing path would pass as
    // a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }

int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

TDateTimeRec LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return FromSystemTime(now);
}

TDateTimeRec FromSystemTime(const SYSTEMTIME& time) {
    return TDateTimeRec{time.wYear,   time.wMonth,  time.wDay,         time.wHour,
                        time.wMinute, time.wSecond, time.wMilliseconds};
}

void ToSystemTime(const TDateTimeRec& value, SYSTEMTIME& time) {
    // Clears wDayOfWeek too, which no line below sets.
    time = SYSTEMTIME{};
    time.wYear = value.Year;
    time.wMonth = value.Month;
    time.wDay = value.Day;
    time.wHour = value.Hour;
    time.wMinute = value.Minute;
    time.wSecond = value.Second;
    time.wMilliseconds = value.Millisecond;
}

namespace {

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND wnd, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    // EnumChildWindows reaches grandchildren by itself, so CountOne must not recurse, or deeper
    // windows would be counted twice.
    EnumChildWindows(wnd, &CountOne, count);
    return TRUE;
}

}  // namespace

int CountThreadWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWithChildren, reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace prefdeck
