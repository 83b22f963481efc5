#pragma once
// TSectionModel: the rows and groups of the section on show, without windows. It holds every
// fact about a row that the panel used to read back from the window tree: which group it is in,
// whether it is a group title, whether the filter shows it, whether its group is folded, whether
// it was changed, the text its value cell shows; and it answers the geometry of the rows area
// (the y of a row, the row at a y, the height of a group) as the docking of the rows area lays
// them out. The windows are a projection of it; a change goes into the model first and the
// panel then makes the windows follow.
//
// Rows are numbered 0..RowCount()-1 in section order, groups 0..GroupCount()-1 in order of their
// title rows. Geometry is in pixels from the top of the rows area's content (scroll position 0).
//
// Layout, as the rows area stacks its children: ungrouped rows and group containers one below
// the other; a row the filter hides and a group left without shown rows take no place. A group
// container is one row high while folded, else its expanded height: one row per line from its
// title line to its closing line (lines that make no row count too), less one row per member the
// filter hides. Inside it the title row stands at the top and the shown members follow; the rest
// of the container is blank. Members of a folded group are not reachable and have no y.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/row_plan.h"
#include "rows/prop_line.h"
#include "rows/row_record.h"
#include "rows/value_types.h"

namespace prefdeck {

// One row of the section: its value record (the parsed line, its type entry, its value text),
// which the row's TValueBox refers to, and where the row stands.
struct TModelRow : TRowRecord {
    int LineIndex = 0;   // position of the line in the section
    int Group = -1;      // the group the row is in; -1 for ungrouped rows
    bool IsGroup = false;  // a group title row
    bool GroupEnd = false;  // the last row of its group (a closing line follows)
    bool FilterShown = true;  // the filter leaves the row shown (titles: their group is shown)
    bool Changed = false;     // a value change was reported since the section was loaded or saved
};

// One group: its title row, its members and its fold.
struct TModelGroup {
    int Title = 0;             // row index of the title row
    std::vector<int> Members;  // row indices of the member rows, in order
    bool Expanded = false;     // unfolded; groups start folded
    int FullHeight = 0;        // expanded height with no member filtered away
    int Lines = 0;             // lines from the title line to the closing line
};

// What a change of the model did: the rows whose reachability changed and the groups whose
// visibility, height or fold changed. Empty when nothing the windows show changed.
struct TModelChange {
    std::vector<int> Rows;
    std::vector<int> Groups;
    bool Empty() const { return Rows.empty() && Groups.empty(); }
};

// Decides whether a row matches a non-empty filter text.
using TRowMatcher = std::function<bool(const TModelRow& row, const std::string& text)>;

// The filter of the panel: the key, the caption or the description contains the text, letter
// case ignored (code page 1251).
bool RowMatchesText(const TModelRow& row, const std::string& text);

class TSectionModel {
public:
    static constexpr int kNoRow = -1;
    static constexpr int kNoY = -1;

    TSectionModel() = default;
    // The rows of the plan, each parsed from its line of Lines once. A negative row height is 0.
    TSectionModel(const std::vector<std::string>& lines, const TSectionPlan& plan, int rowHeight,
                  TNameMode mode, std::string_view scrambleKey);
    // Rows refer to the records: a model is moved (its rows stay where they are), never copied.
    TSectionModel(const TSectionModel&) = delete;
    TSectionModel& operator=(const TSectionModel&) = delete;
    TSectionModel(TSectionModel&&) = default;
    TSectionModel& operator=(TSectionModel&&) = default;
    // Empties the model; the storage of its rows, with their records, stays for the next Build.
    void Clear();
    // Makes the model anew as the constructor does. A section about the size of the last one
    // goes into the storage its rows left: its pages are the process's already, where new ones
    // cost the system a fault each.
    void Build(const std::vector<std::string>& lines, const TSectionPlan& plan, int rowHeight,
               TNameMode mode, std::string_view scrambleKey);

