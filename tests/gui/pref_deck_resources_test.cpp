// Resources stay flat over many section switches: a few hundred switches between two sections
// of every value type, with a row made current and its editor bound each time, leave the
// number of windows, the GDI objects the code holds and the process's private memory where
// they were after the first switches.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/gdi.h"
#include "ui/list_view.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

std::vector<std::string> EveryType(const std::string& prefix) {
    return {"##" + prefix + "G;Группа=Group",
            prefix + "I;Целое=Integer|1|42",
            prefix + "S;Строка=String|2|text",
            prefix + "C;Выбор=Combo|4|1|a,b,c",
            prefix + "L;Список=StrList|5|a#13#10b",
            prefix + "R;Вещ=Real|7|3.5",
            "##",
            prefix + "K;Цвет=Color|8|clRed",
            prefix + "B;Флаг=ComboEx|14|0|Yes,No",
            prefix + "F;Шрифт=Font|15|Arial,10,1,255,204",
            prefix + "D;Дата=Date|38|22.12.2026",
            prefix + "T;Время=Time|39|10:30:00",
            prefix + "P;Пароль=Password|40|0b0d"};
}

}  // namespace

TEST_F(PrefDeckTest, ManySectionSwitchesLeaveResourcesFlat) {
    std::vector<std::string> file{"[S1]"};
    for (const std::string& line : EveryType("a"))
        file.push_back(line);
    file.push_back("[S2]");
    for (const std::string& line : EveryType("b"))
        file.push_back(line);
    Folder.Write("Test.ini", file);
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionList = "One=Help one|1|S1\r\nTwo=Help two|2|S2";
        d.Section.clear();
    });
    TListView& navigator = *deck.Navigator;

    // Each switch loads the other section and binds the editor of a row of another kind.
    int switches = 0;
    auto switchOnce = [&] {
        navigator.SetSelected(switches % 2);
        const auto& rows = deck.RowList();
        TValueBox& row = *rows[1 + (switches / 2) % (rows.size() - 1)];
        // A member of the folded group has its windows once the group unfolds.
        if (!row.IsGroup() && !row.Realised()) DoubleClick(*rows[0]->NameCell);
        if (!row.IsGroup()) Click(*row.ValueCell);
        ++switches;
    };
    for (int i = 0; i < 20; ++i)
        switchOnce();
    const int windows = CountThreadWindows();
    const int gdiObjects = HeldGdiObjects();
    const size_t memory = PrivateBytes();

    // Whole rounds of both sections and every row (the same editor is bound at the end as at the
    // first count, so the same controls live).
    const int round = 2 * static_cast<int>(deck.RowList().size() - 1);
    while (switches < 20 + 8 * round)
        switchOnce();
    EXPECT_EQ(deck.RowList().size(), EveryType("a").size() - 1);
    EXPECT_EQ(CountThreadWindows(), windows);
    EXPECT_EQ(HeldGdiObjects(), gdiObjects);
    // Some slack for the heap's own growth; a leak of a row per switch is far beyond it.
    EXPECT_LT(PrivateBytes(), memory + 4 * 1024 * 1024) << PrivateBytes() - memory << " bytes more";
    EXPECT_TRUE(Script.AllAnswered());
}
