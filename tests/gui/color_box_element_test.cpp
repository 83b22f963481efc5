// ThiColorBox: the named colours in table order with their painted values, selecting by
// colour, the items as they are drawn, and a selection the user makes in the dropped list.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/color_box_element.h"
#include "tests/gui/combo_support.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/canvas.h"
#include "ui/named_colors.h"

using namespace prefdeck;

namespace {

class ColorBoxElementTest : public RuntimeTest {
protected:
    ThiColorBox& Make(uint32_t color = 0, int width = 150) {
        Box = std::make_unique<ThiColorBox>(Host());
        Box->Width = width;
        Box->ListColor = color;
        Box->onChange.Link({[this](TData& d, int) { Changes.push_back(d); }});
        Box->Init();
        return *Box;
    }

    // Draws item Index as the list would, into an image of one item.
    std::unique_ptr<TBitmap> DrawnItem(int index) {
        auto image = std::make_unique<TBitmap>(120, 12);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = static_cast<UINT>(Box->Box()->ControlId());
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = Box->Handle();
        item.hDC = image->Dc();
        item.rcItem = RECT{0, 0, 120, 12};
        SendMessageA(Host()->Handle(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        return image;
    }

    std::unique_ptr<ThiColorBox> Box;
    std::vector<TData> Changes;
};

}  // namespace

TEST_F(ColorBoxElementTest, ListsTheNamedColoursWithTheirPaintedValues) {
    ThiColorBox& box = Make(0, 60);
    TComboBox& combo = *box.Box();
    EXPECT_TRUE(combo.Style() & CBS_DROPDOWNLIST);
    EXPECT_TRUE(combo.Style() & CBS_OWNERDRAWFIXED);
    EXPECT_EQ(combo.ItemHeight(), 12);
    EXPECT_EQ(combo.Font().Size, 8);
    ASSERT_EQ(combo.Count(), 47);
    for (int i = 0; i < 47; ++i) {
        const TNamedColor& entry = kNamedColors[static_cast<size_t>(i)];
        EXPECT_EQ(combo.Item(i), std::string(entry.Name));
        EXPECT_EQ(static_cast<uint32_t>(combo.ItemData(i)), ColorToRGB(entry.Value)) << entry.Name;
    }
    // The dropped list shows the longest name whole, whatever the box's width.
    EXPECT_GT(SendMessageA(combo.Handle(), CB_GETDROPPEDWIDTH, 0, 0), 120);
    EXPECT_EQ(static_cast<uint32_t>(combo.ItemData(29)), clDefault);
    EXPECT_EQ(static_cast<uint32_t>(combo.ItemData(40)), clNone);
    EXPECT_EQ(static_cast<uint32_t>(combo.ItemData(44)), GetSysColor(COLOR_WINDOW));
}

TEST_F(ColorBoxElementTest, SettingAColourSelectsTheFirstItemOfThatValue) {
    ThiColorBox& box = Make(0x0000FF);
    EXPECT_EQ(box.ItemIndex(), 9);
    EXPECT_EQ(box.SelectedName(), "Red");
    // A system colour is compared by its painted value: the first item of that value wins.
    box.SetListColor(clWindow);
    const uint32_t window = GetSysColor(COLOR_WINDOW);
    int first = -1;
    for (int i = 0; i < 47 && first < 0; ++i)
        if (ColorToRGB(kNamedColors[static_cast<size_t>(i)].Value) == window) first = i;
    EXPECT_EQ(box.ItemIndex(), first);
    EXPECT_EQ(box.SelectedValue(), window);
    // No item of that value: the selection stays.
    box.SetListColor(0x00123456);
    EXPECT_EQ(box.ItemIndex(), first);
    box.SetListColor(clNone);
    EXPECT_EQ(box.SelectedName(), "None");
    EXPECT_TRUE(Changes.empty());
}

TEST_F(ColorBoxElementTest, ItemsShowAFramedSwatchBeforeTheName) {
    Make();
    auto red = DrawnItem(9);
    EXPECT_EQ(red->Pixel(2, 2), 0x000000u);  // the frame: 16 x 8 from (2, 2)
    EXPECT_EQ(red->Pixel(17, 9), 0x000000u);
    EXPECT_EQ(red->Pixel(3, 3), 0x0000FFu);  // the colour inside
    EXPECT_EQ(red->Pixel(16, 8), 0x0000FFu);
    EXPECT_EQ(red->Pixel(18, 5), ColorToRGB(clWindow));
    // None: white struck through; Default: the window colour hatched.
    auto none = DrawnItem(40);
    EXPECT_EQ(none->Pixel(2, 2), 0x000000u);
    EXPECT_EQ(none->Pixel(4, 3), 0xFFFFFFu);
}

// The user drops the list and clicks an item: one report with the item's value.
TEST_F(ColorBoxElementTest, AUserPickInTheDroppedListIsReported) {
    ThiColorBox& box = Make(0x0000FF);
    TComboBox& combo = *box.Box();
    Form->Form()->ShowNoActivate();
    ASSERT_TRUE(PickDroppedItem(combo, 12));
    EXPECT_EQ(box.SelectedName(), "Blue");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], TData::Integer(0xFF0000));
}
