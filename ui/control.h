#pragma once
// TControl: the base of every control object. One object per native window (or none, for a
// windowless part that its nearest windowed ancestor paints and hands the mouse to); the object
// owns its children, lays out the aligned ones, and turns window messages and the notifications
// its parent receives into std::function events.
//
// Windows can be made in batches: while a TWindowBatch is open on a container, the controls
// created inside it keep their window's class, style, text, font and bounds, and the batch makes
// all the windows at once when it ends, each at its final rectangle with its final style.
//
// Ownership follows the window tree: a parent owns its children; destroying a control
// destroys its children first, then the native window it created. TControlRef is the weak
// reference for code that only uses a control, TEventGuard puts a borrowed event back.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/font_rec.h"
#include "ui/colors.h"
#include "ui/dock_layout.h"
#include "ui/font.h"
#include "ui/gdi.h"
#include "ui/life_token.h"

namespace prefdeck {

class TCanvas;
class TControl;

enum class TMouseButton : uint8_t {
    Left,
    Right,
    Middle,
};

struct TMouseArgs {
    TMouseButton Button = TMouseButton::Left;
    int X = 0;  // client coordinates of the control
    int Y = 0;
    WPARAM Keys = 0;  // MK_* flags of the message
};

struct TWheelArgs {
    int Delta = 0;  // signed high word of wParam: +120 one notch away from the user
    int X = 0;      // screen coordinates, as the message carries them
    int Y = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

using TNotifyEvent = std::function<void(TControl& sender)>;
using TMouseEvent = std::function<void(TControl& sender, const TMouseArgs& args)>;
using TWheelEvent = std::function<void(TControl& sender, const TWheelArgs& args)>;
// Virtual key code of a key message.
using TKeyEvent = std::function<void(TControl& sender, int key)>;
// A key pressed in a control or in any control inside it (WM_KEYDOWN), seen by the control
// and then by its ancestors before the control handles it; set Handled to keep the key from it.
using TKeyPreviewEvent = std::function<void(TControl& target, int key, bool& handled)>;
// Added to the key code of a previewed key pressed with Alt held (WM_SYSKEYDOWN).
inline constexpr int kKeyWithAlt = 0x10000;
// A typed character (WM_CHAR); set it to 0 to swallow it.
using TKeyCharEvent = std::function<void(TControl& sender, char& ch)>;
// Replaced painting: the handler paints the whole client area instead of the control.
using TPaintEvent = std::function<void(TControl& sender, TCanvas& canvas)>;
// A close request; clear Accept to refuse it.
using TCloseEvent = std::function<void(TControl& sender, bool& accept)>;
// A message before the control handles it; return true (and set Result) when handled.
using TMessageHook =
    std::function<bool(TControl& sender, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)>;

enum class TVisibility : uint8_t { Hidden, Visible };
// A control with a native window of its own, or a part drawn and hit-tested by its host.
enum class TWindowKind : uint8_t { Windowed, Windowless };

// Test seam: the Nth native window the library creates from now on fails to be made, as when
// the system refuses one more window (1: the next one; 0: none fails).
void FailNthWindowCreation(int nth);

// Weak reference to a control: Get() is null once the control is being destroyed. Editors and
// anything else that uses a control it does not own hold one of these.
template <class T>
class TControlRef {
public:
    TControlRef() = default;
    TControlRef(T* control);  // NOLINT: a raw pointer is a link, and becomes a checked one
    TControlRef(T& control) : TControlRef(&control) {}

    T* Get() const { return Token.expired() ? nullptr : Control; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        Token.reset();
        Control = nullptr;
    }
    // True when both refer to the same living control (or both to none).
    bool operator==(const TControlRef& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<void> Token;
    T* Control = nullptr;
};

class TControl;
// Destroys the control Ref names through its parent, which owns it, unless it is gone already;
// Ref is reset either way.
template <class T>
void DestroyThroughParent(TControlRef<T>& ref);

class TControl {
public:
    // A control without a native window yet; derived classes create theirs in the constructor.
    // Parent may be null for top-level windows. Use Add<T>() to create owned children.
    explicit TControl(TControl* parent);
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    // Destroys the children (last created first), then the window this object created.
    virtual ~TControl();

