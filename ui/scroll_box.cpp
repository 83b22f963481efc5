#include "ui/scroll_box.h"
#include "ui/events.h"

#include <algorithm>

namespace prefdeck {

TScrollBox::TScrollBox(TControl* parent, TEdge edge) : TControl(parent) {
    SetBounds(0, 0, 150, 150);
    DWORD exStyle = edge == TEdge::None ? 0 : WS_EX_CLIENTEDGE;
    CreateHandle(OwnClass("PDScrollBox", CS_DBLCLKS), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                 exStyle);
}

int TScrollBox::MaxScrollPos() const { return std::max(Content - ClientRect().Height(), 0); }

void TScrollBox::PrepareLayout(const std::vector<TDockItem>& items) {
    int content = DockContentHeight(Margins(), items);
    // Unaligned children stand where they were put, in scrolled coordinates.
    for (const TDockItem& item : items) {
        if (Placed < 0 && item.Visible && item.Align == TAlign::None)
            content = std::max(content, item.Bounds.Bottom + Position);
    }
    if (Placed >= 0) content = std::max(content, Placed);
    Content = content;
    UpdateBar();
}

TRect TScrollBox::LayoutArea() const {
    TRect client = ClientRect();
    return TRect::FromSize(0, -Position, client.Width(), std::max(client.Height(), Content));
}

void TScrollBox::ChildChanged(TControl& child) {
    // Placed children change nothing of the layout: their owner put them there.
    if (Placed >= 0 && child.Align() == TAlign::None) return;
    if (!InLayout()) Realign();
}

void TScrollBox::SetPlacedContent(int height) {
    Placed = height < 0 ? -1 : height;
    Realign();
}

// The owner's placing may add and move children; it is not asked again meanwhile.
void TScrollBox::LayoutDone(const std::vector<TDockItem>& items) {
    (void)items;
    if (Placed < 0 || Placing || !OnPlace) return;
    Placing = true;
    TControlRef<TControl> self(this);
    Fire(OnPlace, *this);
    if (self) Placing = false;
}

// Range 0 .. content - 1 with the client height as page, so the bar's largest position is
// content - page; the bar disappears when the content fits.
void TScrollBox::UpdateBar() {
    if (!Handle() || UpdatingBar) return;
    UpdatingBar = true;
    const int page = ClientRect().Height();
    Position = std::clamp(Position, 0, std::max(Content - page, 0));
    SCROLLINFO info{sizeof(info),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    std::max(Content - 1, 0),
                    static_cast<UINT>(std::max(page, 0)),
                    Position,
                    0};
    // The bar is drawn again only when it changes: a scroll step has set its position already.
    SCROLLINFO now{sizeof(now), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    const bool same = GetScrollInfo(Handle(), SB_VERT, &now) && now.nMin == info.nMin &&
                      now.nMax == info.nMax && now.nPage == info.nPage && now.nPos == info.nPos;
    if (!same) SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    UpdatingBar = false;
}

void TScrollBox::ScrollTo(int position) {
    position = std::clamp(position, 0, MaxScrollPos());
    const int delta = Position - position;
    if (Handle()) {
        // The bar is drawn with the content's paint: drawn at once it costs a paint of its own.
        SetScrollPos(Handle(), SB_VERT, position, FALSE);
        SCROLLBARINFO bar{};
        bar.cbSize = sizeof(bar);
        if (GetScrollBarInfo(Handle(), OBJID_VSCROLL, &bar)) {
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&bar.rcScrollBar), 2);
            RedrawWindow(Handle(), &bar.rcScrollBar, nullptr,
                         RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        }
    }
    if (delta == 0) return;
    Position = position;
    // Placed content in view moves in one call with its bits, so only the strip that comes
    // into view paints; children out of view stay where they are (moving each costs a call
    // of the system's own) until the owner places them.
    if (Placed >= 0 && Handle()) {
        const RECT view{0, 0, ClientRect().Width(), ClientRect().Height()};
        ScrollWindowEx(Handle(), 0, delta, &view, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
    if (Placed < 0) {
        // Unaligned children move with the content; aligned ones follow in the layout.
        TLayoutSuspension suspension(*this);
        for (const auto& child : Children())
            if (child->Align() == TAlign::None && !child->IsTopLevel())
                child->SetTop(child->Top() + delta);
    }
    Realign();
    Fire(OnScroll, *this);
}

void TScrollBox::OnVScroll(int code) {
    const int page = ClientRect().Height();
    switch (code) {
    case SB_LINEUP: ScrollTo(Position - Line); break;
    case SB_LINEDOWN: ScrollTo(Position + Line); break;
    case SB_PAGEUP: ScrollTo(Position - page); break;
    case SB_PAGEDOWN: ScrollTo(Position + page); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(MaxScrollPos()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(Handle(), SB_VERT, &info);
        ScrollTo(info.nTrackPos);
        break;
    }
    case SB_ENDSCROLL: break;
    default:
        // Any other code: the content follows the bar, wherever it was put.
        ScrollTo(GetScrollPos(Handle(), SB_VERT));
        break;
    }
}

bool TScrollBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_VSCROLL && lp == 0) {
        OnVScroll(LOWORD(wp));
        result = 0;
        return true;
    }
    return TControl::HandleMessage(msg, wp, lp, result);
}

}  // namespace prefdeck
