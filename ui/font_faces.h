#pragma once
// The fonts installed for the screen, as the system enumerates them.

#include <string>
#include <vector>

namespace prefdeck {

// The face names that EnumFontsA reports on the screen device context without a face name, in
// the order it reports them (a face may come more than once).
std::vector<std::string> ScreenFontFaces();

}  // namespace prefdeck
