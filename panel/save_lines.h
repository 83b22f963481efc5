#pragma once
// What the panel hands the merging writer for a save (ui/ini_merge.h), and the per-row record of
// what the file holds for each row. Portable: no windows, no <windows.h>.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rows/prop_line.h"
#include "ui/ini_merge.h"

namespace prefdeck {

// The key of a section line for the merge: "##" and the name for a group title, the name for a
// property line ("Width" for "@Width;Breite=...|1|5"), nothing for the lines that make no row.
std::string RowLineKey(std::string_view line, TNameMode mode);

// The written form of each row as the file holds it, taken at the load and after each good
// save: a row whose written form now differs is a row changed since. Indexed like the rows.
class TSavedForms {
public:
    void Reset(std::vector<std::string> forms) { Forms = std::move(forms); }
    void Clear() { Forms.clear(); }
    size_t Count() const { return Forms.size(); }
    bool Changed(size_t row, const std::string& form) const {
        return row >= Forms.size() || Forms[row] != form;
    }
    // The row's written form as the file holds it; empty past the last row.
    const std::string& Form(size_t row) const {
        static const std::string none;
        return row < Forms.size() ? Forms[row] : none;
    }
    void Saved(size_t row, std::string form) {
        if (row < Forms.size()) Forms[row] = std::move(form);
    }

private:
    std::vector<std::string> Forms;
};

// One row for a save: the line of the section it was made from and its written form now.
struct TRowSave {
    size_t Line = 0;
    std::string Form;
    bool Changed = false;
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
