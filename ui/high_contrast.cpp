#include "ui/high_contrast.h"

#include <windows.h>

namespace prefdeck {

namespace {

std::optional<bool> g_override;

}  // namespace

bool HighContrastOn() {
    if (g_override) return *g_override;
    HIGHCONTRASTA contrast{};
    contrast.cbSize = sizeof contrast;
    if (!SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)) return false;
    return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void OverrideHighContrast(std::optional<bool> on) { g_override = on; }

}  // namespace prefdeck
