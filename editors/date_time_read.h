#pragma once
// How the date and time editors read a row's value text into a picker value (days plus the
// fraction of a day, ui/date_time_value.h). Portable.

#include <optional>
#include <string>

namespace prefdeck {

// A time text: hours, minutes and seconds cut at ':' (a part without a ':' after it is the
// rest, so "7" reads 7:7:7 and "12:30" reads 12:30:30), each read leniently and taken as
// 16 bits; an empty text reads as "00:00:00". Today (a day number) is added; a part out of
// range gives nothing.
std::optional<double> ReadTimeText(const std::string& text, double today);

// A date text in the picture "dd.MM.yyyy": up to two digits for the day, up to two for the
// month and up to four for the year, separated by '.', and nothing after the year. A text that
// does not match, or names no calendar date, gives nothing.
std::optional<double> ReadDateText(const std::string& text);

}  // namespace prefdeck
