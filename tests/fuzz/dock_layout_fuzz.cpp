// The docking layout over the whole int range: no undefined behaviour at any coordinate, strips
// never of negative size, hidden and unaligned children left where they are.
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "ui/dock_layout.h"

using namespace prefdeck;

namespace {

// Takes 16 bytes, four for each edge. The edges are not put in order, so Right may be less than
// Left.
TRect ReadRect(TFuzzBytes& in) {
    TRect r;
    r.Left = in.Int();
    r.Top = in.Int();
    r.Right = in.Int();
    r.Bottom = in.Int();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzBytes in(data, size);
    const TRect client = ReadRect(in);
    const TRect m = ReadRect(in);
    const TMargins margins{m.Left, m.Top, m.Right, m.Bottom};
    std::vector<TDockItem> items;
    // Each child uses 17 bytes, and a cut-off last one is filled up with zeros. The cap of 64
    // bounds the work for one input.
    while (!in.Empty() && items.size() < 64) {
        const uint8_t mode = in.Byte();
        TDockItem item;
        // One byte gives both choices: 0x83 is 131, so the alignment is 131 % 6 = 5, and its top
        // bit hides the child.
        item.Align = static_cast<TAlign>(mode % 6);
        item.Visible = (mode & 0x80) == 0;
        item.Bounds = ReadRect(in);
        items.push_back(item);
    }

    const std::vector<TRect> laid = DockLayout(client, margins, items);
    // Checked first, because the loop indexes both lists with the same i.
    Require(laid.size() == items.size(), "one rectangle per child");
    for (size_t i = 0; i < items.size(); ++i) {
        const TRect& r = laid[i];
        (void)r.Width();
        (void)r.Height();
        // Bounds that came in reversed must come back unchanged here; only visible, aligned
        // children must have ordered edges.
        if (!items[i].Visible || items[i].Align == TAlign::None)
            Require(r == items[i].Bounds, "a hidden or unaligned child moved");
        else
            Require(r.Right >= r.Left && r.Bottom >= r.Top, "a strip of negative size");
    }
    (void)DockContentHeight(margins, items);
    (void)TRect::FromSize(client.Left, client.Top, client.Right, client.Bottom);
    return 0;
}
