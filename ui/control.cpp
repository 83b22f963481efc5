#include "ui/control.h"

#include <windowsx.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ui/canvas.h"
#include "ui/contract.h"
#include "ui/window_dispatch.h"
#include "ui/events.h"

namespace prefdeck {

namespace {

// The control whose window CreateWindowEx is making right now: WM_MEASUREITEM reaches the
// parent before the new window is attached to its object.
thread_local TControl* g_Creating = nullptr;

// FailNthWindowCreation: windows still to be made before the one that fails (0: none fails).
int g_WindowsBeforeFault = 0;

int NextControlId() {
    static int next = 100;
    next = next >= 0x7FFF ? 100 : next + 1;
    return next;
}

// Controls handed to DestroyLater, destroyed when the message loop reaches the posted message.
class TDeferredDestruction {
public:
    static TDeferredDestruction& Instance() {
        static TDeferredDestruction instance;
        return instance;
    }

    void Add(std::unique_ptr<TControl> control) {
        Pending.push_back(std::move(control));
        if (HWND wnd = Window()) PostMessageA(wnd, WM_APP, 0, 0);
    }

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_APP) {
            // Destroying may queue further controls; they wait for their own message.
            auto pending = std::move(Instance().Pending);
            Instance().Pending.clear();
            pending.clear();
            return 0;
        }
        return DefWindowProcA(wnd, msg, wp, lp);
    }

    HWND Window() {
        if (Wnd) return Wnd;
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Procedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PDDeferredDestroy";
        RegisterClassA(&wc);
        Wnd = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              wc.hInstance, nullptr);
        return Wnd;
    }

    HWND Wnd = nullptr;
    std::vector<std::unique_ptr<TControl>> Pending;
};

// Restores a flag or counter when a scope ends, whichever way it ends.
class TDepthGuard {
public:
    explicit TDepthGuard(int& depth) : Depth(depth) { ++Depth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;
    ~TDepthGuard() { --Depth; }

private:
    int& Depth;
};

TMouseArgs MouseArgs(TMouseButton button, WPARAM wp, LPARAM lp) {
    return TMouseArgs{button, GET_X_LPARAM(lp), GET_Y_LPARAM(lp), wp};
}

bool IsCtlColor(UINT msg) { return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC; }

bool IsPartMouseMessage(UINT msg) {
    return msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK && msg != WM_MOUSEWHEEL;
}

bool Contains(const TRect& r, POINT p) {
    return p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom;
}

}  // namespace

void FailNthWindowCreation(int nth) { g_WindowsBeforeFault = nth > 0 ? nth : 0; }

// ---------------------------------------------------------------------------------------------
// construction, destruction and the tree

TControl::TControl(TControl* parent) : Parent_(parent) { FontObject = SharedFont(Font_); }

TControl::~TControl() {
    Fire(OnDestroy, *this);
    Destroying = true;
    Alive_.End();
    if (Windowless_) {
        if (TControl* host = Host(); host && host->CapturedPart == this) {
            host->CapturedPart = nullptr;
            if (GetCapture() == host->Wnd) ReleaseCapture();
        }
    }
    // A window inside one that goes with it is left to that one: one call destroys them all.
    const bool leftToAncestor = Wnd && !Borrowed && WindowGoesWithAncestor();
    if (Wnd) {
        if (leftToAncestor)
            TWindowDispatch::Release(Wnd);
        else
            TWindowDispatch::Detach(Wnd);
    }
    while (!Children_.empty()) {
        std::unique_ptr<TControl> child = std::move(Children_.back());
        Children_.pop_back();
        child.reset();
    }
    if (Wnd) {
        HWND wnd = std::exchange(Wnd, nullptr);
        if (!leftToAncestor && !Borrowed) DestroyWindow(wnd);
    }
}

// True when an ancestor with a window is being destroyed or tears its content down in bulk.
bool TControl::WindowGoesWithAncestor() const {
    if (TopLevel) return false;
    for (const TControl* p = Parent_; p; p = p->Parent_) {
        // A borrowed window stays when its object goes, and so would the windows in it.
        if ((p->Destroying || p->TeardownDepth > 0) && p->Wnd && !p->Borrowed) return true;
        if (p->TopLevel) return false;
    }
    return false;
}

void TControl::AdoptChild(std::unique_ptr<TControl> child) {
    TControl& added = *child;
    added.Parent_ = this;
    if (!added.TopLevel && added.Font_.Dpi != Font_.Dpi) added.SetFontDpi(Font_.Dpi);
    if (added.Windowless_) ++PartCount;
    Children_.push_back(std::move(child));
    if (!added.TopLevel && added.Align_ != TAlign::None && added.Visible_) Realign();
}

std::unique_ptr<TControl> TControl::RemoveChild(TControl& child) {
    auto it = std::find_if(Children_.begin(), Children_.end(),
                           [&](const std::unique_ptr<TControl>& c) { return c.get() == &child; });
    if (it == Children_.end()) return nullptr;
    std::unique_ptr<TControl> result = std::move(*it);
    Children_.erase(it);
    if (child.Windowless_) {
        --PartCount;
        if (!Destroying) InvalidateInHost(child.Bounds_);
    }
    if (!Destroying && !child.TopLevel && child.Align_ != TAlign::None && child.Visible_) Realign();
    return result;
}

bool TControl::IsChildOf(const TControl& ancestor) const {
    for (const TControl* p = Parent_; p; p = p->Parent_)
        if (p == &ancestor) return true;
    return false;
}

void TControl::SetParent(TControl& newParent) {
    if (!Parent_ || &newParent == Parent_ || &newParent == this || newParent.IsChildOf(*this))
        return;
    TControl* oldParent = Parent_;
    std::unique_ptr<TControl> self = oldParent->RemoveChild(*this);
    if (!self) return;
    Parent_ = &newParent;
    if (Wnd && !TopLevel) ::SetParent(Wnd, newParent.ParentWindowOfChildren());
    newParent.AdoptChild(std::move(self));
}

