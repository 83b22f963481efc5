#pragma once
// Text forms the string and list editors turn values into: the items of a choice list and the
// one-line form of a multi-line text.

#include <string>
#include <string_view>
#include <vector>

// The items a drop-down list offers for a comma list: every ',' ends an item, and text after
// the last ',' is an item only when it is not empty. 'a,,b' gives 'a', '' and 'b'; 'x,y,'
// gives 'x' and 'y'; an empty list gives none.
std::vector<std::string> ChoiceItems(std::string_view list);

// Every CR LF pair becomes the six characters "#13#10"; nothing else changes (a lone CR or LF
// stays as it is).
std::string EscapeCrLf(std::string_view text);
