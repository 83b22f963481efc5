/*
 * Builds and reads a value that holds one of several kinds. The factories pick the variant's
 * alternative, and the readers look for exactly that alternative without converting, so an integer
 * 5 read through AsReal gives 0.0.
 */
#include "prefdeck/prefdeck_value.h"

namespace prefdeck {

TPrefDeckData TPrefDeckData::Integer(int32_t value) {
    TPrefDeckData data;
    data.Value = value;
    return data;
}

TPrefDeckData TPrefDeckData::String(std::string value) {
    TPrefDeckData data;
    data.Value = std::move(value);
    return data;
}

TPrefDeckData TPrefDeckData::Real(double value) {
    TPrefDeckData data;
    data.Value = value;
    return data;
}

TPrefDeckData TPrefDeckData::Font(TPrefDeckFont value) {
    TPrefDeckData data;
    data.Value = std::move(value);
    return data;
}

int32_t TPrefDeckData::AsInt() const {
    const int32_t* value = std::get_if<int32_t>(&Value);
    return value ? *value : 0;
}

const std::string& TPrefDeckData::AsStr() const {
    // Static, so that the reference returned for another kind outlives the call.
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&Value);
    return value ? *value : empty;
}

double TPrefDeckData::AsReal() const {
    const double* value = std::get_if<double>(&Value);
    return value ? *value : 0.0;
}

const TPrefDeckFont* TPrefDeckData::AsFont() const { return std::get_if<TPrefDeckFont>(&Value); }

}  // namespace prefdeck
