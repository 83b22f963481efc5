#include "ui/common_controls.h"

#include <windows.h>
#include <shlwapi.h>

namespace prefdeck {

// The module is the one the process's activation context maps "comctl32.dll" to: with a
// manifest asking for version 6, that of the side-by-side assembly.
int CommonControlsVersion() {
    HMODULE module = GetModuleHandleA("comctl32.dll");
    if (!module) return 0;
    auto getVersion =
        reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
    if (!getVersion) return 0;
    DLLVERSIONINFO info{};
    info.cbSize = sizeof(info);
    if (FAILED(getVersion(&info))) return 0;
    return static_cast<int>(info.dwMajorVersion);
}

}  // namespace prefdeck
