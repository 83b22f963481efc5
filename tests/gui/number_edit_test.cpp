// TNumberEdit on real rows: the controls it lays over the value cell, the keystroke check
// driven by real WM_CHAR and WM_KEYUP messages, Enter, Commit and Rebind.
#include "editors/number_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "rows/value_box.h"
#include "tests/gui/row_fixture.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace {

constexpr int kEnter = 13;

// The virtual key that types Ch, as the key release reports it.
int KeyOf(char ch) { return LOBYTE(VkKeyScanA(ch)); }

// Puts the characters into the box as typed characters, without releasing a key.
void Type(TEdit& edit, const std::string& chars) {
    for (char ch : chars)
        SendMessageA(edit.Handle(), WM_CHAR, static_cast<unsigned char>(ch), 1);
}

void Release(TEdit& edit, int key) {
    SendMessageA(edit.Handle(), WM_KEYUP, static_cast<WPARAM>(key),
                 static_cast<LPARAM>(0xC0000001));
}

using NumberEditTest = TRowFixture;

}  // namespace

TEST_F(NumberEditTest, CreateLaysABorderlessEditBoxOverTheValueCell) {
    TValueBox& row = Add("N=Help|1|640");
    TNumberEdit editor(row);
    TPanel& cell = *row.ValueCell;
    TPanel& panel = *editor.EditorPanel();
    TEdit& edit = *editor.EditBox();

    EXPECT_EQ(panel.Parent(), &cell);
    EXPECT_EQ(GetParent(panel.Handle()), cell.Handle());
    EXPECT_EQ(panel.Bounds(), cell.ClientRect());
    EXPECT_TRUE(panel.Visible());
    EXPECT_FALSE(panel.Style() & (SS_SUNKEN | WS_BORDER));

    ASSERT_EQ(panel.ChildCount(), 2u);
    TControl& strip = *panel.Child(0);
    EXPECT_EQ(strip.Align(), TAlign::Top);
    EXPECT_EQ(strip.Height(), panel.Height() / 5);
    EXPECT_EQ(strip.Color(), clWindow);
    EXPECT_EQ(strip.Text(), "");

    EXPECT_EQ(panel.Child(1), &edit);
    EXPECT_EQ(edit.Style(),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                 WS_TABSTOP | ES_AUTOHSCROLL | ES_AUTOVSCROLL));
    EXPECT_EQ(edit.ExStyle(), 0u);
    EXPECT_EQ(edit.Color(), clWindow);
    EXPECT_EQ(edit.Top(), strip.Height());
    EXPECT_EQ(edit.Top() + edit.Height(), panel.Height());

    EXPECT_EQ(edit.Text(), "640");
    EXPECT_EQ(edit.SelStart(), 3);
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_EQ(GetFocus(), edit.Handle());
    EXPECT_TRUE(Reports.empty());
}

struct TKeystrokeCase {
    const char* Name;
    const char* Line;
    // What is typed before each key release; the released key is that of the last character
    // (Shift when nothing is typed).
    std::vector<std::string> Steps;
    std::string Text;
    int Caret;
    bool NoBox;  // the "No" box of a number too large to check
};

class NumberEditKeystroke : public NumberEditTest,
                            public testing::WithParamInterface<TKeystrokeCase> {};

