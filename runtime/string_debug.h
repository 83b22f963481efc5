#pragma once
// The String-Debug box: the program's one error display.

#include <string>

namespace prefdeck {

// A message box with caption "String-Debug" and an OK button, owned by the application's main
// window, shown through the dialogs seam (so a test can answer it).
void ShowStringDebug(const std::string& text);

}  // namespace prefdeck
