#pragma once
// The native static control as this library uses it: panels and labels. It always reports
// clicks (SS_NOTIFY), shows '&' as it is (SS_NOPREFIX), gets double-clicks of every button,
// and paints its text in its font and colours.

#include <cstdint>
#include <string>

#include "ui/control.h"

namespace prefdeck {

enum class THorzAlign : uint8_t { Left, Center, Right };
enum class TVertAlign : uint8_t { Top, Center };
enum class TWordWrap : uint8_t { Off, On };
// Frame of a static: none, sunken (SS_SUNKEN) or raised (WS_DLGFRAME).
enum class TEdge : uint8_t { None, Sunken, Raised };

class TStaticControl : public TControl {
public:
    // The window is made with this size and text at once (no second call per control: rows
    // create thousands of these). A windowless one is painted by its host (background, or its
    // OnPaint) and gets the mouse from it.
    TStaticControl(TControl* parent, TEdge edge, const std::string& text, int width, int height,
                   TWindowKind kind = TWindowKind::Windowed);

    THorzAlign TextAlign() const { return HorzAlign; }
    void SetTextAlign(THorzAlign align);
    TVertAlign VertAlign() const { return VertAlign_; }
    // Center: single-line text centred vertically (SS_CENTERIMAGE).
    void SetVertAlign(TVertAlign align);
    TWordWrap WordWrap() const { return Wrap; }
    void SetWordWrap(TWordWrap wrap);
    TEdge Edge() const { return Edge_; }

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void WriteWindowText(const std::string& text) override;
    bool PrintsAsItPaints() const override { return true; }

private:
    void ApplyTextStyle();

    THorzAlign HorzAlign = THorzAlign::Left;
    TVertAlign VertAlign_ = TVertAlign::Top;
    TWordWrap Wrap = TWordWrap::Off;
    TEdge Edge_ = TEdge::None;
};

}  // namespace prefdeck
