#pragma once
// TToolTip: one tooltip control that shows the text of one area at a time, the area a control
// covers (or a part of it, such as a list item). Showing another area's text replaces the
// first. Also the test whether a text is clipped by the control that shows it.

#include <windows.h>

#include <string>

#include "ui/control.h"
#include "ui/gdi.h"
#include "ui/static_control.h"

namespace prefdeck {

class TToolTip {
public:
    // Owner: a control of the window the tooltip belongs to.
    explicit TToolTip(const TControl& owner);
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;
    ~TToolTip();

    HWND Handle() const { return Wnd; }
    // Shows Text while the mouse rests on the control, or on Area of it (client coordinates).
    void Track(const TControl& control, const std::string& text, const RECT* area = nullptr);
    // Shows no text any more.
    void Clear();
    // The control's font, the system's tooltip font, made for a window of that DPI; at the
    // system's own DPI the control keeps the font it has until another DPI came.
    void SetDpi(int dpi);

    // What the tooltip control holds: its number of areas, and the window and text of the one.
    int ToolCount() const;
    HWND ToolWindow() const;
    std::string ToolText() const;

private:
    HWND Wnd = nullptr;
    HWND Window = nullptr;
    RECT Area{};
    std::string Text;
    TOwnedFont Font;
};

// True when Text in the control's font does not fit into its client area: wider than it on
// one line, or taller when wrapped at its width.
bool TextClipped(const TControl& control, const std::string& text, TWordWrap wrap);

}  // namespace prefdeck
