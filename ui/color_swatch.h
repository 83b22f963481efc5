#pragma once
// How a colour value fills an area wherever a swatch of it is drawn (colour cells, colour
// lists, glyph cells): a plain colour or a system colour as it is painted now; the special
// values, which are no colours, get a look of their own. Default ("use the default colour") is
// the window colour hatched in grey; None ("no colour") is white struck through in red.

#include <windows.h>

#include <cstdint>

namespace prefdeck {

class TCanvas;

// True for the values that are drawn with a look of their own (clDefault, clNone).
bool IsSpecialColor(uint32_t color);

// Fills the rectangle with the colour, or with the look of a special value.
void FillColor(TCanvas& canvas, const RECT& rect, uint32_t color);

// A swatch: a frame in FrameColor, FrameWidth pixels wide, around the colour (FillColor inside).
void DrawSwatch(TCanvas& canvas, const RECT& rect, uint32_t color, uint32_t frameColor,
                int frameWidth = 1);

}  // namespace prefdeck
