#pragma once
// Small services of the running program: its folder, file and folder tests, the screen size,
// the local clock. No <windows.h> here.

#include <string>

#include "ui/date_time_text.h"

struct _SYSTEMTIME;

namespace prefdeck {

// The running program's full path up to and including its last '\'.
std::string ProgramFolder();

// Makes ProgramFolder answer Folder (ending in '\') while it lives: tests give the programs a
// folder of their own to find their settings files in.
class TProgramFolderOverride {
public:
    explicit TProgramFolderOverride(std::string folder);
    ~TProgramFolderOverride();
    TProgramFolderOverride(const TProgramFolderOverride&) = delete;
    TProgramFolderOverride& operator=(const TProgramFolderOverride&) = delete;

private:
    std::string Previous;
};

// True for an existing file; false for a folder and for nothing at all.
bool FileExists(const std::string& path);
// True for an existing folder.
bool FolderExists(const std::string& path);

// The windows of the calling thread: its top-level windows with all the windows inside them.
int CountThreadWindows();

// Size of the primary screen in pixels.
int ScreenWidth();
int ScreenHeight();

// The local date and time now.
TDateTimeRec LocalNow();

TDateTimeRec FromSystemTime(const _SYSTEMTIME& time);
void ToSystemTime(const TDateTimeRec& value, _SYSTEMTIME& time);

}  // namespace prefdeck
