#pragma once
// A label: a static control showing one text; it does not size itself to the text.

#include <string>

#include "ui/static_control.h"

namespace prefdeck {

class TLabel : public TStaticControl {
public:
    explicit TLabel(TControl* parent, const std::string& text = "",
                    TWindowKind kind = TWindowKind::Windowed);
};

}  // namespace prefdeck
