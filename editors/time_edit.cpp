#include "editors/time_edit.h"

#include "editors/date_time_read.h"

namespace prefdeck {

namespace {

// The time of day of the text on today's date.
std::optional<double> ReadTime(const std::string& text) { return ReadTimeText(text, TodayValue()); }

const TPickerForm kTimeForm{TPickerFormat::Time, TPickerArrows::UpDown, "HH:mm:ss", ReadTime,
                            TodayValue};

}  // namespace

TTimeEdit::TTimeEdit(TValueBox& row) : TPickerEdit(row, kTimeForm) {}

}  // namespace prefdeck
