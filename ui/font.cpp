#include "ui/font.h"

#include <cstring>
#include <map>
#include <tuple>

namespace prefdeck {

namespace {

// The screen's DPI is fixed for the life of the process (the system DPI); read once.
int ScreenFontDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen) ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

}  // namespace

int FontPointsToHeight(int points) { return FontPointsToHeight(points, 0); }

int FontPointsToHeight(int points, int dpi) {
    return -MulDiv(points, dpi > 0 ? dpi : ScreenFontDpi(), 72);
}

int FontDpi(const TFontSpec& font) { return font.Dpi > 0 ? font.Dpi : ScreenFontDpi(); }

LOGFONTA LogFontFromRec(const TFontRec& font, int height) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = (font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (font.Style & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (font.Style & fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (font.Style & fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = font.CharSet;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    strncpy(lf.lfFaceName, font.Name.c_str(), LF_FACESIZE - 1);
    return lf;
}

uint8_t StyleFromLogFont(const LOGFONTA& lf) {
    return static_cast<uint8_t>((lf.lfWeight >= FW_BOLD ? fsBold : 0) |
                                (lf.lfItalic ? fsItalic : 0) | (lf.lfUnderline ? fsUnderline : 0) |
                                (lf.lfStrikeOut ? fsStrikeOut : 0));
}

TOwnedFont CreateFontFromSpec(const TFontSpec& font) {
    const int height =
        font.PixelHeight > 0 ? -font.PixelHeight : FontPointsToHeight(font.Rec.Size, font.Dpi);
    const LOGFONTA lf = LogFontFromRec(font.Rec, height);
    return TOwnedFont(CreateFontIndirectA(&lf));
}

std::shared_ptr<const TOwnedFont> SharedFont(const TFontSpec& font) {
    // The colour is not part of a GDI font; everything else is, the DPI as the points are made
    // at it (a pixel height needs none; the screen's DPI and its figure make the same font).
    using TKey = std::tuple<std::string, int, int, int, int, int>;
    static std::map<TKey, std::weak_ptr<const TOwnedFont>> cache;
    const int dpi = font.PixelHeight > 0 ? 0 : FontDpi(font);
    TKey key{font.Rec.Name, font.Rec.Size, font.Rec.Style, font.Rec.CharSet, font.PixelHeight, dpi};
    auto& slot = cache[key];
    if (auto existing = slot.lock()) return existing;
    auto made = std::make_shared<const TOwnedFont>(CreateFontFromSpec(font));
    slot = made;
    return made;
}

}  // namespace prefdeck
