/*
 * Passes its text and window kind to a static control without edge.
 */
#include "ui/label.h"

namespace prefdeck {

TLabel::TLabel(TControl* parent, const std::string& text, TWindowKind kind)
    : TStaticControl(parent, TEdge::None, text, 64, 22, kind) {}

}  // namespace prefdeck
