#include "editors/editor_text.h"
#include "rows/value_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace prefdeck;

using TItems = std::vector<std::string>;

TEST(EditorText, ChoiceItemsSplitAtEveryCommaAndDropOnlyAnEmptyLastItem) {
    EXPECT_EQ(ChoiceItems("low,mid,high"), (TItems{"low", "mid", "high"}));
    EXPECT_EQ(ChoiceItems("a,,b"), (TItems{"a", "", "b"}));
    EXPECT_EQ(ChoiceItems("x,y,"), (TItems{"x", "y"}));
    EXPECT_EQ(ChoiceItems(",a"), (TItems{"", "a"}));
    EXPECT_EQ(ChoiceItems(",,"), (TItems{"", ""}));
    EXPECT_EQ(ChoiceItems("one"), (TItems{"one"}));
    EXPECT_EQ(ChoiceItems(""), TItems{});
    // Escaped line breaks are plain text of an item.
    EXPECT_EQ(ChoiceItems("a#13#10b,c"), (TItems{"a#13#10b", "c"}));
}

TEST(EditorText, EscapeCrLfTouchesOnlyPairs) {
    EXPECT_EQ(EscapeCrLf("a\r\nb"), "a#13#10b");
    EXPECT_EQ(EscapeCrLf("\r\n\r\n"), "#13#10#13#10");
    EXPECT_EQ(EscapeCrLf("a\rb\nc"), "a\rb\nc");
    EXPECT_EQ(EscapeCrLf("\n\r\n\r"), "\n#13#10\r");
    EXPECT_EQ(EscapeCrLf("C:\\r\\new"), "C:\\r\\new");
    EXPECT_EQ(EscapeCrLf("a#13#10b"), "a#13#10b");
    EXPECT_EQ(EscapeCrLf(""), "");
}
