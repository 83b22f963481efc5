#pragma once
// What the panel hands the merging writer for a save (ui/ini_merge.h), and the per-row record of
// what the file holds for each row. Portable: no windows, no <windows.h>.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rows/prop_line.h"
#include "ui/ini_merge.h"

namespace prefdeck {

// The key of a section line for the merge: "##" and the name for a group title, the name for a
// property line ("Width" for "@Width;Breite=...|1|5"), nothing for the lines that make no row.
std::string RowLineKey(std::string_view line, TNameMode mode);

// The written form that the file holds for the rows where it is not the row's line as read: the
// rows written by a save and those the file changed for since the load. A row without one holds
// its line as read. Indexed like the rows.
class TSavedForms {
public:
    void Clear() { Forms.clear(); }
    // The row's form, or null when the file holds the row's line as read.
    const std::string* Find(size_t row) const {
        const auto found = Forms.find(row);
        return found == Forms.end() ? nullptr : &found->second;
    }
    void Saved(size_t row, std::string form) { Forms[row] = std::move(form); }
    // The rows that have a form, in order.
    const std::map<size_t, std::string>& All() const { return Forms; }

private:
    std::map<size_t, std::string> Forms;
};

// One row for a save: the line of the section it was made from and its written form now.
struct TRowSave {
    size_t Line = 0;
    std::string Form;
    bool Changed = false;
    size_t Row = 0;  // the row's index
};

// Where the rows came from, seen from the file a save writes to.
enum class TRowsFrom {
    ThisFile,   // the file's own section: only the changed rows are written
    Elsewhere,  // another file, or no file: every row is written
};

// The section's lines for the merge: each loaded line as it stands, with the written form of
// the changed rows in place of theirs (of every row, when the rows came from elsewhere).
std::vector<TIniSaveLine> SectionSaveLines(const std::vector<std::string>& loaded,
                                           const std::vector<TRowSave>& rows, TRowsFrom from);

}  // namespace prefdeck
