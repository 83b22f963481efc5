#include "editors/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "ui/numbers.h"

namespace prefdeck {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the shape of the text and hands back the number part without leading blanks.
bool StrictShape(std::string_view text, std::string_view& number) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    number = text.substr(i);
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0 && (i == text.size() || text[i] != '.')) {
        // Only a lone '.' (and its sign) counts as a number without digits.
        std::string_view rest = number;
        if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) rest.remove_prefix(1);
        if (rest != ".") return false;
        return true;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

// Roughly the power of ten of a number text that is out of a double's range: positive for huge
// values, negative for tiny ones.
long DecimalMagnitude(std::string_view s) {
    size_t e = s.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        size_t i = e + 1;
        bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        for (; i < s.size() && exponent < 100000; ++i)
            exponent = exponent * 10 + (s[i] - '0');
        if (negative) exponent = -exponent;
    }
    std::string_view mantissa = s.substr(0, e);
    long position = 0;
    bool beforePoint = true, seenDigit = false;
    for (char c : mantissa) {
        if (c == '.') {
            beforePoint = false;
        } else if (IsDigit(c)) {
            if (c != '0') seenDigit = true;
            if (beforePoint && seenDigit)
                ++position;
            else if (!beforePoint && !seenDigit)
                --position;
        }
    }
    return exponent + position;
}

// Converts a text that passed StrictShape; false when the value does not fit a double.
bool Convert(std::string_view number, double& value) {
    std::string s(number);
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    // from_chars wants digits on at least one side of the point.
    size_t point = s.find('.');
    if (point != std::string::npos) {
        if (point == 0 || !IsDigit(s[point - 1])) s.insert(point, "0"), ++point;
        if (point + 1 >= s.size() || !IsDigit(s[point + 1])) s.insert(point + 1, "0");
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Tiny values read as zero; only values too large count as an error.
        value = 0;
        return DecimalMagnitude(s) <= 0;
    }
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

TNumberCheck CheckRealText(std::string_view text) {
    std::string_view number;
    if (!StrictShape(text, number)) return TNumberCheck::Invalid;
    double value = 0;
    return Convert(number, value) ? TNumberCheck::Valid : TNumberCheck::Error;
}

TNumberCheck CheckIntegerText(std::string_view text) {
    std::string_view number;
    if (!StrictShape(text, number)) return TNumberCheck::Invalid;
    double value = 0;
    if (!Convert(number, value)) return TNumberCheck::Error;
    // 2^63 is the first value a 64-bit truncation cannot hold.
    if (std::fabs(value) >= 9223372036854775808.0) return TNumberCheck::Error;
    if (value != std::trunc(value)) return TNumberCheck::Invalid;
    return ReadIntFits(text) ? TNumberCheck::Valid : TNumberCheck::OutOfRange;
}

std::string WithDecimalPoint(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

bool IsCommittableNumber(std::string_view text, bool integer) {
    if (text.empty() || text == "-" || text == "+") return false;
    return !integer || ReadIntFits(text);
}

}  // namespace prefdeck
