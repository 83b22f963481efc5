#include "ui/colors.h"

#include <windows.h>

namespace prefdeck {

uint32_t ColorToRGB(uint32_t color) {
    if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFF));
    return color;
}

}  // namespace prefdeck
