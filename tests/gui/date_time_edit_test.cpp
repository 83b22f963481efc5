// TTimeEdit and TDateEdit on real rows: what the picker shows for a value text, the texts
// written after real key and mouse messages to the real picker whatever its display format,
// Commit and Rebind.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/date_edit.h"
#include "editors/time_edit.h"
#include "rows/value_box.h"
#include "runtime/date_picker_element.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/row_fixture.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/app_utils.h"
#include "ui/date_time_value.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

class DateTimeEditTest : public TEditorRowFixture {
protected:
    void ReleaseEditor() override { Editor.reset(); }

    template <class E>
    E& Edit(TValueBox& row) {
        auto editor = std::make_unique<E>(row);
        E& result = *editor;
        Editor = std::move(editor);
        return result;
    }
    HWND PickerWindow() const { return Editor->Picker()->Handle(); }
    TDateTimeRec Shown() const { return DecodeDateTime(Editor->Picker()->Value().AsReal()); }
    // A key as the user presses it in the picker, after the picker has painted what it shows.
    void Press(int key) {
        UpdateWindow(PickerWindow());
        SendMessageA(PickerWindow(), WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    }
    void ClickDropButton() {
        UpdateWindow(PickerWindow());
        RECT r;
        GetClientRect(PickerWindow(), &r);
        const LPARAM at = MAKELPARAM(r.right - 5, r.bottom / 2);
        SendMessageA(PickerWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(PickerWindow(), WM_LBUTTONUP, 0, at);
    }
    void SetDisplayFormat(const char* format) {
        SendMessageA(PickerWindow(), DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format));
    }

    std::unique_ptr<TPickerEdit> Editor;
};

TDateTimeRec Today(uint16_t hour = 0, uint16_t minute = 0, uint16_t second = 0) {
    const TDateTimeRec now = LocalNow();
    return TDateTimeRec{now.Year, now.Month, now.Day, hour, minute, second};
}

struct TShownCase {
    const char* Line;
    TDateTimeRec Shown;
};

}  // namespace

TEST_F(DateTimeEditTest, CreateLaysThePickerOverTheValueCell) {
    TValueBox& row = Make("At=Help|39|21:00:00");
    TTimeEdit& editor = Edit<TTimeEdit>(row);
    TPanel& panel = *editor.EditorPanel();
    EXPECT_EQ(panel.Parent(), row.ValueCell.Get());
    EXPECT_EQ(GetParent(panel.Handle()), row.ValueCell->Handle());
    EXPECT_EQ(panel.Bounds(), row.ValueCell->ClientRect());
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(panel.Style() & (SS_SUNKEN | WS_BORDER));
    EXPECT_EQ(panel.Text(), "21:00:00");
    TControl& picker = *editor.Picker()->Control();
    EXPECT_EQ(picker.Parent(), &panel);
    EXPECT_EQ(picker.Bounds(), panel.ClientRect());
    EXPECT_TRUE(picker.Style() & DTS_UPDOWN);
    EXPECT_TRUE(picker.Style() & DTS_TIMEFORMAT);
    EXPECT_EQ(Shown(), Today(21));
    EXPECT_TRUE(Reports.empty());
}

// What the time picker shows. A text out of range shows midnight, as an empty or unreadable
// one does; the row's text stays as it was.
TEST_F(DateTimeEditTest, TimeTextsInThePicker) {
    const TShownCase cases[] = {
        {"T=H|39|12:30", Today(12, 30, 30)}, {"T=H|39|7", Today(7, 7, 7)},
        {"T=H|39|ab:cd:ef", Today()},        {"T=H|39|", Today()},
        {"T=H|39|25:00:00", Today()},        {"T=H|39|-5:10:10", Today()},
    };
    for (const TShownCase& c : cases) {
        TValueBox& row = Make(c.Line);
        const std::string text = row.Record().Prop.Value;
        Edit<TTimeEdit>(row);
        EXPECT_EQ(Shown(), c.Shown) << c.Line;
        EXPECT_EQ(row.Record().Prop.Value, text) << c.Line;
    }
    EXPECT_TRUE(Reports.empty());
}

// A date text that names no calendar date shows today, as an empty one does.
TEST_F(DateTimeEditTest, DateTextsInThePicker) {
    const TShownCase cases[] = {
        {"D=H|38|01.02.2027", TDateTimeRec{2027, 2, 1}},
        {"D=H|38|5.3.2024", TDateTimeRec{2024, 3, 5}},
        {"D=H|38|", Today()},
        {"D=H|38|31.02.2024", Today()},
        {"D=H|38|2024-03-05", Today()},
    };
    for (const TShownCase& c : cases) {
        TValueBox& row = Make(c.Line);
        const std::string text = row.Record().Prop.Value;
        Edit<TDateEdit>(row);
        EXPECT_EQ(Shown(), c.Shown) << c.Line;
        EXPECT_EQ(row.Record().Prop.Value, text) << c.Line;
    }
}

