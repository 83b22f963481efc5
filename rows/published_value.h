#pragma once
// What a row hands to the named events, decided by its type's entry in the type table: an
// integer, a real or a string made from the row's value fields, or nothing.

#include "rows/prop_line.h"
#include "rows/value_types.h"
#include "runtime/data.h"

namespace prefdeck {

// Empty for the types that hand nothing (Font, codes without meaning).
TData PublishedValue(const TPropLine& prop);
// The same with the entry of the row's type already looked up (null: a code without meaning).
TData PublishedValue(const TPropLine& prop, const TValueTypeInfo* type);

}  // namespace prefdeck
