#pragma once
// A calendar date with time of day, and its text made from a picture such as "HH:mm:ss" or
// "dd.MM.yyyy". Portable: the local clock itself is read in ui/app_utils.h.

#include <cstdint>
#include <string>
#include <string_view>

namespace prefdeck {

struct TDateTimeRec {
    uint16_t Year = 0;
    uint16_t Month = 0;  // 1 to 12
    uint16_t Day = 0;    // 1 to 31
    uint16_t Hour = 0;   // 0 to 23
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Millisecond = 0;

    bool operator==(const TDateTimeRec&) const = default;
};

// Picture letters, with the digits of the fixed forms whatever the user's locale: d and dd
// (day), M and MM (month), yy and yyyy (year), H and HH (hour, 24-hour clock), m and mm
// (minute), s and ss (second); the doubled letter pads with a leading zero, and longer runs count
// as the doubled letter (yyy as yyyy). No names of days or months. Text in single
// quotes ('' for a quote itself) and every other character are copied as they stand.
std::string FormatDateTime(const TDateTimeRec& value, std::string_view picture);

}  // namespace prefdeck
