#pragma once
// The optional system libraries (the common dialogs, COM, the shell, accessibility) are loaded
// from the system folder the first time something needs them: a program that never needs one
// starts without loading it and the libraries it brings along.

#include <windows.h>

namespace prefdeck {

// The library, loaded from the system folder unless the process has it already; null when it
// is missing.
HMODULE SystemLibrary(const char* library);

// A function of a system library; null when the library or the function is missing.
template <class F>
F SystemFunction(const char* library, const char* name) {
    HMODULE module = SystemLibrary(library);
    if (!module) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace prefdeck
