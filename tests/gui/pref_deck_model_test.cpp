// The windows of the rows area as the projection of the section model: after folds by mouse and
// by key, filters typed into the box and scrolling, every row stands where the model says, is
// seen exactly when the model calls it reachable, and every container and marker agrees.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/key_input.h"
#include "ui/edit.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

// Groups with a comment inside, a group that starts before the previous one closed, a title
// with nothing below it, and enough rows to scroll.
std::vector<std::string> Settings() {
    std::vector<std::string> lines{
        "Width;Ширина=Width of the window|1|640",
        "##Colours;Цвета=Colour settings",
        "Fore;Цвет текста=Colour of the text|8|clBlack",
        "#comment",
        "Back;Фон=Background|8|clWhite",
        "##Fonts;Шрифты=Fonts",
        "Face;Шрифт=Typeface|15|[Arial]-10",
        "##",
        "##Empty;Пусто=Nothing here",
        "##",
    };
    const std::vector<std::string> more = PlainRows(12);
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class PrefDeckModelTest : public PrefDeckTest {
protected:
    void TypeFilter(const std::string& text) {
        HWND box = Deck->FilterBox.Get()->Handle();
        SendMessageA(box, EM_SETSEL, 0, -1);
        SendMessageA(box, WM_CHAR, VK_BACK, 1);
        for (char ch : text)
            SendMessageA(box, WM_CHAR, static_cast<unsigned char>(ch), 1);
    }

    // Every fact of the model against the windows: each row that can be seen has its windows,
    // shown at the model's place; a row without windows is out of view or not reachable.
    void ExpectWindowsFollowModel(const std::string& when) {
        const TSectionModel& model = Deck->Model();
        TScrollBox& area = *Deck->RowsArea.Get();
        ASSERT_EQ(model.RowCount(), static_cast<int>(Rows().size())) << when;
        const int scrolled = Deck->ScrollPos();
        const int view = area.ClientRect().Height();
        const int areaTop = area.ClientToScreenPoint(POINT{0, 0}).y;
        for (int i = 0; i < model.RowCount(); ++i) {
            const TValueBox& row = Row(static_cast<size_t>(i));
            const bool inView = model.Reachable(i) && model.RowY(i) < scrolled + view &&
                                model.RowY(i) + Deck->RowHeight > scrolled;
            EXPECT_EQ(row.Marker(), model.Marker(i)) << when << ": row " << row.Record().Prop.Name;
            EXPECT_EQ(Deck->RowReachable(row), model.Reachable(i)) << when;
            if (!row.RowPanel) {
                EXPECT_FALSE(row.Realised()) << when << ": row " << row.Record().Prop.Name;
                EXPECT_FALSE(inView) << when << ": row " << row.Record().Prop.Name;
                continue;
            }
            TPanel& panel = *row.RowPanel.Get();
            TControl& container = *ContainerOf(row);
            EXPECT_EQ(&container == &area, model.Row(i).Group < 0) << when;
            if (!inView) continue;
            // Seen: shown itself, in a shown container, and inside the container's edges.
            const bool seen = IsWindowVisible(panel.Handle()) &&
                              (&container == &area ||
                               (panel.Top() >= 0 && panel.Top() + panel.Height() <= container.Height()));
            EXPECT_TRUE(seen) << when << ": row " << row.Record().Prop.Name;
            EXPECT_EQ(panel.ScreenRect().Top - areaTop, model.RowY(i) - scrolled)
                << when << ": row " << row.Record().Prop.Name;
        }
        for (int g = 0; g < model.GroupCount(); ++g) {
            const TValueBox& title = Row(static_cast<size_t>(model.Group(g).Title));
            EXPECT_EQ(title.Rec.GroupHeight, model.ExpandedHeight(g)) << when;
            if (!title.RowPanel) continue;
            TControl& container = *ContainerOf(title);
            EXPECT_EQ(container.Visible(), model.GroupShown(g)) << when << ": group " << g;
            if (model.GroupShown(g) && model.GroupY(g) - scrolled < view &&
                model.GroupY(g) + model.GroupHeight(g) > scrolled) {
                EXPECT_EQ(container.Height(), model.GroupHeight(g)) << when << ": group " << g;
            }
        }
    }
};

}  // namespace

TEST_F(PrefDeckModelTest, WindowsFollowFoldsFiltersAndScrolling) {
    THIPrefDeck& deck = MakeDeck(Settings(), [](THIPrefDeck& d) {
        d.ShowFilter = true;
        d.KeyboardNavigation = true;
    });
    ExpectWindowsFollowModel("loaded");
    ASSERT_EQ(deck.Model().GroupCount(), 3);
    // The rows above and below the view come once the message loop runs.
    PumpMessages();
    ExpectWindowsFollowModel("margins made");

    DoubleClick(*Row(1).NameCell);  // Colours: its container reaches past the Fonts group
    DoubleClick(*Row(4).ValueCell);
    ExpectWindowsFollowModel("two groups unfolded");
    EXPECT_EQ(deck.Model().GroupHeight(0), 6 * deck.RowHeight);

    Click(*Row(6).MarkerCell);  // the title of nothing: unfolds, never grows
    ExpectWindowsFollowModel("empty group clicked");

    HWND area = deck.RowsArea.Get()->Handle();
    Click(*Row(1).NameCell);
    SetFocus(area);
    SendMessageA(area, WM_KEYDOWN, VK_LEFT, 1);
    ExpectWindowsFollowModel("folded by key");
    SendMessageA(area, WM_KEYDOWN, VK_RIGHT, 1);
    ExpectWindowsFollowModel("unfolded by key");

    deck.ScrollTo(3 * deck.RowHeight);
    ASSERT_GT(deck.ScrollPos(), 0);
    ExpectWindowsFollowModel("scrolled");

    for (const char* text : {"colour", "R1", "фон", "nothing of the sort", ""}) {
        TypeFilter(text);
        ExpectWindowsFollowModel(std::string("filter '") + text + "'");
        EXPECT_EQ(deck.NoMatchLabel.Alive(), !deck.Model().AnyShown()) << text;
    }
    DoubleClick(*Row(1).NameCell);
    ExpectWindowsFollowModel("folded after the filter");
}

