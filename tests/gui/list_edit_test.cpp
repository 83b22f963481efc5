// TListEdit on real rows: the drop-down list it lays into the value cell, picks made with the
// keyboard as the list receives them, Commit, the move from row to row and a list without a
// selection.
#include "editors/list_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "rows/value_box.h"
#include "tests/gui/row_fixture.h"
#include "ui/combo_box.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

// A key press on the closed list, as the keyboard delivers it: the selection moves and the
// list tells its parent.
void Key(TComboBox& list, int key) {
    SendMessageA(list.Handle(), WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    SendMessageA(list.Handle(), WM_KEYUP, static_cast<WPARAM>(key),
                 static_cast<LPARAM>(0xC0000001));
}

std::vector<std::string> ItemsOf(const TComboBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Item(i));
    return items;
}

class ListEditTest : public TRowFixture {
protected:
    TValueBox& Make(const std::string& line, int height = 20) {
        Rec.RowHeight = height;
        return Add(line);
    }
};

}  // namespace

TEST_F(ListEditTest, PickIsStoredAndReportedAtOnceCommitShowsIt) {
    TValueBox& row = Make("Mode=Help|4|1|low,mid,high");
    TListEdit editor(row);
    TComboBox& list = *editor.List();
    EXPECT_EQ(list.Parent(), row.ValueCell.Get());
    EXPECT_EQ(GetParent(list.Handle()), row.ValueCell->Handle());
    EXPECT_TRUE(list.Style() & CBS_DROPDOWNLIST);
    EXPECT_EQ(list.Style() & CBS_DROPDOWN & ~CBS_DROPDOWNLIST, 0u);
    EXPECT_TRUE(list.Style() & CBS_NOINTEGRALHEIGHT);
    EXPECT_EQ(list.Align(), TAlign::Top);
    EXPECT_EQ(list.Color(), clWindow);
    EXPECT_TRUE(list.Style() & WS_VISIBLE);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"low", "mid", "high"}));
    EXPECT_EQ(list.ItemIndex(), 1);

    Key(list, VK_DOWN);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(row.Record().Prop.ChoiceIndex, 2);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Mode");
    EXPECT_EQ(Reports[0].Value, TData::Integer(2));
    EXPECT_TRUE(row.Record().Data.IsEmpty());
    EXPECT_EQ(row.Record().Prop.Value, "low,mid,high");

    editor.Commit(row);
    EXPECT_EQ(row.ValueText(), "high");
    EXPECT_EQ(row.Record().Prop.ChoiceIndex, 2);
    EXPECT_FALSE(list.Visible());
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_NE(row.WrittenLine(TNameMode::Split).find("|4|2|low,mid,high"), std::string::npos);
}

// A pick past item 255 is stored, reported, shown and written as picked.
TEST_F(ListEditTest, LongListKeepsEveryPick) {
    std::string items = "i0";
    for (int i = 1; i < 300; ++i)
        items += ",i" + std::to_string(i);
    TValueBox& row = Make("Long=Help|4|298|" + items);
    TListEdit editor(row);
    TComboBox& list = *editor.List();
    EXPECT_EQ(list.ItemIndex(), 298);

    Key(list, VK_DOWN);
    EXPECT_EQ(row.Record().Prop.ChoiceIndex, 299);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(299));
    editor.Commit(row);
    EXPECT_EQ(row.Record().Prop.ChoiceIndex, 299);
    EXPECT_EQ(row.ValueText(), "i299");
    EXPECT_NE(row.WrittenLine(TNameMode::Split).find("|4|299|i0,"), std::string::npos);

    editor.Rebind(row);
    EXPECT_EQ(list.ItemIndex(), 299);
}

TEST_F(ListEditTest, ItemsOfTheCommaList) {
    TValueBox& empties = Make("A=H|4|0|a,,b");
    TValueBox& trailing = Make("B=H|4|0|x,y,");
    TValueBox& none = Make("C=H|4|0|");
    TListEdit editor(empties);
    EXPECT_EQ(ItemsOf(*editor.List()), (std::vector<std::string>{"a", "", "b"}));
    editor.Commit(empties);
    editor.Rebind(trailing);
    EXPECT_EQ(ItemsOf(*editor.List()), (std::vector<std::string>{"x", "y"}));
    editor.Commit(trailing);
    editor.Rebind(none);
    EXPECT_EQ(editor.List()->Count(), 0);
}

