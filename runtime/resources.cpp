/*
 * Copies a text resource into a string by finding, loading and locking it, with an empty string
 * when one of these steps fails.
 */
#include "runtime/resources.h"

#include <windows.h>

#include <cstring>

namespace prefdeck {

std::string LoadTextResource(const std::string& name, unsigned type, HMODULE module) {
    if (!module) module = GetModuleHandleA(nullptr);
    HRSRC res = FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(type));
    if (!res) return {};
    HGLOBAL block = LoadResource(module, res);
    if (!block) return {};
    const char* bytes = static_cast<const char*>(LockResource(block));
    if (!bytes) return {};
    DWORD size = SizeofResource(module, res);
    // The search is bounded by the resource's size: 10 bytes with a NUL at offset 4 give 4
    // characters.
    const void* nul = std::memchr(bytes, '\0', size);
    return std::string(bytes, nul ? static_cast<const char*>(nul) : bytes + size);
}

}  // namespace prefdeck
