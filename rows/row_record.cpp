#include "rows/row_record.h"

#include <utility>

namespace prefdeck {

TRowRecord MakeRowRecord(TPropLine prop, TRecordKind kind) {
    TRowRecord record;
    FillRowRecord(record, std::move(prop), kind);
    return record;
}

void FillRowRecord(TRowRecord& record, TPropLine prop, TRecordKind kind) {
    record.Prop = std::move(prop);
    if (kind == TRecordKind::Property) {
        record.Type = FindValueType(record.Prop.ValueType);
        record.ValueText = ValueCellText(record.Prop);
    }
}

std::string RecordLine(const TRowRecord& record, TRecordKind kind, TNameMode mode,
                       std::string_view scrambleKey) {
    if (kind == TRecordKind::GroupTitle) return FormatGroupLine(record.Prop, mode);
    return FormatPropLine(record.Prop, TRowText{record.Prop.Caption, record.ValueText}, mode,
                          scrambleKey);
}

}  // namespace prefdeck
