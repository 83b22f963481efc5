#pragma once
// THIStrList: a list of text lines, set from its Text property (which a scheme may read from a
// text resource) at initialisation.

#include <string>

#include "runtime/element.h"
#include "runtime/points.h"
#include "ui/str_list.h"

namespace prefdeck {

class THIStrList : public THIElement {
public:
    // Properties.
    std::string Text;

    // Work points.
    TWorkPoint doAdd{[this](TData& data, int) { Lines.Add(data.ToText()); }};
    TWorkPoint doClear{[this](TData&, int) { Lines.Clear(); }};

    void Init() override { Lines.SetText(Text); }

    // Source for a data point that reads the whole text (lines joined with CR LF).
    TDataPoint::TSource TextSource() {
        return [this] { return TData::String(Lines.Text()); };
    }

    TStrList Lines;
};

}  // namespace prefdeck
