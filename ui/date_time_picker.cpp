#include "ui/date_time_picker.h"

#include <commctrl.h>

#include "ui/app_utils.h"
#include "ui/events.h"

namespace prefdeck {

namespace {

void RegisterPickerClass() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    (void)registered;
}

DWORD FormatStyle(TPickerFormat format) {
    switch (format) {
    case TPickerFormat::ShortDate: return DTS_SHORTDATEFORMAT;
    case TPickerFormat::LongDate: return DTS_LONGDATEFORMAT;
    case TPickerFormat::Time: return DTS_TIMEFORMAT;
    }
    return DTS_SHORTDATEFORMAT;
}

}  // namespace

TDateTimePicker::TDateTimePicker(TControl* parent, TPickerFormat format, TPickerArrows arrows)
    : TControl(parent) {
    RegisterPickerClass();
    SetBounds(0, 0, 120, 22);
    SetColor(clWindow);
    DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | FormatStyle(format);
    if (arrows == TPickerArrows::UpDown) style |= DTS_UPDOWN;
    CreateHandle(DATETIMEPICK_CLASSA, style, WS_EX_CLIENTEDGE);
}

bool TDateTimePicker::SetValue(const TDateTimeRec& value) {
    if (!WindowForCall()) return false;
    SYSTEMTIME time;
    ToSystemTime(value, time);
    return SendMessageA(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) !=
           0;
}

TDateTimeRec TDateTimePicker::Value() const {
    SYSTEMTIME time{};
    if (!Handle() ||
        SendMessageA(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID)
        return {};
    return FromSystemTime(time);
}

bool TDateTimePicker::CalendarOpen() const {
    if (!Handle()) return false;
    HWND calendar = reinterpret_cast<HWND>(SendMessageA(Handle(), DTM_GETMONTHCAL, 0, 0));
    return calendar && IsWindowVisible(calendar);
}

// Wine's picker ignores DTM_CLOSEMONTHCAL; its drop button closes the calendar it opened.
void TDateTimePicker::CloseCalendar() {
    if (!CalendarOpen()) return;
    SendMessageA(Handle(), DTM_CLOSEMONTHCAL, 0, 0);
    if (!CalendarOpen()) return;
    const TRect client = ClientRect();
    const LPARAM button = MAKELPARAM(client.Width() - 5, client.Height() / 2);
    SendMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, button);
    SendMessageA(Handle(), WM_LBUTTONUP, 0, button);
}

bool TDateTimePicker::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lp);
        switch (header.code) {
        case DTN_DATETIMECHANGE:
            Fire(OnDateTimeChange, *this,
                 reinterpret_cast<const NMDATETIMECHANGE*>(lp)->dwFlags == GDT_VALID);
            result = 0;
            return true;
        case DTN_DROPDOWN:
            Fire(OnDropDown, *this);
            result = 0;
            return true;
        case DTN_CLOSEUP:
            Fire(OnCloseUp, *this);
            result = 0;
            return true;
        default: break;
        }
    }
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
