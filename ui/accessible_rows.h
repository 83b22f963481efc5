#pragma once
// TAccessibleRows: what a window that shows rows of name and value tells assistive tools (also
// a list of items, or a grid of cells, which are rows of one kind without groups). The
// window answers WM_GETOBJECT (OBJID_CLIENT) with an IAccessible whose children are the rows of
// a TAccessibleRowSource, whether they have windows or not: ungrouped rows and group titles are
// the window's children, a group title's members are its own. A row is addressed by the child
// id index + 1 on every object of the tree, so an event names any row of the window.
//
// The accessibility library and COM are loaded from the system folder when a tool first asks.
// Tools may hold the objects after the rows are gone: from then on every call fails.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

namespace prefdeck {

// What the rows are that are no group titles (those are outline items): rows of a table,
// items of a list, cells of a grid.
enum class TAccessibleRowKind : uint8_t { Row, ListItem, Cell };
// What the window itself is to a tool: a table (of rows or cells) or a list of items.
enum class TAccessibleAreaKind : uint8_t { Table, List };

// What a tool reads of one row.
struct TAccessibleRow {
    std::string Name;
    std::string Value;
    std::string Help;
    bool Expanded = false;  // group titles
};

// The rows of the window, 0 first.
class TAccessibleRowSource {
public:
    virtual ~TAccessibleRowSource() = default;
    virtual int RowCount() const = 0;
    // The group title a member row belongs to; -1 for ungrouped rows and group titles.
    virtual int RowGroup(int index) const = 0;
    virtual bool RowIsGroup(int index) const = 0;
    virtual TAccessibleRow Row(int index) const = 0;
    // Neither folded away in a group nor hidden by a filter.
    virtual bool RowShown(int index) const = 0;
    // The row's rectangle on the screen, also scrolled out of view; empty for a row that has
    // no place (folded or filtered away).
    virtual RECT RowRect(int index) const = 0;
    // -1 without a current row.
    virtual int CurrentRow() const = 0;
    virtual void MakeCurrent(int index) = 0;
    // A row becomes current; a group title folds or unfolds.
    virtual void DefaultAction(int index) = 0;
    virtual std::string AreaName() const = 0;
    virtual TAccessibleAreaKind AreaKind() const { return TAccessibleAreaKind::Table; }
    virtual TAccessibleRowKind ItemKind() const { return TAccessibleRowKind::Row; }
};

// What the objects of one window's tree share (accessible_rows.cpp).
struct TAccessibleState;

class TAccessibleRows {
public:
    TAccessibleRows(HWND window, TAccessibleRowSource& source);
    TAccessibleRows(const TAccessibleRows&) = delete;
    TAccessibleRows& operator=(const TAccessibleRows&) = delete;
    ~TAccessibleRows();

    // The answer to WM_GETOBJECT; false for any object id but OBJID_CLIENT.
    bool Answer(WPARAM wp, LPARAM lp, LRESULT& result);
    // NotifyWinEvent for a row of the window (index -1: the window's object itself); it needs
    // no object made yet.
    static void Notify(HWND window, DWORD event, int index);

    static LONG ChildId(int index) { return index + 1; }

private:
    std::shared_ptr<TAccessibleState> State;
};

// An accessible name for a control that the system names otherwise (an editor's box, which
// has no label window): its WM_GETOBJECT is answered with the system's own object for the
// window, whose name is this one. Returns false for other messages.
bool AnswerWithName(HWND window, const std::string& name, UINT msg, WPARAM wp, LPARAM lp,
                    LRESULT& result);

}  // namespace prefdeck
