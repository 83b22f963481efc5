// Font, date and time rows in the settings panel, driven by real clicks, keys and picks: the
// editor each gets, the glyph cell around it, what is reported and saved, and that no editor
// outlives a commit (fonts) or a load (all three).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editors/date_edit.h"
#include "editors/font_edit.h"
#include "editors/time_edit.h"
#include "rows/font_text.h"
#include "rows/row_glyph.h"
#include "runtime/date_picker_element.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/combo_box.h"
#include "ui/date_time_picker.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

TFontEdit* FontEditor() { return EditorSlots().As<TFontEdit>(TEditorKind::Font); }
TDateEdit* DateEditor() { return EditorSlots().As<TDateEdit>(TEditorKind::Date); }
TTimeEdit* TimeEditor() { return EditorSlots().As<TTimeEdit>(TEditorKind::Time); }

void PickFace(TFontEdit& editor, const std::string& face) {
    Click(*editor.EditorPanel());
    TComboBox& faces = *editor.FaceList();
    int index = -1;
    for (int i = 0; i < faces.Count() && index < 0; ++i)
        if (faces.Item(i) == face) index = i;
    ASSERT_GT(index, 0) << face;
    faces.SetItemIndex(index - 1);
    SendMessageA(faces.Handle(), WM_KEYDOWN, VK_DOWN, 1);
}

// The up arrow on the hour field of the current time row, after the picker has painted.
void HourUp(TTimeEdit& editor) {
    HWND picker = editor.Picker()->Handle();
    SetFocus(picker);
    UpdateWindow(picker);
    SendMessageA(picker, WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageA(picker, WM_KEYDOWN, VK_UP, 1);
}

void Save(THIPrefDeck& deck) {
    TData none;
    deck.doSave.Call(none);
}

class PrefDeckFontDateTimeTest : public PrefDeckTest {
protected:
    void Record(THIPrefDeck& deck) {
        deck.onChangeValue.Link(TWorkPoint{[this](TData& d, int) { Values.push_back(d); }});
    }
    std::vector<TData> Values;
};

const std::vector<std::string> kLines{
    "Main;Main font=Font of the log|15|Courier New,10,0,0,204",
    "Title;Title font=Font of titles|15|Arial,12,1,8388608,204",
    "Start;Start date=First run|38|01.02.2027",
    "At;Run at=Daily run|39|20:00:00",
    "Until;End date=Last run|38|",
    "Users;Users=Number of users|1|10",
};

}  // namespace

// The font editor is built when a font row becomes current and freed when it is let go; the
// glyph square stays beside it and gets the row's colour back.
TEST_F(PrefDeckFontDateTimeTest, FontRowGetsANewEditorEveryTime) {
    THIPrefDeck& deck = MakeDeck(kLines);
    TValueBox& font = Row(0);
    const size_t cellChildren = font.ValueCell->ChildCount();
    const int glyphWidth = font.GlyphCell->Width();
    Click(*font.ValueCell);
    ASSERT_NE(FontEditor(), nullptr);
    EXPECT_EQ(FontEditor()->EditorPanel()->Parent(), font.ValueCell.Get());
    EXPECT_EQ(font.GlyphCell->Width(), glyphWidth);
    PickFace(*FontEditor(), "Tahoma");
    ASSERT_EQ(FontEditor()->RecentCount(), 1);

    Click(*Row(5).NameCell);
    EXPECT_EQ(FontEditor(), nullptr);
    EXPECT_EQ(font.ValueCell->ChildCount(), cellChildren);
    EXPECT_EQ(GetWindow(font.ValueCell->Handle(), GW_CHILD), nullptr);
    EXPECT_EQ(font.GlyphCell->Width(), deck.RowHeight);
    EXPECT_EQ(font.GlyphCell->Color(), font.Rec.RowColor);
    EXPECT_EQ(font.ValueText(), "[Tahoma]-10");
    EXPECT_EQ(font.ValueCell->Font().Name, "Tahoma");

    // Current twice in a row: a new editor without recent faces.
    Click(*font.NameCell);
    ASSERT_NE(FontEditor(), nullptr);
    EXPECT_EQ(FontEditor()->RecentCount(), 0);
    Click(*font.NameCell);
    ASSERT_NE(FontEditor(), nullptr);
    EXPECT_EQ(FontEditor()->FaceList()->Item(0), "Default");
    EXPECT_EQ(font.ValueCell->ChildCount(), cellChildren + 1);
}

// One date editor and one time editor move from row to row; the glyph cell is narrowed to
// nothing while they are bound and comes back 5 pixels wide.
TEST_F(PrefDeckFontDateTimeTest, DateAndTimeEditorsMoveFromRowToRow) {
    MakeDeck(kLines);
    TValueBox& start = Row(2);
    TValueBox& until = Row(4);
    Click(*start.ValueCell);
    TDateEdit* editor = DateEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(start.GlyphCell->Width(), 0);
    Click(*Row(3).ValueCell);
    EXPECT_EQ(start.GlyphCell->Width(), kPlainGlyphWidth);
    EXPECT_EQ(Row(3).GlyphCell->Width(), 0);
    ASSERT_NE(TimeEditor(), nullptr);
    EXPECT_FALSE(editor->EditorPanel()->Visible());

    Click(*until.NameCell);
    EXPECT_EQ(DateEditor(), editor);
    EXPECT_EQ(editor->EditorPanel()->Parent(), until.ValueCell.Get());
    EXPECT_EQ(until.GlyphCell->Width(), 0);
    EXPECT_EQ(Row(3).GlyphCell->Width(), kPlainGlyphWidth);
    EXPECT_EQ(start.ValueText(), "01.02.2027");
    EXPECT_EQ(until.Record().Prop.Value, "");
}

