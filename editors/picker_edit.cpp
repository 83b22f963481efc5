#include "editors/picker_edit.h"

#include <windows.h>

#include "rows/value_box.h"
#include "runtime/date_picker_element.h"
#include "ui/app_utils.h"
#include "ui/date_time_picker.h"
#include "ui/date_time_value.h"
#include "ui/panel.h"

namespace prefdeck {

double TodayValue() {
    const TDateTimeRec now = LocalNow();
    return EncodeDate(now.Year, now.Month, now.Day).value_or(0);
}

TPickerEdit::TPickerEdit(TValueBox& row, const TPickerForm& form) : Form(form) {
    Bind(row);
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    BuildControls(*cell);
    ShowValue();
}

TPickerEdit::~TPickerEdit() {
    if (Picker_) Picker_->OnNotify = nullptr;
}

void TPickerEdit::BuildControls(TPanel& cell) {
    TPanel& panel = cell.Add<TPanel>(TEdge::None);
    Panel = panel;
    panel.SetAlign(TAlign::Fill);
    panel.SetVertAlign(TVertAlign::Center);
    panel.SetFontSpec(cell.FontSpec());
    panel.SetText(Row->ValueText());
    panel.Show();

    Picker_ = std::make_unique<THIDatePicker>(&panel);
    THIDatePicker& picker = *Picker_;
    picker.Format = Form.Format;
    picker.Arrows = Form.Arrows;
    picker.Align = TAlign::Fill;
    picker.Init();
    picker.OnNotify = [this](TPickerNote) { PickerNotified(); };
    // KeyboardEditors: the picker taken by the keys selects its first field, as a click on it
    // does, so that the first Up or Down changes it.
    if (TDateTimePicker* control = picker.Picker())
        control->OnSetFocus = [this](TControl& sender) {
            if (!Def || !Def->Extras.KeyboardEditors || (GetKeyState(VK_LBUTTON) & 0x8000)) return;
            // The picker places its fields when it paints.
            UpdateWindow(sender.Handle());
            const LPARAM first = MAKELPARAM(5, static_cast<WORD>(sender.ClientRect().Height() / 2));
            SendMessageA(sender.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, first);
            SendMessageA(sender.Handle(), WM_LBUTTONUP, 0, first);
        };
}

// The picker shows the row's value text; the text itself stays as it is, also when it is
// empty or gives no value and the picker shows the default instead.
void TPickerEdit::ShowValue() {
    if (!Def || !Picker_) return;
    const std::optional<double> value = Form.Read(Record->Prop.Value);
    if (!value || !Picker_->SetValue(TData::Real(*value)))
        Picker_->SetValue(TData::Real(Form.Default()));
    Synced = ShownText();
}

std::string TPickerEdit::ShownText() const {
    if (!Picker_) return std::string();
    return FormatDateTime(DecodeDateTime(Picker_->Value().AsReal()), Form.Picture);
}

void TPickerEdit::PickerNotified() {
    if (!Def || !Picker_) return;
    const std::string text = ShownText();
    Synced = text;
    Record->Prop.Value = text;
    Report(TData::String(text));
}

void TPickerEdit::RowScrolled() {
    if (TDateTimePicker* control = Picker_ ? Picker_->Picker() : nullptr) control->CloseCalendar();
}

void TPickerEdit::Rebind(TValueBox& row) {
    Bind(row);
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    if (TPanel* panel = Panel.Get()) {
        panel->SetParent(*cell);
    } else {
        // The row that held the controls is gone (another panel reloaded): start anew.
        Picker_.reset();
        BuildControls(*cell);
    }
    ShowValue();
    Panel->Show();
}

void TPickerEdit::Commit(TValueBox& row) {
    Bind(row);
    std::string late;
    if (Picker_ && Picker_->Control() && ShownText() != Synced) {
        late = ShownText();
        Synced = late;
        Record->Prop.Value = late;
    }
    row.SetValueText(Record->Prop.Value);
    if (TPanel* panel = Panel.Get()) {
        FocusHostIfInside(panel);
        panel->Hide();
    }
    // The report may reload the rows: nothing is touched after it.
    if (!late.empty()) Report(TData::String(late));
}

}  // namespace prefdeck
