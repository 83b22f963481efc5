// Filter matching: containment with the letter case of code page 1251 ignored.
#include <gtest/gtest.h>

#include "panel/filter_text.h"

using namespace prefdeck;

TEST(FilterText, CaseIsIgnoredForLatinAndCyrillicLetters) {
    struct Case {
        const char* Text;
        const char* Needle;
        bool Found;
    } cases[] = {
        {"Width of the window", "WIDTH", true},
        {"Width of the window", "of THE", true},
        {"Число пользователей", "ЧИСЛО", true},
        {"ЧИСЛО ПОЛЬЗОВАТЕЛЕЙ", "пользов", true},
        {"Ёлка", "ёЛ", true},
        {"Їжак і Ґанок", "ЇЖАК І ґ", true},
        {"Width", "Height", false},
        {"Width", "", true},
        {"", "a", false},
        // Bytes that are no letters are compared as they are.
        {"a_b;c|1", "_B;C|", true},
        {"0xC0", "0XC0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContainsFolded(c.Text, c.Needle), c.Found) << c.Text << " / " << c.Needle;
}

TEST(FilterText, FoldingLeavesLowerCaseAndOtherBytesAlone) {
    EXPECT_EQ(FoldCase1251("ABC абв 123 ,.;"), "abc абв 123 ,.;");
    EXPECT_EQ(FoldCase1251("ПРИВЕТ"), "привет");
}
