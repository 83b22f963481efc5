/*
 * Wraps the picker control, converting between day counts and its date value and filtering its
 * change reports. MessageHook notes each paint in Painted, and Changed uses up that mark to pass
 * on one change. The calendar's opening and closing skip this filter.
 */
#include "runtime/date_picker_element.h"

#include "ui/date_time_value.h"
#include "ui/events.h"

namespace prefdeck {

THIDatePicker::THIDatePicker(TControl* parent) : THIWin(parent) {
    Color = clWindow;
    Width = 120;
}

void THIDatePicker::Init() {
    TDateTimePicker& picker = CreateControl<TDateTimePicker>(Format, Arrows);
    THIWin::Init();
    Painted = false;
    picker.OnDateTimeChange = [this](TDateTimePicker&, bool valid) { Changed(valid); };
    picker.OnDropDown = [this](TControl&) { Notify(TPickerNote::CalendarOpened); };
    picker.OnCloseUp = [this](TControl&) { Notify(TPickerNote::CalendarClosed); };
}

bool THIDatePicker::SetValue(const TData& value) {
    TDateTimePicker* picker = Picker();
    if (!picker) return false;
    // AsReal gives 0.0 for a string, font or empty value, so those are decoded as day 0.
    const double days = value.Type() == TDataType::Int ? value.AsInt() : value.AsReal();
    return picker->SetValue(DecodeDateTime(days));
}

TData THIDatePicker::Value() const {
    TDateTimePicker* picker = Picker();
    if (!picker) return {};
    const std::optional<double> days = EncodeDateTime(picker->Value());
    return TData::Real(days.value_or(0));
}

bool THIDatePicker::MessageHook(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_PAINT) Painted = true;
    return THIWin::MessageHook(msg, wp, lp, result);
}

void THIDatePicker::Changed(bool valid) {
    if (!valid || !Painted) return;
    // Cleared before the callback, so a further change reported before another paint is dropped.
    Painted = false;
    Notify(TPickerNote::Changed);
}

void THIDatePicker::Notify(TPickerNote note) { Fire(OnNotify, note); }

}  // namespace prefdeck
