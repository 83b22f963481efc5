// Keyboard focus and the keyboard extras of the settings panel, driven by real key and mouse
// messages: loads that leave a foreign focus alone, clicks that give the rows the keys, the
// navigator's selection without focus, the wait cursor, and KeyboardNavigation (moving,
// folding, opening, committing and cancelling edits).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editors/bool_edit.h"
#include "editors/number_edit.h"
#include "rows/row_glyph.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/list_view.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// A key press as the system delivers it: the release goes to whatever has the focus by then.
void Key(HWND target, int vk) {
    SendMessageA(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    HWND focus = GetFocus();
    if (!IsWindow(focus)) focus = target;
    if (IsWindow(focus))
        SendMessageA(focus, WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001));
}

void Type(HWND edit, const std::string& chars) {
    for (char ch : chars) {
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
        SendMessageA(edit, WM_KEYUP, LOBYTE(VkKeyScanA(ch)), static_cast<LPARAM>(0xC0000001));
    }
}

TNumberEdit* NumberEditor() { return EditorSlots().As<TNumberEdit>(TEditorKind::Number); }

class PrefDeckKeysTest : public PrefDeckTest {
protected:
    THIPrefDeck& MakeKeyed(const std::vector<std::string>& lines) {
        return MakeDeck(lines, [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    }
    HWND Area() const { return Deck->RowsArea.Get()->Handle(); }
    void Record(THIPrefDeck& deck) {
        deck.onChangeValue.Link(
            TWorkPoint{[this](TData& d, int) { Reported.push_back(d.ToText()); }});
    }
    std::vector<std::string> Reported;
};

const std::vector<std::string> kMixed{
    "W;Width=Width|1|10",        "F;Flag=Tick it|14|0|Yes,No", "##G;Group=A group",
    "A;Inside A=a|1|1",          "B;Inside B=b|1|2",           "##",
    "N;Note=Nothing to edit|6|",
};

}  // namespace

// A load (typing a file name runs one per key) leaves the focus in a control outside the panel.
TEST_F(PrefDeckKeysTest, LoadLeavesAForeignFocusAlone) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3));
    TEdit& outside = Form->Control()->Add<TEdit>(TEditKind::SingleLine);
    outside.SetBounds(0, 265, 100, 20);
    outside.SetFocus();
    ASSERT_EQ(GetFocus(), outside.Handle());
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(GetFocus(), outside.Handle());

    // With the focus in the panel, the new rows area takes it.
    Click(*Row(0).NameCell);
    deck.doLoad.Call(none);
    EXPECT_EQ(GetFocus(), deck.RowsArea.Get()->Handle());
}

// A load inside a hidden window puts the focus in no window of it; the form gives it to the
// rows area when it is activated.
TEST_F(PrefDeckKeysTest, LoadNeverFocusesAHiddenWindow) {
    THIPrefDeck& deck = MakeDeck(PlainRows(3));
    Click(*Row(0).NameCell);
    Form->Form()->Hide();
    TData none;
    deck.doLoad.Call(none);
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == nullptr || IsWindowVisible(focus));
    // Shown and activated, without taking the foreground from other test programs.
    Form->Form()->ShowNoActivate();
    SendMessageA(Form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), deck.RowsArea.Get()->Handle());
}

// A click on a row without an editor that takes the focus gives the keys to the rows area; the
// number editor keeps the focus it takes.
TEST_F(PrefDeckKeysTest, RowClickFocusesTheRowsAreaUnlessTheEditorTakesIt) {
    THIPrefDeck& deck = MakeDeck(kMixed);
    for (size_t index : {1u, 2u, 5u}) {
        SetFocus(Form->Handle());
        Click(*Row(index).NameCell);
        EXPECT_EQ(GetFocus(), deck.RowsArea.Get()->Handle()) << Row(index).Record().Prop.Name;
    }
    Click(*Row(0).ValueCell);
    EXPECT_EQ(GetFocus(), NumberEditor()->EditBox()->Handle());
}

// The extras are off unless turned on: keys on the rows area do nothing.
TEST_F(PrefDeckKeysTest, KeysDoNothingWithoutKeyboardNavigation) {
    THIPrefDeck& deck = MakeDeck(kMixed);
    Click(*Row(1).NameCell);
    for (int vk : {VK_DOWN, VK_END, VK_SPACE, VK_RETURN})
        Key(Area(), vk);
    EXPECT_EQ(deck.Current(), &Row(1));
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 0);
}

