#pragma once
// The typed value that travels along points: empty, integer, string, real or font. A font value
// holds its own copy of the font, so a stored value stays valid after its sender is gone.

#include <cstdint>
#include <string>
#include <variant>

#include "ui/font_rec.h"

namespace prefdeck {

// Type codes as receivers see them (TData::TypeCode).
enum class TDataType : uint8_t {
    Null = 0,
    Int = 1,
    Str = 2,
    Real = 7,
    Font = 15,
};

class TData {
public:
    TData() = default;

    static TData Integer(int32_t value);
    static TData String(std::string value);
    static TData Real(double value);
    static TData Font(const TFontRec& value);

    TDataType Type() const;
    int TypeCode() const { return static_cast<int>(Type()); }
    bool IsEmpty() const { return Type() == TDataType::Null; }

    // Readers of the value in its own kind; another kind gives 0, "", 0.0 or nullptr.
    int32_t AsInt() const;
    const std::string& AsStr() const;
    double AsReal() const;
    const TFontRec* AsFont() const;

    // Lenient conversion to an integer: an integer as it is, a real truncated toward zero (and
    // clamped to 32 bits), a string read with ReadInt, anything else 0.
    int32_t ToInt() const;

    // The text form: an integer in decimal, a string as it is, a real as the shortest decimal
    // text that reads back to the same double, with '.' whatever the locale ("1.5", "100",
    // "1e+20", "-0.001"; see FormatReal), anything else "".
    std::string ToText() const;

    void Clear() { Value = std::monostate{}; }

    bool operator==(const TData&) const = default;

private:
    std::variant<std::monostate, int32_t, std::string, double, TFontRec> Value;
};

// Shortest round-trip text of a double in the "C" locale: fixed or exponent form, whichever
// std::to_chars picks as shorter; infinities and NaN come out as "inf", "-inf", "nan".
std::string FormatReal(double value);

}  // namespace prefdeck
