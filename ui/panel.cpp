#include "ui/panel.h"

namespace prefdeck {

TPanel::TPanel(TControl* parent, TEdge edge) : TStaticControl(parent, edge, "", 100, 64) {}

}  // namespace prefdeck
