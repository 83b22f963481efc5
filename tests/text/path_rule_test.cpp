#include "panel/path_rule.h"

#include <gtest/gtest.h>

using namespace prefdeck;

TEST(PathRule, DriveNamesStandOthersGoBesideTheProgram) {
    const char* folder = "C:\\Prog\\";
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"Test.ini", "C:\\Prog\\Test.ini"},
        {"C:\\data\\Test.ini", "C:\\data\\Test.ini"},
        {"D:Test.ini", "D:Test.ini"},
        {"\\\\server\\share\\a.ini", "C:\\Prog\\\\\\server\\share\\a.ini"},
        {"\\a.ini", "C:\\Prog\\\\a.ini"},
        {"", "C:\\Prog\\"},
        {"x", "C:\\Prog\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveSettingsPath(c.name, folder), c.path) << c.name;
}
