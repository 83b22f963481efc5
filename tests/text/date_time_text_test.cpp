// Texts of dates and times made from pictures: the fixed forms the date and time editors store.
#include <gtest/gtest.h>

#include "ui/date_time_text.h"

using namespace prefdeck;

namespace {

// Parts of one digit show whether a picture pads: "HH" gives 07 where "H" gives 7.
const TDateTimeRec kMorning{2024, 3, 5, 7, 8, 9, 10};
const TDateTimeRec kEvening{1999, 12, 31, 21, 45, 59, 999};

struct TPictureCase {
    TDateTimeRec Value;
    const char* Picture;
    const char* Expected;
};

// Quoted letters are copied as they are. In the picture with four groups, 'dd' stays dd, the bare
// dd becomes 05, an empty pair of quotes adds nothing, and the doubled quote inside quotes gives
// one quote mark.
TEST(DateTimeText, Pictures) {
    const TPictureCase cases[] = {
        {kMorning, "HH:mm:ss", "07:08:09"},         {kEvening, "HH:mm:ss", "21:45:59"},
        {kMorning, "dd.MM.yyyy", "05.03.2024"},     {kEvening, "dd.MM.yyyy", "31.12.1999"},
        {kMorning, "d.M.yy H:m:s", "5.3.24 7:8:9"}, {TDateTimeRec{5, 1, 1}, "yyyy", "0005"},
        {TDateTimeRec{2007, 1, 1}, "yy", "07"},     {kMorning, "'dd' dd '' ''''", "dd 05  '"},
        {kMorning, "[HH-mm]", "[07-08]"},           {kMorning, "", ""},
    };
    for (const TPictureCase& c : cases)
        EXPECT_EQ(FormatDateTime(c.Value, c.Picture), c.Expected) << "picture " << c.Picture;
}

TEST(DateTimeText, UnclosedQuoteCopiesTheRest) {
    EXPECT_EQ(FormatDateTime(kMorning, "HH 'at mm"), "07 at mm");
}

}  // namespace