    // ---- tree and ownership
    // Creates T(this, args...) as the last child; this control owns it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
        T& result = *child;
        AdoptChild(std::move(child));
        return result;
    }
    TControl* Parent() const { return Parent_; }
    const std::vector<std::unique_ptr<TControl>>& Children() const { return Children_; }
    size_t ChildCount() const { return Children_.size(); }
    TControl* Child(size_t index) const { return Children_[index].get(); }
    bool IsChildOf(const TControl& ancestor) const;
    // Moves this control to another parent: in the object tree (the new parent owns it, as the
    // last child) and as the native parent of its window. Both parents lay out again.
    void SetParent(TControl& newParent);
    // Takes this control out of its parent; the caller owns it (its window keeps the native
    // parent until it is destroyed or moved).
    std::unique_ptr<TControl> DetachFromParent();
    // Destroys one of this control's children now. Never call it from one of the child's own
    // handlers (use DestroyLater there).
    void DestroyChild(TControl& child);
    // Hides the control, takes it out of its parent at once and destroys it when the message
    // loop next runs: for a control that must go while one of its own handlers runs. Only for
    // controls that have a parent.
    void DestroyLater();

    template <class T = TControl>
    TControlRef<T> Ref() {
        return TControlRef<T>(static_cast<T*>(this));
    }
    std::weak_ptr<void> AliveToken() const { return Alive_.Watch(); }

    // The control object of a window created or subclassed by this library; null otherwise.
    static TControl* FromHandle(HWND wnd);

    // ---- native window
    HWND Handle() const { return Wnd; }
    bool HasWindow() const { return Wnd != nullptr; }
    // A windowless part: no window ever; its host paints it and routes the mouse to it.
    bool IsWindowless() const { return Windowless_; }
    // A window kept for the end of the batch it was made in.
    bool WindowPending() const { return Pending_; }
    // The window for a call that only a window can take (a list's items, a selection, a check
    // mark): null without one. A control still waiting in a batch has none yet and would lose
    // the call, which is a contract failure.
    HWND WindowForCall() const;
    // The window that shows this control: its own, or for a part its nearest windowed ancestor's.
    HWND HostHandle() const;
    // The control's top-left corner in the client coordinates of HostHandle().
    POINT OriginInHost() const;
    // A point of this control's client area on the screen (parts included).
    POINT ClientToScreenPoint(POINT client) const;
    // Mouse capture for windowed controls and parts alike: a part captures through its host.
    void CaptureMouse();
    void ReleaseMouse();
    bool HasMouseCapture() const;
    // The window that the children's windows belong to (this one's, or the nearest ancestor's).
    // NOTE: a windowed child of a windowless control is not yet offset by that control's
    // position; today every control that holds windowed children has a window of its own.
    HWND ParentWindowOfChildren() const { return HostHandle(); }
    int ControlId() const { return Id; }

    DWORD Style() const;
    // Writes the window style (SetWindowLong) and lets the frame follow (SetWindowPos with
    // SWP_FRAMECHANGED); the bounds stay.
    void SetStyle(DWORD style);
    DWORD ExStyle() const;
    void SetExStyle(DWORD exStyle);
    void ChangeStyle(DWORD add, DWORD remove);

