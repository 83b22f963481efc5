// The section list grammar and the row plan of a section: every line takes apart into its four
// fields as the grammar says, and the plan of any list of lines is consistent with the lines.
#include <string>
#include <vector>

#include "panel/row_plan.h"
#include "panel/section_list.h"
#include "rows/prop_line.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/str_list.h"

using namespace prefdeck;

// The input is taken as one section text and judged twice: ParseSectionLine sees each line alone,
// then PlanRows sees them all, and its rows are compared with a fresh ClassifyLine of the line
// each one names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TStrList list;
    list.SetText(std::string_view(reinterpret_cast<const char*>(data), size));

    for (const std::string& line : list) {
        const TSectionEntry entry = ParseSectionLine(line);
        // Without a '|' nothing is split off, so "A=B" must come back whole as the key.
        if (line.find('|') == std::string::npos)
            Require(entry.Key == line, "key of a line without '|'");
        Require(entry.Title.size() <= line.size() && entry.Key.size() <= line.size(),
                "fields longer than the line");
        // An '=' anywhere in the line, even after the '|', skips this check.
        if (line.find('=') == std::string::npos && line.find('|') != std::string::npos)
            Require(entry.Title == entry.Description,
                    "title and description of a head without '='");
    }

    const std::vector<std::string>& lines = list.Lines();
    const TSectionPlan plan = PlanRows(lines);
    int previous = -1;
    for (const TRowPlan& row : plan.Rows) {
        Require(row.LineIndex > previous && row.LineIndex < static_cast<int>(lines.size()),
                "row order");
        previous = row.LineIndex;
        const TLineKind kind = ClassifyLine(lines[row.LineIndex]);
        Require(kind == (row.IsGroup ? TLineKind::GroupTitle : TLineKind::Property),
                "row of a line that makes none");
        // -1 stands for no group, so it is the one value that passes when GroupCount is 0.
        Require(row.Group >= -1 && row.Group < plan.GroupCount, "group index");
        Require(row.Group >= 0 || (row.Marker.empty() && !row.GroupEnd),
                "mark of an ungrouped row");
        Require(!row.IsGroup || row.GroupLines >= 1, "group height");
    }
    // The loop above shows that no row is wrong or doubled; equal counts add that no line was left
    // out.
    size_t rowLines = 0;
    for (const std::string& line : lines) {
        const TLineKind kind = ClassifyLine(line);
        rowLines += kind == TLineKind::Property || kind == TLineKind::GroupTitle;
    }
    Require(rowLines == plan.Rows.size(), "every property and group title line makes one row");
    return 0;
}
