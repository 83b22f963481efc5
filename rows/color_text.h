#pragma once
// Colour texts: a named colour ("cl" + a table name), "$" + hexadecimal, or decimal.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/colors.h"
#include "ui/named_colors.h"

namespace prefdeck {

// The table entry whose "cl" + Name is exactly ColorText (case-sensitive), or nullptr.
const TNamedColor* FindNamedColor(std::string_view colorText);

// Reads a colour text: "cl" + a table name, "$" + hexadecimal, or decimal. Unknown names and
// unreadable texts give 0. System colours come back as such; painting resolves them.
uint32_t DecodeColorText(std::string_view text);

// The colour text the colour editor writes for a picked colour: "cl" + the name of the table's
// entry for Code, else "$" and eight hexadecimal digits.
std::string ColorValueText(uint32_t code);

}  // namespace prefdeck
