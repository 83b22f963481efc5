/*
 * Builds, reads and converts the variant value that travels along points. Each factory starts from
 * an empty value and puts one alternative into the variant. Type turns the active alternative into
 * its code, and the two conversions branch on that code before using the matching reader.
 */
#include "runtime/data.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "ui/numbers.h"

namespace prefdeck {

TData TData::Integer(int32_t value) {
    TData d;
    d.Value = value;
    return d;
}

TData TData::String(std::string value) {
    TData d;
    d.Value = std::move(value);
    return d;
}

TData TData::Real(double value) {
    TData d;
    d.Value = value;
    return d;
}

TData TData::Font(const TFontRec& value) {
    TData d;
    d.Value = value;
    return d;
}

TDataType TData::Type() const {
    // The cases are positions in the variant, not type codes: a double sits at index 3 but gives
    // Real, whose code is 7. Reordering the variant's alternatives means changing these cases too.
    switch (Value.index()) {
    case 1: return TDataType::Int;
    case 2: return TDataType::Str;
    case 3: return TDataType::Real;
    case 4: return TDataType::Font;
    default: return TDataType::Null;
    }
}

int32_t TData::AsInt() const {
    const int32_t* v = std::get_if<int32_t>(&Value);
    return v ? *v : 0;
}

const std::string& TData::AsStr() const {
    // Static, so the reference returned for another kind stays valid after the call.
    static const std::string empty;
    const std::string* v = std::get_if<std::string>(&Value);
    return v ? *v : empty;
}

double TData::AsReal() const {
    const double* v = std::get_if<double>(&Value);
    return v ? *v : 0.0;
}

const TFontRec* TData::AsFont() const { return std::get_if<TFontRec>(&Value); }

int32_t TData::ToInt() const {
    switch (Type()) {
    case TDataType::Int: return AsInt();
    case TDataType::Str: return ReadInt(AsStr());
    case TDataType::Real: {
        double r = std::trunc(AsReal());
        // NaN compares false with both limits below and would reach the cast, which is undefined
        // for it.
        if (std::isnan(r)) return 0;
        // Clamped before the cast, since converting an out-of-range double is undefined: 3e9 gives
        // 2147483647, while -2.9 arrives here as -2 and is cast.
        if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
            return std::numeric_limits<int32_t>::max();
        if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(r);
    }
    default: return 0;
    }
}

std::string TData::ToText() const {
    switch (Type()) {
    case TDataType::Int: return std::to_string(AsInt());
    case TDataType::Str: return AsStr();
    case TDataType::Real: return FormatReal(AsReal());
    default: return {};
    }
}

std::string FormatReal(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}

}  // namespace prefdeck
