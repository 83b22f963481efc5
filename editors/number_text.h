#pragma once
// The checks the number editor runs on every key release.

#include <string_view>

namespace prefdeck {

enum class TNumberCheck {
    Valid,
    Invalid,
    Error,  // the text is a number, but too large to convert or to truncate
};

// The strict conversion of a text to a real number: blanks before the number, an optional
// sign, digits, an optional '.' with digits, an optional exponent with at least one digit, and
// nothing after. '.', '5.' and '.5' pass; '', '-' and '1e' fail.
TNumberCheck CheckRealText(std::string_view text);

// A real that is also a whole number (1.0 and 1e3 pass); values beyond a 64-bit integer cannot
// be truncated and give Error.
TNumberCheck CheckIntegerText(std::string_view text);

}  // namespace prefdeck
