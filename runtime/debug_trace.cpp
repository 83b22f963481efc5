/*
 * Shows and logs the values that pass through watched points. Init builds the rows, their input
 * points and the window, whose showing waits for the start queue. Values arrive through a work
 * point or a read-through source, and both end in Take, which updates the row, formats the line
 * and trims the log.
 */
#include "runtime/debug_trace.h"

#include "runtime/debug_format.h"
#include "ui/app_utils.h"
#include "ui/date_time_text.h"

namespace prefdeck {

namespace {

// The order matches the AddColumn calls in Init, because ShowRow uses these values as column
// indexes.
enum TWatchColumn { wcName, wcValue, wcType, wcCount };

}  // namespace

THIDebug::THIDebug() = default;

THIDebug::~THIDebug() = default;

void THIDebug::Init() {
    Watches.clear();
    // Destroys the points that DataIn handed out earlier, so references to them must be taken
    // after Init.
    Inputs.clear();
    for (const std::string& name : WatchNames) {
        TDebugWatch watch;
        watch.Name = name;
        Watches.push_back(watch);
        Inputs.push_back(std::make_unique<TDataPoint>());
    }

    Window_ = std::make_unique<TForm>(nullptr, TFormBorder::Sizeable, "Debug");
    Window_->SetBounds(ScreenWidth() - 330, 10, 320, 240);
    // A trace that keeps no lines has no log: its watch rows fill the window.
    const bool keepsLog = HistoryLines > 0;
    TListView& watches = Window_->Add<TListView>();
    watches.SetAlign(keepsLog ? TAlign::Top : TAlign::Fill);
    // Grows with the rows: three watches give 22 + 18 * 4 = 94.
    watches.SetHeight(22 + 18 * (WatchCount() + 1));
    watches.SetFullRowSelect(true);
    watches.AddColumn("Point", 100);
    watches.AddColumn("Value", 110);
    watches.AddColumn("Type", 40);
    watches.AddColumn("Count", 50);
    // Set before the rows are filled, because ShowRow returns at once without it.
    WatchList_ = &watches;
    for (int i = 0; i < WatchCount(); ++i) {
        watches.AddItem(Watches[static_cast<size_t>(i)].Name);
        ShowRow(i);
    }
    if (keepsLog) {
        TListView& log = Window_->Add<TListView>();
        log.SetAlign(TAlign::Fill);
        log.AddColumn("Log", 290);
        log.SetHeaderVisible(false);
        LogList_ = &log;
    }

    QueueStart([this] {
        if (Window_) Window_->ShowNoActivate();
    });
}

TWorkPoint THIDebug::WorkPoint(int row) {
    return TWorkPoint{[this](TData& data, int index) { Take(index, data); }, row};
}

TDataPoint& THIDebug::DataIn(int row) {
    // Adds points up to the row asked for: row 2 on an empty list creates three. Each point is
    // held by pointer, so growth does not move those already handed out. The row must not be
    // negative.
    while (static_cast<int>(Inputs.size()) <= row)
        Inputs.push_back(std::make_unique<TDataPoint>());
    return *Inputs[static_cast<size_t>(row)];
}

TDataPoint::TSource THIDebug::ReadThrough(int row) {
    DataIn(row);
    // The source keeps a pointer to this element and must not be called after its end.
    return [this, row] {
        TData value = DataIn(row).Read();
        Take(row, value);
        return value;
    };
}

int THIDebug::WatchIndex(const std::string& name) const {
    for (int i = 0; i < WatchCount(); ++i)
        if (Watches[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

void THIDebug::Take(int row, const TData& data) {
    const std::string text = data.ToText();
    // A row outside the list, such as -1 from WatchIndex, updates no row but is still formatted
    // and logged.
    if (row >= 0 && row < WatchCount()) {
        TDebugWatch& w = Watches[static_cast<size_t>(row)];
        w.Text = text;
        w.TypeCode = data.TypeCode();
        ++w.Count;
        ShowRow(row);
    }
    LastLine_ =
        FormatDebugLine(LineFormat, FormatDateTime(LocalNow(), "HH:mm:ss"), data.TypeCode(), text);
    // LastLine_ is already set here, so it follows the values even when no history is kept.
    if (HistoryLines <= 0) return;
    Log_.push_back(LastLine_);
    if (LogList_) LogList_->AddItem(LastLine_);
    // Drops the oldest line from the deque and the list together, keeping both in step: with
    // HistoryLines 2, the third line pushes out the first.
    while (static_cast<int>(Log_.size()) > HistoryLines) {
        Log_.pop_front();
        if (LogList_) LogList_->DeleteItem(0);
    }
}

void THIDebug::ShowRow(int row) {
    if (!WatchList_) return;
    const TDebugWatch& w = Watches[static_cast<size_t>(row)];
    WatchList_->SetItemText(row, wcValue, w.Text);
    WatchList_->SetItemText(row, wcType, std::to_string(w.TypeCode));
    WatchList_->SetItemText(row, wcCount, std::to_string(w.Count));
}

}  // namespace prefdeck