TEST_P(NumberEditKeystroke, TextAndCaretAfterTheLastRelease) {
    const TKeystrokeCase& c = GetParam();
    TScriptedDialogs script;
    TDialogsOverride installed(script);
    if (c.NoBox) script.Queue(TDialogAnswer::Press(IDOK));

    TValueBox& row = Add(c.Line);
    TNumberEdit editor(row);
    TEdit& edit = *editor.EditBox();
    for (const std::string& step : c.Steps) {
        Type(edit, step);
        Release(edit, step.empty() ? VK_SHIFT : KeyOf(step.back()));
    }
    EXPECT_EQ(edit.Text(), c.Text);
    EXPECT_EQ(edit.SelStart(), c.Caret);
    EXPECT_EQ(edit.SelLength(), 0);
    if (c.NoBox) {
        ASSERT_EQ(script.Calls.size(), 1u);
        EXPECT_EQ(script.Calls[0].Text, "No");
        EXPECT_EQ(script.Calls[0].Caption, "String-Debug");
        EXPECT_EQ(script.Calls[0].Flags, static_cast<UINT>(MB_OK));
    } else {
        EXPECT_TRUE(script.Calls.empty());
    }
    // The check never reports; only Commit does.
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(row.ValueText(), row.Record().Prop.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberEditKeystroke,
    testing::Values(
        TKeystrokeCase{"IntegerLeadingZerosGo", "N=H|1|", {"0", "0", "7"}, "7", 1, false},
        TKeystrokeCase{"IntegerLetterIsRemoved", "N=H|1|", {"1", "2", "a"}, "12", 2, false},
        TKeystrokeCase{"IntegerLoneMinusStays", "N=H|1|", {"-"}, "-", 1, false},
        TKeystrokeCase{"IntegerNegative", "N=H|1|", {"-", "5"}, "-5", 2, false},
        TKeystrokeCase{"IntegerWholeRealIsRewritten", "N=H|1|", {"1.0"}, "1", 1, false},
        TKeystrokeCase{"IntegerExponentStopsTheReading", "N=H|1|", {"1e3"}, "1", 1, false},
        TKeystrokeCase{"IntegerLeadingBlankReadsAsZero", "N=H|1|", {" 5"}, "0", 1, false},
        TKeystrokeCase{"IntegerLoneDotReadsAsZero", "N=H|1|", {"."}, "0", 1, false},
        TKeystrokeCase{"IntegerDotAfterDigitGoes", "N=H|1|", {"1", "."}, "1", 1, false},
        TKeystrokeCase{"IntegerFractionLosesItsLastCharacter", "N=H|1|", {"1.5"}, "1.", 2, false},
        TKeystrokeCase{"IntegerTwentyDigitsShowTheBox",
                       "N=H|1|",
                       {"12345678901234567890"},
                       "1234567890123456789",
                       19,
                       true},
        TKeystrokeCase{"IntegerDigitBeyond32BitsIsRefused",
                       "N=H|1|",
                       {"6", "4", "0", "1", "2", "3", "4", "5", "6", "7"},
                       "640123456",
                       9,
                       false},
        TKeystrokeCase{"IntegerPastedTextBeyond32BitsLosesItsLastDigit",
                       "N=H|1|",
                       {"64012345678"},
                       "6401234567",
                       10,
                       false},
        TKeystrokeCase{"IntegerLimitsAreTaken", "N=H|1|", {"-2147483648"}, "-2147483648", 11,
                       false},
        TKeystrokeCase{"IntegerWholeRealBeyond32BitsIsRefused",
                       "N=H|1|",
                       {"3000000000.0"},
                       "3000000000.",
                       11,
                       false},
        TKeystrokeCase{"RealDecimalStays", "N=H|7|", {"3", ".", "1", "4"}, "3.14", 4, false},
        TKeystrokeCase{"RealCommaIsTheDecimalPoint", "N=H|7|", {"3", ",", "7", "5"}, "3.75", 4,
                       false},
        TKeystrokeCase{"RealSecondCommaIsRefused", "N=H|7|", {"3", ",", "7", ","}, "3.7", 3,
                       false},
        TKeystrokeCase{"RealCommaAfterPointIsRefused", "N=H|7|", {"3", ".", ","}, "3.", 2, false},
        TKeystrokeCase{"RealOpenExponentGoes", "N=H|7|", {"1", "e"}, "1", 1, false},
        TKeystrokeCase{"RealLeadingDotStays", "N=H|7|", {".", "5"}, ".5", 2, false},
        TKeystrokeCase{"RealLoneMinusStays", "N=H|7|", {"-"}, "-", 1, false},
        TKeystrokeCase{"RealPastedTextLosesOneCharacterPerRelease",
                       "N=H|7|",
                       {"12ab", "", ""},
                       "12",
                       2,
                       false}),
    [](const testing::TestParamInfo<TKeystrokeCase>& info) {
        return std::string(info.param.Name);
    });

// A rewritten integer puts the caret where the typed text ended, even after typing mid-text.
TEST_F(NumberEditTest, IntegerCaretGoesToTheLengthOfTheTypedText) {
    TValueBox& row = Add("N=H|1|15");
    TNumberEdit editor(row);
    TEdit& edit = *editor.EditBox();
    edit.SetSelection(1, 1);
    Type(edit, "0");
    Release(edit, KeyOf('0'));
    EXPECT_EQ(edit.Text(), "105");
    EXPECT_EQ(edit.SelStart(), 3);

    edit.SetSelection(0, 0);
    Type(edit, "0");
    Release(edit, KeyOf('0'));
    EXPECT_EQ(edit.Text(), "105");  // "0105"
    EXPECT_EQ(edit.SelStart(), 3);
}

TEST_F(NumberEditTest, EnterCommitsAndReportsOnce) {
    TValueBox& row = Add("Width=H|1|10");
    TNumberEdit editor(row);
    TEdit& edit = *editor.EditBox();
    edit.SelectAll();
    Type(edit, "12");
    Release(edit, KeyOf('2'));
    EXPECT_TRUE(Reports.empty());

    Release(edit, kEnter);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Width");
    EXPECT_EQ(Reports[0].Value, TData::Integer(12));
    EXPECT_EQ(row.Record().Data, TData::Integer(12));
    EXPECT_EQ(row.Record().Prop.Value, "12");
    EXPECT_EQ(row.ValueText(), "12");
    EXPECT_FALSE(editor.EditorPanel()->Visible());
    EXPECT_EQ(row.GlyphCell->Color(), kRowColor);

    // The value is in the row now: another Enter has nothing to report.
    Release(edit, kEnter);
    EXPECT_EQ(Reports.size(), 1u);
}

TEST_F(NumberEditTest, EnterOnALoneMinusDoesNothing) {
    TValueBox& row = Add("Width=H|1|10");
    TNumberEdit editor(row);
    TEdit& edit = *editor.EditBox();
    edit.SelectAll();
    Type(edit, "-");
    Release(edit, KeyOf('-'));
    Release(edit, kEnter);
    EXPECT_TRUE(Reports.empty());
    EXPECT_TRUE(editor.EditorPanel()->Visible());
    EXPECT_EQ(row.Record().Prop.Value, "10");
}

// What Enter or leaving the row makes of a box that holds no number for the row: the row keeps
// the value it had, with nothing reported. Typed is put into the box as a mouse paste would,
// with no key released; a null Typed leaves the box as it was shown.
TEST_F(NumberEditTest, CommitKeepsTheValueForTextsThatAreNoValue) {
    struct Case {
        const char* Line;
        const char* Typed;
        bool Enter;  // else the panel commits as the row is left
    } cases[] = {
        {"N=H|1|640", "", true},
        {"N=H|1|640", "", false},
        {"N=H|1|640", "-", false},
        {"N=H|7|1.5", "-", false},
        {"N=H|7|1.5", "", true},
        {"N=H|1|640", "6401234567", false},
        {"N=H|1|640", "-2147483649", false},
        // As the file holds it: the row keeps it until the user edits it, keys or not.
        {"N=H|1|6401234567", nullptr, true},
        {"N=H|1|-99999999999", nullptr, false},
        {"N=H|7|3,5", nullptr, false},
    };
    for (const Case& c : cases) {
        TValueBox& row = Add(c.Line);
        const std::string value = row.Record().Prop.Value;
        const std::string line = row.WrittenLine(TNameMode::Split);
        TNumberEdit editor(row);
        TEdit& edit = *editor.EditBox();
        if (c.Typed)
            edit.SetText(c.Typed);
        else
            Release(edit, VK_END);
        if (c.Enter)
            Release(edit, kEnter);
        else
            editor.Commit(row);
        EXPECT_EQ(row.Record().Prop.Value, value) << c.Line << " / " << (c.Typed ? c.Typed : "shown");
        EXPECT_EQ(row.ValueText(), value) << c.Line;
        EXPECT_EQ(row.WrittenLine(TNameMode::Split), line) << c.Line;
        EXPECT_TRUE(row.Record().Data.IsEmpty()) << c.Line;
    }
    EXPECT_TRUE(Reports.empty());
}

// A decimal comma typed into a real row is the point in the box, the cell, the report and the
// written line.
TEST_F(NumberEditTest, DecimalCommaReachesTheCellAndTheLine) {
    TValueBox& row = Add("R=H|7|1");
    TNumberEdit editor(row);
    TEdit& edit = *editor.EditBox();
    edit.SelectAll();
    for (const char* typed : {"3", ",", "7", "5"}) {
        Type(edit, typed);
        Release(edit, KeyOf(typed[0]));
    }
    Release(edit, kEnter);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Real(3.75));
    EXPECT_EQ(row.Record().Prop.Value, "3.75");
    EXPECT_EQ(row.ValueText(), "3.75");
    EXPECT_NE(row.WrittenLine(TNameMode::Split).find("|7|3.75"), std::string::npos);
}

