#pragma once
// THIWin: the base of windowed elements. It holds the element's own control (a child of the
// host window's control, or a top-level form) and the properties common to every windowed
// element, and routes the control's mouse wheel, double-click and window messages to four
// virtual operations that derived elements replace.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "ui/font_rec.h"
#include "runtime/element.h"
#include "runtime/points.h"
#include "ui/colors.h"
#include "ui/control.h"

namespace prefdeck {

class THIWin : public THIElement {
public:
    // Parent: the control of the host window the element lives in; null for a top-level
    // element (the main form).
    explicit THIWin(TControl* parent);
    // Destroys the element's control with all its children (when it still exists).
    ~THIWin() override;

    // Properties, applied to the control by the base initialisation. Positions are relative to
    // the parent's client area (the screen for a top-level element).
    int Left = 0;
    int Top = 0;
    int Width = 64;
    int Height = 22;
    uint32_t Color = clBtnFace;
    TFontRec Font;  // "MS Sans Serif", 8
    // A system cursor id (IDC_HAND, ...); null keeps the control's own.
    LPCSTR Cursor = nullptr;
    TAlign Align = TAlign::None;
    // Size limits of a top-level element (WM_GETMINMAXINFO); 0 is no limit.
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    // Event points raised by the base operations.
    TEventPoint onMouseDown;   // integer: 0 left, 1 right, 2 middle button
    TEventPoint onMouseUp;     // same
    TEventPoint onMouseWheel;  // integer: wheel delta, +120 per notch away from the user
    TEventPoint onDblClick;
    TEventPoint onSetFocus;
    TEventPoint onKillFocus;
    TEventPoint onResize;  // the control's size changed (WM_SIZE)

    // The element's own control; null before it is created and once it is destroyed.
    TControl* Control() const { return Control_.Get(); }
    HWND Handle() const;
    TControl* ParentControl() const { return Parent_.Get(); }

    // The base initialisation: applies position, size, alignment, colour, font and cursor to
    // the control and binds its wheel, double-click, mouse and message events to the virtual
    // operations below. Derived elements create their control first.
    void Init() override;

protected:
    // The replaceable operations, in this slot order. MouseWheel fires onMouseWheel.
    virtual void MouseWheel(const TWheelArgs& args);
    // Sees every message of the control's window before the control does; true means handled
    // (Result set). The base raises the focus and size events and answers the size limits, and
    // handles nothing.
    virtual bool MessageHook(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Fires onDblClick.
    virtual void DblClick(const TMouseArgs& args);
    // (The fourth, the initialisation, is Init above.)

    // Creates the element's control: T(parent, args...) as the last child of the parent
    // control, which owns it; a top-level element owns its control itself.
    template <class T, class... Args>
    T& CreateControl(Args&&... args) {
        DestroyControl();
        if (TControl* parent = Parent_.Get()) {
            T& control = parent->Add<T>(std::forward<Args>(args)...);
            Control_ = TControlRef<TControl>(&control);
            return control;
        }
        auto control = std::make_unique<T>(nullptr, std::forward<Args>(args)...);
        T& result = *control;
        OwnedControl = std::move(control);
        Control_ = TControlRef<TControl>(&result);
        return result;
    }
    // The control as its derived type (the type it was created with).
    template <class T>
    T* ControlAs() const {
        return static_cast<T*>(Control_.Get());
    }
    void DestroyControl();

    // The DPI of the element's window: the one its bounds were scaled to at Init, or the one a
    // DPI change named since.
    int ElementDpi() const { return Dpi_; }
    // The window moved to a screen of another DPI (WM_DPICHANGED_AFTERPARENT, the base handles
    // it): a child element's bounds follow, the scheme's figures scaled again where the program
    // left them, and its control's fonts are made for the new DPI.
    void FollowDpi(int dpi);
    // The DPI a WM_DPICHANGED_AFTERPARENT names: in wParam where a form passed it on, else the
    // window's own.
    int DpiOfMessage(WPARAM wp) const;

private:
    int Dpi_ = 96;
    TControlRef<TControl> Parent_;
    TControlRef<TControl> Control_;
    std::unique_ptr<TControl> OwnedControl;
};

}  // namespace prefdeck