// Up, Down, Home, End, Page Up and Page Down move the current row over the rows that show:
// the members of a folded group are skipped; Left and Right fold and unfold a group title.
TEST_F(PrefDeckKeysTest, ArrowsMoveTheCurrentRowAndFoldGroups) {
    THIPrefDeck& deck = MakeKeyed(kMixed);
    deck.RowsArea.Get()->SetFocus();
    Key(Area(), VK_DOWN);
    EXPECT_EQ(deck.Current(), &Row(0));
    // The number editor is bound, but the focus stays with the rows.
    EXPECT_EQ(GetFocus(), Area());
    EXPECT_EQ(Row(0).MarkerCell->Color(), clHighlight);
    Key(Area(), VK_DOWN);
    Key(Area(), VK_DOWN);
    EXPECT_EQ(deck.Current(), &Row(2));
    EXPECT_EQ(Row(0).MarkerCell->Color(), Row(0).Rec.RowColor);
    Key(Area(), VK_DOWN);
    EXPECT_EQ(deck.Current(), &Row(5)) << "the folded members are skipped";
    Key(Area(), VK_UP);
    EXPECT_EQ(deck.Current(), &Row(2));

    Key(Area(), VK_RIGHT);
    EXPECT_GT(ContainerOf(Row(2))->Height(), deck.RowHeight);
    Key(Area(), VK_RIGHT);
    EXPECT_GT(ContainerOf(Row(2))->Height(), deck.RowHeight) << "Right only unfolds";
    Key(Area(), VK_DOWN);
    EXPECT_EQ(deck.Current(), &Row(3));
    Key(Area(), VK_END);
    EXPECT_EQ(deck.Current(), &Row(5));
    Key(Area(), VK_HOME);
    EXPECT_EQ(deck.Current(), &Row(0));
    Key(Area(), VK_UP);
    EXPECT_EQ(deck.Current(), &Row(0));
    Key(Area(), VK_NEXT);
    EXPECT_EQ(deck.Current(), &Row(5));
    Key(Area(), VK_PRIOR);
    EXPECT_EQ(deck.Current(), &Row(0));

    Key(Area(), VK_DOWN);
    Key(Area(), VK_DOWN);
    Key(Area(), VK_LEFT);
    EXPECT_EQ(ContainerOf(Row(2))->Height(), deck.RowHeight);
    Key(Area(), VK_LEFT);
    EXPECT_EQ(ContainerOf(Row(2))->Height(), deck.RowHeight) << "Left only folds";
    EXPECT_TRUE(Script.Calls.empty());
}

// Moving by key scrolls the current row into view, down and up.
TEST_F(PrefDeckKeysTest, TheCurrentRowIsScrolledIntoView) {
    THIPrefDeck& deck = MakeKeyed(PlainRows(40));
    TScrollBox& area = *deck.RowsArea.Get();
    area.SetFocus();
    auto inView = [&](const TValueBox& row) {
        const int top = row.RowPanel->ScreenRect().Top - area.ScreenRect().Top;
        return top >= 0 && top + deck.RowHeight <= area.ClientRect().Height();
    };
    Key(Area(), VK_END);
    EXPECT_EQ(deck.Current(), &Row(39));
    EXPECT_GT(deck.ScrollPos(), 0);
    EXPECT_TRUE(inView(Row(39)));
    Key(Area(), VK_PRIOR);
    EXPECT_TRUE(inView(*deck.Current()));
    Key(Area(), VK_HOME);
    EXPECT_EQ(deck.ScrollPos(), 0);
    EXPECT_TRUE(inView(Row(0)));
}

// Enter opens the editor with the focus in it; Enter there commits and gives the focus back;
// F2 opens it again; Esc puts back the value it had when it was opened and reports nothing.
TEST_F(PrefDeckKeysTest, EnterCommitsAndEscapeCancelsTheNumberEditor) {
    THIPrefDeck& deck = MakeKeyed(kMixed);
    Record(deck);
    deck.RowsArea.Get()->SetFocus();
    Key(Area(), VK_HOME);
    Key(Area(), VK_RETURN);
    ASSERT_NE(NumberEditor(), nullptr);
    HWND edit = NumberEditor()->EditBox()->Handle();
    ASSERT_EQ(GetFocus(), edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "25");
    Key(edit, VK_RETURN);
    EXPECT_EQ(Reported, std::vector<std::string>{"25"});
    EXPECT_EQ(Row(0).Record().Prop.Value, "25");
    EXPECT_EQ(GetFocus(), Area());
    EXPECT_FALSE(NumberEditor()->EditorPanel()->Visible());
    EXPECT_TRUE(deck.IsChanged());

    deck.doSave.Call(*std::make_unique<TData>());
    EXPECT_FALSE(deck.IsChanged());
    Key(Area(), VK_F2);
    ASSERT_EQ(GetFocus(), edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "99");
    Key(edit, VK_ESCAPE);
    EXPECT_EQ(GetFocus(), Area());
    EXPECT_EQ(Row(0).Record().Prop.Value, "25");
    EXPECT_EQ(Row(0).ValueText(), "25");
    EXPECT_FALSE(NumberEditor()->EditorPanel()->Visible());
    // Moving on commits nothing: the cancelled text is gone.
    Key(Area(), VK_DOWN);
    EXPECT_EQ(Reported, std::vector<std::string>{"25"});
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Row(0).ValueText(), "25");
}

