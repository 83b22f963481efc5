#pragma once
// GDI fonts made from TFontRec. Controls share one font object per distinct description, so a
// panel full of rows does not create a font per cell.

#include <windows.h>

#include <memory>

#include "ui/font_rec.h"
#include "ui/gdi.h"

namespace prefdeck {

// Size of a font description in pixels: 0 takes TFontRec.Size in points; a positive value is
// the character height in pixels (the cell fonts sized to the row height use that, and fit it
// again when the cell is laid out at another DPI). Dpi is the DPI the points are made at, the
// DPI of the window the font is shown in; 0 takes the screen's.
struct TFontSpec {
    TFontRec Rec;
    int PixelHeight = 0;
    int Dpi = 0;

    bool operator==(const TFontSpec&) const = default;
};

// Logical font height (negative: character height) for a point size on the screen, or at a
// DPI (0: the screen's).
int FontPointsToHeight(int points);
int FontPointsToHeight(int points, int dpi);
// The DPI a description's points are made at: its own, or the screen's.
int FontDpi(const TFontSpec& font);

// The logical font of a description at a logical height (see FontPointsToHeight), and the
// style bits of a logical font.
LOGFONTA LogFontFromRec(const TFontRec& font, int height);
uint8_t StyleFromLogFont(const LOGFONTA& lf);

TOwnedFont CreateFontFromSpec(const TFontSpec& font);

// The shared font object of a description; it lives while someone holds the pointer.
std::shared_ptr<const TOwnedFont> SharedFont(const TFontSpec& font);

}  // namespace prefdeck
