#include "ui/label.h"

TLabel::TLabel(TControl* parent, const std::string& text, TWindowKind kind)
    : TStaticControl(parent, TEdge::None, text, 64, 22, kind) {}
