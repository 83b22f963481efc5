// High contrast in the settings panel, read back in pixels: with the system's high contrast mode
// on, the rows, the current row, group titles, grid lines, the header and the help area are
// painted in the system colours, colour swatches keep their colour inside a frame, and turning
// the mode off again brings the panel's own colours back. The mode reaches the panel through its
// own SystemParametersInfo call, whose import the test answers, and a real settings change.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/canvas.h"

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

// Points one import of a module at another function while it lives: the module's own calls to
// that system function land there instead.
class TImportPatch {
public:
    TImportPatch(HMODULE module, const char* dll, const char* name, void* replacement) {
        auto* base = reinterpret_cast<unsigned char*>(module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& directory =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!directory.VirtualAddress) return;
        const FARPROC target = GetProcAddress(GetModuleHandleA(dll), name);
        for (auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
                 base + directory.VirtualAddress);
             import->Name; ++import) {
            if (lstrcmpiA(reinterpret_cast<const char*>(base + import->Name), dll) != 0) continue;
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
            const auto* names = import->OriginalFirstThunk
                                    ? reinterpret_cast<const IMAGE_THUNK_DATA*>(
                                          base + import->OriginalFirstThunk)
                                    : nullptr;
            for (; slot->u1.Function; ++slot, names = names ? names + 1 : nullptr) {
                const bool named =
                    names && !IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal) &&
                    std::strcmp(reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(
                                    base + names->u1.AddressOfData)->Name,
                                name) == 0;
                if (!named && reinterpret_cast<FARPROC>(slot->u1.Function) != target) continue;
                Slot = reinterpret_cast<ULONG_PTR*>(&slot->u1.Function);
                Original_ = *Slot;
                Write(reinterpret_cast<ULONG_PTR>(replacement));
                return;
            }
        }
    }
    ~TImportPatch() {
        if (Slot) Write(Original_);
    }
    TImportPatch(const TImportPatch&) = delete;
    TImportPatch& operator=(const TImportPatch&) = delete;
    bool Patched() const { return Slot != nullptr; }
    // The function the import pointed at before.
    void* Original() const { return reinterpret_cast<void*>(Original_); }

private:
    void Write(ULONG_PTR value) {
        DWORD old = 0;
        VirtualProtect(Slot, sizeof *Slot, PAGE_READWRITE, &old);
        *Slot = value;
        VirtualProtect(Slot, sizeof *Slot, old, &old);
        FlushInstructionCache(GetCurrentProcess(), Slot, sizeof *Slot);
    }
    ULONG_PTR* Slot = nullptr;
    ULONG_PTR Original_ = 0;
};

// What the system answers for high contrast while a test has it on. Wine keeps the mode off and
// refuses SPI_SETHIGHCONTRAST, so the test answers the panel's own question for the system.
bool g_contrastOn = false;
using TSystemParameters = BOOL(WINAPI*)(UINT, UINT, void*, UINT);
TSystemParameters g_systemParameters = nullptr;

BOOL WINAPI SystemParametersWithContrast(UINT action, UINT param, void* data, UINT flags) {
    if (action == SPI_GETHIGHCONTRAST && data) {
        auto* contrast = static_cast<HIGHCONTRASTA*>(data);
        if (contrast->cbSize < sizeof *contrast) return FALSE;
        *contrast = HIGHCONTRASTA{sizeof *contrast, g_contrastOn ? HCF_HIGHCONTRASTON : 0u,
                                  nullptr};
        return TRUE;
    }
    return g_systemParameters(action, param, data, flags);
}

// Turns the high contrast mode on or off as the system reports it to the program, and tells
// the panel's window with the settings change the system sends when a person changes it.
class THighContrast {
public:
    explicit THighContrast(HWND form)
        : Form(form),
          Patch(GetModuleHandleA(nullptr), "user32.dll", "SystemParametersInfoA",
                reinterpret_cast<void*>(&SystemParametersWithContrast)) {
        EXPECT_TRUE(Patch.Patched()) << "no import of SystemParametersInfoA to answer";
        g_systemParameters = reinterpret_cast<TSystemParameters>(Patch.Original());
    }
    ~THighContrast() {
        g_contrastOn = false;
        SendMessageA(Form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }
    void Set(bool on) {
        g_contrastOn = on;
        SendMessageA(Form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }

private:
    HWND Form;
    TImportPatch Patch;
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
    // A mark that asks for attention (a conflict with the file) is red outside the mode.
    Row(1).SetMarker("!", TMarkerTone::Attention);
    ASSERT_TRUE(Paint(*Row(1).MarkerCell).Has(kAttentionColor));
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
    TPainted attention = Paint(*Row(1).MarkerCell);
    EXPECT_TRUE(attention.Has(Sys(COLOR_WINDOWTEXT)));
    EXPECT_FALSE(attention.Has(kAttentionColor));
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
