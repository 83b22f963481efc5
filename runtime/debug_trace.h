#pragma once
// THIDebug: a small trace window. Each watch row shows the last value that passed its point
// (text, TData type code) and how many values passed; every value is also formatted into a log
// line from LineFormat, and the log keeps the last HistoryLines of them (0 keeps none, and the
// window then has no log list).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/element.h"
#include "runtime/points.h"
#include "ui/form.h"
#include "ui/list_view.h"

namespace prefdeck {

struct TDebugWatch {
    std::string Name;
    std::string Text;  // text form of the last value
    int TypeCode = 0;  // its TData type code
    int Count = 0;     // values received so far
};

class THIDebug : public THIElement {
public:
    THIDebug();
    ~THIDebug() override;

    // Properties.
    std::vector<std::string> WatchNames;  // one watch row each, in this order
    std::string LineFormat = "%time Type = %type : %data";
    int HistoryLines = 0;

    // Creates the trace window with its watch rows; the window shows itself at the start.
    void Init() override;

    // The work point of watch row Row (its index is the row): the value goes into the row and
    // the log. Link an event point to it.
    TWorkPoint WorkPoint(int row);
    // A pass-through watch on a data point: reading the returned source reads DataIn(row),
    // records the value in watch row Row and hands it on.
    TDataPoint::TSource ReadThrough(int row);
    TDataPoint& DataIn(int row);

    // Records Data in watch row Row (no row: only the log) and logs it.
    void Take(int row, const TData& data);

    int WatchCount() const { return static_cast<int>(Watches.size()); }
    const TDebugWatch& WatchRow(int row) const { return Watches.at(static_cast<size_t>(row)); }
    // Index of the watch row Name, -1 when there is none.
    int WatchIndex(const std::string& name) const;
    const std::string& LastLine() const { return LastLine_; }
    const std::deque<std::string>& Log() const { return Log_; }

    TForm* Window() const { return Window_.get(); }
    TListView* WatchList() const { return WatchList_; }
    TListView* LogList() const { return LogList_; }

private:
    void ShowRow(int row);

    std::vector<TDebugWatch> Watches;
    std::vector<std::unique_ptr<TDataPoint>> Inputs;
    std::string LastLine_;
    std::deque<std::string> Log_;
    std::unique_ptr<TForm> Window_;
    TListView* WatchList_ = nullptr;
    TListView* LogList_ = nullptr;
};

}  // namespace prefdeck