std::unique_ptr<TControl> TControl::DetachFromParent() {
    if (!Parent_) return nullptr;
    std::unique_ptr<TControl> self = Parent_->RemoveChild(*this);
    Parent_ = nullptr;
    return self;
}

void TControl::DestroyChild(TControl& child) {
    std::unique_ptr<TControl> removed = RemoveChild(child);
    removed.reset();
}

void TControl::DestroyLater() {
    if (!Parent_) return;
    Hide();
    std::unique_ptr<TControl> self = Parent_->RemoveChild(*this);
    if (!self) return;
    // The old parent may be gone by the time this goes.
    Parent_ = nullptr;
    TDeferredDestruction::Instance().Add(std::move(self));
}

void DestroyLater(std::unique_ptr<TControl> control) {
    if (!control) return;
    control->Hide();
    TDeferredDestruction::Instance().Add(std::move(control));
}

TControl* TControl::FromHandle(HWND wnd) { return TWindowDispatch::Lookup(wnd); }

TControl* TControl::Host() const {
    for (TControl* c = Parent_; c; c = c->Parent_)
        if (c->Wnd) return c;
    return nullptr;
}

HWND TControl::HostHandle() const {
    if (Wnd) return Wnd;
    TControl* host = Host();
    return host ? host->Wnd : nullptr;
}

POINT TControl::OriginInHost() const {
    POINT origin{0, 0};
    if (Wnd) return origin;
    for (const TControl* c = this; c && !c->Wnd; c = c->Parent_) {
        origin.x += c->Bounds_.Left;
        origin.y += c->Bounds_.Top;
    }
    return origin;
}

POINT TControl::ClientToScreenPoint(POINT client) const {
    const POINT origin = OriginInHost();
    POINT p{client.x + origin.x, client.y + origin.y};
    if (HWND host = HostHandle()) ClientToScreen(host, &p);
    return p;
}

void TControl::CaptureMouse() {
    if (Wnd) {
        SetCapture(Wnd);
        return;
    }
    if (TControl* host = Host()) {
        SetCapture(host->Wnd);
        host->CapturedPart = this;
    }
}

void TControl::ReleaseMouse() {
    if (HasMouseCapture()) ReleaseCapture();
}

bool TControl::HasMouseCapture() const {
    if (Wnd) return GetCapture() == Wnd;
    TControl* host = Host();
    return host && host->CapturedPart == this && GetCapture() == host->Wnd;
}

// The deepest visible part under a point of this control's client area, or null.
TControl* TControl::PartAt(POINT p) const {
    for (auto it = Children_.rbegin(); it != Children_.rend(); ++it) {
        TControl* child = it->get();
        if (!child->Windowless_ || !child->Visible_ || !Contains(child->Bounds_, p)) continue;
        if (child->PartCount > 0) {
            if (TControl* inner =
                    child->PartAt(POINT{p.x - child->Bounds_.Left, p.y - child->Bounds_.Top}))
                return inner;
        }
        return child;
    }
    return nullptr;
}

// Invalidates a rectangle given in this control's client coordinates (a child's bounds) in the
// window that shows it; nothing while that window waits for its batch (it is painted whole).
void TControl::InvalidateInHost(const TRect& r) {
    POINT origin{0, 0};
    const TControl* c = this;
    for (; c && !c->Wnd; c = c->Parent_) {
        if (!c->Windowless_) return;
        origin.x += c->Bounds_.Left;
        origin.y += c->Bounds_.Top;
    }
    if (!c) return;
    RECT rect{r.Left + origin.x, r.Top + origin.y, r.Right + origin.x, r.Bottom + origin.y};
    InvalidateRect(c->Wnd, &rect, TRUE);
}

// ---------------------------------------------------------------------------------------------
// the native window

namespace {

std::set<std::string>& OwnClasses() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

const char* TControl::OwnClass(const char* name, UINT classStyle, LPCSTR cursor) {
    if (OwnClasses().insert(name).second) {
        WNDCLASSA wc{};
        wc.style = classStyle;
        wc.lpfnWndProc = &DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, cursor);
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
    return name;
}

// True when a window made now has to wait: a batch is open on an ancestor, or an ancestor's
// own window waits for one.
bool TControl::DefersWindows() const {
    for (const TControl* p = this; p; p = p->Parent_) {
        if (p->BatchDepth > 0 || p->Pending_) return true;
        if (p->TopLevel) return false;
    }
    return false;
}

void TControl::CreateHandle(const char* className, DWORD style, DWORD exStyle) {
    if (Wnd || Pending_ || Windowless_) return;
    if (!TopLevel) {
        style |= WS_CHILD;
        Id = NextControlId();
    }
    OwnClassWindow = OwnClasses().count(className) != 0;
    if (!TopLevel && Parent_ && Parent_->DefersWindows()) {
        Pending_ = true;
        PendingClass = className;
        PendingStyle = style & ~(WS_VISIBLE | WS_DISABLED);
        PendingExStyle = exStyle;
        return;
    }
    if (MakeWindow(className, style, exStyle)) StoreBounds(WindowBounds());
}

// Makes the native window at the stored bounds, visible and enabled as the control is, with its
// font set (no repaint: a new window paints whole anyway). False when the system refused it.
bool TControl::MakeWindow(const char* className, DWORD style, DWORD exStyle) {
    HWND parentWnd = nullptr;
    if (Parent_) {
        parentWnd = Parent_->ParentWindowOfChildren();
        if (TopLevel && parentWnd) parentWnd = GetAncestor(parentWnd, GA_ROOT);
    }
    HMENU menu = nullptr;
    if (!TopLevel) {
        if (!parentWnd) return false;
        menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id));
    }
    if (Visible_)
        style |= WS_VISIBLE;
    else
        style &= ~WS_VISIBLE;
    if (!Enabled_) style |= WS_DISABLED;

    if (g_WindowsBeforeFault > 0 && --g_WindowsBeforeFault == 0) return false;
    TControl* outer = std::exchange(g_Creating, this);
    HWND wnd = CreateWindowExA(exStyle, className, Text_.c_str(), style, Bounds_.Left, Bounds_.Top,
                               Bounds_.Width(), Bounds_.Height(), parentWnd, menu,
                               GetModuleHandleA(nullptr), nullptr);
    g_Creating = outer;
    if (!wnd) return false;
    Wnd = wnd;
    TWindowDispatch::Attach(Wnd, this);
    if (!OwnClassWindow)
        SendMessageA(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    return true;
}