// An edit of each kind is reported as it happens and saved in the written form.
TEST_F(PrefDeckFontDateTimeTest, EditsAreReportedAndSaved) {
    THIPrefDeck& deck = MakeDeck(kLines);
    Record(deck);
    Click(*Row(1).ValueCell);
    PickFace(*FontEditor(), "Tahoma");
    ASSERT_EQ(Values.size(), 1u);
    ASSERT_NE(Values[0].AsFont(), nullptr);
    EXPECT_EQ(*Values[0].AsFont(), ParseFontText("Tahoma,12,1,8388608,204"));
    // The model's text follows the pick at once, while the editor is still open.
    EXPECT_EQ(deck.Model().Row(1).ValueText, "[Tahoma]-12");

    Click(*Row(3).ValueCell);
    HourUp(*TimeEditor());
    ASSERT_EQ(Values.size(), 2u);
    EXPECT_EQ(Values[1], TData::String("21:00:00"));
    Click(*Row(5).NameCell);
    EXPECT_EQ(Row(3).ValueText(), "21:00:00");
    EXPECT_TRUE(deck.IsChanged());

    Save(deck);
    const std::string file = Folder.Read("Test.ini");
    EXPECT_NE(file.find("Title;Title font=Font of titles|15|Tahoma,12,1,8388608,204\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("At;Run at=Daily run|39|21:00:00\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Main;Main font=Font of the log|15|Courier New,10,0,0,204\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("Start;Start date=First run|38|01.02.2027\r\n"), std::string::npos);
    EXPECT_NE(file.find("Until;End date=Last run|38|\r\n"), std::string::npos);
}

// Another section loaded while a font, date or time row is current leaves no editor behind.
TEST_F(PrefDeckFontDateTimeTest, LoadLeavesNoEditorBehind) {
    THIPrefDeck& deck = MakeDeck(kLines);
    for (size_t index : {0u, 2u, 3u}) {
        Click(*Row(index).ValueCell);
        ASSERT_FALSE(EditorSlots().AllEmpty()) << index;
        TData none;
        deck.doLoad.Call(none);
        EXPECT_EQ(deck.Current(), nullptr) << index;
        EXPECT_TRUE(EditorSlots().AllEmpty()) << index;
        EXPECT_EQ(GetWindow(Row(index).ValueCell->Handle(), GW_CHILD), nullptr) << index;
    }
    Click(*Row(3).ValueCell);
    ASSERT_NE(TimeEditor(), nullptr);
    EXPECT_EQ(TimeEditor()->EditorPanel()->Parent(), Row(3).ValueCell.Get());
}

// With ScrollCloses a scroll of the rows (the wheel, a page of the scroll bar) closes the
// calendar of the current date row without a pick: the date stays and the row stays current.
// Without it the calendar stays open, as designed.
TEST_F(PrefDeckFontDateTimeTest, AScrollClosesTheCalendarWithoutAPick) {
    std::vector<std::string> lines = kLines;
    const std::vector<std::string> more = PlainRows(30);
    lines.insert(lines.end(), more.begin(), more.end());
    for (const bool closes : {true, false})
        for (const bool wheel : {true, false}) {
            SCOPED_TRACE(std::string(wheel ? "wheel" : "page") + (closes ? ", ScrollCloses" : ""));
            Deck.reset();
            EditorSlots().EmptyAll();
            THIPrefDeck& deck = MakeDeck(lines, [closes](THIPrefDeck& d) { d.ScrollCloses = closes; });
            TValueBox& start = Row(2);
            Click(*start.ValueCell);
            ASSERT_NE(DateEditor(), nullptr);
            TDateTimePicker& picker = *DateEditor()->Picker()->Picker();
            const TRect client = picker.ClientRect();
            const LPARAM button = MAKELPARAM(client.Width() - 5, client.Height() / 2);
            SendMessageA(picker.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, button);
            SendMessageA(picker.Handle(), WM_LBUTTONUP, 0, button);
            ASSERT_TRUE(picker.CalendarOpen());

            HWND area = deck.RowsArea->Handle();
            if (wheel)
                Wheel(area, -120);
            else
                SendMessageA(area, WM_VSCROLL, SB_PAGEDOWN, 0);
            EXPECT_GT(deck.ScrollPos(), 0);
            EXPECT_EQ(picker.CalendarOpen(), !closes);
            EXPECT_EQ(deck.Current(), &start);
            EXPECT_EQ(start.Record().Prop.Value, "01.02.2027");
        }
}
