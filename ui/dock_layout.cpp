#include "ui/dock_layout.h"

#include <algorithm>

namespace {

int NonNegative(int value) { return std::max(value, 0); }

}  // namespace

std::vector<TRect> DockLayout(const TRect& client, const TMargins& margins,
                              const std::vector<TDockItem>& items) {
    std::vector<TRect> result;
    result.reserve(items.size());
    for (const TDockItem& item : items) result.push_back(item.Bounds);

    TRect rest{client.Left + margins.Left, client.Top + margins.Top, client.Right - margins.Right,
               client.Bottom - margins.Bottom};
    const TAlign order[] = {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Fill};
    for (TAlign pass : order) {
        for (size_t i = 0; i < items.size(); ++i) {
            const TDockItem& item = items[i];
            if (!item.Visible || item.Align != pass) continue;
            const int width = NonNegative(rest.Width());
            const int height = NonNegative(rest.Height());
            const int ownWidth = NonNegative(item.Bounds.Width());
            const int ownHeight = NonNegative(item.Bounds.Height());
            switch (pass) {
            case TAlign::Top:
                result[i] = TRect::FromSize(rest.Left, rest.Top, width, ownHeight);
                rest.Top += ownHeight;
                break;
            case TAlign::Bottom:
                result[i] = TRect::FromSize(rest.Left, rest.Bottom - ownHeight, width, ownHeight);
                rest.Bottom -= ownHeight;
                break;
            case TAlign::Left:
                result[i] = TRect::FromSize(rest.Left, rest.Top, ownWidth, height);
                rest.Left += ownWidth;
                break;
            case TAlign::Right:
                result[i] = TRect::FromSize(rest.Right - ownWidth, rest.Top, ownWidth, height);
                rest.Right -= ownWidth;
                break;
            case TAlign::Fill:
                result[i] = TRect::FromSize(rest.Left, rest.Top, width, height);
                break;
            case TAlign::None:
                break;
            }
        }
    }
    return result;
}

int DockContentHeight(const TMargins& margins, const std::vector<TDockItem>& items) {
    int height = margins.Top + margins.Bottom;
    for (const TDockItem& item : items) {
        if (item.Visible && (item.Align == TAlign::Top || item.Align == TAlign::Bottom))
            height += NonNegative(item.Bounds.Height());
    }
    return height;
}
