// The find over a section's lines: which rows a text hits (keys, captions, descriptions and the
// values as the user reads them, never a password's value), and where a step from a hit lands
// across the sections of a file.
#include "panel/find_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rows/scramble.h"

using namespace prefdeck;

namespace {

std::vector<std::string> HitNames(const std::vector<std::string>& lines, const std::string& text) {
    const TSectionModel model = FindModel(lines, TNameMode::Split, kDefaultScrambleKey);
    std::vector<std::string> names;
    for (int row : FindHits(model, text))
        names.push_back(model.Row(row).Prop.Name);
    return names;
}

const std::vector<std::string> kSection{
    "Width;Ширина окна=Width of the window|1|640",
    "##Colours;Цвета=Colour settings",
    "Fore;Цвет текста=Text colour|8|clMaroon",
    "Back;Фон=Background|8|$00FF8000",
    "##",
    "Level;Уровень=Access level|4|1|Низкий,Средний,Высокий",
    "Admin;Без пароля=Admin logs in freely|14|0|Да,Нет",
    "Log;Шрифт=Font of the log|15|Courier New,10,0,0,204",
    "Lines;Строки=Start lines|5|first#13#10second line",
    "Pass;Пароль=Group password|40|" + Scramble("hunter2", kDefaultScrambleKey),
    "# a comment with width in it",
    "Odd;Странный=Kept as read|99|width 99",
    "Path;Путь=Log folder|37|C:\\Logs\\width",
};

}  // namespace

TEST(FindText, HitsKeysCaptionsDescriptionsAndShownValues) {
    struct Case {
        const char* Text;
        std::vector<std::string> Hits;
    } cases[] = {
        {"", {}},
        {"WIDTH", {"Width", "Path"}},  // key, description, a path value; no comment, no odd type
        {"ширина", {"Width"}},         // a Cyrillic caption, case ignored
        {"640", {"Width"}},            // a number value
        {"colour", {"Fore"}},          // a description; the group title is no hit
        {"цвета", {}},                 // the group title alone
        {"clmaroon", {"Fore"}},        // a colour as its text
        {"$00FF8000", {"Back"}},
        {"средний", {"Level"}},        // the item picked...
        {"высокий", {}},               // ...not the others of its list
        {"да", {"Admin"}},             // a check mark as its text
        {"[Courier New]-10", {"Log"}},  // a font as its caption
        {"second", {"Lines"}},         // a list by its lines...
        {"[Список]", {}},              // ...not by its mark
        {"hunter", {}},                // never a password's plain text...
        {"*****", {}},                 // ...nor its stars
        {"пароль", {"Pass"}},           // a password row by its caption
        {"zzz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitNames(kSection, c.Text), c.Hits) << c.Text;
}

// The rows are numbered as the panel numbers them when it shows the section.
TEST(FindText, RowsAreTheShownSectionsRows) {
    const TSectionModel model = FindModel(kSection, TNameMode::Split, kDefaultScrambleKey);
    EXPECT_EQ(FindHits(model, "colour"), std::vector<int>({2}));
    EXPECT_EQ(model.Row(1).IsGroup, true);
    // An edited value is found by its new text, not its old one.
    TSectionModel edited = FindModel(kSection, TNameMode::Split, kDefaultScrambleKey);
    edited.Record(0).Prop.Value = "1024";
    edited.Record(0).ValueText = "1024";
    EXPECT_TRUE(FindHits(edited, "640").empty());
    EXPECT_EQ(FindHits(edited, "1024"), std::vector<int>({0}));
}

TEST(FindText, StepsGoThroughTheSectionsAndRound) {
    using D = TFindDirection;
    // Section 1 has no hit; section 0 two, section 2 one.
    const std::vector<std::vector<int>> hits{{2, 5}, {}, {1}};
    struct Case {
        int Shown, From;
        D Direction;
        TFindStep Want;
    } cases[] = {
        {0, -1, D::Next, {0, 2, false}},      // no current row: the first hit
        {0, 2, D::Next, {0, 5, false}},       // the next in the same section
        {0, 3, D::Next, {0, 5, false}},       // from a row between hits
        {0, 5, D::Next, {2, 1, false}},       // on over a section without hits
        {2, 1, D::Next, {0, 2, true}},        // round the end of the file
        {1, -1, D::Next, {2, 1, false}},      // from a section without hits
        {0, -1, D::Previous, {0, 5, false}},  // no current row: the last hit
        {0, 5, D::Previous, {0, 2, false}},
        {0, 2, D::Previous, {2, 1, true}},    // round the beginning
        {2, 1, D::Previous, {0, 5, false}},
        {2, 0, D::Previous, {0, 5, false}},
    };
    for (const Case& c : cases) {
        const TFindStep step = StepToHit(hits, c.Shown, c.From, c.Direction);
        EXPECT_EQ(step.Section, c.Want.Section) << c.Shown << "/" << c.From;
        EXPECT_EQ(step.Row, c.Want.Row) << c.Shown << "/" << c.From;
        EXPECT_EQ(step.Wrapped, c.Want.Wrapped) << c.Shown << "/" << c.From;
    }
    // One hit in one section: the step comes back to it, round the end.
    const TFindStep alone = StepToHit({{4}}, 0, 4, D::Next);
    EXPECT_EQ(alone.Row, 4);
    EXPECT_TRUE(alone.Wrapped);
    EXPECT_EQ(StepToHit({{}, {}}, 0, -1, D::Next).Section, -1);
    EXPECT_EQ(StepToHit({}, 0, -1, D::Next).Section, -1);
}
