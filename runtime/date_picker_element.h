#pragma once
// THIDatePicker: the date and time picker as an element. Its value travels as a Real TData,
// whole days from 30 December 1899 plus the time of day as a fraction of a day. One callback
// reports what its users act on: a valid change of the value, passed on only when the control
// has painted since the initialisation or since the last change passed on (a change the user
// can have seen), and the opening and closing of the drop-down calendar.

#include <cstdint>
#include <functional>

#include "runtime/data.h"
#include "runtime/win_element.h"
#include "ui/date_time_picker.h"

namespace prefdeck {

enum class TPickerNote : uint8_t { Changed, CalendarOpened, CalendarClosed };

class THIDatePicker : public THIWin {
public:
    explicit THIDatePicker(TControl* parent);

    // Properties, read by the initialisation.
    TPickerFormat Format = TPickerFormat::ShortDate;  // Time: the time format of the locale
    TPickerArrows Arrows = TPickerArrows::Off;        // UpDown: arrows instead of the calendar

    std::function<void(TPickerNote note)> OnNotify;

    // Creates the control (a tab stop with a sunken client edge) and applies the properties.
    void Init() override;

    // A Real (or Integer) value; false when it names no date the control can show.
    bool SetValue(const TData& value);
    // The value shown as Real; empty before the initialisation.
    TData Value() const;

    TDateTimePicker* Picker() const { return ControlAs<TDateTimePicker>(); }

protected:
    bool MessageHook(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void Changed(bool valid);
    void Notify(TPickerNote note);

    bool Painted = false;
};

}  // namespace prefdeck
