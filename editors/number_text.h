#pragma once
// The checks the number editor runs on every key release.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/numbers.h"

namespace prefdeck {

enum class TNumberCheck {
    Valid,
    Invalid,
    OutOfRange,  // a whole number that a 32-bit integer cannot hold
    Error,       // the text is a number, but too large to convert or to truncate
};

// The strict conversion of a text to a real number: blanks before the number, an optional
// sign, digits, an optional '.' with digits, an optional exponent with at least one digit, and
// nothing after. '.', '5.' and '.5' pass; '', '-' and '1e' fail.
TNumberCheck CheckRealText(std::string_view text);

// A real that is also a whole number (1.0 and 1e3 pass); values beyond a 64-bit integer cannot
// be truncated and give Error. A whole number whose digits ReadInt would wrap gives OutOfRange.
TNumberCheck CheckIntegerText(std::string_view text);

// The text with every ',' read as the decimal point '.'.
std::string WithDecimalPoint(std::string_view text);

// Whether the text may become a number row's value: a box left empty or holding only a sign
// keeps the row's value, and so does a whole number ReadInt would wrap.
bool IsCommittableNumber(std::string_view text, bool integer);

}  // namespace prefdeck
