#include "ui/splitter.h"
#include "ui/events.h"

#include <windowsx.h>

#include <algorithm>

namespace prefdeck {

TSplitter::TSplitter(TControl* parent, TAlign align, TWindowKind kind) : TControl(parent) {
    SetBounds(0, 0, 4, 4);
    SetAlign(align);
    SetCursor(Vertical() ? IDC_SIZEWE : IDC_SIZENS);
    if (kind == TWindowKind::Windowless)
        MakeWindowless();
    else
        CreateHandle(OwnClass("PDSplitter", CS_DBLCLKS), WS_CHILD | WS_CLIPSIBLINGS, 0);
}

void TSplitter::SetMinSizes(int neighbour, int rest) {
    MinNeighbour = neighbour;
    MinRest = rest;
}

bool TSplitter::Vertical() const { return Align() == TAlign::Left || Align() == TAlign::Right; }

TControl* TSplitter::Neighbour() const {
    TControl* parent = Parent();
    if (!parent || Align() == TAlign::None || Align() == TAlign::Fill) return nullptr;
    TControl* found = nullptr;
    for (const auto& child : parent->Children()) {
        if (child.get() == this) break;
        if (child->Visible() && child->Align() == Align() && !child->IsTopLevel())
            found = child.get();
    }
    return found;
}

// Space on the splitter's far side, up to the strips aligned to the container's far edge.
int TSplitter::RestSize() const {
    TControl* parent = Parent();
    TRect area = parent->ClientRect();
    const TMargins& m = parent->Margins();
    TRect inner{area.Left + m.Left, area.Top + m.Top, area.Right - m.Right, area.Bottom - m.Bottom};
    TAlign opposite = TAlign::None;
    switch (Align()) {
    case TAlign::Left: opposite = TAlign::Right; break;
    case TAlign::Right: opposite = TAlign::Left; break;
    case TAlign::Top: opposite = TAlign::Bottom; break;
    case TAlign::Bottom: opposite = TAlign::Top; break;
    default: return 0;
    }
    int strips = 0;
    for (const auto& child : parent->Children()) {
        if (!child->Visible() || child->Align() != opposite || child->IsTopLevel()) continue;
        strips += Vertical() ? child->Width() : child->Height();
    }
    const TRect own = Bounds();
    switch (Align()) {
    case TAlign::Left: return inner.Right - strips - own.Right;
    case TAlign::Right: return own.Left - (inner.Left + strips);
    case TAlign::Top: return inner.Bottom - strips - own.Bottom;
    case TAlign::Bottom: return own.Top - (inner.Top + strips);
    default: return 0;
    }
}

void TSplitter::DragTo(POINT screen) {
    TControl* neighbour = Neighbour();
    if (!neighbour) return;
    int delta = Vertical() ? screen.x - Start.x : screen.y - Start.y;
    if (Align() == TAlign::Right || Align() == TAlign::Bottom) delta = -delta;
    int size = StartSize + delta;
    // Neither side may be made smaller than its minimum; a side already below it may only grow.
    const int largest = StartSize + StartRest - MinRest;
    if (size > StartSize && size > largest) size = std::max(StartSize, largest);
    if (size < StartSize && size < MinNeighbour) size = std::min(StartSize, MinNeighbour);
    const int current = Vertical() ? neighbour->Width() : neighbour->Height();
    if (size == current) return;
    if (Vertical())
        neighbour->SetWidth(size);
    else
        neighbour->SetHeight(size);
    Fire(OnMoved, *this);
}

bool TSplitter::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        if (Enabled()) {
            if (TControl* neighbour = Neighbour()) {
                Start = ClientToScreenPoint(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
                StartSize = Vertical() ? neighbour->Width() : neighbour->Height();
                StartRest = RestSize();
                Dragging_ = true;
                CaptureMouse();
            }
        }
        break;
    case WM_MOUSEMOVE:
        if (Dragging_) DragTo(ClientToScreenPoint(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}));
        break;
    case WM_LBUTTONUP:
        if (Dragging_) {
            DragTo(ClientToScreenPoint(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}));
            Dragging_ = false;
            ReleaseMouse();
        }
        break;
    case WM_CAPTURECHANGED: Dragging_ = false; break;
    case WM_SETCURSOR:
        if (!Enabled()) return false;
        break;
    default: break;
    }
    return TControl::HandleMessage(msg, wp, lp, result);
}

}  // namespace prefdeck
