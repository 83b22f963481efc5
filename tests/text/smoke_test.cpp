/*
 * Pins the font name and size of a default-constructed TFontRec.
 */
#include <gtest/gtest.h>
#include "ui/font_rec.h"

using namespace prefdeck;

TEST(FontRec, DefaultIsMsSansSerif8) {
    TFontRec f;
    EXPECT_EQ(f.Name, "MS Sans Serif");
    EXPECT_EQ(f.Size, 8);
}
