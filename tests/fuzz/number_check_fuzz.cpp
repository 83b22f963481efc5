// The number editor's strict check, differentially against strtod: a text passes when strtod
// reads all of it (after the blanks) in the plain decimal notation, it is an error when strtod
// overflows, and a whole number must also fit in 64 bits, and the digits ReadInt reads in 32
// bits (against strtoll). The one text strtod refuses and the check lets pass is a lone '.'
// (with or without a sign).
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "editors/number_text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace prefdeck;

namespace {

// Whether the sign and the digits at the start of the text, as ReadInt takes them, stand for a
// 32-bit value: counted with strtoll on the digits alone.
bool DigitsFit(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    std::string digits = text.substr(0, end);
    if (end == i) return true;
    const size_t first = digits.find_first_not_of("0", i);
    if (first == std::string::npos) return true;
    if (end - first > 10) return false;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    return value >= -2147483648LL && value <= 2147483647LL;
}

struct TExpected {
    TNumberCheck Real;
    TNumberCheck Integer;
};

TExpected Expected(const std::string& text) {
    std::string s = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (s == "." || s == "-." || s == "+.") return {TNumberCheck::Valid, TNumberCheck::Valid};
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return {TNumberCheck::Invalid, TNumberCheck::Invalid};
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return {TNumberCheck::Invalid, TNumberCheck::Invalid};
    if (errno == ERANGE && std::isinf(value)) return {TNumberCheck::Error, TNumberCheck::Error};
    if (std::fabs(value) >= 9223372036854775808.0)
        return {TNumberCheck::Valid, TNumberCheck::Error};
    if (value != std::trunc(value)) return {TNumberCheck::Valid, TNumberCheck::Invalid};
    return {TNumberCheck::Valid, DigitsFit(text) ? TNumberCheck::Valid : TNumberCheck::OutOfRange};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TExpected expected = Expected(text);
    Require(CheckRealText(text) == expected.Real, "real check of " + Shown(text));
    Require(CheckIntegerText(text) == expected.Integer, "integer check of " + Shown(text));
    Require(ReadIntFits(text) == DigitsFit(text), "32-bit fit of " + Shown(text));
    return 0;
}
