#pragma once
// The items of a choice list, as the list editor offers them.

#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

// The items a drop-down list offers for a comma list: every ',' ends an item, and text after
// the last ',' is an item only when it is not empty. 'a,,b' gives 'a', '' and 'b'; 'x,y,'
// gives 'x' and 'y'; an empty list gives none.
std::vector<std::string> ChoiceItems(std::string_view list);

// Where a file dialog of a file row starts: the folder and the file name of the row's value,
// a relative value read against Base (a folder ending in '\'). Empty parts for an empty value.
struct TDialogStart {
    std::string Folder;
    std::string FileName;
};
TDialogStart DialogStartAt(std::string_view value, std::string_view base);

// The path a dialog's pick is stored as: relative to Base when the row's value was relative
// and the pick lies inside Base (letter case ignored), else as picked.
std::string KeepRelative(std::string_view picked, std::string_view value, std::string_view base);

}  // namespace prefdeck
