// TIconBatch: the icons of a library appended to an image list by a worker thread, in order, a
// blank one where the library has none.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "ui/icon_batch.h"
#include "ui/list_view.h"

using namespace prefdeck;

namespace {

// Whether any pixel of image Index has some opacity.
bool ImageHasInk(const TImageList& images, int index) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    ImageList_Draw(images.Handle(), index, dc, 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    bool ink = false;
    for (int i = 0; i < 32 * 32 && !ink; ++i)
        ink = (static_cast<const DWORD*>(bits)[i] & 0xFFFFFF) != 0xFFFFFF;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

}  // namespace

TEST(IconBatch, AppendsOneIconPerIndexInOrder) {
    TImageList images(32, 32, ILC_COLOR32, 1, 1);
    TIconBatch batch("shell32.dll", {3, 99999, 4}, 32, images.Handle());
    ASSERT_EQ(batch.Wait(), 3);
    ASSERT_EQ(images.Count(), 3);
    EXPECT_TRUE(ImageHasInk(images, 0));
    EXPECT_FALSE(ImageHasInk(images, 1));  // the library has no icon 99999: a blank one
    EXPECT_TRUE(ImageHasInk(images, 2));
    EXPECT_EQ(batch.Wait(), 3);  // waiting again changes nothing
}

TEST(IconBatch, StopsAtTheFirstIconTheListRefuses) {
    TIconBatch batch("shell32.dll", {3, 4}, 32, nullptr);
    EXPECT_EQ(batch.Wait(), 0);
}