    int RowCount() const { return static_cast<int>(Rows.size()); }
    int GroupCount() const { return static_cast<int>(Groups.size()); }
    int RowHeight() const { return Height; }
    // Another row height (the panel moved to a screen of another DPI): every place and height
    // follows; folds, filter, values and the current row stay.
    void SetRowHeight(int rowHeight);
    const TModelRow& Row(int row) const { return Rows[static_cast<size_t>(row)]; }
    // The row's value record. Its address holds while the model lives, moves included.
    TRowRecord& Record(int row) { return Rows[static_cast<size_t>(row)]; }
    const TModelGroup& Group(int group) const { return Groups[static_cast<size_t>(group)]; }
    // The row made from line LineIndex of the section, or kNoRow.
    int RowOfLine(int lineIndex) const;

    // ---- fold
    // Unfolds a folded group, folds an unfolded one. NOTE: a group is folded again only while
    // its container is taller than one row, so a group whose expanded height is one row (a title
    // with nothing below it) stays unfolded, as its container never grows.
    TModelChange Toggle(int group);
    TModelChange SetExpanded(int group, bool expanded);
    // Unfolded and taller than one row: the state a fold key undoes.
    bool Open(int group) const { return GroupHeight(group) > Height; }
    // The marker the row's marker cell shows: the fold mark on group titles, the tree mark of
    // members, empty for ungrouped rows.
    std::string Marker(int row) const;

    // ---- filter
    // Shows the rows that match Text and the groups that keep a shown member; an empty Text
    // shows every row. Group titles are not matched: a group shows while a member shows.
    TModelChange SetFilter(const std::string& text, const TRowMatcher& matcher);
    const std::string& FilterText() const { return Filter; }
    // The filter leaves at least one row shown (true without a filter text, also for no rows).
    bool AnyShown() const;

    // ---- what is shown and where
    // The group's container is shown: no filter text, or a member the filter shows.
    bool GroupShown(int group) const;
    // The container's height: one row while folded, else the expanded height.
    int GroupHeight(int group) const;
    // The expanded height as the filter leaves it.
    int ExpandedHeight(int group) const;
    // The group's container top, or kNoY while it is not shown.
    int GroupY(int group) const;
    // Shown by the filter, in a shown group, and not a member of a folded group.
    bool Reachable(int row) const { return RowTop[static_cast<size_t>(row)] != kNoY; }
    // The reachable rows in order: what the keys walk.
    const std::vector<int>& ReachableOrder() const { return Order; }
    // The row's top, or kNoY when it is not reachable.
    int RowY(int row) const { return RowTop[static_cast<size_t>(row)]; }
    // The reachable row whose strip holds Y, or kNoRow (blank part of a container, outside).
    int RowAt(int y) const;
    // The height of all that the rows area stacks.
    int ContentHeight() const { return Content; }

    // ---- changes and the current row
    void SetChanged(int row, bool changed);
    void ClearChanged();
    int Current() const { return CurrentRow; }
    void SetCurrent(int row) { CurrentRow = row; }

private:
    // Recomputes the places of rows and groups after a fold or filter change.
    void Layout();
    struct TShownState {
        std::vector<int> RowTop;
        std::vector<int> GroupHeights;
        std::vector<bool> GroupShown;
        std::vector<bool> Expanded;
    };
    TShownState State() const;
    TModelChange Difference(const TShownState& before) const;

    // Filled once by Build and never resized until the next, so no record moves.
    std::vector<TModelRow> Rows;
    // The rows of the section before, out of reach, until Build writes over them.
    std::vector<TModelRow> Retired;
    std::vector<TModelGroup> Groups;
    int Height = 20;
    std::string Filter;
    int CurrentRow = kNoRow;

    // Derived by Layout.
    std::vector<int> RowTop;
    std::vector<int> GroupTop;
    std::vector<int> Order;
    int Content = 0;
};

}  // namespace prefdeck
