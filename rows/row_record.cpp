#include "rows/row_record.h"

#include <utility>

namespace prefdeck {

TRowRecord MakeRowRecord(TPropLine prop, TRecordKind kind) {
    TRowRecord record;
    record.Prop = std::move(prop);
    if (kind == TRecordKind::Property) {
        record.Type = FindValueType(record.Prop.ValueType);
        record.ValueText = ValueCellText(record.Prop);
    }
    return record;
}

}  // namespace prefdeck
