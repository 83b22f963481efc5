#pragma once
// One line of the section list: "Title=Description|Icon|Key".

#include <cstdint>
#include <string>
#include <string_view>

namespace prefdeck {

struct TSectionEntry {
    std::string Title;
    std::string Description;
    int32_t Icon = 0;  // index into the system's shell32.dll icons
    std::string Key;   // the INI section that holds the section's properties
};

// A head without '=' is title and description at once; with a single '|' the icon text is the
// key as well; without '|' the whole line is the key.
TSectionEntry ParseSectionLine(std::string_view line);

}  // namespace prefdeck
