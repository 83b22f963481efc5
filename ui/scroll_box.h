#pragma once
// A container that scrolls its content vertically. The content is laid out as in any container
// but shifted up by the scroll position; the range is the height the top and bottom aligned
// children need (or the lowest unaligned child). The bar is the window's own vertical scroll
// bar. A WM_VSCROLL code it does not know moves the content to the bar's current position, so
// SetScrollPos followed by WM_VSCROLL 0xFFFFFFFF makes the content follow the bar.
//
// With placed content the owner stands the unaligned children itself: the range is the height
// it gives (or the aligned children's, when taller), a scroll moves none of them, and OnPlace
// asks the owner to place them after every scroll and every layout of the box.

#include "ui/static_control.h"  // TEdge

namespace prefdeck {

class TScrollBox : public TControl {
public:
    // Edge Sunken gives a client edge (WS_EX_CLIENTEDGE); Raised is taken as Sunken.
    explicit TScrollBox(TControl* parent, TEdge edge = TEdge::None);

    int ScrollPos() const { return Position; }
    // Largest position the content can be scrolled to (0 when it fits).
    int MaxScrollPos() const;
    int ContentHeight() const { return Content; }
    // Moves bar and content to the position (clamped to the range).
    void ScrollTo(int position);
    // Pixels per arrow click (SB_LINEUP/SB_LINEDOWN).
    int LineStep() const { return Line; }
    void SetLineStep(int pixels) { Line = pixels; }

    // Switches to placed content of the given height (0 or more), or back (negative).
    void SetPlacedContent(int height);
    bool PlacesContent() const { return Placed >= 0; }

    TNotifyEvent OnScroll;
    TNotifyEvent OnPlace;

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void PrepareLayout(const std::vector<TDockItem>& items) override;
    TRect LayoutArea() const override;
    void ChildChanged(TControl& child) override;
    void LayoutDone(const std::vector<TDockItem>& items) override;

private:
    void UpdateBar();
    void OnVScroll(int code);

    int Position = 0;
    int Content = 0;
    int Line = 16;
    bool UpdatingBar = false;
    int Placed = -1;
    bool Placing = false;
};

}  // namespace prefdeck
