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

}  // namespace prefdeck
