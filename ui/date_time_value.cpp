#include "ui/date_time_value.h"

#include <algorithm>
#include <cmath>

namespace prefdeck {

namespace {

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1 January 1970 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct TCivil {
    int64_t Year;
    int Month;
    int Day;
};

TCivil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

// 30 December 1899, day 0 of the count.
constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);
constexpr double kFirstDay = static_cast<double>(DaysFromCivil(1, 1, 1) - kEpoch);
constexpr double kLastDay =
    static_cast<double>(DaysFromCivil(9999, 12, 31) - kEpoch) + 1 - 1 / kMsPerDay;

}  // namespace

std::optional<double> EncodeDayTime(uint16_t hours, uint16_t minutes, uint16_t seconds,
                                    uint16_t ms) {
    if (hours > 23 || minutes > 59 || seconds > 59 || ms > 999) return std::nullopt;
    const double total = hours * 3600000.0 + minutes * 60000.0 + seconds * 1000.0 + ms;
    return total / kMsPerDay;
}

std::optional<double> EncodeDate(uint16_t year, uint16_t month, uint16_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return std::nullopt;
    return static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
}

std::optional<double> EncodeDateTime(const TDateTimeRec& value) {
    const std::optional<double> date = EncodeDate(value.Year, value.Month, value.Day);
    const std::optional<double> time =
        EncodeDayTime(value.Hour, value.Minute, value.Second, value.Millisecond);
    if (!date || !time) return std::nullopt;
    return *date + *time;
}

TDateTimeRec DecodeDateTime(double days) {
    // Outside years 1 to 9999 nothing is a calendar date; the ends of that span stand in.
    if (!std::isfinite(days)) days = 0;
    days = std::clamp(days, kFirstDay, kLastDay);
    const int64_t ms = std::llround(days * kMsPerDay);
    const int64_t perDay = static_cast<int64_t>(kMsPerDay);
    int64_t day = ms / perDay;
    int64_t time = ms % perDay;
    if (time < 0) {
        time += perDay;
        --day;
    }
    const TCivil civil = CivilFromDays(day + kEpoch);
    TDateTimeRec out;
    out.Year = static_cast<uint16_t>(civil.Year);
    out.Month = static_cast<uint16_t>(civil.Month);
    out.Day = static_cast<uint16_t>(civil.Day);
    out.Hour = static_cast<uint16_t>(time / 3600000);
    out.Minute = static_cast<uint16_t>(time / 60000 % 60);
    out.Second = static_cast<uint16_t>(time / 1000 % 60);
    out.Millisecond = static_cast<uint16_t>(time % 1000);
    return out;
}

}  // namespace prefdeck
