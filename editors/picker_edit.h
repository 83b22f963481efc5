#pragma once
// TPickerEdit: what the date and the time editor share. Its editor panel lies over the row's
// value cell and holds a date and time picker; every callback of the picker writes the
// picker's value into the row's value text in a fixed form and reports it. Commit copies the
// value text into the value cell and hides the editor panel; Rebind moves the panel into
// another row's value cell. TDateEdit and TTimeEdit only fill in a TPickerForm.

#include <memory>
#include <optional>
#include <string>

#include "editors/row_editor.h"
#include "ui/control.h"
#include "ui/date_time_picker.h"

namespace prefdeck {

class THIDatePicker;
class TPanel;

// What sets the twins apart.
struct TPickerForm {
    TPickerFormat Format;
    TPickerArrows Arrows;
    // The fixed form of the value text, whatever the user's locale.
    const char* Picture;
    // The picker value of a value text, or nothing when the text gives none.
    std::optional<double> (*Read)(const std::string& text);
    // What the picker shows for an empty text or one that gives no value.
    double (*Default)();
};

class TPickerEdit : public TRowEditor {
public:
    // The controls belong to the value cell they are in; the picker element lets its control go.
    ~TPickerEdit() override;

    void Rebind(TValueBox& row);
    // Takes what the picker shows when it changed since the last callback passed on (the
    // picker passes on at most one change per repaint), copies the value text into the value
    // cell and hides the editor panel. Reports only such a late change.
    void Commit(TValueBox& row);

    // The rows scrolled under the row: an open calendar closes without a pick.
    void RowScrolled();

    TPanel* EditorPanel() const { return Panel.Get(); }
    THIDatePicker* Picker() const { return Picker_.get(); }

protected:
    TPickerEdit(TValueBox& row, const TPickerForm& form);

private:
    void BuildControls(TPanel& cell);
    void ShowValue();
    void PickerNotified();
    // What the picker shows, in the fixed form of the value text.
    std::string ShownText() const;

    const TPickerForm& Form;
    TControlRef<TPanel> Panel;
    std::unique_ptr<THIDatePicker> Picker_;
    // ShownText as the row last took it (or as the picker was set from the row).
    std::string Synced;
};

// Today's date at midnight, as a picker value.
double TodayValue();

}  // namespace prefdeck
