#include "rows/row_glyph.h"

#include <gtest/gtest.h>

#include "rows/scramble.h"

using namespace prefdeck;

TEST(RowGlyph, FollowsTheTypeAsRead) {
    struct Case {
        const char* line;
        TNameMode mode;
        TGlyphKind kind;
        std::string text;
        uint32_t color;
    } cases[] = {
        {"C=Help|8|clRed", TNameMode::Split, TGlyphKind::Swatch, "g", 0x0000FF},
        {"C=Help|8|clBtnFace", TNameMode::Split, TGlyphKind::Swatch, "g", 0x8000000F},
        {"C=Help|8|clNoSuch", TNameMode::Split, TGlyphKind::Swatch, "g", 0},
        {"F=Help|15|Arial,10,1,255,204", TNameMode::Split, TGlyphKind::Swatch, "g", 255},
        {"F=Help|15|Arial,10,1", TNameMode::Split, TGlyphKind::Swatch, "g", 0},
        {"B=Help|14|0|Yes,No", TNameMode::Split, TGlyphKind::CheckBox, "\xFE", kCheckGlyphColor},
        {"B=Help|14|3|Yes,No", TNameMode::Split, TGlyphKind::CheckBox, "\xA8", kCheckGlyphColor},
        {"B=Help|14|0|a,b,c", TNameMode::Flat, TGlyphKind::None, "", 0},
        {"I=Help|1|5", TNameMode::Split, TGlyphKind::None, "", 0},
        {"X=Help|264|clRed", TNameMode::Split, TGlyphKind::None, "", 0},  // 264 is 8 in 8 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TGlyphLook look = GlyphLook(ParsePropLine(c.line, c.mode, kDefaultScrambleKey));
        EXPECT_EQ(look.Kind, c.kind);
        EXPECT_EQ(look.Text, c.text);
        EXPECT_EQ(look.Color, c.color);
    }
}
