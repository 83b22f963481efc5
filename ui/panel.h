#pragma once
// A panel: a static control that holds other controls, reports clicks and may show a caption.

#include "ui/static_control.h"

namespace prefdeck {

class TPanel : public TStaticControl {
public:
    explicit TPanel(TControl* parent, TEdge edge = TEdge::None);
};

}  // namespace prefdeck
