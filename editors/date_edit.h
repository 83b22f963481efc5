#pragma once
// TDateEdit: the editor of Date rows, a date picker in the user's short date format with a
// drop-down calendar. The value text is "dd.MM.yyyy" whatever the user's locale; an empty text
// shows today's date. Opening and closing the calendar report the date too.

#include "editors/picker_edit.h"

namespace prefdeck {

class TDateEdit : public TPickerEdit {
public:
    explicit TDateEdit(TValueBox& row);
};

}  // namespace prefdeck
