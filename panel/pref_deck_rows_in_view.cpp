// Rows that have windows only while they can be seen: the rows of the band around the visible
// part of the rows area (row_band.h) have them, the current row keeps them wherever it stands,
// every other row answers from the section model and its line. The rows area keeps the whole
// content height, so its scroll bar and positions are those of a rows area holding every row;
// each pass stands the band's windows at the model's places less the scroll position.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/row_band.h"
#include "rows/row_windows.h"
#include "rows/value_box.h"
#include "ui/app_utils.h"
#include "ui/flag_guard.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

// Windows that stand wholly outside the visible part never show: they are moved only when they
// come into it or leave it, so a scroll step moves about one screenful of windows.
bool OutOfView(const TRect& r, int viewHeight) { return r.Bottom <= 0 || r.Top >= viewHeight; }

// A place far outside the view, for a row kept with its windows while it stands out of the band:
// close enough that no coordinate grows with the section.
int Parked(int top, int viewHeight, int rowHeight) {
    return std::clamp(top, -viewHeight - rowHeight, 2 * viewHeight);
}

// The set given up last whose glyph cell shows a glyph of the kind asked for (its width, font
// and alignment then stay), or the one given up last.
TRowWindowSet TakeSpareRow(std::vector<TRowWindowSet>& spare, TGlyphKind glyph) {
    auto match = std::find_if(spare.rbegin(), spare.rend(),
                              [glyph](const TRowWindowSet& set) { return set.Glyph == glyph; });
    const auto taken = match == spare.rend() ? spare.end() - 1 : std::prev(match.base());
    TRowWindowSet set = std::move(*taken);
    spare.erase(taken);
    return set;
}

}  // namespace

bool THIPrefDeck::RealiseRow(TValueBox& row) {
    if (row.Realised()) return true;
    const int index = RowIndex(row);
    if (index == TSectionModel::kNoRow) return false;
    if (!WindowsFit(kPropertyRowWindows + kGroupContainerWindows)) return false;
    ArrivingRow = index;
    PlaceRows();
    ArrivingRow = TSectionModel::kNoRow;
    return row.Realised();
}

// A row that was never current leaves its windows for a row entering the band; one that was
// (an editor may have lived in its cells) and one beyond what the band can take destroy
// theirs. The windows stay shown out of view while the pass may hand them on (hiding and
// showing each costs the system a call); those in a group container go hidden into the area.
void THIPrefDeck::ReleaseRow(TValueBox& row, TScrollBox& area, size_t spareLimit) {
    std::vector<TRowWindowSet>& spare = row.IsGroup() ? SpareTitles : SpareRows;
    if (row.Host || spare.size() >= spareLimit) {
        row.Unrealise();
        return;
    }
    TRowWindowSet set = row.GiveUpWindows();
    if (TPanel* panel = set.RowPanel.Get(); panel && panel->Parent() != &area) {
        panel->Hide();
        panel->SetParent(area);
    }
    spare.push_back(std::move(set));
}

void THIPrefDeck::HideSpareRows() {
    for (std::vector<TRowWindowSet>* spare : {&SpareRows, &SpareTitles})
        for (TRowWindowSet& set : *spare)
            if (TPanel* panel = set.RowPanel.Get()) panel->Hide();
}

void THIPrefDeck::DropSpareRows() {
    for (std::vector<TRowWindowSet>* spare : {&SpareRows, &SpareTitles}) {
        for (TRowWindowSet& set : *spare)
            DestroyThroughParent(set.RowPanel);
        spare->clear();
    }
}

TRowBand THIPrefDeck::CurrentBand(TBandReach reach) const {
    const TScrollBox* area = RowsArea.Get();
    return area ? BandAround(area->ScrollPos(), area->ClientRect().Height(), reach) : TRowBand{};
}

bool THIPrefDeck::InBand(int index) const {
    const std::vector<int> band = RowsInBand(RowModel, CurrentBand(Reach));
    return std::binary_search(band.begin(), band.end(), index);
}

int THIPrefDeck::WindowsToRealise() const { return WindowsToRealise(Reach); }

int THIPrefDeck::WindowsToRealise(TBandReach reach) const {
    int windows = 0;
    int lastGroup = -1;
    for (int index : RowsInBand(RowModel, CurrentBand(reach))) {
        const TModelRow& shown = RowModel.Row(index);
        if (!IsRealised(index))
            windows += shown.IsGroup ? kGroupTitleRowWindows : kPropertyRowWindows;
        if (shown.Group >= 0 && shown.Group != lastGroup &&
            !GroupContainers[static_cast<size_t>(shown.Group)])
            windows += kGroupContainerWindows;
        if (shown.Group >= 0) lastGroup = shown.Group;
    }
    return windows;
}

namespace {

// The message that brings a build's margins, unique to the process's windows.
UINT MarginFillMessage() {
    static const UINT message = RegisterWindowMessageA("PrefDeck.FillMargins");
    return message;
}

}  // namespace

