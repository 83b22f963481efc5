#pragma once
// The find of the panel over whole settings files: what it looks through in a row (the key, the
// caption, the description and the value as the user reads it, letter case ignored for the Latin
// and Cyrillic letters of code page 1251), the hits of a section, and where a step from one hit
// to the next lands across the sections. A password's value is never looked at, neither its
// plain text nor its stars. Portable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "panel/section_model.h"

namespace prefdeck {

// The value a find looks through: the value cell's text, a string list's lines instead of its
// mark; nothing for a password, a group title or a row of a type without meaning.
std::string FindValueText(const TModelRow& row);

// The row is a hit for a non-empty text; group titles never are.
bool RowFound(const TModelRow& row, const std::string& text);

// The hit rows of the model, in section order; none for an empty text.
std::vector<int> FindHits(const TSectionModel& model, const std::string& text);

// The model of a section's lines as the file holds them, for a find without windows.
TSectionModel FindModel(const std::vector<std::string>& lines, TNameMode mode,
                        std::string_view scrambleKey);

enum class TFindDirection : uint8_t { Next, Previous };

// Where a step lands: the section and the row, and whether it went round the end (Next) or the
// beginning (Previous) of the whole file. Section -1: there is no hit anywhere.
struct TFindStep {
    int Section = -1;
    int Row = -1;
    bool Wrapped = false;
};

// Hits[s] holds the hit rows of section s in order. The step starts at row From of section
// Shown (From -1: before the first row for Next, after the last for Previous) and goes through
// the sections in order, round from the last to the first, back to Shown.
TFindStep StepToHit(const std::vector<std::vector<int>>& hits, int shown, int from,
                    TFindDirection direction);

}  // namespace prefdeck
