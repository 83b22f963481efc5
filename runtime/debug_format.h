#pragma once
// The log line of the debug trace: its line format with "%time", "%type" and "%data" replaced.

#include <string>
#include <string_view>

namespace prefdeck {

// Replaces, in one left-to-right pass, "%time" with Time, "%type" with TypeCode in decimal and
// "%data" with Data; replaced text is not scanned again, any other '%' stays as it is.
std::string FormatDebugLine(std::string_view format, std::string_view time, int typeCode,
                            std::string_view data);

}  // namespace prefdeck
