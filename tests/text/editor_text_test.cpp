/*
 * Checks the text helpers behind the editors. One splits a list of choices into items, one writes
 * line breaks in their escaped form, and two serve a file row: the first finds the folder and name
 * where its dialog starts, the second decides whether the picked path is stored whole or relative
 * to the base folder.
 */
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
    // Two commas make three empty pieces, of which only the last is dropped. An empty text is a
    // single empty piece, so it gives no items.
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
    // Only the CR LF in the middle is a pair; the LF before it and the CR after it stay.
    EXPECT_EQ(EscapeCrLf("\n\r\n\r"), "\n#13#10\r");
    EXPECT_EQ(EscapeCrLf("C:\\r\\new"), "C:\\r\\new");
    EXPECT_EQ(EscapeCrLf("a#13#10b"), "a#13#10b");
    EXPECT_EQ(EscapeCrLf(""), "");
}

// Where a file row's dialog starts, and what its pick is stored as, for the row's value.
TEST(EditorText, FileDialogsStartAtTheValueAndKeepItRelative) {
    const std::string base = "C:\\App\\";
    struct TStart {
        const char* Value;
        const char* Folder;
        const char* File;
    };
    // A relative value is taken from the base folder, and the text after the last backslash is the
    // file name. An empty value gives no folder, not the base.
    for (const TStart& c : {TStart{"out.log", "C:\\App\\", "out.log"},
                            TStart{"logs\\out.log", "C:\\App\\logs\\", "out.log"},
                            TStart{"D:\\data\\x.ini", "D:\\data\\", "x.ini"},
                            TStart{"\\\\server\\share\\f.txt", "\\\\server\\share\\", "f.txt"},
                            TStart{"C:\\Folder\\", "C:\\Folder\\", ""}, TStart{"", "", ""}}) {
        const TDialogStart start = DialogStartAt(c.Value, base);
        EXPECT_EQ(start.Folder, c.Folder) << c.Value;
        EXPECT_EQ(start.FileName, c.File) << c.Value;
    }
    struct TPick {
        const char* Picked;
        const char* Value;
        const char* Stored;
    };
    // The pick is shortened only if the row's value was relative and the pick lies under the base,
    // compared without regard to case. An empty value does not count as relative, and C:\Apple is
    // not under C:\App.
    for (const TPick& c : {TPick{"C:\\App\\new.log", "out.log", "new.log"},
                           TPick{"c:\\app\\sub\\new.log", "out.log", "sub\\new.log"},
                           TPick{"C:\\Other\\new.log", "out.log", "C:\\Other\\new.log"},
                           TPick{"C:\\App\\new.log", "C:\\App\\out.log", "C:\\App\\new.log"},
                           TPick{"C:\\App\\new.log", "", "C:\\App\\new.log"},
                           TPick{"C:\\Apple\\new.log", "out.log", "C:\\Apple\\new.log"},
                           // The base itself is no relative name: it stays whole.
                           TPick{"C:\\App\\", "data\\", "C:\\App\\"}}) {
        EXPECT_EQ(KeepRelative(c.Picked, c.Value, base), c.Stored) << c.Picked << " " << c.Value;
    }
}
