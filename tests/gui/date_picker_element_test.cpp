// THIDatePicker under Wine: the real SysDateTimePick32 with the settings of the date and time
// editors, its Real value, and its one callback driven by real key and mouse messages.
#include "runtime/date_picker_element.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <vector>

#include "tests/gui/gui_support.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/date_time_value.h"
#include "ui/form.h"

using namespace prefdeck;

namespace {

using N = TPickerNote;

class DatePickerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Form->Form()->ShowNoActivate();
    }
    THIDatePicker& Make(TPickerFormat format, TPickerArrows arrows) {
        Picker = std::make_unique<THIDatePicker>(Host());
        Picker->Format = format;
        Picker->Arrows = arrows;
        Picker->Width = 150;
        Picker->Init();
        Picker->OnNotify = [this](TPickerNote note) { Notes.push_back(note); };
        return *Picker;
    }
    void Key(int key) { SendMessageA(Picker->Handle(), WM_KEYDOWN, static_cast<WPARAM>(key), 1); }
    // A click on the drop-down button at the right end of a date picker.
    void ClickDropButton() {
        RECT r;
        GetClientRect(Picker->Handle(), &r);
        const LPARAM at = MAKELPARAM(r.right - 5, r.bottom / 2);
        SendMessageA(Picker->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(Picker->Handle(), WM_LBUTTONUP, 0, at);
    }
    double Value() const { return Picker->Value().AsReal(); }

    std::unique_ptr<THIDatePicker> Picker;
    std::vector<TPickerNote> Notes;
};

const double kMarch5 = *EncodeDate(2024, 3, 5);
const double kEightPm = *EncodeDayTime(20, 0, 0, 0);
const double kNinePm = *EncodeDayTime(21, 0, 0, 0);

}  // namespace

TEST_F(DatePickerTest, SettingsOfTheTwoEditors) {
    const DWORD common = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    THIDatePicker& time = Make(TPickerFormat::Time, TPickerArrows::UpDown);
    EXPECT_EQ(time.Picker()->Style() & (common | DTS_TIMEFORMAT | DTS_UPDOWN),
              common | DTS_TIMEFORMAT | DTS_UPDOWN);
    EXPECT_TRUE(time.Picker()->ExStyle() & WS_EX_CLIENTEDGE);

    THIDatePicker& date = Make(TPickerFormat::ShortDate, TPickerArrows::Off);
    EXPECT_EQ(date.Picker()->Style() & (common | DTS_UPDOWN | DTS_TIMEFORMAT | DTS_LONGDATEFORMAT),
              common);
    EXPECT_TRUE(date.Picker()->ExStyle() & WS_EX_CLIENTEDGE);
}

// The value travels as days plus the fraction of a day; setting it reports nothing.
TEST_F(DatePickerTest, RealValueRoundTripsWithoutACallback) {
    THIDatePicker& picker = Make(TPickerFormat::Time, TPickerArrows::UpDown);
    UpdateWindow(picker.Handle());
    ASSERT_TRUE(picker.SetValue(TData::Real(kMarch5 + kNinePm)));
    EXPECT_EQ(picker.Value(), TData::Real(kMarch5 + kNinePm));
    EXPECT_EQ(picker.Value().Type(), TDataType::Real);
    EXPECT_TRUE(Notes.empty());
}

// A change reaches the callback only when the control has painted since the initialisation or
// since the last change passed on.
TEST_F(DatePickerTest, ChangeIsPassedOnOncePerPaint) {
    THIDatePicker& picker = Make(TPickerFormat::Time, TPickerArrows::UpDown);
    picker.SetValue(TData::Real(kMarch5 + kEightPm));
    SetFocus(picker.Handle());
    Key(VK_RIGHT);  // the hour field
    Key(VK_UP);
    EXPECT_TRUE(Notes.empty()) << "not painted since the initialisation";
    EXPECT_DOUBLE_EQ(Value(), kMarch5 + kNinePm);

    UpdateWindow(picker.Handle());
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Notes, std::vector<N>{N::Changed});
    UpdateWindow(picker.Handle());
    Key(VK_UP);
    EXPECT_EQ(Notes, (std::vector<N>{N::Changed, N::Changed}));
    EXPECT_DOUBLE_EQ(Value(), kMarch5 + kEightPm);
}

TEST_F(DatePickerTest, CalendarOpenedAndClosed) {
    THIDatePicker& picker = Make(TPickerFormat::ShortDate, TPickerArrows::Off);
    picker.SetValue(TData::Real(kMarch5));
    ClickDropButton();
    EXPECT_TRUE(picker.Picker()->CalendarOpen());
    EXPECT_EQ(Notes, std::vector<N>{N::CalendarOpened});
    ClickDropButton();
    EXPECT_FALSE(picker.Picker()->CalendarOpen());
    EXPECT_EQ(Notes, (std::vector<N>{N::CalendarOpened, N::CalendarClosed}));
    EXPECT_DOUBLE_EQ(Value(), kMarch5);
}
