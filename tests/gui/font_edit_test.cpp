// TFontEdit on real rows: the editor panel over the value cell, the face list driven by real
// clicks and keys, the font and colour dialogs answered through the dialogs seam, Commit and
// the controls that go with the editor.
#include "editors/font_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "rows/font_text.h"
#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/row_fixture.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/font_faces.h"
#include "ui/label.h"
#include "ui/panel.h"

using namespace prefdeck;

namespace {

// Picks entry Index of a closed drop-down list as the keyboard does: the arrow key moves the
// selection and the list reports the change.
void PickEntry(TComboBox& faces, int index) {
    const bool first = index == 0;
    faces.SetItemIndex(first ? 1 : index - 1);
    SendMessageA(faces.Handle(), WM_KEYDOWN, first ? VK_UP : VK_DOWN, 1);
}

int IndexOf(const TComboBox& faces, const std::string& face) {
    for (int i = 0; i < faces.Count(); ++i)
        if (faces.Item(i) == face) return i;
    return -1;
}

std::vector<std::string> Items(const TComboBox& faces, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count && i < faces.Count(); ++i)
        items.push_back(faces.Item(i));
    return items;
}

class FontEditTest : public TEditorRowFixture {
protected:
    void ReleaseEditor() override { Editor.reset(); }

    TFontEdit& Edit(TValueBox& row) {
        Editor = std::make_unique<TFontEdit>(row);
        return *Editor;
    }
    TComboBox& Faces() const { return *Editor->FaceList(); }
    TPanel& EditorPanel() const { return *Editor->EditorPanel(); }
    // Clicks the editor panel, then picks Face from the face list.
    void PickFace(const std::string& face) {
        Click(EditorPanel());
        const int index = IndexOf(Faces(), face);
        ASSERT_GE(index, 0) << face;
        PickEntry(Faces(), index);
    }
    const TFontRec* LastReported() const {
        return Reports.empty() ? nullptr : Reports.back().Value.AsFont();
    }

    std::unique_ptr<TFontEdit> Editor;
};

const char* const kArialLine = "F=Help|15|Arial,10,1,255,204";

}  // namespace

TEST_F(FontEditTest, CreateLaysTheEditorPanelOverTheValueCell) {
    TValueBox& row = Make(kArialLine);
    TFontEdit& editor = Edit(row);
    TPanel& cell = *row.ValueCell;
    TPanel& panel = EditorPanel();
    EXPECT_EQ(panel.Parent(), &cell);
    EXPECT_EQ(GetParent(panel.Handle()), cell.Handle());
    EXPECT_EQ(panel.Bounds(), cell.ClientRect());
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(panel.Style() & (SS_SUNKEN | WS_BORDER));
    EXPECT_EQ(panel.Margins().Top, -2);
    EXPECT_EQ(panel.Text(), "[Arial]-10");
    EXPECT_EQ(panel.Font(), cell.Font());
    EXPECT_EQ(panel.Font().Name, "Arial");
    EXPECT_EQ(panel.Font().Style, fsBold);
    EXPECT_EQ(panel.VertAlign(), TVertAlign::Center);

    TButton& dots = *editor.DotsButton();
    EXPECT_EQ(dots.Parent(), &panel);
    EXPECT_EQ(dots.Text(), "...");
    EXPECT_EQ(dots.Width(), cell.Height());
    EXPECT_EQ(dots.Left() + dots.Width(), panel.Width());
    EXPECT_EQ(dots.Top(), -2);
    EXPECT_FALSE(dots.Style() & WS_TABSTOP);

    TComboBox& faces = Faces();
    EXPECT_EQ(faces.Parent(), &panel);
    EXPECT_FALSE(faces.Visible());
    EXPECT_EQ(faces.Font().Style, 0);
    EXPECT_EQ(editor.WorkingFont(), row.Record().Prop.FontValue);
    EXPECT_EQ(editor.RecentCount(), 0);
    EXPECT_TRUE(Reports.empty());
}