    // ---- geometry, relative to the parent's client area (screen for top-level windows)
    int Left() const { return Bounds_.Left; }
    int Top() const { return Bounds_.Top; }
    int Width() const { return Bounds_.Width(); }
    int Height() const { return Bounds_.Height(); }
    TRect Bounds() const { return Bounds_; }
    void SetBounds(int left, int top, int width, int height);
    void SetBounds(const TRect& bounds) {
        SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetPosition(int left, int top) { SetBounds(left, top, Width(), Height()); }
    void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    // The client area in client coordinates (0, 0, width, height).
    TRect ClientRect() const;
    // The window rectangle on the screen (GetWindowRect), or the bounds without a window.
    TRect ScreenRect() const;

    // ---- alignment and inner margins
    TAlign Align() const { return Align_; }
    void SetAlign(TAlign align);
    const TMargins& Margins() const { return Margins_; }
    void SetMargins(const TMargins& margins);
    void SetMarginLeft(int v);
    void SetMarginTop(int v);
    void SetMarginRight(int v);
    void SetMarginBottom(int v);
    // Lays out the aligned children again now (unless layout is suspended).
    void Realign();
    // While any is held, Realign only notes that it is due; the last release runs it.
    class TLayoutSuspension {
    public:
        explicit TLayoutSuspension(TControl& container);
        TLayoutSuspension(const TLayoutSuspension&) = delete;
        TLayoutSuspension& operator=(const TLayoutSuspension&) = delete;
        ~TLayoutSuspension();

    private:
        TControlRef<TControl> Container;
    };

    // Defers the windows of the controls created inside a container until the batch ends; then
    // they are made in creation order, parents first, at the bounds and with the styles they
    // have by then, fonts set without a repaint. A batch inside another one (or inside a
    // control whose own window waits) does nothing itself.
    class TWindowBatch {
    public:
        explicit TWindowBatch(TControl& container);
        TWindowBatch(const TWindowBatch&) = delete;
        TWindowBatch& operator=(const TWindowBatch&) = delete;
        ~TWindowBatch() { Finish(); }
        // Ends the batch now; false when a window could not be made (the later ones stay
        // pending, the caller removes what was built).
        bool Finish();

    private:
        TControlRef<TControl> Container;
        bool Inert = false;
        bool Done = false;
        bool Made = true;
    };
    // While it lives, controls destroyed inside the container leave their windows to it: the
    // container's own destruction then takes them all with one call; and nothing inside it is
    // laid out again meanwhile. Hold it only over a container that goes right after (its
    // leftover windows have no object any more).
    class TBulkTeardown {
    public:
        explicit TBulkTeardown(TControl& container);
        TBulkTeardown(const TBulkTeardown&) = delete;
        TBulkTeardown& operator=(const TBulkTeardown&) = delete;
        ~TBulkTeardown();

    private:
        TControlRef<TControl> Container;
    };

    // ---- state
    bool Visible() const { return Visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool enabled);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetFocus();
    bool Focused() const;
    // True when the keyboard focus is on this control's window or on one inside it.
    bool HasFocusWithin() const;
    // True when the window and every window around it are visible (it can take the focus).
    bool Showing() const;
    // True when no window of this thread has the keyboard focus.
    static bool FocusNowhere();
    // Where the left button last went down on a window of the library, in screen coordinates.
    static POINT LastMouseDown();
    void Invalidate();
    // Invalidates this window and all its child windows.
    void InvalidateAll();
    void Update();
    // Moves a window that shows nowhere where it stands (out of its parent's view) to Bounds
    // without any paint, and returns true: the caller then owes it PaintInSight once the pass
    // that moves windows is done. A window PaintInSight cannot paint is moved as SetBounds moves
    // it (false).
    bool MoveIntoSight(const TRect& bounds);
    // Paints the window and the windows inside it now, through one DC, as their own paints
    // would: the system then has no paint to send to each of them. Windows it cannot paint so
    // (a frame, a native control's own painting) it leaves invalid for the system to paint.
    void PaintInSight();
    // Paints each child window that shows in the client area as PaintInSight does, in place of
    // the paints the system has pending for it and the windows inside it.
    void PaintChildrenInSight();
    void SetTabStop(bool on) { ChangeStyle(on ? WS_TABSTOP : 0, on ? 0 : WS_TABSTOP); }
    // Suspends or resumes the window's own repainting (WM_SETREDRAW).
    void SetRedraw(bool on);
    // A top-level window (form) that its parent does not lay out.
    bool IsTopLevel() const { return TopLevel; }

    // ---- look
    uint32_t Color() const { return Color_; }
    // Background colour (the program's 32-bit value; system colours follow the system).
    void SetColor(uint32_t color);
    const TFontRec& Font() const { return Font_.Rec; }
    const TFontSpec& FontSpec() const { return Font_; }
    // Both keep the control's font DPI (FontSpec().Dpi), whatever the description says.
    void SetFont(const TFontRec& font);
    void SetFontSpec(const TFontSpec& font);
    // The DPI this control and every control inside it make their fonts' points at (0: the
    // screen's): the DPI of the window they are in. A child takes its parent's when it is added
    // or moved to it; a top-level window keeps its own.
    void SetFontDpi(int dpi);
    void SetFontName(const std::string& name);
    void SetFontSize(uint8_t points);
    void SetFontStyle(uint8_t style);  // TFontStyleBits
    // Text colour (TFontRec.Color).
    void SetFontColor(uint32_t color);
    void SetFontCharSet(uint8_t charSet);
    // Character height in pixels instead of the point size; 0 goes back to the point size.
    void SetFontPixelHeight(int pixels);
    HFONT FontHandle() const;
    // The mouse cursor over the client area: a system cursor id (IDC_SIZEWE, ...) or null for
    // the class cursor.
    void SetCursor(LPCSTR systemCursorId);
    bool DoubleBuffered() const { return DoubleBuffered_; }
    // Paints through an off-screen bitmap (no flicker, no separate background erase).
    void SetDoubleBuffered(bool on);
    // Paints the client area into a DC as the screen would show it (replaced painting included).
    void PaintTo(HDC dc);

    // ---- events that users attach (saving and restoring a handler is copying the member)
    TNotifyEvent OnClick;
    TMouseEvent OnDblClick;  // any of the three buttons
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseEvent OnMouseMove;
    TWheelEvent OnMouseWheel;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyCharEvent OnKeyChar;
    TKeyPreviewEvent OnKeyPreview;
    // Asked when the dialog navigation wants Tab: true keeps Tab for the control's keys.
    std::function<bool()> OnWantsTab;
    TNotifyEvent OnChange;     // text change (edit boxes)
    TNotifyEvent OnSelChange;  // selection change (lists)
    TPaintEvent OnPaint;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TNotifyEvent OnSetFocus;
    TNotifyEvent OnKillFocus;
    TNotifyEvent OnDestroy;  // the object is about to go (its window still exists)
    // Runs before the control's own handling of every message of its window.
    TMessageHook OnMessage;

protected:
    // Creates the native window as a child of the parent's window (or top-level without a
    // parent) at the stored bounds, and subclasses it. Call once, from a constructor.
    void CreateHandle(const char* className, DWORD style, DWORD exStyle);
    // Takes over a window that other code created and will destroy: its messages reach this
    // object from now on, and the object lets go of it without destroying it. Call once, from a
    // constructor, instead of CreateHandle. A window that already has a control object is not
    // taken over (this object then has no window).
    void BorrowHandle(HWND wnd);
    // Registers (once) a window class of this library whose procedure is DefWindowProcA;
    // objects subclass its windows like any native control. The default cursor is the arrow
    // (IDC_ARROW in its "A" form, which a host's UNICODE does not change).
    static const char* OwnClass(const char* name, UINT classStyle,
                                LPCSTR cursor = MAKEINTRESOURCEA(32512));
    // Makes this control a windowless part; call from a constructor instead of CreateHandle.
    void MakeWindowless() { Windowless_ = true; }

    // Message handling of the control itself. Return true when handled (Result set).
    virtual bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // A notification that the parent window received about this control (WM_COMMAND,
    // WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM, WM_VSCROLL/WM_HSCROLL).
    virtual bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The window procedure that was there before ours (for native controls, their own).
    LRESULT CallPrevious(UINT msg, WPARAM wp, LPARAM lp);

    // Before a layout pass, with the children as the pass sees them.
    virtual void PrepareLayout(const std::vector<TDockItem>& items) { (void)items; }
    // The rectangle that aligned children are laid out in, before the margins.
    virtual TRect LayoutArea() const;
    // A child's bounds, visibility or alignment changed: lay out again when it matters.
    virtual void ChildChanged(TControl& child);
    // After the aligned children have been placed.
    virtual void LayoutDone(const std::vector<TDockItem>& items) { (void)items; }
    // Puts wanted bounds on the window; the bounds the window then has are stored.
    virtual void ApplyBounds(const TRect& bounds);
    // Gives the window its text (SetText has stored it already).
    virtual void WriteWindowText(const std::string& text);
    // True when the window's WM_PRINTCLIENT paints what its WM_PAINT does (a static control).
    virtual bool PrintsAsItPaints() const { return false; }
    // The default painting of the client area into a DC (background, then the native paint).
    virtual void PaintDefault(HDC dc);
    // The background colour answered to WM_CTLCOLOR*: sets the DC colours, returns the brush.
    HBRUSH ControlBrush(HDC dc);

    bool InLayout() const { return LayoutDepth > 0; }
    void SetTopLevel(bool on) { TopLevel = on; }
    // Stores bounds that the window itself reports (after the system moved or sized it).
    void StoreBounds(const TRect& bounds);

private:
    friend class TWindowDispatch;
    template <class T>
    friend class TControlRef;

    void AdoptChild(std::unique_ptr<TControl> child);
    bool DefersWindows() const;
    bool MakeWindow(const char* className, DWORD style, DWORD exStyle);
    bool MakePendingWindows();
    bool WindowGoesWithAncestor() const;
    void ForwardSystemChange(UINT msg, WPARAM wp, LPARAM lp);
    TControl* Host() const;
    TControl* PartAt(POINT p) const;
    bool RouteToPart(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void PaintParts(HDC dc);
    void InvalidateInHost(const TRect& boundsInParent);
    std::unique_ptr<TControl> RemoveChild(TControl& child);
    LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);
    bool DispatchMouse(UINT msg, WPARAM wp, LPARAM lp);
    TControl* NotifiedChild(UINT msg, LPARAM lp) const;
    bool SkipEmptyFramePaint(LRESULT& result);
    bool HandleWindowPosChanged(WPARAM wp, LPARAM lp, LRESULT& result);
    bool HandleSize(WPARAM wp, LPARAM lp, LRESULT& result);
    bool HandleSetCursor(WPARAM wp, LPARAM lp, LRESULT& result);
    // Alt+key: only the previews see it; the window's own handling follows when none takes it.
    enum class TKeyDown : uint8_t { Full, PreviewOnly };
    bool HandleKeyDown(WPARAM wp, LPARAM lp, LRESULT& result, TKeyDown kind = TKeyDown::Full);
    bool HandleKeyUp(WPARAM wp, LPARAM lp, LRESULT& result);
    bool HandleChar(WPARAM wp, LPARAM lp, LRESULT& result);
    bool DispatchPaint(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void WindowBoundsChanged();
    void BoundsChanged(const TRect& old);
    void VisibilityChanged(bool visible);
    void LayoutChildren();
    TRect WindowBounds() const;
    void PaintClient(HDC dc);
    void PaintThroughImage(HDC dc);
    bool PaintsThroughClient() const;
    void PaintTreeInSight(HDC dc);
    void WindowDestroyed();
    void ApplyFont();
    void NotifyParent();
    void SuspendLayout();
    void ResumeLayout();

    TControl* Parent_ = nullptr;
    std::vector<std::unique_ptr<TControl>> Children_;
    TLifeToken Alive_;
    HWND Wnd = nullptr;
    int Id = 0;
    TRect Bounds_ = TRect::FromSize(0, 0, 64, 22);
    TAlign Align_ = TAlign::None;
    TMargins Margins_;
    bool Visible_ = true;
    bool Enabled_ = true;
    bool DoubleBuffered_ = false;
    bool MouseInside = false;
    bool OwnClassWindow = false;
    bool Borrowed = false;  // the window belongs to other code (BorrowHandle)
    SIZE LastClientSize{-1, -1};
    bool Destroying = false;
    bool TopLevel = false;
    int LayoutDepth = 0;
    int SuspendDepth = 0;
    bool LayoutDue = false;
    uint32_t Color_ = clBtnFace;
    TFontSpec Font_;
    std::shared_ptr<const TOwnedFont> FontObject;
    std::shared_ptr<const TOwnedBrush> Brush;
    uint32_t BrushColor = clNone;
    HCURSOR Cursor = nullptr;
    std::string Text_;
    bool Windowless_ = false;
    size_t PartCount = 0;              // windowless children
    TControl* CapturedPart = nullptr;  // the part that holds this host's mouse capture
    int BatchDepth = 0;
    int TeardownDepth = 0;
    bool Pending_ = false;  // the window waits for the end of a batch
    const char* PendingClass = nullptr;
    DWORD PendingStyle = 0;  // without WS_VISIBLE and WS_DISABLED: those follow the state
    DWORD PendingExStyle = 0;
};

// Hides a control the caller owns (a top-level form, say) and destroys it when the message loop
// next runs: for an owner that must let go of it while one of its handlers runs.
void DestroyLater(std::unique_ptr<TControl> control);

template <class T>
TControlRef<T>::TControlRef(T* control) : Control(control) {
    if (control) Token = static_cast<const TControl*>(control)->Alive_.Watch();
}

// Replaces an event of a control for as long as the guard lives, then puts the previous
// handler back, but only if the control still exists. Default-constructed it guards nothing.
template <class C, class F>
class TEventGuard {
public:
    TEventGuard() = default;
    TEventGuard(C& control, F C::*member, F replacement)
        : Target(control), Member(member), Saved(control.*member) {
        control.*member = std::move(replacement);
    }
    TEventGuard(const TEventGuard&) = delete;
    TEventGuard& operator=(const TEventGuard&) = delete;
    TEventGuard(TEventGuard&& other) noexcept { *this = std::move(other); }
    TEventGuard& operator=(TEventGuard&& other) noexcept {
        if (this != &other) {
            Restore();
            Target = std::exchange(other.Target, TControlRef<C>());
            Member = std::exchange(other.Member, nullptr);
            Saved = std::move(other.Saved);
        }
        return *this;
    }
    ~TEventGuard() { Restore(); }

    // Puts the saved handler back now (when the control still exists) and guards nothing more.
    void Restore() {
        if (C* control = Target.Get(); control && Member) control->*Member = std::move(Saved);
        Target.Reset();
        Member = nullptr;
        Saved = nullptr;
    }
    bool Active() const { return Target.Alive() && Member; }

private:
    TControlRef<C> Target;
    F C::*Member = nullptr;
    F Saved;
};

// Convenience: auto guard = ReplaceEvent(cell, &TControl::OnClick, handler);
template <class C, class F, class G>
TEventGuard<C, F> ReplaceEvent(std::type_identity_t<C>& control, F C::*member, G&& replacement) {
    return TEventGuard<C, F>(control, member, F(std::forward<G>(replacement)));
}

template <class T>
void DestroyThroughParent(TControlRef<T>& ref) {
    if (T* control = ref.Get()) {
        if (TControl* parent = control->Parent()) parent->DestroyChild(*control);
    }
    ref.Reset();
}

}  // namespace prefdeck
