#pragma once
// The band of the rows area whose rows have windows: the part of the content that can be seen
// and a screenful above and below it. Rows outside it have none (unless they are current). A
// load makes the windows of the visible part only, and the margins once the message loop runs;
// the window budget is checked against what each of them makes.
// Geometry as in the section model: pixels from the top of the content.

#include <cstdint>
#include <vector>

#include "panel/section_model.h"

namespace prefdeck {

struct TRowBand {
    int Top = 0;
    int Bottom = 0;  // past the end
    bool Empty() const { return Bottom <= Top; }
    bool Meets(int top, int bottom) const { return top < Bottom && bottom > Top; }
};

// How far the band reaches: the view alone (a load, until its margins come) or the view with
// its margins.
enum class TBandReach : uint8_t { View, WithMargins };

// The band around a view of Height pixels at scroll Position: one view height of margin on
// either side, or none.
TRowBand BandAround(int position, int height, TBandReach reach = TBandReach::WithMargins);

// The reachable rows whose strips meet the band, in section order.
std::vector<int> RowsInBand(const TSectionModel& model, const TRowBand& band);

// The windows the rows of the band take, with a container for each group they are in.
int BandWindowCount(const TSectionModel& model, const TRowBand& band);

// The part of a group's container that stands while the band is where it is: the container's
// strip within the band widened to whole steps of Step pixels, so that it changes only once a
// step of scrolling. Empty when the group is not shown or lies outside the band.
TRowBand ContainerStrip(const TSectionModel& model, int group, const TRowBand& band, int step);

}  // namespace prefdeck
