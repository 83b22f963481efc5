#include "panel/section_list.h"

#include "rows/value_text.h"

namespace prefdeck {

TSectionEntry ParseSectionLine(std::string_view line) {
    std::string rest(line);
    std::string head = Cut(rest, '|');
    TSectionEntry entry;
    entry.Title = Cut(head, '=');
    entry.Description = head;
    std::string iconText = Cut(rest, '|');
    entry.Icon = ReadInt(iconText);
    entry.Key = rest;
    return entry;
}

}  // namespace prefdeck
