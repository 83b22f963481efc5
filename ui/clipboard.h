#pragma once
// The clipboard as text in the ANSI code page (CF_TEXT); the system offers it as Unicode too.

#include <windows.h>

#include <string>

namespace prefdeck {

// Replaces the clipboard's content with the text; false when the clipboard could not be had.
bool SetClipboardText(HWND owner, const std::string& text);
// The clipboard's text, or nothing when it holds none.
std::string ClipboardText();

}  // namespace prefdeck
