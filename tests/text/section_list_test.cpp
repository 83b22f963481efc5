#include "panel/section_list.h"

#include <gtest/gtest.h>

using namespace prefdeck;

TEST(SectionList, TakesLinesApart) {
    struct Case {
        const char* line;
        const char* title;
        const char* description;
        int icon;
        const char* key;
    } cases[] = {
        {"Name=Help UserGroup section|170|UserGroup", "Name", "Help UserGroup section", 170,
         "UserGroup"},
        {"Title|5|Key", "Title", "Title", 5, "Key"},
        {"T=D|12", "T", "D", 12, "12"},
        {"Plain", "Plain", "Plain", 0, "Plain"},
        {"42abc", "42abc", "42abc", 42, "42abc"},
        {"T=D|x|K|L", "T", "D", 0, "K|L"},
        {"=|-3|", "", "", -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TSectionEntry e = ParseSectionLine(c.line);
        EXPECT_EQ(e.Title, c.title);
        EXPECT_EQ(e.Description, c.description);
        EXPECT_EQ(e.Icon, c.icon);
        EXPECT_EQ(e.Key, c.key);
    }
}
