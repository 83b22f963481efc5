/*
 * Checks that %time, %type and %data are replaced wherever they stand in a debug line's format,
 * while incomplete names and lone percent signs stay: "%%data%" with the data "v" gives "%v%".
 */
#include <gtest/gtest.h>

#include "runtime/debug_format.h"

using namespace prefdeck;

TEST(DebugFormat, ReplacesTheThreeFields) {
    struct Case {
        const char* Format;
        const char* Data;
        const char* Line;
    };
    const Case cases[] = {
        {"%time Type = %type : %data", "abc", "12:34:56 Type = 2 : abc"},
        {"%data%data", "x", "xx"},
        {"no fields", "x", "no fields"},
        {"100% %typ %tim %dat", "x", "100% %typ %tim %dat"},
        {"%%data%", "v", "%v%"},
        // Replaced text is not scanned again.
        {"[%data]", "%time %type", "[%time %type]"},
        {"", "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDebugLine(c.Format, "12:34:56", 2, c.Data), c.Line) << c.Format;
}
