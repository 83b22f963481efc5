#include "ui/font.h"

#include <cstring>
#include <map>
#include <tuple>

int FontPointsToHeight(int points) {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -MulDiv(points, dpi, 72);
}

TOwnedFont CreateFontFromSpec(const TFontSpec& spec) {
    LOGFONTA lf{};
    lf.lfHeight = spec.PixelHeight > 0 ? -spec.PixelHeight : FontPointsToHeight(spec.Rec.Size);
    lf.lfWeight = (spec.Rec.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (spec.Rec.Style & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (spec.Rec.Style & fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (spec.Rec.Style & fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = spec.Rec.CharSet;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    strncpy(lf.lfFaceName, spec.Rec.Name.c_str(), LF_FACESIZE - 1);
    return TOwnedFont(CreateFontIndirectA(&lf));
}

std::shared_ptr<const TOwnedFont> SharedFont(const TFontSpec& spec) {
    // The colour is not part of a GDI font; everything else is.
    using TKey = std::tuple<std::string, int, int, int, int>;
    static std::map<TKey, std::weak_ptr<const TOwnedFont>> cache;
    TKey key{spec.Rec.Name, spec.Rec.Size, spec.Rec.Style, spec.Rec.CharSet, spec.PixelHeight};
    auto& slot = cache[key];
    if (auto existing = slot.lock()) return existing;
    auto font = std::make_shared<const TOwnedFont>(CreateFontFromSpec(spec));
    slot = font;
    return font;
}
