// How the date and time editors read a value text into a picker value.
#include <gtest/gtest.h>

#include "editors/date_time_read.h"
#include "ui/date_time_value.h"

using namespace prefdeck;

namespace {

// A fixed day, so that the date part of the time results is known. The dereference needs a valid
// date, since EncodeDate gives an empty optional for others.
const double kToday = *EncodeDate(2026, 12, 22);

// An empty Expected means that the text must be refused.
struct TTextCase {
    const char* Text;
    std::optional<TDateTimeRec> Expected;
};

// A missing part takes the value of the part before it: "12:30" is 12:30:30 and "7" is 07:07:07.
// Parts without digits count as 0, but a number out of range refuses the whole text.
TEST(DateTimeRead, TimeTexts) {
    const TTextCase cases[] = {
        {"21:00:00", TDateTimeRec{2026, 12, 22, 21, 0, 0}},
        {"12:30", TDateTimeRec{2026, 12, 22, 12, 30, 30}},
        {"7", TDateTimeRec{2026, 12, 22, 7, 7, 7}},
        {"ab:cd:ef", TDateTimeRec{2026, 12, 22, 0, 0, 0}},
        {"", TDateTimeRec{2026, 12, 22, 0, 0, 0}},
        {"9:5:3pm", TDateTimeRec{2026, 12, 22, 9, 5, 3}},
        {"23:59:59", TDateTimeRec{2026, 12, 22, 23, 59, 59}},
        {"24:00:00", std::nullopt},
        {"12:60:00", std::nullopt},
        {"-1:00:00", std::nullopt},                          // 65535 as 16 bits
        {"65536:0:0", TDateTimeRec{2026, 12, 22, 0, 0, 0}},  // 16 bits wrap to 0
    };
    for (const TTextCase& c : cases) {
        const std::optional<double> value = ReadTimeText(c.Text, kToday);
        // Once both sides agree here, a present value means a present Expected, so both can be
        // dereferenced below.
        ASSERT_EQ(value.has_value(), c.Expected.has_value()) << c.Text;
        if (value) {
            EXPECT_EQ(DecodeDateTime(*value), *c.Expected) << c.Text;
        }
    }
}

// The order is day, month, year, with dots between them and nothing after. No century is added:
// "1.1.24" is the year 24.
TEST(DateTimeRead, DateTexts) {
    const TTextCase cases[] = {
        {"01.02.2027", TDateTimeRec{2027, 2, 1}},
        {"5.3.2024", TDateTimeRec{2024, 3, 5}},
        {"29.02.2024", TDateTimeRec{2024, 2, 29}},
        {"1.1.24", TDateTimeRec{24, 1, 1}},
        {"31.02.2024", std::nullopt},
        {"29.02.2023", std::nullopt},
        {"00.01.2024", std::nullopt},
        {"", std::nullopt},
        {"5/3/2024", std::nullopt},
        {"5.3.", std::nullopt},
        {"105.3.2024", std::nullopt},
        {"5.3.20245", std::nullopt},
        {"5.3.2024 ", std::nullopt},
        {"2024-03-05", std::nullopt},
    };
    for (const TTextCase& c : cases) {
        const std::optional<double> value = ReadDateText(c.Text);
        ASSERT_EQ(value.has_value(), c.Expected.has_value()) << c.Text;
        if (value) {
            EXPECT_EQ(DecodeDateTime(*value), *c.Expected) << c.Text;
        }
    }
}

}  // namespace
