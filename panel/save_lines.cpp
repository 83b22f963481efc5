#include "panel/save_lines.h"

namespace prefdeck {

std::string RowLineKey(std::string_view line, TNameMode mode) {
    switch (ClassifyLine(line)) {
    case TLineKind::GroupTitle: return std::string(kGroupMark) + ParseGroupLine(line, mode).Name;
    case TLineKind::Property: return ParsePropLine(line, mode, std::string_view()).Name;
    case TLineKind::Ignored:
    case TLineKind::GroupClose:
    case TLineKind::Comment: break;
    }
    return std::string();
}

std::vector<TIniSaveLine> SectionSaveLines(const std::vector<std::string>& loaded,
                                           const std::vector<TRowSave>& rows, TRowsFrom from) {
    std::vector<TIniSaveLine> lines;
    lines.reserve(loaded.size());
    for (const std::string& line : loaded)
        lines.push_back({line, line});
    for (const TRowSave& row : rows) {
        if (row.Line >= lines.size()) continue;
        TIniSaveLine& line = lines[row.Line];
        if (from == TRowsFrom::Elsewhere) {
            line.Text = row.Form;
            line.Force = true;
        } else if (row.Changed) {
            line.Text = row.Form;
        }
    }
    return lines;
}

}  // namespace prefdeck
