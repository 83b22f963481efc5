#pragma once
// Text resources of the running program.

#include <string>

struct HINSTANCE__;

namespace prefdeck {

// The text of the resource Name of numeric type Type, up to its first NUL byte (or its whole
// size when it has none); "" when there is no such resource. Without Module the program's own
// module is searched.
std::string LoadTextResource(const std::string& name, unsigned type, HINSTANCE__* module = nullptr);

}  // namespace prefdeck
