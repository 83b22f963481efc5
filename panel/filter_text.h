#pragma once
// Text matching of the panel's filter: containment with the letter case ignored for the Latin
// and the Cyrillic letters of code page 1251.

#include <string>

namespace prefdeck {

// The text with every upper-case letter of code page 1251 made lower-case.
std::string FoldCase1251(const std::string& text);

// True when Text contains Needle, letter case ignored; an empty Needle is in every text.
bool ContainsFolded(const std::string& text, const std::string& needle);

}  // namespace prefdeck
