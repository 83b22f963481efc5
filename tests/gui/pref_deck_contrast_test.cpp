// High contrast in the settings panel, read back in pixels: with the system's high contrast mode
// on, the rows, the current row, group titles, grid lines, the header and the help area are
// painted in the system colours, colour swatches keep their colour inside a frame, and turning
// the mode off again brings the panel's own colours back. The mode comes from the system
// parameter; where the system refuses to set it (Wine), the panel's seam stands in for it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/canvas.h"
#include "ui/high_contrast.h"

using namespace prefdeck;
using namespace pref_deck_test;

namespace {

const std::vector<std::string> kSection{
    "W;Width=Width in pixels|1|10", "H;Height=Height in pixels|1|20",
    "C;Colour=A colour|8|$0000FF",  "##G;Group=A group",
    "A;Inside=A member|1|1",        "##",
};

struct TPainted {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    bool Has(uint32_t color) const {
        for (uint32_t p : Pixels)
            if (p == color) return true;
        return false;
    }
};

TPainted Paint(TControl& control) {
    TPainted result{control.Width(), control.Height(), {}};
    TBitmap bitmap(result.Width, result.Height);
    bitmap.Canvas().FillRect(RECT{0, 0, result.Width, result.Height}, 0x00FF00FF);
    control.PaintTo(bitmap.Dc());
    for (int y = 0; y < result.Height; ++y)
        for (int x = 0; x < result.Width; ++x)
            result.Pixels.push_back(bitmap.Pixel(x, y));
    return result;
}

uint32_t Sys(int index) { return GetSysColor(index); }

// Turns the system's high contrast mode on or off and tells the windows, as the system does
// when a person changes it; the seam stands in where the system keeps the mode to itself.
class THighContrast {
public:
    explicit THighContrast(HWND form) : Form(form) {}
    ~THighContrast() {
        if (SystemSet) Set(false);
        OverrideHighContrast(std::nullopt);
    }
    void Set(bool on) {
        HIGHCONTRASTA contrast{};
        contrast.cbSize = sizeof contrast;
        SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0);
        contrast.dwFlags = on ? (contrast.dwFlags | HCF_HIGHCONTRASTON)
                              : (contrast.dwFlags & ~static_cast<DWORD>(HCF_HIGHCONTRASTON));
        SystemSet = SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast,
                                          SPIF_SENDCHANGE) != FALSE;
        if (!SystemSet) OverrideHighContrast(on);
        SendMessageA(Form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }

private:
    HWND Form;
    bool SystemSet = false;
};

