// Names of the host program that the library has too: they live side by side, since the
// library's are all in its namespace and its public headers include none of its own others.
#include <windows.h>

#include <string>

#include "runtime/data.h"
#include <prefdeck/prefdeck.h>
#include <prefdeck/prefdeck_settings.h>

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class TControl {
public:
    int Id = 1;
};

int ReadInt(const std::string& text) { return std::stoi(text); }

void ShowStringDebug(const std::string& text) { OutputDebugStringA(text.c_str()); }

int HostNamesValue() {
    THostRecord record;
    TControl control;
    ShowStringDebug("host names");
    return record.Value + control.Id + ReadInt("2") + (FileExists("") ? 100 : 0);
}