// An edit reaches the model before it is reported: its value text and its change mark; Esc
// puts both back.
TEST_F(PrefDeckModelTest, AnEditReachesTheModelAndEscTakesItBack) {
    THIPrefDeck& deck = MakeDeck({"Flag;Флаг=Tick|14|0|Yes,No", "Width;Ширина=Width|1|640"},
                                 [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    std::string seenByHandler;
    deck.onChange.Link({[&](TData&, int) { seenByHandler = deck.Model().Row(0).ValueText; }});
    EXPECT_EQ(deck.Model().Current(), TSectionModel::kNoRow);
    Click(*Row(1).NameCell);
    EXPECT_EQ(deck.Model().Current(), 1);
    Click(*Row(0).NameCell);
    EXPECT_EQ(deck.Model().Current(), 0);
    Click(*Row(0).GlyphCell);
    EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, 1);
    EXPECT_EQ(deck.Model().Row(0).Prop.ChoiceIndex, 1);
    EXPECT_EQ(deck.Model().Row(0).ValueText, Row(0).ValueText());
    EXPECT_EQ(seenByHandler, "No");
    EXPECT_TRUE(deck.Model().Row(0).Changed);
    EXPECT_FALSE(deck.Model().Row(1).Changed);

    HWND area = deck.RowsArea.Get()->Handle();
    SetFocus(area);
    SendMessageA(area, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(Row(0).Record().Prop.ChoiceIndex, 0);
    EXPECT_EQ(deck.Model().Row(0).Prop.ChoiceIndex, 0);
    EXPECT_EQ(deck.Model().Row(0).ValueText, "Yes");
    EXPECT_FALSE(deck.Model().Row(0).Changed);

    TData none;
    deck.doLoad.Call(none);
    EXPECT_EQ(deck.Model().Current(), TSectionModel::kNoRow);
}

// Each row works on its record in the model, with windows or without: the rows of a folded
// group answer from it, and a value set into a row without windows is what its windows show
// when they come and what the save writes.
TEST_F(PrefDeckModelTest, EveryRowIsItsRecordInTheModel) {
    THIPrefDeck& deck = MakeDeck(Settings());
    for (int i = 0; i < deck.Model().RowCount(); ++i) {
        const TRowRecord& modelled = deck.Model().Row(i);
        EXPECT_EQ(&Row(static_cast<size_t>(i)).Record(), &modelled) << i;
    }
    TValueBox& back = Row(3);
    ASSERT_EQ(back.Record().Prop.Name, "Back");
    ASSERT_FALSE(back.Realised());
    EXPECT_EQ(back.ValueText(), "clWhite");
    TPropLine prop = back.Record().Prop;
    prop.Value = "clRed";
    back.ShowValue(prop);
    EXPECT_EQ(deck.Model().Row(3).ValueText, "clRed");
    DoubleClick(*Row(1).NameCell);
    ASSERT_TRUE(back.RowPanel.Alive());
    EXPECT_EQ(back.ValueCell->Text(), "clRed");
    EXPECT_EQ(back.WrittenLine(TNameMode::Split), "Back;Фон=Background|8|clRed");
}

// Typed edits of every kind of text box end in the model as the row and its value cell hold
// them; a password's value text is its stars.
TEST_F(PrefDeckModelTest, TypedValuesEndInTheModel) {
    THIPrefDeck& deck = MakeDeck({"I;Integer=i|1|1", "R;Real=r|7|1.5", "S;String=s|2|abc",
                                  "P;Password=p|40|"},
                                 [](THIPrefDeck& d) { d.KeyboardNavigation = true; });
    const char* typed[] = {"25", "2.75", "xyz", "secret"};
    HWND area = deck.RowsArea.Get()->Handle();
    SetFocus(area);
    Key(area, VK_HOME);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(deck.Current(), &Row(static_cast<size_t>(i)));
        Key(area, VK_RETURN);
        HWND edit = GetFocus();
        ASSERT_TRUE(Row(static_cast<size_t>(i)).RowPanel->HasFocusWithin()) << typed[i];
        SendMessageA(edit, EM_SETSEL, 0, -1);
        for (const char* c = typed[i]; *c; ++c)
            SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
        Key(edit, VK_RETURN);
        Key(area, VK_DOWN);

        const TValueBox& row = Row(static_cast<size_t>(i));
        const TModelRow& modelled = deck.Model().Row(i);
        EXPECT_EQ(row.Record().Prop.Value, typed[i]);
        EXPECT_EQ(modelled.Prop.Value, row.Record().Prop.Value) << typed[i];
        EXPECT_EQ(modelled.ValueText, row.ValueText()) << typed[i];
        EXPECT_TRUE(modelled.Changed) << typed[i];
    }
    EXPECT_EQ(deck.Model().Row(3).ValueText, "******");
}
