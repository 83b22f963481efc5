#include "ui/color_swatch.h"

#include <algorithm>

#include "ui/canvas.h"
#include "ui/colors.h"

namespace prefdeck {

namespace {

constexpr uint32_t kHatchColor = 0x00A0A0A0;
constexpr uint32_t kStrikeColor = 0x000000FF;
constexpr uint32_t kWhite = 0x00FFFFFF;

}  // namespace

bool IsSpecialColor(uint32_t color) { return color == clDefault || color == clNone; }

void FillColor(TCanvas& canvas, const RECT& rect, uint32_t color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (color == clDefault) {
        canvas.FillRect(rect, clWindow);
        TOwnedBrush hatch(CreateHatchBrush(HS_BDIAGONAL, ColorToRGB(kHatchColor)));
        const int mode = SetBkMode(canvas.Handle(), TRANSPARENT);
        ::FillRect(canvas.Handle(), &rect, hatch.Get());
        SetBkMode(canvas.Handle(), mode);
        return;
    }
    if (color == clNone) {
        canvas.FillRect(rect, kWhite);
        canvas.Line(rect.left, rect.bottom - 1, rect.right - 1, rect.top, kStrikeColor);
        canvas.SetPixel(rect.right - 1, rect.top, kStrikeColor);
        return;
    }
    canvas.FillRect(rect, color);
}

void DrawSwatch(TCanvas& canvas, const RECT& rect, uint32_t color, uint32_t frameColor,
                int frameWidth) {
    const int w = std::max(1, frameWidth);
    for (int i = 0; i < w; ++i)
        canvas.FrameRect(RECT{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i},
                         frameColor);
    FillColor(canvas, RECT{rect.left + w, rect.top + w, rect.right - w, rect.bottom - w}, color);
}

}  // namespace prefdeck