// Makes the waiting windows of this control's subtree, parents before children, in creation
// order; stops at the first one the system refuses.
bool TControl::MakePendingWindows() {
    for (const auto& child : Children_) {
        TControl& c = *child;
        if (c.Pending_) {
            c.Pending_ = false;
            if (!c.MakeWindow(c.PendingClass, c.PendingStyle, c.PendingExStyle)) return false;
        }
        if (!c.Windowless_ && !c.Wnd) continue;
        if (!c.MakePendingWindows()) return false;
    }
    return true;
}

TControl::TWindowBatch::TWindowBatch(TControl& container) : Container(container) {
    Inert = container.DefersWindows();
    if (!Inert) ++container.BatchDepth;
}

bool TControl::TWindowBatch::Finish() {
    if (Done) return Made;
    Done = true;
    TControl* container = Container.Get();
    if (Inert || !container) return Made;
    if (--container->BatchDepth > 0) return Made;
    Made = container->MakePendingWindows();
    return Made;
}

TControl::TBulkTeardown::TBulkTeardown(TControl& container) : Container(container) {
    ++container.TeardownDepth;
}

TControl::TBulkTeardown::~TBulkTeardown() {
    if (TControl* c = Container.Get()) --c->TeardownDepth;
}

void TControl::BorrowHandle(HWND wnd) {
    // A window that already has its object stays with it.
    if (Wnd || !wnd || TWindowDispatch::Lookup(wnd)) return;
    Borrowed = true;
    TopLevel = (GetWindowLongPtrA(wnd, GWL_STYLE) & WS_CHILD) == 0;
    Visible_ = IsWindowVisible(wnd) != FALSE;
    Wnd = wnd;
    TWindowDispatch::Attach(Wnd, this, TWindowOrigin::Borrowed);
    StoreBounds(WindowBounds());
    LastClientSize = SIZE{ClientRect().Width(), ClientRect().Height()};
}

LRESULT TControl::CallPrevious(UINT msg, WPARAM wp, LPARAM lp) {
    return TWindowDispatch::CallPrevious(Wnd, msg, wp, lp);
}

void TControl::WindowDestroyed() {
    Wnd = nullptr;
    MouseInside = false;
}

DWORD TControl::Style() const {
    if (Pending_) return PendingStyle | (Visible_ ? WS_VISIBLE : 0) | (Enabled_ ? 0 : WS_DISABLED);
    return Wnd ? static_cast<DWORD>(GetWindowLongPtrA(Wnd, GWL_STYLE)) : 0;
}

DWORD TControl::ExStyle() const {
    if (Pending_) return PendingExStyle;
    return Wnd ? static_cast<DWORD>(GetWindowLongPtrA(Wnd, GWL_EXSTYLE)) : 0;
}

