#include "ui/font.h"

#include <cstring>
#include <map>
#include <tuple>

namespace prefdeck {

int FontPointsToHeight(int points) {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -MulDiv(points, dpi, 72);
}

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
    const int height = font.PixelHeight > 0 ? -font.PixelHeight : FontPointsToHeight(font.Rec.Size);
    const LOGFONTA lf = LogFontFromRec(font.Rec, height);
    return TOwnedFont(CreateFontIndirectA(&lf));
}

std::shared_ptr<const TOwnedFont> SharedFont(const TFontSpec& font) {
    // The colour is not part of a GDI font; everything else is.
    using TKey = std::tuple<std::string, int, int, int, int>;
    static std::map<TKey, std::weak_ptr<const TOwnedFont>> cache;
    TKey key{font.Rec.Name, font.Rec.Size, font.Rec.Style, font.Rec.CharSet, font.PixelHeight};
    auto& slot = cache[key];
    if (auto existing = slot.lock()) return existing;
    auto made = std::make_shared<const TOwnedFont>(CreateFontFromSpec(font));
    slot = made;
    return made;
}

}  // namespace prefdeck