// "Default" first, then the installed faces, neighbours merged and sorted ignoring case.
TEST_F(FontEditTest, FaceListHoldsDefaultThenTheInstalledFaces) {
    Edit(Make(kArialLine));
    TComboBox& faces = Faces();
    ASSERT_GT(faces.Count(), 3);
    EXPECT_EQ(faces.Item(0), "Default");
    EXPECT_NE(IndexOf(faces, "Tahoma"), -1);
    for (int i = 2; i < faces.Count(); ++i)
        EXPECT_LE(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, faces.Item(i - 1).c_str(), -1,
                                 faces.Item(i).c_str(), -1),
                  CSTR_EQUAL)
            << faces.Item(i - 1) << " before " << faces.Item(i);
    EXPECT_LE(faces.Count() - 1, static_cast<int>(ScreenFontFaces().size()));
}

// The click shows the list left of the button, focused, with the row's face selected (the
// topmost of equal entries); a pick changes the face only and puts it first.
TEST_F(FontEditTest, FacePickChangesOnlyTheFaceAndMakesItRecent) {
    TValueBox& row = Make(kArialLine);
    TFontEdit& editor = Edit(row);
    TComboBox& faces = Faces();
    Click(EditorPanel());
    EXPECT_TRUE(faces.Visible());
    EXPECT_EQ(GetFocus(), faces.Handle());
    EXPECT_EQ(faces.Left(), 0);
    EXPECT_EQ(faces.Top(), -2);
    EXPECT_EQ(faces.Width(), EditorPanel().Width() - editor.DotsButton()->Width());
    EXPECT_EQ(faces.ItemIndex(), IndexOf(faces, "Arial"));

    PickEntry(faces, IndexOf(faces, "Tahoma"));
    TFontRec expected = ParseFontText("Tahoma,10,1,255,204");
    EXPECT_EQ(row.Record().Prop.FontValue, expected);
    EXPECT_EQ(editor.WorkingFont(), expected);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "F");
    EXPECT_EQ(Reports[0].Value.Type(), TDataType::Font);
    EXPECT_EQ(*LastReported(), expected);
    EXPECT_EQ(EditorPanel().Text(), "[Tahoma]-10");
    EXPECT_EQ(EditorPanel().Font().Name, "Tahoma");
    EXPECT_EQ(EditorPanel().Font().Style, fsBold);
    EXPECT_EQ(faces.Item(0), "Tahoma");
    EXPECT_EQ(faces.Item(1), "Default");
    EXPECT_EQ(editor.RecentCount(), 1);
    EXPECT_FALSE(faces.Visible());
    EXPECT_EQ(EditorPanel().Margins().Top, 0);

    // Shown again, the recent entry is the topmost Tahoma.
    Click(EditorPanel());
    EXPECT_EQ(faces.ItemIndex(), 0);
}

