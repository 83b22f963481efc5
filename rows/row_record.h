#pragma once
// TRowRecord: a row's value, kept in one place. The section model owns one for every row of the
// section and never moves it while the model lives; the row (TValueBox) refers to it, and the
// row's cells, its editors, the save, the changes, the tooltips and the accessible table all
// read and write the value there, through TValueBox::Record(). A row made without a panel owns
// a record of its own. The windows only show the record, so a row's windows can be filled from
// any record again.

#include <string>
#include <string_view>

#include "rows/prop_line.h"
#include "rows/value_types.h"
#include "runtime/data.h"

namespace prefdeck {

struct TRowRecord {
    // The line's fields: name, caption, description, type; Value, ChoiceIndex and FontValue as
    // the row holds them now. A group title's name, caption and description.
    TPropLine Prop;
    // The type table's entry of the code as stored, looked up once: what the panel, its editors
    // and the save decide on. None for group titles and codes without an entry.
    const TValueTypeInfo* Type = nullptr;
    std::string ValueText;  // what the value cell shows; empty for group titles
    TData Data;             // the last value the number or string editor reported

    // The entry the cells show the value by. A code read outside 0-255 shows as a code without
    // meaning (an empty value cell, no glyph), although the low byte it is stored as has one.
    const TValueTypeInfo* ShownType() const { return Prop.KeptPart ? nullptr : Type; }
};

enum class TRecordKind : uint8_t { Property, GroupTitle };

// The record of a parsed line: its type entry and the value text the type table gives it.
TRowRecord MakeRowRecord(TPropLine prop, TRecordKind kind);
// The same into a record that has nothing in it yet.
void FillRowRecord(TRowRecord& record, TPropLine prop, TRecordKind kind);
// The same from the line, parsed into the record's own fields (a record that has nothing in it
// yet): what a section of many rows is built with.
void ParseRowRecord(TRowRecord& record, std::string_view line, TRecordKind kind, TNameMode mode,
                    std::string_view scrambleKey);
// The type entry and value text of a record whose fields are parsed.
void CompleteRowRecord(TRowRecord& record, TRecordKind kind);

// The line the writer makes of the record, without the "##" that may close its group.
std::string RecordLine(const TRowRecord& record, TRecordKind kind, TNameMode mode,
                       std::string_view scrambleKey);

}  // namespace prefdeck
