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
        {"922337203685477580", TNumberCheck::Valid, TNumberCheck::Valid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckRealText(c.text), c.real) << c.text;
        EXPECT_EQ(CheckIntegerText(c.text), c.integer) << c.text;
    }
}