// The build's serial goes with the message: a fill meant for an earlier build does nothing.
bool THIPrefDeck::PostMarginFill() {
    const TScrollBox* area = RowsArea.Get();
    if (Reach != TBandReach::View || !area || !area->Handle()) return false;
    return PostMessageA(area->Handle(), MarginFillMessage(), static_cast<WPARAM>(BuildSerial), 0);
}

bool THIPrefDeck::MarginMessage(UINT msg, WPARAM wp) {
    if (msg != MarginFillMessage()) return false;
    if (wp == static_cast<WPARAM>(BuildSerial)) FillMargins();
    DropOldRowsArea();
    return true;
}

void THIPrefDeck::DropOldRowsArea() {
    TScrollBox* old = OldRowsArea.Get();
    OldRowsArea.Reset();
    TPanel* pane = RightPane.Get();
    if (!old || !pane) return;
    TControl::TBulkTeardown oneCall(*old);
    pane->DestroyChild(*old);
}

bool THIPrefDeck::WindowsFit(int more) {
    if (CountThreadWindows() + more <= WindowBudget) return true;
    if (!OldRowsArea) return false;
    DropOldRowsArea();
    return CountThreadWindows() + more <= WindowBudget;
}

void THIPrefDeck::FillMargins() {
    TScrollBox* area = RowsArea.Get();
    if (Reach != TBandReach::View || SectionRefused || !area || !area->HasWindow()) return;
    // The panel is painted before the margins take their time: the rows in view through one DC
    // each, then the rest as the system paints it.
    area->PaintChildrenInSight();
    if (HWND panel = Handle()) RedrawWindow(panel, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    DropOldRowsArea();
    // A margin the program cannot hold stays unbuilt; the rows in view keep their windows.
    // Margins that need no window are not counted for (counting asks the system about every
    // window the thread has).
    const int more = WindowsToRealise(TBandReach::WithMargins);
    if (more > 0 && !WindowsFit(more)) return;
    Reach = TBandReach::WithMargins;
    PlaceRows();
}

// What a row's windows carry besides its line: its place in the area, the group's colours, the
// name column, the look, and the handlers and marks the topics give every row.
void THIPrefDeck::DressRow(TValueBox& row) {
    if (TPanel* panel = row.RowPanel.Get()) panel->SetAlign(TAlign::None);
    if (row.IsGroup()) {
        // The configured colours as they stand: system colours stay system colours.
        if (TPanel* name = row.NameCell.Get()) {
            name->SetFontColor(GroupFontColor);
            name->SetColor(GroupColor);
        }
        if (TLabel* marker = row.MarkerCell.Get()) marker->SetColor(GroupColor);
    }
    if (Contrast) row.SetLook(Look().Row);
    const int nameWidth = NameCaption ? NameCaption->Width() - Px(RowHeight) : -1;
    if (TPanel* name = row.NameCell.Get(); name && nameWidth >= 0) name->SetWidth(nameWidth);
    BindRowNameResize(row);
    Tooltips.RowRealised(row);
    Changes.RowRealised(row);
    Extras.RowRealised(row);
}

// One pass: rows that left the band give their windows up, rows that entered it take theirs,
// the group containers cover the band's part of their groups, and every window stands where the
// model puts it. Windows are made in one batch at their places.
void THIPrefDeck::PlaceRows() {
    TScrollBox* area = RowsArea.Get();
    if (!area || !area->HasWindow() || PlacingRows) return;
    TFlagGuard placing(PlacingRows);
    const size_t count = static_cast<size_t>(RowModel.RowCount());
    const int position = area->ScrollPos();
    const TRect client = area->ClientRect();
    const int view = client.Height();
    const int width = client.Width();
    const int rowHeight = RowModel.RowHeight();
    const TRowBand band = BandAround(position, view, Reach);

    std::vector<int> wanted = RowsInBand(RowModel, band);
    for (const int kept : {CurrentRow ? RowIndex(*CurrentRow) : TSectionModel::kNoRow, ArrivingRow})
        if (kept >= 0 && static_cast<size_t>(kept) < count &&
            !std::binary_search(wanted.begin(), wanted.end(), kept))
            wanted.insert(std::lower_bound(wanted.begin(), wanted.end(), kept), kept);

    TControl::TLayoutSuspension oneLayout(*area);
    // A screenful of spare rows serves a page of scrolling; a jump makes the rest anew.
    const size_t spareLimit = static_cast<size_t>(view / std::max(rowHeight, 1) + 2);
    std::vector<int> keep;
    for (int index : Windowed) {
        if (std::binary_search(wanted.begin(), wanted.end(), index))
            keep.push_back(index);
        else if (TValueBox* row = RowObject(index))
            ReleaseRow(*row, *area, spareLimit);
    }
    Windowed = std::move(keep);

    std::vector<int> groups;
    for (int index : wanted) {
        const int group = RowModel.Row(index).Group;
        if (group >= 0 && (groups.empty() || groups.back() != group)) groups.push_back(group);
    }
    std::vector<int> liveGroups;
    for (int group : LiveGroups) {
        if (std::binary_search(groups.begin(), groups.end(), group)) continue;
        if (TPanel* container = GroupContainers[static_cast<size_t>(group)].Get())
            area->DestroyChild(*container);
        GroupContainers[static_cast<size_t>(group)].Reset();
    }

    std::vector<TControlRef<TControl>> comingIntoSight;
    auto place = [&](TControl& control, const TRect& target, bool placed) {
        if (control.Bounds() == target) return;
        if (placed && control.HasWindow() && OutOfView(control.Bounds(), view) &&
            OutOfView(target, view))
            return;
        // A window coming into view from out of it has no bits to keep: it is painted whole
        // once every window stands at its place, rather than each of its windows in a paint of
        // its own.
        if (placed && control.HasWindow() && OutOfView(control.Bounds(), view)) {
            if (control.MoveIntoSight(target)) comingIntoSight.push_back(control.Ref());
        } else {
            control.SetBounds(target);
        }
    };

    // The containers' windows come first: rows that take windows other rows gave up move into
    // them.
    std::optional<TControl::TWindowBatch> containerWindows(std::in_place, *area);
    const int strip = std::max(view, rowHeight);
    // Without margins a container still holds whole rows where the view cuts them.
    const TRowBand stripBand = Reach == TBandReach::View
                                   ? TRowBand{band.Top - rowHeight, band.Bottom + rowHeight}
                                   : band;
    for (int group : groups) {
        TRowBand extent = ContainerStrip(RowModel, group, stripBand, strip);
        // A group that holds only a kept row out of the band: one row's strip, out of sight.
        if (extent.Empty()) {
            const int top = RowModel.GroupY(group) == TSectionModel::kNoY
                                ? position + 2 * view
                                : RowModel.GroupY(group);
            extent = TRowBand{top, top + rowHeight};
        }
        TControlRef<TPanel>& ref = GroupContainers[static_cast<size_t>(group)];
        TPanel* container = ref.Get();
        if (!container) {
            container = &area->Add<TPanel>(TEdge::None);
            if (Contrast) container->SetColor(Look().Row.Row);
            ref = *container;
        }
        ContainerStrips[static_cast<size_t>(group)] = extent;
        const int top = extent.Top - position;
        const int height = extent.Bottom - extent.Top;
        const bool parked = top + height <= -view || top >= 2 * view;
        place(*container,
              TRect::FromSize(0, parked ? Parked(top, view, height) : top, width, height), true);
        container->SetVisible(RowModel.GroupShown(group));
        liveGroups.push_back(group);
    }
    LiveGroups = std::move(liveGroups);
    containerWindows.reset();

    TControl::TWindowBatch windows(*area);

    for (int index : wanted) {
        TValueBox& row = Row(index);
        const TModelRow& shown = RowModel.Row(index);
        if (!row.Realised()) {
            TControl* parent = shown.Group >= 0
                                   ? static_cast<TControl*>(
                                         GroupContainers[static_cast<size_t>(shown.Group)].Get())
                                   : area;
            row.Rec.Parent = TControlRef<TControl>(parent);
            std::vector<TRowWindowSet>& spare = row.IsGroup() ? SpareTitles : SpareRows;
            // A container still waiting for its window (a load's) cannot take windows in yet.
            while (!row.Realised() && !spare.empty() && parent && parent->HasWindow()) {
                const TRowWindowSet set = TakeSpareRow(spare, row.GlyphKind());
                TPanel* panel = set.RowPanel.Get();
                if (!panel) continue;
                if (parent && panel->Parent() != parent) panel->SetParent(*parent);
                row.RealiseOn(set);
            }
            if (!row.Realised()) row.Realise();
            DressRow(row);
            Windowed.insert(std::lower_bound(Windowed.begin(), Windowed.end(), index), index);
        }
        TPanel* panel = row.RowPanel.Get();
        if (!panel) continue;
        const int y = RowModel.RowY(index);
        if (shown.Group >= 0) {
            const TRowBand extent = ContainerStrips[static_cast<size_t>(shown.Group)];
            const int extentTop = extent.Top;
            const int height = extent.Bottom - extent.Top;
            // Out of its container's strip (folded away, or far off) it stands below it, cut off.
            const bool inStrip = y != TSectionModel::kNoY && y >= extentTop &&
                                 y + rowHeight <= extentTop + height;
            place(*panel, TRect::FromSize(0, inStrip ? y - extentTop : height, width, rowHeight),
                  false);
        } else {
            const int top = y == TSectionModel::kNoY ? 2 * view : Parked(y - position, view, rowHeight);
            place(*panel, TRect::FromSize(0, top, width, rowHeight), true);
        }
        panel->SetVisible(shown.FilterShown);
    }
    HideSpareRows();
    windows.Finish();
    for (const TControlRef<TControl>& moved : comingIntoSight)
        if (TControl* control = moved.Get()) control->PaintInSight();
}

}  // namespace prefdeck
