// Dates and times as day numbers: the count from 30 December 1899, the time of day as a
// fraction, and the limits of both.
#include <gtest/gtest.h>

#include "ui/date_time_value.h"

using namespace prefdeck;

namespace {

TEST(DateTimeValue, DayNumbers) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2024, 3, 5), 45356.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
    EXPECT_TRUE(EncodeDate(2024, 2, 29));
    EXPECT_FALSE(EncodeDate(2023, 2, 29));
    EXPECT_FALSE(EncodeDate(1900, 2, 29));
    EXPECT_TRUE(EncodeDate(2000, 2, 29));
    EXPECT_FALSE(EncodeDate(2024, 2, 31));
    EXPECT_FALSE(EncodeDate(2024, 13, 1));
    EXPECT_FALSE(EncodeDate(2024, 0, 1));
    EXPECT_FALSE(EncodeDate(2024, 1, 0));
    EXPECT_FALSE(EncodeDate(0, 1, 1));
}

TEST(DateTimeValue, EncodeDayTimeChecksEveryPart) {
    EXPECT_EQ(EncodeDayTime(0, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(*EncodeDayTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(*EncodeDayTime(23, 59, 59, 999), 86399999.0 / 86400000.0);
    EXPECT_FALSE(EncodeDayTime(24, 0, 0, 0));
    EXPECT_FALSE(EncodeDayTime(0, 60, 0, 0));
    EXPECT_FALSE(EncodeDayTime(0, 0, 60, 0));
    EXPECT_FALSE(EncodeDayTime(0, 0, 0, 1000));
}

TEST(DateTimeValue, DecodeRoundsToTheMillisecond) {
    const TDateTimeRec evening{2024, 3, 5, 21, 0, 0, 0};
    EXPECT_EQ(DecodeDateTime(*EncodeDateTime(evening)), evening);
    const TDateTimeRec last{1999, 12, 31, 23, 59, 59, 999};
    EXPECT_EQ(DecodeDateTime(*EncodeDateTime(last)), last);
    // A value a hair below midnight is midnight, not the day before.
    EXPECT_EQ(DecodeDateTime(45357.0 - 1e-10), (TDateTimeRec{2024, 3, 6}));
    EXPECT_EQ(DecodeDateTime(-0.5), (TDateTimeRec{1899, 12, 29, 12}));
    // Outside years 1 to 9999 the ends of that span stand in.
    EXPECT_EQ(DecodeDateTime(1e12).Year, 9999);
    EXPECT_EQ(DecodeDateTime(-1e12), (TDateTimeRec{1, 1, 1}));
}

}  // namespace