// Space clicks the value: a check mark toggles and reports; Esc then puts back the mark the
// row had when it became current.
TEST_F(PrefDeckKeysTest, SpaceTogglesACheckMarkAndEscapePutsItBack) {
    THIPrefDeck& deck = MakeKeyed(kMixed);
    Record(deck);
    deck.RowsArea.Get()->SetFocus();
    Key(Area(), VK_HOME);
    Key(Area(), VK_DOWN);
    ASSERT_EQ(deck.Current(), &Row(1));
    Key(Area(), VK_SPACE);
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(Row(1).ValueText(), "No");
    EXPECT_EQ(Reported, std::vector<std::string>{"0"});
    Key(Area(), VK_SPACE);
    Key(Area(), VK_SPACE);
    EXPECT_EQ(Reported.size(), 3u);

    Key(Area(), VK_ESCAPE);
    EXPECT_EQ(Reported.size(), 3u);
    EXPECT_EQ(Row(1).Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(Row(1).ValueText(), "Yes");
    EXPECT_EQ(Row(1).GlyphCell->Text(), std::string(1, kGlyphTicked));
    EXPECT_EQ(EditorSlots()[TEditorKind::Boolean], nullptr);
    EXPECT_EQ(Row(1).ValueCell->Color(), Row(1).Rec.RowColor);
    EXPECT_FALSE(deck.IsChanged());
    // The saved file holds the mark as it was.
    deck.doSave.Call(*std::make_unique<TData>());
    EXPECT_NE(Folder.Read("Test.ini").find("F;Flag=Tick it|14|0|Yes,No"), std::string::npos);
}

// The navigator keeps the current section visibly selected without the focus.
TEST_F(PrefDeckKeysTest, NavigatorShowsItsSelectionWithoutFocus) {
    Folder.Write("Test.ini", {"[S1]", "A;Alpha=a|6|", "[S2]", "B;Beta=b|6|"});
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionList = "One=first|3|S1\r\nTwo=second|3|S2";
        d.Section.clear();
    });
    TListView& list = *deck.Navigator.Get();
    EXPECT_TRUE(list.Style() & LVS_SHOWSELALWAYS);
    Click(*Row(0).NameCell);
    ASSERT_NE(GetFocus(), list.Handle());
    auto colourAt = [&](int item) {
        const RECT r = list.ItemRect(item);
        TBitmap image(list.Width(), list.Height());
        list.PaintTo(image.Dc());
        return image.Pixel(r.right - 4, (r.top + r.bottom) / 2);
    };
    EXPECT_NE(colourAt(0), colourAt(1));
    EXPECT_EQ(colourAt(1), ColorToRGB(clWindow));
}

// A long load shows the wait cursor while it runs and puts the cursor back; a short one
// leaves the cursor alone.
TEST_F(PrefDeckKeysTest, LongLoadShowsTheWaitCursor) {
    THIPrefDeck& deck = MakeDeck(PlainRows(60));
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR during = nullptr;
    // The new rows area is made in the middle of the load.
    deck.RightPane.Get()->OnMessage = [&](TControl&, UINT msg, WPARAM wp, LPARAM, LRESULT&) {
        if (msg == WM_PARENTNOTIFY && LOWORD(wp) == WM_CREATE) during = GetCursor();
        return false;
    };
    SetCursor(arrow);
    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(during, wait);
    EXPECT_EQ(GetCursor(), arrow);

    Folder.Write("Test.ini", IniWith(PlainRows(2)));
    deck.doLoad.Call(none);  // sixty rows go: still long
    during = nullptr;
    deck.doLoad.Call(none);  // two go, two come
    EXPECT_EQ(during, arrow);
}

// Esc knows no editor: a text row's edit is put back the same way.
TEST_F(PrefDeckKeysTest, EscapeCancelsATextEditToo) {
    THIPrefDeck& deck = MakeKeyed({"S;Name=Name|2|abc", "N;Note=Nothing to edit|6|"});
    Record(deck);
    deck.RowsArea.Get()->SetFocus();
    Key(Area(), VK_HOME);
    Key(Area(), VK_RETURN);
    HWND edit = GetFocus();
    ASSERT_TRUE(Row(0).RowPanel->HasFocusWithin());
    SendMessageA(edit, EM_SETSEL, 0, -1);
    Type(edit, "xyz");
    Key(edit, VK_ESCAPE);
    EXPECT_EQ(GetFocus(), Area());
    Key(Area(), VK_DOWN);
    EXPECT_TRUE(Reported.empty());
    EXPECT_EQ(Row(0).Record().Prop.Value, "abc");
    EXPECT_EQ(Row(0).ValueText(), "abc");
    EXPECT_FALSE(deck.IsChanged());
}
