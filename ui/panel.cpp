#include "ui/panel.h"

TPanel::TPanel(TControl* parent, TEdge edge) : TStaticControl(parent, edge, "", 100, 64) {}
