#include "ui/dock_layout.h"

#include <algorithm>

namespace prefdeck {

namespace {

int64_t NonNegative(int64_t value) { return std::max<int64_t>(value, 0); }

// The space still free while the strips are carved, in 64 bits: margins and strips may add up
// beyond the int range, and the rectangles handed out are then brought back into it.
struct TRest {
    int64_t Left, Top, Right, Bottom;
    int64_t Width() const { return Right - Left; }
    int64_t Height() const { return Bottom - Top; }
};

TRect Strip(int64_t left, int64_t top, int64_t width, int64_t height) {
    return TRect{SaturatedInt(left), SaturatedInt(top), SaturatedInt(left + width),
                 SaturatedInt(top + height)};
}

}  // namespace

std::vector<TRect> DockLayout(const TRect& client, const TMargins& margins,
                              const std::vector<TDockItem>& items) {
    std::vector<TRect> result;
    result.reserve(items.size());
    for (const TDockItem& item : items)
        result.push_back(item.Bounds);

    TRest rest{int64_t{client.Left} + margins.Left, int64_t{client.Top} + margins.Top,
               int64_t{client.Right} - margins.Right, int64_t{client.Bottom} - margins.Bottom};
    const TAlign order[] = {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Fill};
    for (TAlign pass : order) {
        for (size_t i = 0; i < items.size(); ++i) {
            const TDockItem& item = items[i];
            if (!item.Visible || item.Align != pass) continue;
            const int64_t width = NonNegative(rest.Width());
            const int64_t height = NonNegative(rest.Height());
            const int64_t ownWidth = NonNegative(int64_t{item.Bounds.Right} - item.Bounds.Left);
            const int64_t ownHeight = NonNegative(int64_t{item.Bounds.Bottom} - item.Bounds.Top);
            switch (pass) {
            case TAlign::Top:
                result[i] = Strip(rest.Left, rest.Top, width, ownHeight);
                rest.Top += ownHeight;
                break;
            case TAlign::Bottom:
                result[i] = Strip(rest.Left, rest.Bottom - ownHeight, width, ownHeight);
                rest.Bottom -= ownHeight;
                break;
            case TAlign::Left:
                result[i] = Strip(rest.Left, rest.Top, ownWidth, height);
                rest.Left += ownWidth;
                break;
            case TAlign::Right:
                result[i] = Strip(rest.Right - ownWidth, rest.Top, ownWidth, height);
                rest.Right -= ownWidth;
                break;
            case TAlign::Fill: result[i] = Strip(rest.Left, rest.Top, width, height); break;
            case TAlign::None: break;
            }
        }
    }
    return result;
}

int DockContentHeight(const TMargins& margins, const std::vector<TDockItem>& items) {
    int64_t height = int64_t{margins.Top} + margins.Bottom;
    for (const TDockItem& item : items) {
        if (item.Visible && (item.Align == TAlign::Top || item.Align == TAlign::Bottom))
            height += NonNegative(int64_t{item.Bounds.Bottom} - item.Bounds.Top);
    }
    return SaturatedInt(height);
}

}  // namespace prefdeck
