#include "editors/date_edit.h"

#include "editors/date_time_read.h"

namespace prefdeck {

namespace {

const TPickerForm kDateForm{TPickerFormat::ShortDate, TPickerArrows::Off, "dd.MM.yyyy",
                            ReadDateText, TodayValue};

}  // namespace

TDateEdit::TDateEdit(TValueBox& row) : TPickerEdit(row, kDateForm) {}

}  // namespace prefdeck
