// TComboBox: items and selection, the selection event from the user's keys, owner drawing
// with draw and measure events.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/combo_box.h"

using namespace prefdeck;

TEST(ComboBox, ItemsSelectionAndTheUsersPick) {
    auto host = MakeHost();
    TComboBox& list = host->Add<TComboBox>();
    list.SetBounds(0, 0, 120, 22);
    // The empty string must count as an item of its own and keep its place between the others.
    for (const char* item : {"low", "", "high"})
        list.Add(item);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1), "");
    EXPECT_EQ(list.Item(2), "high");
    // Adding items selects none of them, and -1 stands for no selection.
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(0);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(list.Style() & CBS_DROPDOWNLIST);

    std::vector<int> picks;
    list.OnSelChange = [&](TControl& sender) {
        // The index is read inside the event, so this also checks that the selection has already
        // moved when the event fires.
        picks.push_back(static_cast<TComboBox&>(sender).ItemIndex());
    };
    // Each key press moves the selection down by one, from 0 to 1 and then to 2, and the empty
    // item is not skipped.
    SendMessageA(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
    list.SetItemIndex(0);  // the program's own change is no pick
    EXPECT_EQ(picks.size(), 2u);

    // The closed box keeps the height the system gives it, whatever the list's height.
    const int closed = list.Height();
    list.SetDropDownHeight(300);
    EXPECT_EQ(list.Height(), closed);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ComboBox, OwnerDrawnListDrawsThroughItsEvent) {
    auto host = MakeHost();
    host->ShowNoActivate();  // the system combo box paints nothing while it is not visible
    TComboBox& colours = host->Add<TComboBox>(TComboKind::DropDownList, TOwnerDraw::Fixed);
    colours.SetBounds(0, 0, 120, 22);
    colours.SetItemHeight(12);
    EXPECT_EQ(colours.ItemHeight(), 12);
    colours.Add("Red");
    // The item data carries the colour that the draw handler paints, stored as 0x00BBGGRR: this is
    // red, and 0x00FF0000 is blue.
    colours.SetItemData(0, 0x000000FF);
    colours.Add("Blue");
    colours.SetItemData(1, 0x00FF0000);
    // The closed box draws the selected item, so the handler should be asked for item 1.
    colours.SetItemIndex(1);

    std::vector<int> drawn;
    colours.OnDrawItem = [&](TControl& sender, const DRAWITEMSTRUCT& item) {
        drawn.push_back(static_cast<int>(item.itemID));
        TCanvas canvas(item.hDC);
        auto color = static_cast<uint32_t>(
            static_cast<TComboBox&>(sender).ItemData(static_cast<int>(item.itemID)));
        canvas.FillRect(item.rcItem, color);
    };
    TRect client = colours.ClientRect();
    TBitmap image(client.Width(), client.Height());
    // Makes the control paint its client area into the bitmap at once, so no screen pixels are
    // needed.
    SendMessageA(colours.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.Dc()),
                 PRF_CLIENT);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), 1);
    EXPECT_EQ(image.Pixel(6, client.Height() / 2), 0x00FF0000u);
}

TEST(ComboBox, VariableOwnerDrawAsksForEachItemsHeight) {
    auto host = MakeHost();
    TComboBox& list = host->Add<TComboBox>(TComboKind::DropDownList, TOwnerDraw::Variable);
    std::vector<UINT> measured;
    // Set before the first Add, because the system asks for an item's height as the item is added.
    list.OnMeasureItem = [&](TControl&, MEASUREITEMSTRUCT& item) {
        measured.push_back(item.itemID);
        item.itemHeight = 10 + item.itemID * 5;
    };
    list.Add("a");
    list.Add("b");
    EXPECT_EQ(measured, (std::vector<UINT>{0, 1}));
    // Item 1 was given 10 + 1 * 5 = 15, and the system must have kept that answer.
    EXPECT_EQ(SendMessageA(list.Handle(), CB_GETITEMHEIGHT, 1, 0), 15);
}