// The way a mouse picks: a click drops the list down, a click on an entry picks it and the
// list closes and hides.
TEST_F(FontEditTest, MousePickInTheDroppedList) {
    TValueBox& row = Make(kArialLine);
    Edit(row);
    TComboBox& faces = Faces();
    Click(EditorPanel());
    Click(faces);
    ASSERT_TRUE(faces.DroppedDown());
    COMBOBOXINFO info{};
    info.cbSize = sizeof(COMBOBOXINFO);
    ASSERT_TRUE(GetComboBoxInfo(faces.Handle(), &info));
    const int index = IndexOf(faces, "Tahoma");
    RECT item{};
    SendMessageA(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    SendMessageA(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    const LPARAM at = Point(item.left + 5, (item.top + item.bottom) / 2);
    SendMessageA(info.hwndList, WM_MOUSEMOVE, 0, at);
    SendMessageA(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(info.hwndList, WM_LBUTTONUP, 0, at);
    PumpMessages();
    EXPECT_EQ(row.Record().Prop.FontValue.Name, "Tahoma");
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_FALSE(faces.DroppedDown());
    EXPECT_FALSE(faces.Visible());
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
}

TEST_F(FontEditTest, FiveRecentFacesNewestFirst) {
    Edit(Make(kArialLine));
    const std::vector<std::string> picks{"Tahoma", "Marlett",   "Webdings",
                                         "Tahoma", "Wingdings", "Default"};
    for (const std::string& face : picks)
        PickFace(face);
    EXPECT_EQ(Editor->RecentCount(), 5);
    EXPECT_EQ(Items(Faces(), 6), (std::vector<std::string>{"Default", "Wingdings", "Tahoma",
                                                           "Webdings", "Marlett", "Default"}));
    // "Default" is an ordinary entry: it is stored as the face name.
    EXPECT_EQ(Rows[0]->Record().Prop.FontValue.Name, "Default");
    EXPECT_EQ(EditorPanel().Text(), "[Default]-10");
    EXPECT_EQ(Reports.size(), picks.size());
}

TEST_F(FontEditTest, EmptyPickGivesTheDefaultFont) {
    TValueBox& row = Make(kArialLine);
    Edit(row);
    Faces().Insert(3, "");
    Click(EditorPanel());
    PickEntry(Faces(), 3);
    EXPECT_EQ(row.Record().Prop.FontValue, TFontRec{});
    EXPECT_EQ(EditorPanel().Text(), "[MS Sans Serif]-8");
    EXPECT_EQ(Faces().Item(0), "MS Sans Serif");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(*LastReported(), TFontRec{});
}

// The dialog gets the row font and the main window as owner; face, size, style and colour come
// back, the character set stays the row's.
TEST_F(FontEditTest, FontDialogConfirmed) {
    TValueBox& row = Make(kArialLine);
    Edit(row);
    Script.Queue(TDialogAnswer::PickFont(ParseFontText("Courier New,14,6,32768,0")));
    Click(*Editor->DotsButton());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Kind, TDialogKind::Font);
    EXPECT_EQ(Script.Calls[0].Owner, Form->Handle());
    EXPECT_EQ(Script.Calls[0].Font, ParseFontText("Arial,10,1,255,204"));

    const TFontRec expected = ParseFontText("Courier New,14,6,32768,204");
    EXPECT_EQ(row.Record().Prop.FontValue, expected);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(*LastReported(), expected);
    EXPECT_EQ(row.GlyphCell->Font().Color, 32768u);
    EXPECT_EQ(EditorPanel().Text(), "[Courier New]-14");
    EXPECT_EQ(EditorPanel().Font().Name, "Courier New");
    EXPECT_EQ(EditorPanel().Font().Style, fsItalic | fsUnderline);

    Editor->Commit(row);
    EXPECT_EQ(row.ValueText(), "[Courier New]-14");
    EXPECT_EQ(row.ValueCell->Font().Name, "Courier New");
    EXPECT_EQ(row.ValueCell->Font().Style, fsItalic | fsUnderline);
    EXPECT_EQ(row.Record().Prop.FontValue, expected);
    EXPECT_EQ(Reports.size(), 1u);
}

// A cancelled dialog writes the font back as it was and reports it all the same; a font
// without a face becomes the default font.
TEST_F(FontEditTest, FontDialogCancelled) {
    struct TCase {
        const char* Line;
        TFontRec Expected;
    };
    const TCase cases[] = {
        {kArialLine, ParseFontText("Arial,10,1,255,204")},
        {"F=Help|15|   ,12,1,255,204", TFontRec{}},
    };
    for (const TCase& c : cases) {
        TValueBox& row = Make(c.Line);
        Edit(row);
        Reports.clear();
        Script.Queue(TDialogAnswer::Cancel(TDialogKind::Font));
        Click(*Editor->DotsButton());
        EXPECT_EQ(row.Record().Prop.FontValue, c.Expected) << c.Line;
        ASSERT_EQ(Reports.size(), 1u) << c.Line;
        EXPECT_EQ(*LastReported(), c.Expected) << c.Line;
        EXPECT_EQ(EditorPanel().Text(), FontCaption(c.Expected)) << c.Line;
    }
    EXPECT_TRUE(Script.AllAnswered());
}

TEST_F(FontEditTest, GlyphClickPicksTheColourOnly) {
    TValueBox& row = Make(kArialLine);
    TFontEdit& editor = Edit(row);
    const std::string caption = row.ValueText();
    const TFontRec cellFont = row.ValueCell->Font();

    Script.Queue(TDialogAnswer::Cancel(TDialogKind::Color));
    Click(*row.GlyphCell);
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(row.Record().Prop.FontValue.Color, 255u);
    ASSERT_EQ(Script.Calls.size(), 1u);
    const TDialogCall& call = Script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::Color);
    EXPECT_EQ(call.Owner, Form->Handle());
    EXPECT_EQ(call.Color.Color, 255u);
    EXPECT_EQ(call.Color.CustomColors, WhiteCustomColors());
    EXPECT_TRUE(call.Color.Flags & CC_FULLOPEN);

    Script.Queue(TDialogAnswer::PickColor(0x00FF00));
    Click(*row.GlyphCell);
    EXPECT_EQ(row.Record().Prop.FontValue, ParseFontText("Arial,10,1,65280,204"));
    EXPECT_EQ(editor.WorkingFont(), row.Record().Prop.FontValue);
    EXPECT_EQ(row.GlyphCell->Font().Color, 0x00FF00u);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(LastReported()->Color, 0x00FF00u);
    EXPECT_EQ(EditorPanel().Text(), caption);

    editor.Commit(row);
    EXPECT_EQ(row.ValueText(), caption);
    EXPECT_EQ(row.ValueCell->Font(), cellFont);
    EXPECT_EQ(row.Record().Prop.FontValue.Color, 0x00FF00u);
}

// Leaving without an edit changes nothing; after Commit the glyph cell no longer opens the
// colour dialog, and freeing the editor leaves no control of it in the value cell.
TEST_F(FontEditTest, CommitAndFreeLeaveTheRowAsItWas) {
    TValueBox& row = Make(kArialLine);
    const size_t cellChildren = row.ValueCell->ChildCount();
    const std::string written = row.WrittenLine(TNameMode::Split);
    const TFontRec cellFont = row.ValueCell->Font();
    TFontEdit& editor = Edit(row);
    Click(EditorPanel());

    editor.Commit(row);
    EXPECT_FALSE(EditorPanel().Visible());
    EXPECT_FALSE(Faces().Visible());
    EXPECT_EQ(EditorPanel().Margins().Top, 0);
    EXPECT_EQ(row.ValueText(), "[Arial]-10");
    EXPECT_EQ(row.ValueCell->Font(), cellFont);
    EXPECT_EQ(row.WrittenLine(TNameMode::Split), written);
    EXPECT_TRUE(Reports.empty());

    Click(*row.GlyphCell);
    EXPECT_TRUE(Script.Calls.empty());

    Editor.reset();
    EXPECT_EQ(row.ValueCell->ChildCount(), cellChildren);
    EXPECT_EQ(GetWindow(row.ValueCell->Handle(), GW_CHILD), nullptr);
}

// The focus never stays in a hidden face list.
TEST_F(FontEditTest, HidingTheFaceListMovesTheFocusToTheHost) {
    TValueBox& row = Make(kArialLine);
    row.Host = TControlRef<TControl>(Area);
    Edit(row);
    Click(EditorPanel());
    ASSERT_EQ(GetFocus(), Faces().Handle());
    Editor->Commit(row);
    EXPECT_EQ(GetFocus(), Area->Handle());
}

TEST_F(FontEditTest, RebindMovesTheEditorToAnotherRow) {
    TValueBox& first = Make(kArialLine);
    TValueBox& second = Make("G=Help|15|Tahoma,9,2,0,204");
    TFontEdit& editor = Edit(first);
    PickFace("Marlett");
    editor.Commit(first);
    Reports.clear();

    editor.Rebind(second);
    EXPECT_EQ(EditorPanel().Parent(), second.ValueCell.Get());
    EXPECT_EQ(GetParent(EditorPanel().Handle()), second.ValueCell->Handle());
    EXPECT_TRUE(EditorPanel().Visible());
    EXPECT_EQ(EditorPanel().Text(), "[Tahoma]-9");
    EXPECT_EQ(EditorPanel().Margins().Top, -2);
    EXPECT_EQ(editor.WorkingFont(), second.Record().Prop.FontValue);
    EXPECT_EQ(Faces().Item(0), "Marlett");  // the recent faces stay

    Script.Queue(TDialogAnswer::PickColor(0x0000FF));
    Click(*second.GlyphCell);
    Click(*first.GlyphCell);
    EXPECT_EQ(Script.Calls.size(), 1u);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "G");
    EXPECT_EQ(first.Record().Prop.FontValue.Name, "Marlett");
}
