#pragma once
// Dates and times as one real number, the form the date and time picker element passes along
// points: whole days counted from 30 December 1899 plus the time of day as a fraction of a day
// (one hour is 1/24). Portable.

#include <cstdint>
#include <optional>

#include "ui/date_time_text.h"

namespace prefdeck {

inline constexpr double kMsPerDay = 86400000.0;

// The fraction of a day, when Hours <= 23, Minutes <= 59, Seconds <= 59 and Ms <= 999.
std::optional<double> EncodeDayTime(uint16_t hours, uint16_t minutes, uint16_t seconds,
                                    uint16_t ms);

// The day number of a calendar date (years 1 to 9999), when it is one.
std::optional<double> EncodeDate(uint16_t year, uint16_t month, uint16_t day);

// Date and time of day together, when both are valid.
std::optional<double> EncodeDateTime(const TDateTimeRec& value);

// The calendar date and time of day of a day number, rounded to the millisecond.
TDateTimeRec DecodeDateTime(double days);

}  // namespace prefdeck
