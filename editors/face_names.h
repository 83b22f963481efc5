#pragma once
// The installed faces as the font editor lists them. Portable.

#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

// Names in enumeration order, each cut at 32 characters and at its first NUL, a name dropped
// when it equals the one before it ignoring case; then sorted ignoring case. Only neighbours
// are merged, so a face reported at two separate points stays twice.
std::vector<std::string> InstalledFaceList(const std::vector<std::string>& enumerated);

// Equality of two face names ignoring the case of ASCII letters.
bool SameFaceName(std::string_view a, std::string_view b);

}  // namespace prefdeck
