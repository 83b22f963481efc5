#include "editors/editor_text.h"

namespace prefdeck {

std::vector<std::string> ChoiceItems(std::string_view list) {
    // The list reads as lines once every ',' is a line break; a line break of the value itself
    // ends an item as well.
    std::string lines;
    for (char ch : list) {
        if (ch == ',')
            lines += "\r\n";
        else
            lines += ch;
    }
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t end; (end = lines.find("\r\n", start)) != std::string::npos; start = end + 2)
        items.push_back(lines.substr(start, end - start));
    if (start < lines.size()) items.push_back(lines.substr(start));
    return items;
}

}  // namespace prefdeck
