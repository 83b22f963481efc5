#pragma once
// The date and time picker of the common controls (SysDateTimePick32): a date in the short or
// long format of the user's locale with a drop-down calendar, or a time with up and down
// arrows. It reports the three notifications its users act on.

#include <cstdint>
#include <functional>

#include "ui/control.h"
#include "ui/date_time_text.h"

namespace prefdeck {

enum class TPickerFormat : uint8_t { ShortDate, LongDate, Time };
enum class TPickerArrows : uint8_t { Off, UpDown };

class TDateTimePicker : public TControl {
public:
    // A tab stop with a sunken client edge.
    TDateTimePicker(TControl* parent, TPickerFormat format, TPickerArrows arrows);

    // The value shown; false (and nothing changes) when the control refuses it.
    bool SetValue(const TDateTimeRec& value);
    TDateTimeRec Value() const;
    bool CalendarOpen() const;
    // Closes an open calendar without a pick: the date stays as it is.
    void CloseCalendar();

    // DTN_DATETIMECHANGE; Valid is false when the control holds no date.
    std::function<void(TDateTimePicker& sender, bool valid)> OnDateTimeChange;
    TNotifyEvent OnDropDown;  // the calendar opened
    TNotifyEvent OnCloseUp;   // the calendar closed

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace prefdeck
