/*
 * Expands the three placeholders of a trace line in a single scan over the format.
 */
#include "runtime/debug_format.h"

namespace prefdeck {

std::string FormatDebugLine(std::string_view format, std::string_view time, int typeCode,
                            std::string_view data) {
    std::string out;
    const std::string type = std::to_string(typeCode);
    size_t i = 0;
    while (i < format.size()) {
        std::string_view rest = format.substr(i);
        if (rest.starts_with("%time")) {
            out += time;
            i += 5;
        } else if (rest.starts_with("%type")) {
            out += type;
            i += 5;
        } else if (rest.starts_with("%data")) {
            out += data;
            i += 5;
        } else {
            // Advances by one character when no placeholder starts here, so "%%data" gives "%"
            // followed by the data.
            out += format[i++];
        }
    }
    return out;
}

}  // namespace prefdeck
