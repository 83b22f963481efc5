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
    CompleteRowRecord(record, kind);
}

void ParseRowRecord(TRowRecord& record, std::string_view line, TRecordKind kind, TNameMode mode,
                    std::string_view scrambleKey) {
    if (kind == TRecordKind::GroupTitle)
        ParseGroupLineInto(record.Prop, line, mode);
    else
        ParsePropLineInto(record.Prop, line, mode, scrambleKey);
    CompleteRowRecord(record, kind);
}

void CompleteRowRecord(TRowRecord& record, TRecordKind kind) {
    if (kind != TRecordKind::Property) return;
    const TPropLine& prop = record.Prop;
    record.Type = FindValueType(prop.ValueType);
    // The cell reads by the code as read; most codes are their own 8 bits.
    const TValueTypeInfo* read =
        prop.TypeRead == prop.ValueType ? record.Type : FindValueType(prop.TypeRead);
    record.ValueText = ValueCellText(prop, read);
}

std::string RecordLine(const TRowRecord& record, TRecordKind kind, TNameMode mode,
                       std::string_view scrambleKey) {
    if (kind == TRecordKind::GroupTitle) return FormatGroupLine(record.Prop, mode);
    return FormatPropLine(record.Prop, TRowText{record.Prop.Caption, record.ValueText}, mode,
                          scrambleKey);
}

}  // namespace prefdeck
