#pragma once
// Where the panel looks for its settings file.

#include <string>
#include <string_view>

namespace prefdeck {

// A name with ':' as its second character ('C:\x.ini', 'D:x.ini') is used as it stands; any
// other name, network and root-relative names too, gets the program folder (ending in '\') in
// front. An empty name therefore names the program folder itself, which is no file.
std::string ResolveSettingsPath(std::string_view name, std::string_view programFolder);

}  // namespace prefdeck
