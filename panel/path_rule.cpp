#include "panel/path_rule.h"

namespace prefdeck {

std::string ResolveSettingsPath(std::string_view name, std::string_view programFolder) {
    if (name.size() >= 2 && name[1] == ':') return std::string(name);
    return std::string(programFolder) + std::string(name);
}

}  // namespace prefdeck
