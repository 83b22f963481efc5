#include "editors/number_text.h"

#include <gtest/gtest.h>

using namespace prefdeck;

TEST(NumberText, StrictRealCheck) {
    struct Case {
        const char* text;
        TNumberCheck real;
        TNumberCheck integer;
    } cases[] = {
        {"3.14", TNumberCheck::Valid, TNumberCheck::Invalid},
        {"3,14", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {".5", TNumberCheck::Valid, TNumberCheck::Invalid},
        {"5.", TNumberCheck::Valid, TNumberCheck::Valid},
        {".", TNumberCheck::Valid, TNumberCheck::Valid},
        {"-.", TNumberCheck::Valid, TNumberCheck::Valid},
        {"1e", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {"1e3", TNumberCheck::Valid, TNumberCheck::Valid},
        {"1E-2", TNumberCheck::Valid, TNumberCheck::Invalid},
        {"1.0", TNumberCheck::Valid, TNumberCheck::Valid},
        {" 5", TNumberCheck::Valid, TNumberCheck::Valid},
        {"5 ", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {"", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {"-", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {"+7", TNumberCheck::Valid, TNumberCheck::Valid},
        {"12a", TNumberCheck::Invalid, TNumberCheck::Invalid},
        {"007", TNumberCheck::Valid, TNumberCheck::Valid},
        {"1e-400", TNumberCheck::Valid, TNumberCheck::Valid},
        {"1e400", TNumberCheck::Error, TNumberCheck::Error},
        {"12345678901234567890", TNumberCheck::Valid, TNumberCheck::Error},
        {"9223372036854775807", TNumberCheck::Valid, TNumberCheck::Error},
        {"922337203685477580", TNumberCheck::Valid, TNumberCheck::OutOfRange},
        {"2147483647", TNumberCheck::Valid, TNumberCheck::Valid},
        {"2147483648", TNumberCheck::Valid, TNumberCheck::OutOfRange},
        {"-2147483648", TNumberCheck::Valid, TNumberCheck::Valid},
        {"-2147483649", TNumberCheck::Valid, TNumberCheck::OutOfRange},
        {"+0002147483647", TNumberCheck::Valid, TNumberCheck::Valid},
        {"6401234567", TNumberCheck::Valid, TNumberCheck::OutOfRange},
        // ReadInt stops at the point or the exponent: what counts is the digits it reads.
        {"3000000000.0", TNumberCheck::Valid, TNumberCheck::OutOfRange},
        {"1e10", TNumberCheck::Valid, TNumberCheck::Valid},
        {"10000000000e-1", TNumberCheck::Valid, TNumberCheck::OutOfRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRealText(c.text), c.real) << c.text;
        EXPECT_EQ(CheckIntegerText(c.text), c.integer) << c.text;
    }
}

// ReadInt's digits that would wrap, the decimal comma of real rows and the texts a number row
// does not take as its value.
TEST(NumberText, RangeCommaAndCommittableTexts) {
    struct Case {
        const char* text;
        bool fits;
        bool integerTaken;
        bool realTaken;
    } cases[] = {
        {"0", true, true, true},
        {"2147483647", true, true, true},
        {"2147483648", false, false, true},
        {"-2147483648", true, true, true},
        {"-2147483649", false, false, true},
        {"00000000000000000000042", true, true, true},
        {"99999999999x", false, false, true},
        {"abc", true, true, true},
        {"", true, false, false},
        {"-", true, false, false},
        {"+", true, false, false},
        {"-0", true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadIntFits(c.text), c.fits) << c.text;
        EXPECT_EQ(IsCommittableNumber(c.text, true), c.integerTaken) << c.text;
        EXPECT_EQ(IsCommittableNumber(c.text, false), c.realTaken) << c.text;
    }
    EXPECT_EQ(ReadIntSaturated("6401234567"), 2147483647);
    EXPECT_EQ(ReadIntSaturated("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(ReadIntSaturated("-42x"), -42);
    EXPECT_EQ(WithDecimalPoint("3,75"), "3.75");
    EXPECT_EQ(WithDecimalPoint("1,2,3"), "1.2.3");
    EXPECT_EQ(CheckRealText(WithDecimalPoint("3,75")), TNumberCheck::Valid);
    EXPECT_EQ(CheckRealText(WithDecimalPoint("3,7,")), TNumberCheck::Invalid);
    EXPECT_EQ(CheckRealText(WithDecimalPoint("3.7,")), TNumberCheck::Invalid);
}
