// THILabel: a label that looks like a link while the mouse is over it and reports clicks.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/label_element.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/runtime_fixture.h"

using namespace prefdeck;

using LabelElementTest = RuntimeTest;

TEST_F(LabelElementTest, HoverChangesColourAndUnderlineAndLeavingPutsThemBack) {
    THILabel link(Host());
    link.Caption = "More colors...";
    link.Font.Color = 0x808080;
    link.HoverColor = clActiveCaption;
    link.HoverUnderline = true;
    int clicks = 0;
    // The handler captures clicks by reference, so the count read at the end is the one it raised.
    link.onClick.Link({[&](TData&, int) { ++clicks; }});
    link.Init();
    TLabel& label = *link.Label();
    EXPECT_EQ(label.Text(), "More colors...");
    EXPECT_EQ(label.Width(), 64);
    EXPECT_EQ(label.Font().Color, 0x808080u);

    // SendMessageA returns only after the window procedure has handled the move, so the checks can
    // follow at once; (3, 3) lies inside the 64-pixel width.
    SendMessageA(label.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(link.Hovered());
    EXPECT_EQ(label.Font().Color, clActiveCaption);
    EXPECT_TRUE(label.Font().Style & fsUnderline);

    // Sent by hand, since Windows posts WM_MOUSELEAVE only after a TrackMouseEvent request and by
    // the real pointer.
    SendMessageA(label.Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(link.Hovered());
    EXPECT_EQ(label.Font().Color, 0x808080u);
    EXPECT_FALSE(label.Font().Style & fsUnderline);

    // The label is no longer hovered here, yet the click must count exactly once.
    Click(label);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LabelElementTest, WithoutHoverSettingsTheLookStays) {
    THILabel label(Host());
    label.Caption = "x";
    label.Font.Color = 0x123456;
    label.Init();
    SendMessageA(label.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(label.Label()->Font().Color, 0x123456u);
    // Compares the whole style, so any style bit fails, not just the underline.
    EXPECT_EQ(label.Label()->Font().Style, 0);
}
