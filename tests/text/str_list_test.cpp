// Line splitting and joining of string lists, and the lenient index rules the panel relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/str_list.h"

using namespace prefdeck;

namespace {

using Lines = std::vector<std::string>;

// Name becomes the test's suffix, so it must hold only letters and digits and be unique among the
// cases.
struct TSplitCase {
    const char* Name;
    std::string Text;
    Lines Expected;
};

class StrListSplit : public testing::TestWithParam<TSplitCase> {};

TEST_P(StrListSplit, SetTextBreaksAtCrAndCrLf) {
    TStrList list;
    list.SetText(GetParam().Text);
    EXPECT_EQ(list.Lines(), GetParam().Expected);
}

// CR ends a line and takes a directly following LF with it, while an LF without a CR before it is
// ordinary text. A break ends a line rather than starting one: in "\r\n\r\na\r\r\n" four breaks
// end the lines "", "", "a" and "", and nothing follows the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrListSplit,
    testing::Values(TSplitCase{"Empty", "", {}}, TSplitCase{"OneLine", "a=1", {"a=1"}},
                    TSplitCase{"CrLf", "a\r\nb", {"a", "b"}},
                    TSplitCase{"LoneCr", "a\rb", {"a", "b"}},
                    TSplitCase{"LoneLfStaysInLine", "a\nb\r\nc", {"a\nb", "c"}},
                    TSplitCase{"TrailingCrLfAddsNoLine", "a\r\nb\r\n", {"a", "b"}},
                    TSplitCase{"TrailingCrAddsNoLine", "a\r", {"a"}},
                    TSplitCase{"TrailingLfStaysInLine", "a\n", {"a\n"}},
                    TSplitCase{"LfCrIsLfThenBreak", "a\n\rb", {"a\n", "b"}},
                    TSplitCase{"EmptyLinesKept", "\r\n\r\na\r\r\n", {"", "", "a", ""}},
                    TSplitCase{"OnlyBreak", "\r\n", {""}},
                    TSplitCase{"Cyrillic", "Имя=Значение\r\nЕщё", {"Имя=Значение", "Ещё"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StrList, TextJoinsWithCrLfWithoutTrailingBreak) {
    TStrList list;
    EXPECT_EQ(list.Text(), "");
    list.Add("a");
    EXPECT_EQ(list.Text(), "a");
    list.Add("");
    list.Add("b\nc");
    EXPECT_EQ(list.Text(), "a\r\n\r\nb\nc");

    // Text and SetText are inverse for any list whose lines hold no CR.
    TStrList again;
    // The LF inside "b\nc" survives the trip because SetText does not break there, so three lines
    // come back, not four.
    again.SetText(list.Text());
    EXPECT_EQ(again, list);
}

TEST(StrList, SetTextReplacesContent) {
    TStrList list(Lines{"old1", "old2", "old3"});
    list.SetText("new");
    EXPECT_EQ(list.Lines(), Lines{"new"});
    // An empty text leaves no lines at all, not one empty line.
    list.SetText("");
    EXPECT_TRUE(list.Empty());
}

TEST(StrList, EditingInsideTheList) {
    TStrList list;
    list.Add("b");
    list.Insert(0, "a");
    list.Insert(2, "d");  // at Count: appends
    list.Insert(2, "c");
    EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c", "d"}));

    list.SetItem(1, "B");
    // Deleting index 0 moves the later lines down by one, so "d" goes from 3 to 2.
    list.Delete(0);
    EXPECT_EQ(list.Lines(), (Lines{"B", "c", "d"}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], "d");

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Item, SetItem and Delete take 0 to Count - 1, Insert takes Count too: with two lines, 2 is
// already outside for the first three, but 3 is the first index past the end for Insert.
TEST(StrList, OutsideTheListNothingHappens) {
    TStrList list(Lines{"a", "b"});
    EXPECT_EQ(list.Item(-1), "");
    EXPECT_EQ(list.Item(2), "");
    list.SetItem(-1, "x");
    list.SetItem(2, "x");
    list.Insert(-1, "x");
    list.Insert(3, "x");
    list.Delete(-1);
    list.Delete(2);
    EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
}

}  // namespace
