#include "editors/date_time_read.h"

#include <cstdint>
#include <string_view>

#include "rows/value_text.h"
#include "ui/date_time_value.h"

namespace prefdeck {

namespace {

// Reads 1 to MaxDigits digits at Pos; false when there are none.
bool ReadDigits(std::string_view text, size_t& pos, size_t maxDigits, uint16_t& value) {
    value = 0;
    size_t count = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = static_cast<uint16_t>(value * 10 + (text[pos] - '0'));
        ++pos;
        ++count;
    }
    return count > 0;
}

bool ReadPoint(std::string_view text, size_t& pos) {
    if (pos >= text.size() || text[pos] != '.') return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<double> ReadTimeText(const std::string& text, double today) {
    std::string rest = text.empty() ? std::string("00:00:00") : text;
    const auto hours = static_cast<uint16_t>(ReadInt(Cut(rest, ':')));
    const auto minutes = static_cast<uint16_t>(ReadInt(Cut(rest, ':')));
    const auto seconds = static_cast<uint16_t>(ReadInt(rest));
    const std::optional<double> time = EncodeDayTime(hours, minutes, seconds, 0);
    if (!time) return std::nullopt;
    return today + *time;
}

std::optional<double> ReadDateText(const std::string& text) {
    size_t pos = 0;
    uint16_t day = 0, month = 0, year = 0;
    if (!ReadDigits(text, pos, 2, day) || !ReadPoint(text, pos) ||
        !ReadDigits(text, pos, 2, month) || !ReadPoint(text, pos) ||
        !ReadDigits(text, pos, 4, year) || pos != text.size())
        return std::nullopt;
    return EncodeDate(year, month, day);
}

}  // namespace prefdeck
