#include "ui/system_library.h"

#include <string>

namespace prefdeck {

HMODULE SystemLibrary(const char* library) {
    if (HMODULE module = GetModuleHandleA(library)) return module;
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::string path = std::string(folder, length) + "\\" + library;
    return LoadLibraryA(path.c_str());
}

}  // namespace prefdeck
