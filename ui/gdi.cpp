#include "ui/gdi.h"

#include <map>

#include "ui/colors.h"

namespace prefdeck {

namespace {

int HeldObjects = 0;

}  // namespace

int HeldGdiObjects() { return HeldObjects; }

void CountHeldGdiObject(int change) { HeldObjects += change; }

std::shared_ptr<const TOwnedBrush> SharedSolidBrush(uint32_t color) {
    static std::map<uint32_t, std::weak_ptr<const TOwnedBrush>> cache;
    const uint32_t rgb = ColorToRGB(color);
    auto& slot = cache[rgb];
    if (auto existing = slot.lock()) return existing;
    auto brush = std::make_shared<const TOwnedBrush>(CreateSolidBrush(rgb));
    slot = brush;
    return brush;
}

}  // namespace prefdeck
