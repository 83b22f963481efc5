#include "ui/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace prefdeck {

namespace {

bool IsDecDigit(char c) { return c >= '0' && c <= '9'; }

// Digit value of C in Base (10 or 16), or -1 when C is no such digit.
int DigitValue(char c, unsigned base) {
    if (IsDecDigit(c)) return c - '0';
    if (base == 16) {
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    }
    return -1;
}

size_t CountLeadingZeros(std::string_view digits) {
    size_t n = 0;
    while (n < digits.size() && digits[n] == '0')
        ++n;
    return n;
}

}  // namespace

int32_t ReadInt(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;
    for (; i < text.size() && IsDecDigit(text[i]); ++i)
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

bool ReadIntFits(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t value = 0;
    for (; i < text.size() && IsDecDigit(text[i]); ++i) {
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
        if (value > limit) return false;
    }
    return true;
}

int32_t ReadIntSaturated(std::string_view text) {
    if (ReadIntFits(text)) return ReadInt(text);
    return !text.empty() && text[0] == '-' ? INT32_MIN : INT32_MAX;
}

uint32_t ReadHex(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '$') ++i;
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i], 16);
        if (digit < 0) break;
        value = value * 16u + static_cast<uint32_t>(digit);
    }
    return value;
}

int32_t ReadIntDef(std::string_view text, int32_t def) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return def;
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0) return def;
        value = value * base + static_cast<uint64_t>(digit);
        if (value > limit) return def;
    }
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

double ReadReal(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    size_t start = i;
    while (i < text.size() && IsDecDigit(text[i]))
        ++i;
    std::string_view whole = text.substr(start, i - start);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        start = ++i;
        while (i < text.size() && IsDecDigit(text[i]))
            ++i;
        fraction = text.substr(start, i - start);
    }
    if (whole.empty() && fraction.empty()) return 0.0;
    int32_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
        exponent = ReadInt(text.substr(i + 1));

    // Rebuilt in the one form from_chars always accepts, so the conversion is exact and
    // independent of the C locale.
    std::string number;
    number.reserve(whole.size() + fraction.size() + 16);
    number.append(whole.empty() ? std::string_view("0") : whole);
    number += '.';
    number.append(fraction.empty() ? std::string_view("0") : fraction);
    number += 'e';
    number += std::to_string(exponent);
    double value = 0.0;
    std::errc ec = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    if (ec == std::errc::result_out_of_range) {
        // Decide overflow or underflow from the position of the first significant digit.
        size_t wholeZeros = CountLeadingZeros(whole);
        int64_t magnitude =
            wholeZeros < whole.size()
                ? static_cast<int64_t>(exponent) + static_cast<int64_t>(whole.size() - wholeZeros)
                : static_cast<int64_t>(exponent) -
                      static_cast<int64_t>(CountLeadingZeros(fraction));
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

std::string WriteDecByte(uint8_t value) { return std::to_string(static_cast<unsigned>(value)); }

std::string WriteDecInt32(int32_t value) { return std::to_string(value); }

}  // namespace prefdeck
