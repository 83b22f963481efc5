/*
 * Draws with GDI on a borrowed device context and keeps off-screen images. TCanvas saves the
 * context's state on construction and restores it on destruction, and turns colour values into GDI
 * ones with ColorToRGB or the shared brushes. TBitmap selects a DIB into its own memory context
 * and puts a TCanvas on it, so the canvas must go before the context, and the bitmap must be
 * deselected before it is deleted.
 */
#include "ui/canvas.h"

#include <algorithm>

#include "ui/colors.h"

namespace prefdeck {

TCanvas::TCanvas(HDC dc) : Dc(dc), SavedState(SaveDC(dc)) { SetBkMode(Dc, TRANSPARENT); }

// The restore runs before the members are destroyed, so the font is out of the DC before
// FontHandle lets go of it.
TCanvas::~TCanvas() { RestoreDC(Dc, SavedState); }

// The font's own colour replaces one set earlier with SetTextColor.
void TCanvas::SetFont(const TFontSpec& font) {
    FontSpec = font;
    SelectCurrentFont();
}

void TCanvas::SelectCurrentFont() {
    FontHandle = SharedFont(FontSpec);
    SelectObject(Dc, FontHandle->Get());
    ::SetTextColor(Dc, ColorToRGB(FontSpec.Rec.Color));
}

void TCanvas::SetTextColor(uint32_t color) {
    FontSpec.Rec.Color = color;
    ::SetTextColor(Dc, ColorToRGB(color));
}

void TCanvas::SetTextBackground(uint32_t color) {
    if (color == clNone) {
        SetBkMode(Dc, TRANSPARENT);
        return;
    }
    SetBkMode(Dc, OPAQUE);
    ::SetBkColor(Dc, ColorToRGB(color));
}

// Fills and frames take the shared brush of their colour, which the controls painted in it
// already hold, instead of a brush made and deleted for every cell.
void TCanvas::FillRect(const RECT& rect, uint32_t color) {
    ::FillRect(Dc, &rect, SharedSolidBrush(color)->Get());
}

void TCanvas::Rectangle(const RECT& rect, uint32_t penColor, uint32_t brushColor) {
    TOwnedPen pen(CreatePen(PS_SOLID, 1, ColorToRGB(penColor)));
    TOwnedBrush brush(CreateSolidBrush(ColorToRGB(brushColor)));
    // The guards are declared after the pen and brush, so they are destroyed first and deselect
    // both before these are deleted.
    TSelectGuard usePen(Dc, pen.Get());
    TSelectGuard useBrush(Dc, brush.Get());
    ::Rectangle(Dc, rect.left, rect.top, rect.right, rect.bottom);
}

void TCanvas::FrameRect(const RECT& rect, uint32_t color) {
    ::FrameRect(Dc, &rect, SharedSolidBrush(color)->Get());
}

void TCanvas::HorzLine(int x1, int x2, int y, uint32_t color) {
    // FillRect leaves out the right edge: x1 = 9 and x2 = 4 paint pixels 4 to 8, the same as with
    // the ends swapped.
    RECT r{std::min(x1, x2), y, std::max(x1, x2), y + 1};
    FillRect(r, color);
}

void TCanvas::Line(int x1, int y1, int x2, int y2, uint32_t color) {
    TOwnedPen pen(CreatePen(PS_SOLID, 1, ColorToRGB(color)));
    TSelectGuard usePen(Dc, pen.Get());
    MoveToEx(Dc, x1, y1, nullptr);
    // LineTo leaves out the end point itself.
    LineTo(Dc, x2, y2);
}

void TCanvas::SetPixel(int x, int y, uint32_t color) { ::SetPixel(Dc, x, y, ColorToRGB(color)); }

uint32_t TCanvas::Pixel(int x, int y) const { return GetPixel(Dc, x, y); }

int TCanvas::DrawText(const std::string& text, RECT& rect, UINT format) {
    return ::DrawTextA(Dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

SIZE TCanvas::TextExtent(const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(Dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

void TCanvas::CopyFrom(HDC source, int x, int y, int width, int height, int sourceX, int sourceY) {
    BitBlt(Dc, x, y, width, height, source, sourceX, sourceY, SRCCOPY);
}

// ---------------------------------------------------------------------------------------------

TBitmap::TBitmap(int width, int height) { Make(width, height); }

TBitmap::~TBitmap() {
    Canvas_.reset();
    if (MemoryDc) {
        SelectObject(MemoryDc, PreviousBitmap);
        DeleteDC(MemoryDc);
    }
}

void TBitmap::Resize(int width, int height) {
    Canvas_.reset();
    if (MemoryDc) {
        SelectObject(MemoryDc, PreviousBitmap);
        DeleteDC(MemoryDc);
        MemoryDc = nullptr;
    }
    Bitmap.Reset();
    Make(width, height);
}

void TBitmap::Make(int width, int height) {
    Width_ = std::max(width, 0);
    Height_ = std::max(height, 0);
    HDC screen = GetDC(nullptr);
    MemoryDc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    // An empty image still gets a 1 x 1 DIB, because CreateDIBSection fails for a zero size;
    // Width_ and Height_ stay 0.
    info.bmiHeader.biWidth = std::max(Width_, 1);
    info.bmiHeader.biHeight = -std::max(Height_, 1);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap.Reset(CreateDIBSection(MemoryDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    Bits = static_cast<uint32_t*>(bits);
    PreviousBitmap = SelectObject(MemoryDc, Bitmap.Get());
    // Made after the bitmap is selected, so the state it saves and later restores includes that
    // bitmap.
    Canvas_ = std::make_unique<TCanvas>(MemoryDc);
}

uint32_t TBitmap::Pixel(int x, int y) const {
    if (!Bits || x < 0 || y < 0 || x >= Width_ || y >= Height_) return 0;
    // GDI may batch drawing calls; the flush makes them reach the memory before it is read
    // directly.
    GdiFlush();
    // Rows of 32-bit pixels need no padding: at width 100, pixel (5, 2) is element 205. A stored
    // 0x00112233 is returned as 0x00332211.
    uint32_t bgrx = Bits[static_cast<size_t>(y) * static_cast<size_t>(std::max(Width_, 1)) + x];
    // DIB pixels are 0x00RRGGBB; colour values are 0x00BBGGRR.
    return ((bgrx & 0xFF) << 16) | (bgrx & 0xFF00) | ((bgrx >> 16) & 0xFF);
}

void TBitmap::DrawTo(HDC target, int x, int y) const {
    BitBlt(target, x, y, Width_, Height_, MemoryDc, 0, 0, SRCCOPY);
}

}  // namespace prefdeck