void TControl::SetStyle(DWORD style) {
    if (Pending_) {
        // The window is made with it: no frame to recalculate.
        PendingStyle = style & ~(WS_VISIBLE | WS_DISABLED);
        Enabled_ = (style & WS_DISABLED) == 0;
        VisibilityChanged((style & WS_VISIBLE) != 0);
        return;
    }
    if (!Wnd) return;
    SetWindowLongPtrA(Wnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Enabled_ = (style & WS_DISABLED) == 0;
    VisibilityChanged((style & WS_VISIBLE) != 0);
    InvalidateRect(Wnd, nullptr, TRUE);
}

void TControl::SetExStyle(DWORD exStyle) {
    if (Pending_) {
        PendingExStyle = exStyle;
        return;
    }
    if (!Wnd) return;
    SetWindowLongPtrA(Wnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Wnd, nullptr, TRUE);
}

void TControl::ChangeStyle(DWORD add, DWORD remove) {
    if (!Wnd && !Pending_) return;
    DWORD old = Style();
    DWORD style = (old & ~remove) | add;
    if (style != old) SetStyle(style);
}

// ---------------------------------------------------------------------------------------------
// geometry and layout

TRect TControl::WindowBounds() const {
    RECT r{};
    GetWindowRect(Wnd, &r);
    HWND parent = TopLevel ? nullptr : GetParent(Wnd);
    if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return TRect{r.left, r.top, r.right, r.bottom};
}

void TControl::SetBounds(int left, int top, int width, int height) {
    TRect wanted = TRect::FromSize(left, top, std::max(width, 0), std::max(height, 0));
    if (!Wnd) {
        StoreBounds(wanted);
        return;
    }
    if (wanted == Bounds_) return;
    // The window's WM_WINDOWPOSCHANGED stores the new bounds.
    ApplyBounds(wanted);
}

void TControl::ApplyBounds(const TRect& bounds) {
    SetWindowPos(Wnd, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::StoreBounds(const TRect& bounds) {
    if (bounds == Bounds_) return;
    TRect old = Bounds_;
    Bounds_ = bounds;
    if (Windowless_ && Visible_ && Parent_) {
        Parent_->InvalidateInHost(old);
        Parent_->InvalidateInHost(Bounds_);
    }
    BoundsChanged(old);
}

void TControl::WindowBoundsChanged() {
    if (Wnd) StoreBounds(WindowBounds());
}

void TControl::BoundsChanged(const TRect& old) {
    bool resized = old.Width() != Bounds_.Width() || old.Height() != Bounds_.Height();
    if (resized) {
        if (!Wnd) Realign();
        Fire(OnResize, *this);
    }
    NotifyParent();
}

TRect TControl::ClientRect() const {
    if (!Wnd) return TRect::FromSize(0, 0, Width(), Height());
    RECT r{};
    GetClientRect(Wnd, &r);
    return TRect{r.left, r.top, r.right, r.bottom};
}

TRect TControl::ScreenRect() const {
    if (!Wnd) {
        if (!HostHandle()) return Bounds_;
        const POINT p = ClientToScreenPoint(POINT{0, 0});
        return TRect::FromSize(p.x, p.y, Width(), Height());
    }
    RECT r{};
    GetWindowRect(Wnd, &r);
    return TRect{r.left, r.top, r.right, r.bottom};
}

void TControl::SetAlign(TAlign align) {
    if (align == Align_) return;
    Align_ = align;
    // The parent lays out again also when the child stops being aligned: its strip is free.
    if (Parent_ && !TopLevel && !Parent_->Destroying) Parent_->Realign();
}

void TControl::SetMargins(const TMargins& margins) {
    if (margins == Margins_) return;
    Margins_ = margins;
    Realign();
}

void TControl::SetMarginLeft(int v) {
    SetMargins(TMargins{v, Margins_.Top, Margins_.Right, Margins_.Bottom});
}
void TControl::SetMarginTop(int v) {
    SetMargins(TMargins{Margins_.Left, v, Margins_.Right, Margins_.Bottom});
}
void TControl::SetMarginRight(int v) {
    SetMargins(TMargins{Margins_.Left, Margins_.Top, v, Margins_.Bottom});
}
void TControl::SetMarginBottom(int v) {
    SetMargins(TMargins{Margins_.Left, Margins_.Top, Margins_.Right, v});
}

void TControl::NotifyParent() {
    if (Parent_ && !TopLevel && !Parent_->Destroying) Parent_->ChildChanged(*this);
}

void TControl::ChildChanged(TControl& child) {
    if (!InLayout() && child.Align_ != TAlign::None) Realign();
}

TRect TControl::LayoutArea() const { return ClientRect(); }

void TControl::Realign() {
    if (Destroying) return;
    // Inside a bulk teardown nothing is laid out again: all of it goes.
    for (const TControl* p = this; p; p = p->Parent_)
        if (p->TeardownDepth > 0) return;
    if (SuspendDepth > 0 || LayoutDepth > 0) {
        LayoutDue = true;
        return;
    }
    TControlRef<TControl> self(this);
    TDepthGuard guard(LayoutDepth);
    // A pass can change this container's own client area (a scroll bar that appears); the
    // request that causes is noted in LayoutDue and answered by one more pass.
    for (int pass = 0; pass < 4; ++pass) {
        LayoutDue = false;
        LayoutChildren();
        if (!self || !LayoutDue) break;
    }
}

void TControl::LayoutChildren() {
    std::vector<TDockItem> items;
    std::vector<TControl*> controls;
    items.reserve(Children_.size());
    for (const auto& child : Children_) {
        if (child->TopLevel) continue;
        items.push_back(TDockItem{child->Align_, child->Visible_, child->Bounds_});
        controls.push_back(child.get());
    }
    PrepareLayout(items);
    std::vector<TRect> rects = DockLayout(LayoutArea(), Margins_, items);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (items[i].Align == TAlign::None || !items[i].Visible) continue;
        if (rects[i] != controls[i]->Bounds_) controls[i]->SetBounds(rects[i]);
    }
    LayoutDone(items);
}

void TControl::SuspendLayout() { ++SuspendDepth; }

void TControl::ResumeLayout() {
    if (--SuspendDepth == 0 && LayoutDue) Realign();
}

TControl::TLayoutSuspension::TLayoutSuspension(TControl& container) : Container(container) {
    container.SuspendLayout();
}

TControl::TLayoutSuspension::~TLayoutSuspension() {
    if (TControl* c = Container.Get()) c->ResumeLayout();
}

// ---------------------------------------------------------------------------------------------
// state

void TControl::VisibilityChanged(bool visible) {
    if (visible == Visible_) return;
    Visible_ = visible;
    if (Windowless_ && Parent_) Parent_->InvalidateInHost(Bounds_);
    NotifyParent();
}

void TControl::SetVisible(bool visible) {
    if (Wnd) {
        bool shown = (GetWindowLongPtrA(Wnd, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown != visible) ShowWindow(Wnd, visible ? (TopLevel ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
    }
    VisibilityChanged(visible);
}

void TControl::SetEnabled(bool enabled) {
    Enabled_ = enabled;
    if (Wnd) EnableWindow(Wnd, enabled ? TRUE : FALSE);
    if (Windowless_) Invalidate();
}

std::string TControl::Text() const {
    if (!Wnd) return Text_;
    int length = GetWindowTextLengthA(Wnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowTextA(Wnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return text;
}

void TControl::SetText(const std::string& text) {
    Text_ = text;
    if (Windowless_) Invalidate();
    if (!Wnd) return;
    WriteWindowText(text);
    if (OnPaint || DoubleBuffered_) Invalidate();
}

void TControl::WriteWindowText(const std::string& text) { SetWindowTextA(Wnd, text.c_str()); }

HWND TControl::WindowForCall() const {
    PD_ASSERT(!Pending_);
    return Wnd;
}

void TControl::SetFocus() {
    PD_ASSERT(Wnd);
    if (Wnd) ::SetFocus(Wnd);
}

bool TControl::Focused() const { return Wnd && GetFocus() == Wnd; }

bool TControl::HasFocusWithin() const {
    HWND focus = GetFocus();
    return Wnd && focus && (focus == Wnd || IsChild(Wnd, focus));
}

bool TControl::Showing() const { return Wnd && IsWindowVisible(Wnd); }

bool TControl::FocusNowhere() { return GetFocus() == nullptr; }

void TControl::Invalidate() {
    if (Wnd)
        InvalidateRect(Wnd, nullptr, TRUE);
    else if (Windowless_ && Visible_ && Parent_)
        Parent_->InvalidateInHost(Bounds_);
}

void TControl::InvalidateAll() {
    if (Wnd) RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TControl::Update() {
    if (Wnd) UpdateWindow(Wnd);
}

void TControl::SetRedraw(bool on) {
    if (!Wnd) return;
    SendMessageA(Wnd, WM_SETREDRAW, on ? TRUE : FALSE, 0);
    if (on) InvalidateAll();
}

// ---------------------------------------------------------------------------------------------
// look

namespace {

// Changes one part of a control's font and keeps the rest.
template <class F>
void ChangeFont(TControl& control, F change) {
    TFontSpec font = control.FontSpec();
    change(font);
    control.SetFontSpec(font);
}

}  // namespace

void TControl::SetColor(uint32_t color) {
    Color_ = color;
    Invalidate();
}

void TControl::SetFontSpec(const TFontSpec& font) {
    bool sameObject = font.PixelHeight == Font_.PixelHeight && font.Rec.Name == Font_.Rec.Name &&
                      font.Rec.Size == Font_.Rec.Size && font.Rec.Style == Font_.Rec.Style &&
                      font.Rec.CharSet == Font_.Rec.CharSet;
    const int dpi = Font_.Dpi;
    Font_ = font;
    Font_.Dpi = dpi;
    if (!sameObject) {
        FontObject = SharedFont(Font_);
        ApplyFont();
    }
    Invalidate();
}

void TControl::SetFont(const TFontRec& font) { SetFontSpec(TFontSpec{font, Font_.PixelHeight}); }

void TControl::SetFontDpi(int dpi) {
    const int before = FontDpi(Font_);
    Font_.Dpi = dpi;
    // A pixel height was fitted to a cell, which fits it again; points change with the DPI.
    if (Font_.PixelHeight == 0 && FontDpi(Font_) != before) {
        FontObject = SharedFont(Font_);
        ApplyFont();
        Invalidate();
    }
    for (const auto& child : Children_)
        if (!child->TopLevel && child->Font_.Dpi != dpi) child->SetFontDpi(dpi);
}

void TControl::SetFontName(const std::string& name) {
    ChangeFont(*this, [&](TFontSpec& font) { font.Rec.Name = name; });
}

void TControl::SetFontSize(uint8_t points) {
    ChangeFont(*this, [&](TFontSpec& font) {
        font.Rec.Size = points;
        font.PixelHeight = 0;
    });
}

void TControl::SetFontStyle(uint8_t style) {
    ChangeFont(*this, [&](TFontSpec& font) { font.Rec.Style = style; });
}

void TControl::SetFontColor(uint32_t color) {
    ChangeFont(*this, [&](TFontSpec& font) { font.Rec.Color = color; });
}

void TControl::SetFontCharSet(uint8_t charSet) {
    ChangeFont(*this, [&](TFontSpec& font) { font.Rec.CharSet = charSet; });
}

void TControl::SetFontPixelHeight(int pixels) {
    ChangeFont(*this, [&](TFontSpec& font) { font.PixelHeight = pixels; });
}

HFONT TControl::FontHandle() const { return FontObject ? FontObject->Get() : nullptr; }

// No repaint here: the font setters invalidate once after it.
void TControl::ApplyFont() {
    if (Wnd && !OwnClassWindow)
        SendMessageA(Wnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

// The system cursors are shared handles: each is loaded once (thousands of splitters ask).
void TControl::SetCursor(LPCSTR systemCursorId) {
    static std::map<LPCSTR, HCURSOR> loaded;
    if (!systemCursorId) {
        Cursor = nullptr;
        return;
    }
    HCURSOR& cursor = loaded[systemCursorId];
    if (!cursor) cursor = LoadCursorA(nullptr, systemCursorId);
    Cursor = cursor;
}

void TControl::SetDoubleBuffered(bool on) {
    DoubleBuffered_ = on;
    Invalidate();
}

HBRUSH TControl::ControlBrush(HDC dc) {
    uint32_t rgb = ColorToRGB(Color_);
    if (!Brush || BrushColor != rgb) {
        Brush = SharedSolidBrush(rgb);
        BrushColor = rgb;
    }
    ::SetTextColor(dc, ColorToRGB(Font_.Rec.Color));
    ::SetBkColor(dc, rgb);
    return Brush->Get();
}

// ---------------------------------------------------------------------------------------------
// painting

namespace {

// The image double-buffered painting draws into. The thread keeps one between paints, since
// making an image costs about as much as painting a cell; a paint inside another one, or one
// larger than the kept image may grow to, makes an image of its own. Each paint finds the image
// as a new one is: black, in the memory DC's first state, clipped to the size asked for.
class TPaintImage {
public:
    TPaintImage(int width, int height) {
        std::unique_ptr<TBitmap>& kept = Kept();
        const int keptWidth = kept ? std::max(kept->Width(), width) : width;
        const int keptHeight = kept ? std::max(kept->Height(), height) : height;
        if (!KeptInUse() &&
            static_cast<int64_t>(keptWidth) * keptHeight <= kMaxKeptPixels) {
            if (!kept || kept->Width() < width || kept->Height() < height)
                kept = std::make_unique<TBitmap>(keptWidth, keptHeight);
            Image = kept.get();
            KeptInUse() = true;
            Borrowed = true;
        } else {
            Own = std::make_unique<TBitmap>(width, height);
            Image = Own.get();
        }
        Saved = SaveDC(Image->Dc());
        IntersectClipRect(Image->Dc(), 0, 0, width, height);
        if (Borrowed) PatBlt(Image->Dc(), 0, 0, width, height, BLACKNESS);
    }
    TPaintImage(const TPaintImage&) = delete;
    TPaintImage& operator=(const TPaintImage&) = delete;
    ~TPaintImage() {
        RestoreDC(Image->Dc(), Saved);
        if (Borrowed) KeptInUse() = false;
    }

    HDC Dc() const { return Image->Dc(); }

private:
    static constexpr int64_t kMaxKeptPixels = 1024 * 1024;
    static std::unique_ptr<TBitmap>& Kept() {
        thread_local std::unique_ptr<TBitmap> image;
        return image;
    }
    static bool& KeptInUse() {
        thread_local bool inUse = false;
        return inUse;
    }

    TBitmap* Image = nullptr;
    std::unique_ptr<TBitmap> Own;
    bool Borrowed = false;
    int Saved = 0;
};

}  // namespace

void TControl::PaintTo(HDC dc) { PaintClient(dc); }

void TControl::PaintClient(HDC dc) {
    if (OnPaint) {
        TCanvas canvas(dc);
        Fire(OnPaint, *this, canvas);
    } else {
        PaintDefault(dc);
    }
    if (PartCount > 0) PaintParts(dc);
}

// The windowless parts over the control's own painting, each clipped to its rectangle.
void TControl::PaintParts(HDC dc) {
    for (const auto& child : Children_) {
        TControl& part = *child;
        if (!part.Windowless_ || !part.Visible_ || part.Width() <= 0 || part.Height() <= 0)
            continue;
        const int saved = SaveDC(dc);
        OffsetViewportOrgEx(dc, part.Left(), part.Top(), nullptr);
        IntersectClipRect(dc, 0, 0, part.Width(), part.Height());
        part.PaintClient(dc);
        RestoreDC(dc, saved);
    }
}

void TControl::PaintDefault(HDC dc) {
    TRect client = ClientRect();
    RECT r{0, 0, client.Width(), client.Height()};
    HBRUSH brush = ControlBrush(dc);
    if (OwnClassWindow || !Wnd) {
        ::FillRect(dc, &r, brush);
        return;
    }
    ::FillRect(dc, &r, brush);
    CallPrevious(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
}

// The client area painted into the thread's image and copied to DC's origin: no flicker, and
// the painting starts from a DC as fresh as its own paint's, whatever DC it goes to.
void TControl::PaintThroughImage(HDC dc) {
    const TRect client = ClientRect();
    const int width = std::max(client.Width(), 1), height = std::max(client.Height(), 1);
    TPaintImage buffer(width, height);
    PaintClient(buffer.Dc());
    BitBlt(dc, 0, 0, width, height, buffer.Dc(), 0, 0, SRCCOPY);
}

// A window whose WM_PAINT draws what PaintClient draws, over the whole window: one that paints
// itself here, one of this library's own classes, or a native control that prints as it
// paints; and without a frame, whose client area is then the whole window.
bool TControl::PaintsThroughClient() const {
    if (!Wnd ||
        !(OnPaint || DoubleBuffered_ || PartCount > 0 || OwnClassWindow || PrintsAsItPaints()))
        return false;
    RECT client{};
    GetClientRect(Wnd, &client);
    return client.right == Width() && client.bottom == Height();
}

bool TControl::MoveIntoSight(const TRect& bounds) {
    if (!Wnd || !PaintsThroughClient()) {
        SetBounds(bounds);
        return false;
    }
    if (bounds == Bounds_) return false;
    // Nothing of the window showed where it stood, so nothing there needs a paint; where it
    // goes, PaintInSight paints it.
    SetWindowPos(Wnd, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    return true;
}

// A window out of sight (hidden, or inside a hidden one) is painted by the system when it
// shows.
void TControl::PaintInSight() {
    if (!Wnd || !IsWindowVisible(Wnd)) return;
    // Without DCX_CLIPCHILDREN: the children are painted into the same DC.
    HDC dc = GetDCEx(Wnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc) {
        RedrawWindow(Wnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    PaintTreeInSight(dc);
    ReleaseDC(Wnd, dc);
}

void TControl::PaintChildrenInSight() {
    if (!Wnd || !IsWindowVisible(Wnd)) return;
    const TRect client = ClientRect();
    for (const auto& child : Children_) {
        TControl& window = *child;
        if (!window.Wnd || !window.Visible_ || window.Width() <= 0 || window.Height() <= 0 ||
            window.Top() + window.Height() <= 0 || window.Top() >= client.Height() ||
            window.Left() + window.Width() <= 0 || window.Left() >= client.Width())
            continue;
        // What PaintInSight cannot paint it makes invalid again.
        RedrawWindow(window.Wnd, nullptr, nullptr,
                     RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_ALLCHILDREN);
        window.PaintInSight();
    }
}

// This window's client area, then each child window's over it at its place, as their paints
// would paint them one by one; DC's origin is this window's client origin. A child wholly
// outside what DC shows is left as the system leaves it: it has nothing to paint.
void TControl::PaintTreeInSight(HDC dc) {
    if (!PaintsThroughClient()) {
        RedrawWindow(Wnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    PaintThroughImage(dc);
    for (const auto& child : Children_) {
        TControl& window = *child;
        const RECT r{window.Left(), window.Top(), window.Left() + window.Width(),
                     window.Top() + window.Height()};
        if (!window.Wnd || !window.Visible_ || r.right <= r.left || r.bottom <= r.top ||
            !RectVisible(dc, &r))
            continue;
        const int saved = SaveDC(dc);
        OffsetViewportOrgEx(dc, r.left, r.top, nullptr);
        IntersectClipRect(dc, 0, 0, r.right - r.left, r.bottom - r.top);
        window.PaintTreeInSight(dc);
        RestoreDC(dc, saved);
    }
}

bool TControl::DispatchPaint(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)lp;
    const bool replaced = static_cast<bool>(OnPaint);
    // A host paints its parts after itself, so it paints in WM_PAINT whole.
    const bool ownPaint = replaced || DoubleBuffered_ || PartCount > 0;
    switch (msg) {
    case WM_ERASEBKGND:
        if (ownPaint) {
            result = 1;
            return true;
        }
        if (OwnClassWindow) {
            RECT r{};
            GetClientRect(Wnd, &r);
            HDC dc = reinterpret_cast<HDC>(wp);
            ::FillRect(dc, &r, ControlBrush(dc));
            result = 1;
            return true;
        }
        return false;
    case WM_PAINT: {
        if (!ownPaint) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Wnd, &ps);
        if (DoubleBuffered_)
            PaintThroughImage(dc);
        else
            PaintClient(dc);
        EndPaint(Wnd, &ps);
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        if (!replaced && !OwnClassWindow && PartCount == 0) return false;
        PaintClient(reinterpret_cast<HDC>(wp));
        result = 0;
        return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------
// messages

// A handler that runs here may destroy this control (a click that reloads the rows): after each
// one nothing of the object is touched unless it still lives.
LRESULT TControl::Dispatch(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    const std::weak_ptr<void> alive = Alive_.Watch();
    if (OnMessage) {
        // A copy: the hook may take itself off.
        TMessageHook hook = OnMessage;
        if (hook(*this, msg, wp, lp, result)) return result;
        if (alive.expired() || !Wnd) return result;
    }
    if ((PartCount > 0 || CapturedPart) && RouteToPart(msg, wp, lp, result)) return result;
    if (HandleMessage(msg, wp, lp, result) || alive.expired()) return result;
    return CallPrevious(msg, wp, lp);
}

// The mouse over a part (or while a part holds the capture) goes to the part, in its own client
// coordinates, as it would go to a child window; the host sees none of it. A disabled part takes
// the mouse and does nothing with it. A part reports a click at the left button press, as a
// static control does.
bool TControl::RouteToPart(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_CAPTURECHANGED) {
        if (TControl* part = std::exchange(CapturedPart, nullptr)) {
            LRESULT ignored = 0;
            part->HandleMessage(msg, wp, lp, ignored);
        }
        return false;
    }
    if (msg == WM_SETCURSOR) {
        if (reinterpret_cast<HWND>(wp) != Wnd || LOWORD(lp) != HTCLIENT) return false;
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(Wnd, &p);
        TControl* part = PartAt(p);
        if (!part || !part->Enabled_ || !part->Cursor) return false;
        ::SetCursor(part->Cursor);
        result = TRUE;
        return true;
    }
    if (!IsPartMouseMessage(msg)) return false;
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    TControl* part = CapturedPart;
    if (part && GetCapture() != Wnd) part = CapturedPart = nullptr;
    if (!part) part = PartAt(p);
    if (!part) return false;
    result = 0;
    if (!part->Enabled_) return true;
    const POINT origin = part->OriginInHost();
    const LPARAM local =
        MAKELPARAM(static_cast<WORD>(p.x - origin.x), static_cast<WORD>(p.y - origin.y));
    TControlRef<TControl> alive(part);
    LRESULT ignored = 0;
    part->HandleMessage(msg, wp, local, ignored);
    if (msg == WM_LBUTTONDOWN && alive) Fire(part->OnClick, *part);
    return true;
}

namespace {

POINT g_LastMouseDown{};

}  // namespace

POINT TControl::LastMouseDown() { return g_LastMouseDown; }

bool TControl::DispatchMouse(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN && Wnd) {
        g_LastMouseDown = POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ClientToScreen(Wnd, &g_LastMouseDown);
    }
    auto fire = [&](const TMouseEvent& event, TMouseButton button) {
        Fire(event, *this, MouseArgs(button, wp, lp));
    };
    switch (msg) {
    case WM_LBUTTONDOWN: fire(OnMouseDown, TMouseButton::Left); return true;
    case WM_RBUTTONDOWN: fire(OnMouseDown, TMouseButton::Right); return true;
    case WM_MBUTTONDOWN: fire(OnMouseDown, TMouseButton::Middle); return true;
    case WM_LBUTTONUP: fire(OnMouseUp, TMouseButton::Left); return true;
    case WM_RBUTTONUP: fire(OnMouseUp, TMouseButton::Right); return true;
    case WM_MBUTTONUP: fire(OnMouseUp, TMouseButton::Middle); return true;
    case WM_LBUTTONDBLCLK: fire(OnDblClick, TMouseButton::Left); return true;
    case WM_RBUTTONDBLCLK: fire(OnDblClick, TMouseButton::Right); return true;
    case WM_MBUTTONDBLCLK: fire(OnDblClick, TMouseButton::Middle); return true;
    case WM_MOUSEMOVE:
        if (!MouseInside && Wnd) {
            MouseInside = true;
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Wnd, 0};
            TrackMouseEvent(&track);
            Fire(OnMouseEnter, *this);
        }
        fire(OnMouseMove, TMouseButton::Left);
        return true;
    case WM_MOUSELEAVE:
        MouseInside = false;
        Fire(OnMouseLeave, *this);
        return true;
    case WM_MOUSEWHEEL:
        Fire(OnMouseWheel, *this,
             TWheelArgs{GET_WHEEL_DELTA_WPARAM(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp), wp, lp});
        return true;
    default: return false;
    }
}

// The child control a notification of its parent is about, or null.
TControl* TControl::NotifiedChild(UINT msg, LPARAM lp) const {
    if (msg == WM_COMMAND || IsCtlColor(msg) || msg == WM_VSCROLL || msg == WM_HSCROLL)
        return lp ? TWindowDispatch::Lookup(reinterpret_cast<HWND>(lp)) : nullptr;
    if (msg == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lp);
        return header ? TWindowDispatch::Lookup(header->hwndFrom) : nullptr;
    }
    if (msg == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        return item && item->CtlType != ODT_MENU ? TWindowDispatch::Lookup(item->hwndItem)
                                                 : nullptr;
    }
    if (msg == WM_MEASUREITEM) {
        // Sent while the child is being created, before its window is known by handle.
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lp);
        if (!item || item->CtlType == ODT_MENU) return nullptr;
        const int id = static_cast<int>(item->CtlID);
        if (g_Creating && g_Creating->Id == id && g_Creating->Parent_ == this) return g_Creating;
        for (const auto& c : Children_)
            if (c->Id == id) return c.get();
    }
    return nullptr;
}

bool TControl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Notifications about a child control go to that child first.
    TControl* child = NotifiedChild(msg, lp);
    if (child && child != this && child->HandleNotification(msg, wp, lp, result)) return true;

    if (DispatchMouse(msg, wp, lp)) return false;  // the window's own handling still follows
    switch (msg) {
    case WM_WINDOWPOSCHANGED: return HandleWindowPosChanged(wp, lp, result);
    case WM_SIZE: return HandleSize(wp, lp, result);
    case WM_SETCURSOR: return HandleSetCursor(wp, lp, result);
    case WM_KEYDOWN: return HandleKeyDown(wp, lp, result);
    case WM_SYSKEYDOWN:
        return (lp & (1 << 29)) &&
               HandleKeyDown(wp | kKeyWithAlt, lp, result, TKeyDown::PreviewOnly);
    case WM_KEYUP: return HandleKeyUp(wp, lp, result);
    case WM_GETDLGCODE:
        if (!OnWantsTab || !OnWantsTab()) return false;
        result = CallPrevious(WM_GETDLGCODE, wp, lp) | DLGC_WANTTAB;
        return true;
    case WM_CHAR: return HandleChar(wp, lp, result);
    case WM_SETFOCUS: Fire(OnSetFocus, *this); return false;
    case WM_KILLFOCUS: Fire(OnKillFocus, *this); return false;
    case WM_NCPAINT: return SkipEmptyFramePaint(result);
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE: ForwardSystemChange(msg, wp, lp); return false;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT: return DispatchPaint(msg, wp, lp, result);
    default: return false;
    }
}

namespace {

struct TForwarded {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

BOOL CALLBACK ForwardTo(HWND window, LPARAM data) {
    const auto* message = reinterpret_cast<const TForwarded*>(data);
    SendMessageA(window, message->Msg, message->WParam, message->LParam);
    return TRUE;
}

}  // namespace

// The system tells only top-level windows of a changed setting or colour; the windows inside
// (the common controls, and controls that paint in system colours) learn it from them.
void TControl::ForwardSystemChange(UINT msg, WPARAM wp, LPARAM lp) {
    if (!Wnd || (GetWindowLongA(Wnd, GWL_STYLE) & WS_CHILD)) return;
    TForwarded message{msg, wp, lp};
    EnumChildWindows(Wnd, ForwardTo, reinterpret_cast<LPARAM>(&message));
}

// A window whose client area is the whole window has no frame to paint: the system's frame
// paint would only fetch a window DC and draw nothing.
bool TControl::SkipEmptyFramePaint(LRESULT& result) {
    RECT window{}, client{};
    if (!GetWindowRect(Wnd, &window) || !GetClientRect(Wnd, &client)) return false;
    POINT origin{0, 0};
    ClientToScreen(Wnd, &origin);
    if (origin.x != window.left || origin.y != window.top ||
        client.right != window.right - window.left || client.bottom != window.bottom - window.top)
        return false;
    result = 0;
    return true;
}

bool TControl::HandleWindowPosChanged(WPARAM wp, LPARAM lp, LRESULT& result) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
    TControlRef<TControl> self(this);
    result = CallPrevious(WM_WINDOWPOSCHANGED, wp, lp);
    if (!self || !Wnd) return true;
    if (pos->flags & SWP_SHOWWINDOW) VisibilityChanged(true);
    if (pos->flags & SWP_HIDEWINDOW) VisibilityChanged(false);
    WindowBoundsChanged();
    return true;
}

bool TControl::HandleSize(WPARAM wp, LPARAM lp, LRESULT& result) {
    result = CallPrevious(WM_SIZE, wp, lp);
    const TRect client = ClientRect();
    if (client.Width() != LastClientSize.cx || client.Height() != LastClientSize.cy) {
        LastClientSize = SIZE{client.Width(), client.Height()};
        Realign();
    }
    return true;
}

bool TControl::HandleSetCursor(WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!Cursor || reinterpret_cast<HWND>(wp) != Wnd || LOWORD(lp) != HTCLIENT) return false;
    ::SetCursor(Cursor);
    result = TRUE;
    return true;
}

// The control and then each of its ancestors may take a pressed key before the control does.
bool TControl::HandleKeyDown(WPARAM wp, LPARAM lp, LRESULT& result, TKeyDown kind) {
    (void)lp;
    const int key = static_cast<int>(wp);
    TControlRef<TControl> self(this);
    for (TControlRef<TControl> c(this); c; c = TControlRef<TControl>(c->Parent_)) {
        if (!c->OnKeyPreview) continue;
        bool handled = false;
        Fire(c->OnKeyPreview, *this, key, handled);
        if (handled || !self) {
            result = 0;
            return true;
        }
    }
    if (kind == TKeyDown::Full) Fire(OnKeyDown, *this, key);
    return false;
}

// The key-up handler runs after the window's own handling, so it sees the text with the key.
bool TControl::HandleKeyUp(WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!OnKeyUp) return false;
    TKeyEvent handler = OnKeyUp;
    result = CallPrevious(WM_KEYUP, wp, lp);
    handler(*this, static_cast<int>(wp));
    return true;
}

// The character handler may change the character, or drop it by setting it to 0.
bool TControl::HandleChar(WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!OnKeyChar) return false;
    char ch = static_cast<char>(wp);
    const std::weak_ptr<void> alive = Alive_.Watch();
    Fire(OnKeyChar, *this, ch);
    if (alive.expired()) return true;
    if (ch == 0) {
        result = 0;
        return true;
    }
    result = CallPrevious(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), lp);
    return true;
}

bool TControl::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)lp;
    if (IsCtlColor(msg)) {
        result = reinterpret_cast<LRESULT>(ControlBrush(reinterpret_cast<HDC>(wp)));
        return true;
    }
    return false;
}

}  // namespace prefdeck
