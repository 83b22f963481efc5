#pragma once
// The docking algorithm of containers, as a pure function over rectangles: children aligned to
// an edge take strips from the container's client area, in creation order, and the fill child
// takes what is left. Portable: the control library only applies the result to its windows.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace prefdeck {

// Coordinates near the ends of the int range must not overflow: sums and differences are taken
// in 64 bits and brought back to the nearest int.
inline int SaturatedInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

enum class TAlign : uint8_t {
    None,
    Top,
    Bottom,
    Left,
    Right,
    Fill,
};

// A rectangle in integer pixels; Right and Bottom lie one pixel beyond the last one covered.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect FromSize(int left, int top, int width, int height) {
        return TRect{left, top, SaturatedInt(int64_t{left} + width),
                     SaturatedInt(int64_t{top} + height)};
    }
    int Width() const { return SaturatedInt(int64_t{Right} - Left); }
    int Height() const { return SaturatedInt(int64_t{Bottom} - Top); }

    bool operator==(const TRect&) const = default;
};

// Inner margins of a container: the strip along each edge that aligned children leave free.
// Negative margins let children reach beyond the container's edges.
struct TMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TMargins All(int size) { return TMargins{size, size, size, size}; }

    bool operator==(const TMargins&) const = default;
};

struct TDockItem {
    TAlign Align = TAlign::None;
    bool Visible = true;
    // The child's current bounds: a top or bottom child keeps its height, a left or right child
    // its width, a child aligned to nothing (or hidden) keeps all of it.
    TRect Bounds;
};

// New bounds for every item, in the order given: first all visible top children take strips
// from the top, then the bottom ones from the bottom, then left, then right; every fill child
// gets the rest. Hidden and unaligned items keep their bounds. A strip keeps its own thickness
// even when the space is used up (so top children stack beyond the bottom, as scrolled content
// does); the other dimension never goes below zero.
std::vector<TRect> DockLayout(const TRect& client, const TMargins& margins,
                              const std::vector<TDockItem>& items);

// Height that the visible top and bottom items need together with the vertical margins: the
// extent of stacked content, which a scroll box scrolls through.
int DockContentHeight(const TMargins& margins, const std::vector<TDockItem>& items);

}  // namespace prefdeck