// 9 p.m. is stored as 21:00:00 also when the picker shows a 12-hour clock.
TEST_F(DateTimeEditTest, TimeIsStoredInTheFixedForm) {
    TValueBox& row = Make("At=Help|39|20:00:00");
    Edit<TTimeEdit>(row);
    SetDisplayFormat("hh':'mm tt");
    SetFocus(PickerWindow());
    Press(VK_RIGHT);  // the hour field
    Press(VK_UP);
    EXPECT_EQ(row.Record().Prop.Value, "21:00:00");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "At");
    EXPECT_EQ(Reports[0].Value, TData::String("21:00:00"));
    // Every callback rewrites and reports, the value cell waits for Commit.
    EXPECT_EQ(row.ValueText(), "20:00:00");
    Press(VK_DOWN);
    Press(VK_UP);
    EXPECT_EQ(Reports.size(), 3u);
    EXPECT_EQ(row.Record().Prop.Value, "21:00:00");
}

TEST_F(DateTimeEditTest, EmptyTimeStaysEmptyUntilACallback) {
    TValueBox& row = Make("At=Help|39|");
    Edit<TTimeEdit>(row);
    SetFocus(PickerWindow());
    Press(VK_RIGHT);
    EXPECT_EQ(row.Record().Prop.Value, "");
    EXPECT_TRUE(Reports.empty());
    Press(VK_UP);
    EXPECT_EQ(row.Record().Prop.Value, "01:00:00");
}

// Opening and closing the calendar reports the unchanged date twice, in the fixed form
// whatever the display format.
TEST_F(DateTimeEditTest, CalendarReportsTheDateTwice) {
    TValueBox& row = Make("D=Help|38|5.3.2024");
    Edit<TDateEdit>(row);
    SetDisplayFormat("yyyy'/'MM'/'dd");
    ClickDropButton();
    EXPECT_EQ(row.Record().Prop.Value, "05.03.2024");
    ClickDropButton();
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0].Value, TData::String("05.03.2024"));
    EXPECT_EQ(Reports[1].Value, TData::String("05.03.2024"));
    EXPECT_EQ(row.Record().Prop.Value, "05.03.2024");
}

TEST_F(DateTimeEditTest, EmptyDateStaysEmptyUntilACallback) {
    TValueBox& row = Make("D=Help|38|");
    Edit<TDateEdit>(row);
    EXPECT_EQ(row.Record().Prop.Value, "");
    ClickDropButton();
    const TDateTimeRec today = Today();
    EXPECT_EQ(row.Record().Prop.Value, FormatDateTime(today, "dd.MM.yyyy"));
}

// Commit copies the value text into the value cell; Rebind takes the picker to the next row
// and shows that row's value.
TEST_F(DateTimeEditTest, CommitAndRebind) {
    TValueBox& first = Make("A=Help|39|08:00:00");
    TValueBox& second = Make("B=Help|39|7");
    TTimeEdit& editor = Edit<TTimeEdit>(first);
    SetFocus(PickerWindow());
    Press(VK_RIGHT);
    Press(VK_UP);
    editor.Commit(first);
    EXPECT_EQ(first.ValueText(), "09:00:00");
    EXPECT_FALSE(editor.EditorPanel()->Visible());
    EXPECT_EQ(Reports.size(), 1u);

    editor.Rebind(second);
    EXPECT_EQ(editor.EditorPanel()->Parent(), second.ValueCell.Get());
    EXPECT_EQ(GetParent(editor.EditorPanel()->Handle()), second.ValueCell->Handle());
    EXPECT_TRUE(editor.EditorPanel()->Visible());
    EXPECT_EQ(Shown(), Today(7, 7, 7));
    EXPECT_EQ(second.Record().Prop.Value, "7");
    editor.Commit(second);
    EXPECT_EQ(second.ValueText(), "7");
    EXPECT_EQ(Reports.size(), 1u);
}

// Keys faster than the picker repaints: it passes on one change per repaint, and the rest
// reach the row when it is left. What is committed and reported last is what the picker shows.
TEST_F(DateTimeEditTest, QuickChangesAreCommittedAsShown) {
    struct Case {
        const char* Line;
        bool Time;
        const char* Picture;
    } cases[] = {
        {"At=Help|39|01:00:00", true, "HH:mm:ss"},
        {"On=Help|38|05.03.2024", false, "dd.MM.yyyy"},
    };
    for (const Case& c : cases) {
        Reports.clear();
        TValueBox& row = Make(c.Line);
        TPickerEdit& editor =
            c.Time ? static_cast<TPickerEdit&>(Edit<TTimeEdit>(row)) : Edit<TDateEdit>(row);
        SetFocus(PickerWindow());
        Press(VK_RIGHT);
        for (int i = 0; i < 6; ++i)
            SendMessageA(PickerWindow(), WM_KEYDOWN, VK_UP, 1);
        const std::string shown = FormatDateTime(Shown(), c.Picture);
        ASSERT_NE(shown, row.ValueText()) << c.Line;
        EXPECT_NE(row.Record().Prop.Value, shown) << c.Line;  // the picker held the later changes back

        editor.Commit(row);
        EXPECT_EQ(row.Record().Prop.Value, shown) << c.Line;
        EXPECT_EQ(row.ValueText(), shown) << c.Line;
        ASSERT_FALSE(Reports.empty()) << c.Line;
        EXPECT_EQ(Reports.back().Value, TData::String(shown)) << c.Line;

        // Nothing changed since: the next commit has nothing to report.
        const size_t reports = Reports.size();
        editor.Rebind(row);
        editor.Commit(row);
        EXPECT_EQ(Reports.size(), reports) << c.Line;
        EXPECT_EQ(row.Record().Prop.Value, shown) << c.Line;
    }
}