TEST_F(ListEditTest, RowAThenRowB) {
    TValueBox& a = Make("A=H|4|0|one,two");
    TValueBox& b = Make("B=H|4|2|red,green,blue,grey");
    TListEdit editor(a);
    TComboBox* list = editor.List();
    editor.Commit(a);
    editor.Rebind(b);
    EXPECT_EQ(editor.List(), list);
    EXPECT_EQ(list->Parent(), b.ValueCell.Get());
    EXPECT_EQ(GetParent(list->Handle()), b.ValueCell->Handle());
    EXPECT_EQ(a.ValueCell->ChildCount(), 0u);
    EXPECT_TRUE(list->Style() & WS_VISIBLE);
    EXPECT_EQ(ItemsOf(*list), (std::vector<std::string>{"red", "green", "blue", "grey"}));
    EXPECT_EQ(list->ItemIndex(), 2);

    Key(*list, VK_UP);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "B");
    EXPECT_EQ(Reports[0].Value, TData::Integer(1));
    EXPECT_EQ(b.Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(a.Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(a.ValueText(), "one");

    // Let go without a pick: the index stays and its item is shown.
    editor.Commit(b);
    editor.Rebind(a);
    editor.Commit(a);
    EXPECT_EQ(a.Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(a.ValueText(), "one");
    EXPECT_EQ(b.ValueText(), "green");
    EXPECT_EQ(Reports.size(), 1u);
}

// In a row lower than 24 pixels the list reaches 2 pixels beyond the cell's top, left and
// right edges; in a higher row it sits inside the cell.
TEST_F(ListEditTest, ListOverlapsTheEdgesOfLowCells) {
    TValueBox& low = Make("Low=H|4|0|a,b", 20);
    TValueBox& high = Make("High=H|4|0|a,b", 30);
    {
        TListEdit editor(low);
        TComboBox& list = *editor.List();
        const TMargins margins = low.ValueCell->Margins();
        EXPECT_EQ(margins, (TMargins{-2, -2, -2, 0}));
        EXPECT_EQ(list.Left(), -2);
        EXPECT_EQ(list.Top(), -2);
        EXPECT_EQ(list.Width(), low.ValueCell->Width() + 4);
    }
    TListEdit editor(high);
    EXPECT_EQ(high.ValueCell->Margins(), TMargins{});
    EXPECT_EQ(editor.List()->Left(), 0);
    EXPECT_EQ(editor.List()->Top(), 0);
    EXPECT_EQ(editor.List()->Width(), high.ValueCell->Width());
}

// An index that names no item leaves the list without a selection; Commit then keeps the
// row's index (a valid 8-bit value, written back as it was read) and shows no item.
TEST_F(ListEditTest, NoSelectionKeepsTheIndexAndShowsNoItem) {
    TValueBox& past = Make("P=H|4|5|a,b");
    TValueBox& empty = Make("E=H|4|3|");
    TListEdit editor(past);
    EXPECT_EQ(editor.List()->ItemIndex(), -1);
    editor.Commit(past);
    EXPECT_EQ(past.Record().Prop.ChoiceIndex, 5);
    EXPECT_EQ(past.ValueText(), "");
    EXPECT_NE(past.WrittenLine(TNameMode::Split).find("|4|5|a,b"), std::string::npos);

    editor.Rebind(empty);
    EXPECT_EQ(editor.List()->ItemIndex(), -1);
    editor.Commit(empty);
    EXPECT_EQ(empty.Record().Prop.ChoiceIndex, 3);
    EXPECT_EQ(empty.ValueText(), "");
    EXPECT_TRUE(Reports.empty());

    // A pick gives the row a real index again.
    editor.Rebind(past);
    Key(*editor.List(), VK_DOWN);
    EXPECT_EQ(past.Record().Prop.ChoiceIndex, 0);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(0));
}

TEST_F(ListEditTest, RowDestroyedBeforeTheEditor) {
    TValueBox& row = Make("M=H|4|0|a,b");
    auto editor = std::make_unique<TListEdit>(row);
    Rows.clear();
    EXPECT_EQ(editor->List(), nullptr);
    editor.reset();
}
