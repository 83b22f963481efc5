#pragma once
// Drawing on a device context (TCanvas, which borrows the DC) and off-screen images (TBitmap,
// which owns a memory DC with a 32-bit top-down DIB). Used for replaced painting, double
// buffering and the colour matrix. Colours are the program's 32-bit values (ui/colors.h).

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/font.h"
#include "ui/gdi.h"

namespace prefdeck {

// Selects a GDI object into a DC and puts the previous one back when it goes.
class TSelectGuard {
public:
    TSelectGuard(HDC dc, HGDIOBJ object) : Dc(dc), Previous(SelectObject(dc, object)) {}
    TSelectGuard(const TSelectGuard&) = delete;
    TSelectGuard& operator=(const TSelectGuard&) = delete;
    ~TSelectGuard() { SelectObject(Dc, Previous); }

private:
    HDC Dc;
    HGDIOBJ Previous;
};

class TCanvas {
public:
    // Borrows the DC; the objects the canvas selects are deselected when it goes.
    explicit TCanvas(HDC dc);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    HDC Handle() const { return Dc; }

    // Font, text colour and background used by the text operations.
    void SetFont(const TFontSpec& font);
    void SetFont(const TFontRec& font) { SetFont(TFontSpec{font, 0}); }
    const TFontSpec& Font() const { return FontSpec; }
    void SetTextColor(uint32_t color);
    // Text background; clNone draws text transparently (the default).
    void SetTextBackground(uint32_t color);

    void FillRect(const RECT& rect, uint32_t color);
    // Outline in the pen colour (1 pixel) and inside in the brush colour, as GDI Rectangle.
    void Rectangle(const RECT& rect, uint32_t penColor, uint32_t brushColor);
    void FrameRect(const RECT& rect, uint32_t color);
    void HorzLine(int x1, int x2, int y, uint32_t color);
    void Line(int x1, int y1, int x2, int y2, uint32_t color);
    void SetPixel(int x, int y, uint32_t color);
    uint32_t Pixel(int x, int y) const;

    // DrawTextA with the given DT_ format; returns the text height.
    int DrawText(const std::string& text, RECT& rect, UINT format);
    SIZE TextExtent(const std::string& text);

    // Copies a part of another DC to (x, y) of this one (SRCCOPY).
    void CopyFrom(HDC source, int x, int y, int width, int height, int sourceX = 0,
                  int sourceY = 0);

private:
    void SelectCurrentFont();

    HDC Dc;
    int SavedState;
    TFontSpec FontSpec;
    std::shared_ptr<const TOwnedFont> FontHandle;
};

class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap();

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    // Makes a new image of the size (the old content is lost).
    void Resize(int width, int height);

    TCanvas& Canvas() { return *Canvas_; }
    HDC Dc() const { return MemoryDc; }
    HBITMAP Handle() const { return Bitmap.Get(); }

    // The pixel as 0x00BBGGRR, read from the image memory; 0 outside the image.
    uint32_t Pixel(int x, int y) const;
    // Copies the whole image to (x, y) of the DC.
    void DrawTo(HDC target, int x, int y) const;

private:
    void Make(int width, int height);

    int Width_ = 0;
    int Height_ = 0;
    HDC MemoryDc = nullptr;
    TOwnedBitmap Bitmap;
    HGDIOBJ PreviousBitmap = nullptr;
    uint32_t* Bits = nullptr;
    std::unique_ptr<TCanvas> Canvas_;
};

}  // namespace prefdeck
