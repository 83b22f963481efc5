// TListView in report mode: columns, items with images, selection events from the list's own
// notifications, clicks, header switching and colours.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "tests/gui/gui_support.h"
#include "ui/list_view.h"

using namespace prefdeck;

namespace {

// The host creates the list and List only refers to it, so the host must outlive this struct. Each
// test therefore declares its host first.
struct TNavigator {
    explicit TNavigator(TControl& host) : List(host.Add<TListView>()) {
        List.SetBounds(0, 0, 200, 150);
        auto images = std::make_unique<TImageList>(32, 32, ILC_COLOR32, 1, 1);
        images->SetBkColor(clWindow);
        HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
        // One stock icon added three times gives images 0, 1 and 2, one for each item added below.
        for (int i = 0; i < 3; ++i)
            images->AddIcon(icon);
        // Ownership of the image list passes to the control here, so images must not be used after
        // this line.
        List.SetSmallImages(std::move(images));
        List.AddColumn("1", 80);
        // Replaces the width of 80 given to AddColumn, so a later reading of 180 shows that the
        // setter took effect.
        List.SetColumnWidth(0, 180);
        List.SetFullRowSelect(true);
        for (const char* title : {"Users", "Colours", "Fonts"}) {
            int item = List.AddItem(title);
            // The index returned by AddItem doubles as the image index: "Fonts" is item 2 and gets
            // image 2.
            List.SetItemImage(item, item);
        }
    }
    TListView& List;
};

}  // namespace

TEST(ListView, ItemsColumnsAndImages) {
    auto host = MakeHost();
    TNavigator nav(*host);
    EXPECT_EQ(nav.List.Count(), 3);
    EXPECT_EQ(nav.List.ColumnCount(), 1);
    EXPECT_EQ(nav.List.ColumnWidth(0), 180);
    EXPECT_EQ(nav.List.ItemText(1), "Colours");
    EXPECT_EQ(nav.List.ItemImage(2), 2);
    ASSERT_NE(nav.List.SmallImages(), nullptr);
    EXPECT_EQ(nav.List.SmallImages()->Count(), 3);
    // Asks the window itself rather than the wrapper, which proves that the image list reached the
    // native control.
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(
                  SendMessageA(nav.List.Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0)),
              nav.List.SmallImages()->Handle());
    // Items are at least as high as the 32 pixel icons.
    RECT r = nav.List.ItemRect(0);
    EXPECT_GE(r.bottom - r.top, 32);
    EXPECT_EQ(nav.List.Selected(), -1);
}

TEST(ListView, SelectionChangesAndClicksRaiseTheirEvents) {
    auto host = MakeHost();
    TNavigator nav(*host);
    int changes = 0;
    int clicks = 0;
    nav.List.OnSelChange = [&](TControl&) { ++changes; };
    nav.List.OnClick = [&](TControl&) { ++clicks; };

    nav.List.SetSelected(1);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(nav.List.Selected(), 1);
    EXPECT_TRUE(nav.List.IsSelected(1));

    // A click on the third item: the list selects it and reports the click.
    changes = 0;
    RECT r = nav.List.ItemRect(2);
    LPARAM at = Point(r.left + 40, (r.top + r.bottom) / 2);
    // The release is posted before the press is sent because the list view's button-down handler
    // waits in a message loop of its own. With no release already queued, SendMessageA below might
    // not return.
    PostMessageA(nav.List.Handle(), WM_LBUTTONUP, 0, at);  // ends the list's drag detection
    SendMessageA(nav.List.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PumpMessages();
    EXPECT_EQ(nav.List.Selected(), 2);
    // Tested as more than zero because a list view notifies per item: here item 1 loses the
    // selection and item 2 gains it.
    EXPECT_GT(changes, 0);
    EXPECT_EQ(clicks, 1);
}

TEST(ListView, HeaderSwitchesOffAndColoursApply) {
    auto host = MakeHost();
    TNavigator nav(*host);
    EXPECT_TRUE(nav.List.HeaderVisible());
    nav.List.SetHeaderVisible(false);
    EXPECT_FALSE(nav.List.HeaderVisible());
    EXPECT_TRUE(nav.List.Style() & LVS_NOCOLUMNHEADER);
    // Hiding the header must add its style bit without disturbing the view mode held in the same
    // style word.
    EXPECT_TRUE(nav.List.Style() & LVS_REPORT);

    // A COLORREF is laid out as 0x00BBGGRR, so this is blue 0x11, green 0x22 and red 0x33.
    nav.List.SetBkColor(0x00112233);
    nav.List.SetTextBkColor(clWindow);
    EXPECT_EQ(SendMessageA(nav.List.Handle(), LVM_GETBKCOLOR, 0, 0), 0x00112233);
    // The colour was set as clWindow but is read back as the real system colour, so it must be
    // resolved before it reaches the control. The cast matches the signed message result to the
    // DWORD from GetSysColor.
    EXPECT_EQ(static_cast<DWORD>(SendMessageA(nav.List.Handle(), LVM_GETTEXTBKCOLOR, 0, 0)),
              GetSysColor(COLOR_WINDOW));
}