TEST_F(NumberEditTest, CommitReportsOnlyAChangedValue) {
    TValueBox& integer = Add("I=H|1|10");
    TValueBox& real = Add("R=H|7|1.5");
    TNumberEdit editor(integer);
    editor.Commit(integer);
    EXPECT_TRUE(Reports.empty());
    EXPECT_FALSE(editor.EditorPanel()->Visible());
    EXPECT_TRUE(integer.Record().Data.IsEmpty());

    editor.Rebind(real);
    editor.EditBox()->SetText("3.25");
    editor.Commit(real);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "R");
    EXPECT_EQ(Reports[0].Value, TData::Real(3.25));
    EXPECT_EQ(real.Record().Data, TData::Real(3.25));
    EXPECT_EQ(real.Record().Prop.Value, "3.25");
    EXPECT_EQ(real.ValueText(), "3.25");
    EXPECT_EQ(integer.Record().Prop.Value, "10");
}

TEST_F(NumberEditTest, RebindMovesTheOneEditBoxToTheNextRow) {
    TValueBox& a = Add("A=H|1|1");
    TValueBox& b = Add("B=H|1|22");
    TNumberEdit editor(a);
    TEdit* edit = editor.EditBox();
    TPanel* panel = editor.EditorPanel();
    editor.Commit(a);
    editor.Rebind(b);

    EXPECT_EQ(editor.EditBox(), edit);
    EXPECT_EQ(editor.EditorPanel(), panel);
    EXPECT_EQ(panel->Parent(), b.ValueCell.Get());
    EXPECT_EQ(GetParent(panel->Handle()), b.ValueCell->Handle());
    EXPECT_EQ(a.ValueCell->ChildCount(), 0u);
    EXPECT_EQ(panel->Bounds(), b.ValueCell->ClientRect());
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(edit->Text(), "22");
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(GetFocus(), edit->Handle());
    EXPECT_EQ(a.ValueText(), "1");
    EXPECT_TRUE(Reports.empty());
}

// The edit box belongs to the value cell: it goes with the row, and the editor that outlives
// it touches nothing when it is released.
TEST_F(NumberEditTest, RowDestroyedBeforeTheEditor) {
    TValueBox& row = Add("N=H|1|5");
    auto editor = std::make_unique<TNumberEdit>(row);
    Rows.clear();
    EXPECT_EQ(editor->EditBox(), nullptr);
    EXPECT_EQ(editor->EditorPanel(), nullptr);
    editor.reset();
}

TEST_F(NumberEditTest, ReleasedEditorLeavesTheKeysOfItsBoxAlone) {
    TValueBox& row = Add("N=H|1|5");
    auto editor = std::make_unique<TNumberEdit>(row);
    TEdit& edit = *editor->EditBox();
    editor.reset();
    Type(edit, "x");
    Release(edit, kEnter);
    EXPECT_EQ(edit.Text(), "5x");
    EXPECT_TRUE(Reports.empty());
}
