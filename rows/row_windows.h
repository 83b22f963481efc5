#pragma once
// How many native windows a row is made of: the row panel, the name cell, the value cell and,
// on property rows, the glyph cell. The grid line, the marker and the splitter are windowless
// parts that the row panel draws and hit-tests itself.

namespace prefdeck {

inline constexpr int kPropertyRowWindows = 4;
inline constexpr int kGroupTitleRowWindows = 3;
// A group container holds its title row and its member rows.
inline constexpr int kGroupContainerWindows = 1;

}  // namespace prefdeck
