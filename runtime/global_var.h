#pragma once
// THIGlobalVar: a named variable. doValue stores the incoming value; the Var source hands it to
// a data point.

#include <string>

#include "runtime/data.h"
#include "runtime/element.h"
#include "runtime/points.h"

namespace prefdeck {

class THIGlobalVar : public THIElement {
public:
    // Properties.
    std::string Name;
    TData Value;

    // Work points.
    TWorkPoint doValue{[this](TData& data, int) { Value = data; }};

    // Source for a data point that reads the variable.
    TDataPoint::TSource Var() {
        return [this] { return Value; };
    }
};

}  // namespace prefdeck
