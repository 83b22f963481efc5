#pragma once
// The round-trip law of the writer, as the native tests and the fuzz targets check it: a line
// read as a row and written back reads as the same row, through the grammar and through the
// INI file, and writing that again gives the same bytes. A section keeps its rows, its group
// structure and every line that makes no row.

#include <string>
#include <string_view>
#include <vector>

#include "panel/row_plan.h"
#include "rows/prop_line.h"
#include "rows/scramble.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace round_trip_law {

inline constexpr std::string_view kKey = kDefaultScrambleKey;

inline TPropLine Read(std::string_view line, TNameMode mode) {
    return ClassifyLine(line) == TLineKind::GroupTitle ? ParseGroupLine(line, mode)
                                                       : ParsePropLine(line, mode, kKey);
}

// The line the panel writes for a row read from Line: the caption is the name cell's text, a
// Color row's value cell shows its Value.
inline std::string Write(std::string_view line, TNameMode mode) {
    TPropLine prop = Read(line, mode);
    if (ClassifyLine(line) == TLineKind::GroupTitle) return FormatGroupLine(prop, mode);
    return FormatPropLine(prop, {prop.Caption, ValueCellText(prop)}, mode, kKey);
}

inline std::string Differences(const TPropLine& a, const TPropLine& b) {
    std::string why;
    auto check = [&](bool same, const char* field) {
        if (!same) why += std::string(why.empty() ? "" : ", ") + field;
    };
    check(a.Linked == b.Linked, "linked flag");
    check(a.Name == b.Name, "key");
    check(a.Caption == b.Caption, "caption");
    check(a.Description == b.Description, "description");
    check(a.ValueType == b.ValueType && a.TypeRead == b.TypeRead, "type code");
    check(a.ChoiceIndex == b.ChoiceIndex, "choice index");
    check(a.Value == b.Value, "value");
    check(a.FontValue == b.FontValue, "font");
    check(a.KeptPart == b.KeptPart, "kept part");
    return why;
}

// What breaks the law for one line as the INI file shows it; empty when it holds.
inline std::string LineBreaksLaw(std::string_view line, TNameMode mode) {
    const TLineKind kind = ClassifyLine(line);
    if (kind != TLineKind::Property && kind != TLineKind::GroupTitle) return {};
    const TPropLine first = Read(line, mode);
    const std::string written = Write(line, mode);
    if (ClassifyLine(written) != kind) return "written line is of another kind: " + written;
    if (written.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return "written line holds a line break or NUL";
    const std::string fields = Differences(first, Read(written, mode));
    if (!fields.empty()) return "read back with other " + fields + ": " + written;
    if (Write(written, mode) != written) return "second write differs: " + Write(written, mode);
    // NOTE: a description that begins with a blank (only a line without '=' gives one) loses
    // the blank in the file, whose reader trims after the first '='.
    const bool leadingBlank = !first.Description.empty() && IsIniBlank(first.Description[0]);
    if (!leadingBlank && ProfileLine(written) != written)
        return "the INI file shows the written line otherwise: " + written;
    return {};
}

// The lines a section is written as: rows in their written form, every other line as it was.
inline std::vector<std::string> WriteSection(const std::vector<std::string>& lines,
                                             TNameMode mode) {
    std::vector<std::string> written = lines;
    for (const TRowPlan& row : PlanRows(lines).Rows)
        written[row.LineIndex] = Write(lines[row.LineIndex], mode);
    return written;
}

inline bool SamePlan(const TSectionPlan& a, const TSectionPlan& b) {
    if (a.GroupCount != b.GroupCount || a.Rows.size() != b.Rows.size()) return false;
    for (size_t i = 0; i < a.Rows.size(); ++i) {
        const TRowPlan& x = a.Rows[i];
        const TRowPlan& y = b.Rows[i];
        if (x.LineIndex != y.LineIndex || x.IsGroup != y.IsGroup || x.Group != y.Group ||
            x.Marker != y.Marker || x.GroupEnd != y.GroupEnd || x.GroupLines != y.GroupLines)
            return false;
    }
    return true;
}

}  // namespace round_trip_law
