// TBoolEdit on real rows: clicks on the value cell and the glyph cell toggle and report at
// once; destroying the editor gives the cells their handlers and colour back, and touches
// nothing of a row that is gone.
#include "editors/bool_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "rows/row_glyph.h"
#include "rows/value_box.h"
#include "tests/gui/row_fixture.h"
#include "ui/label.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

using BoolEditTest = TRowFixture;

}  // namespace

TEST_F(BoolEditTest, EachClickTogglesShowsAndReports) {
    auto row = Make("Flag=Help|14|0|Yes,No");
    TBoolEdit editor(*row);
    TPanel& value = *row->ValueCell;
    TLabel& glyph = *row->GlyphCell;
    EXPECT_EQ(value.Color(), clWindow);
    EXPECT_EQ(glyph.Color(), clWindow);

    Click(value);
    EXPECT_EQ(row->Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(value.Text(), "No");
    EXPECT_EQ(glyph.Text(), std::string(1, kGlyphUnticked));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Flag");
    EXPECT_EQ(Reports[0].Value, TData::Integer(0));

    Click(glyph);
    EXPECT_EQ(row->Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(value.Text(), "Yes");
    EXPECT_EQ(glyph.Text(), std::string(1, kGlyphTicked));
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1].Value, TData::Integer(1));

    // The list itself and the number editors' last value stay as they were; no row selection.
    EXPECT_EQ(row->Record().Prop.Value, "Yes,No");
    EXPECT_TRUE(row->Record().Data.IsEmpty());
    EXPECT_EQ(Selects, 0);
}

TEST_F(BoolEditTest, AnyIndexOtherThanZeroTogglesToTicked) {
    auto row = Make("Flag=Help|14|3|a,b,c,d");
    TBoolEdit editor(*row);
    Click(*row->ValueCell);
    EXPECT_EQ(row->Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(row->ValueText(), "a");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(1));
    Click(*row->ValueCell);
    EXPECT_EQ(row->Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(row->ValueText(), "b");
}

TEST_F(BoolEditTest, DestroyPutsHandlersAndColourBack) {
    auto row = Make("Flag=Help|14|0|Yes,No");
    TPanel& value = *row->ValueCell;
    TLabel& glyph = *row->GlyphCell;
    value.SetColor(0x00123456);
    auto editor = std::make_unique<TBoolEdit>(*row);
    editor.reset();

    EXPECT_EQ(value.Color(), 0x00123456u);
    EXPECT_EQ(glyph.Color(), 0x00123456u);
    Click(value);
    EXPECT_EQ(Selects, 1);  // the row's own relay again
    Click(glyph);
    EXPECT_EQ(Selects, 1);
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(row->Record().Prop.ChoiceIndex, 0);
}

// A load destroys the rows before it empties the editor slots.
TEST_F(BoolEditTest, DestroyAfterTheRowIsGoneTouchesNothing) {
    auto row = Make("Flag=Help|14|0|Yes,No");
    auto editor = std::make_unique<TBoolEdit>(*row);
    row.reset();
    editor.reset();
    EXPECT_EQ(Area->ChildCount(), 0u);
}

// A second editor on the same row sees the first one's handler as the one to put back.
TEST_F(BoolEditTest, EditorsThatFollowEachOtherRestoreInTurn) {
    auto row = Make("Flag=Help|14|0|Yes,No");
    { TBoolEdit first(*row); }
    {
        TBoolEdit second(*row);
        Click(*row->ValueCell);
        EXPECT_EQ(Reports.size(), 1u);
    }
    Click(*row->ValueCell);
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Selects, 1);
    EXPECT_EQ(row->ValueCell->Color(), kRowColor);
}