// The form as the screen shows it, into a 24-bit BMP file: the picture of the README.
void SaveScreenPicture(HWND window, const char* path) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    TBitmap bitmap(width, height);
    BitBlt(bitmap.Dc(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    const int stride = (width * 3 + 3) & ~3;
    BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<unsigned char> bits(static_cast<size_t>(stride * height));
    GetDIBits(bitmap.Dc(), bitmap.Handle(), 0, static_cast<UINT>(height), bits.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof info};
    file.bfSize = static_cast<DWORD>(file.bfOffBits + bits.size());
    if (FILE* out = std::fopen(path, "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info, sizeof info, 1, out);
        std::fwrite(bits.data(), 1, bits.size(), out);
        std::fclose(out);
    }
}

class PrefDeckContrast : public PrefDeckTest {
protected:
    THIPrefDeck& MakeColoured() {
        return MakeDeck(kSection, [](THIPrefDeck& d) {
            d.RowColor = 0x00E0E0;
            d.GroupColor = 0xE0FFE0;
            d.GroupFontColor = 0x800000;
            d.HeaderColor = 0xFFC0C0;
            d.HelpColor = 0xC0FFFF;
            d.LineColor = 0x0000C0;
        });
    }
    // The background of a cell, away from its text.
    static uint32_t Background(TControl& cell) {
        const TPainted painted = Paint(cell);
        return painted.At(painted.Width - 2, 1);
    }
};

}  // namespace

TEST_F(PrefDeckContrast, SystemColoursWhileOn) {
    THIPrefDeck& deck = MakeColoured();
    deck.ToggleGroup(Row(3));
    Click(*Row(0).NameCell);
    THighContrast contrast(Form->Handle());
    contrast.Set(true);

    // The current row in the highlight colours, the others in the window colours.
    TPainted current = Paint(*Row(0).NameCell);
    EXPECT_EQ(current.At(current.Width - 2, 1), Sys(COLOR_HIGHLIGHT));
    EXPECT_TRUE(current.Has(Sys(COLOR_HIGHLIGHTTEXT)));
    TPainted name = Paint(*Row(1).NameCell);
    EXPECT_EQ(name.At(name.Width - 2, 1), Sys(COLOR_WINDOW));
    EXPECT_TRUE(name.Has(Sys(COLOR_WINDOWTEXT)));
    TPainted value = Paint(*Row(1).ValueCell);
    EXPECT_EQ(value.At(value.Width - 2, 1), Sys(COLOR_WINDOW));
    EXPECT_TRUE(value.Has(Sys(COLOR_WINDOWTEXT)));
    // The grid line along the row's bottom, and the member's tree mark.
    TPainted row = Paint(*Row(1).RowPanel);
    EXPECT_EQ(row.At(row.Width / 2, row.Height - 1), Sys(COLOR_WINDOWTEXT));
    EXPECT_TRUE(Paint(*Row(4).MarkerCell).Has(Sys(COLOR_WINDOWTEXT)));
    // A group title in the button colours.
    TPainted title = Paint(*Row(3).NameCell);
    EXPECT_EQ(title.At(title.Width - 2, 1), Sys(COLOR_BTNFACE));
    EXPECT_TRUE(title.Has(Sys(COLOR_BTNTEXT)));
    EXPECT_EQ(Background(*Row(3).ValueCell), Sys(COLOR_BTNFACE));

    // The header flat in the button face colour, the help area in the window colour.
    TPainted caption = Paint(*deck.NameCaption.Get());
    for (int y = 0; y < caption.Height; ++y)
        EXPECT_EQ(caption.At(caption.Width - 2, y), Sys(COLOR_BTNFACE)) << "pixel row " << y;
    EXPECT_TRUE(caption.Has(Sys(COLOR_BTNTEXT)));
    EXPECT_EQ(Background(*deck.HelpLabel.Get()), Sys(COLOR_WINDOW));

    // The swatch keeps its red, framed in the window text colour.
    TPainted swatch = Paint(*Row(2).GlyphCell);
    EXPECT_EQ(swatch.At(swatch.Width / 2, swatch.Height / 2), 0x0000FFu);
    EXPECT_TRUE(swatch.Has(Sys(COLOR_WINDOWTEXT)));

    // PD_CONTRAST_PICTURE=FILE saves the form as the screen shows it now (docs/images).
    if (const char* picture = std::getenv("PD_CONTRAST_PICTURE")) {
        PumpFor(200);
        SaveScreenPicture(Form->Handle(), picture);
    }

    // Rows loaded while the mode is on are painted so from the start.
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(Background(*Row(1).NameCell), Sys(COLOR_WINDOW));
}

TEST_F(PrefDeckContrast, OwnColoursAgainWhenOff) {
    THIPrefDeck& deck = MakeColoured();
    Click(*Row(0).NameCell);
    const uint32_t currentBefore = Background(*Row(0).NameCell);
    THighContrast contrast(Form->Handle());
    contrast.Set(true);
    contrast.Set(false);

    EXPECT_EQ(Background(*Row(0).NameCell), currentBefore);
    EXPECT_EQ(Background(*Row(1).NameCell), 0x00E0E0u);
    EXPECT_EQ(Background(*Row(3).NameCell), 0xE0FFE0u);
    EXPECT_TRUE(Paint(*Row(3).NameCell).Has(0x800000u));
    TPainted row = Paint(*Row(1).RowPanel);
    EXPECT_EQ(row.At(row.Width / 2, row.Height - 1), 0x0000C0u);
    TPainted caption = Paint(*deck.NameCaption.Get());
    EXPECT_EQ(caption.At(caption.Width - 2, 0), 0xFFC0C0u);
    EXPECT_EQ(caption.At(caption.Width - 2, 3), 0xFFC0C0u - 3 * 0x030303u);
    EXPECT_EQ(Background(*deck.HelpLabel.Get()), 0xC0FFFFu);
    // Moving the current row on after the mode went gives the old row its own colour back.
    Click(*Row(1).NameCell);
    EXPECT_EQ(Background(*Row(0).NameCell), 0x00E0E0u);
}
