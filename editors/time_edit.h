#pragma once
// TTimeEdit: the editor of Time rows, a time picker with up and down arrows. The value text is
// "HH:mm:ss" (24-hour clock) whatever the user's locale; an empty text shows 00:00:00.

#include "editors/picker_edit.h"

namespace prefdeck {

class TTimeEdit : public TPickerEdit {
public:
    explicit TTimeEdit(TValueBox& row);
};

}  // namespace prefdeck
