// The section model: folding, filtering, the reachable order and the geometry of the rows area
// as the docking of its rows and group containers lays them out.
#include "panel/section_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rows/scramble.h"

using namespace prefdeck;

namespace {

constexpr int kH = 20;

TSectionModel ModelOf(const std::vector<std::string>& lines) {
    return TSectionModel(lines, PlanRows(lines), kH, TNameMode::Split, kDefaultScrambleKey);
}

std::vector<std::string> Names(const TSectionModel& model, const std::vector<int>& rows) {
    std::vector<std::string> names;
    for (int row : rows)
        names.push_back(model.Row(row).Prop.Name);
    return names;
}

std::vector<int> Tops(const TSectionModel& model) {
    std::vector<int> tops;
    for (int row = 0; row < model.RowCount(); ++row)
        tops.push_back(model.RowY(row));
    return tops;
}

const std::vector<std::string> kColours = {
    "##Colours=Colour settings", "Fore;Text colour=Colour of text|8|clBlack",
    "Back;Background=Colour of background|8|clWhite", "##", "Size;Size=Size|1|10"};

constexpr int kNo = TSectionModel::kNoY;

}  // namespace

TEST(SectionModel, GroupStartsFoldedAndUnfoldsToItsLines) {
    TSectionModel model = ModelOf(kColours);
    ASSERT_EQ(model.RowCount(), 4);
    ASSERT_EQ(model.GroupCount(), 1);
    EXPECT_EQ(model.Group(0).Title, 0);
    EXPECT_EQ(model.Group(0).Members, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.Row(1).Prop.Caption, "Text colour");
    EXPECT_EQ(model.Row(2).ValueText, "clWhite");
    EXPECT_TRUE(model.Row(2).GroupEnd);

    EXPECT_EQ(Tops(model), (std::vector<int>{0, kNo, kNo, 20}));
    EXPECT_EQ(model.GroupHeight(0), kH);
    EXPECT_EQ(model.ExpandedHeight(0), 60);
    EXPECT_EQ(model.ContentHeight(), 40);
    EXPECT_EQ(model.Marker(0), "+");
    EXPECT_EQ(model.Marker(1), std::string(1, kMarkerMember));
    EXPECT_EQ(model.Marker(2), std::string(1, kMarkerLast));
    EXPECT_EQ(model.Marker(3), "");
    EXPECT_EQ(Names(model, model.ReachableOrder()), (std::vector<std::string>{"Colours", "Size"}));

    const TModelChange change = model.Toggle(0);
    EXPECT_EQ(change.Rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(change.Groups, (std::vector<int>{0}));
    EXPECT_EQ(Tops(model), (std::vector<int>{0, 20, 40, 60}));
    EXPECT_EQ(model.Marker(0), std::string(1, kMarkerExpanded));
    EXPECT_EQ(model.ContentHeight(), 80);
    EXPECT_TRUE(model.Open(0));

    model.Toggle(0);
    EXPECT_EQ(Tops(model), (std::vector<int>{0, kNo, kNo, 20}));
    EXPECT_TRUE(model.SetExpanded(0, false).Empty());
}

// The container is sized from its lines: comments inside it and the rows of a group that starts
// before the closing line leave blank strips, where no row is found.
TEST(SectionModel, BlankStripsOfAContainerHoldNoRow) {
    TSectionModel model =
        ModelOf({"##G=g", "A=a|1|1", "#comment", "##H=h", "B=b|1|1", "##", "C=c|1|1"});
    ASSERT_EQ(model.GroupCount(), 2);
    EXPECT_EQ(model.Group(0).FullHeight, 5 * kH);  // up to the one closing line
    EXPECT_EQ(model.Group(1).FullHeight, 2 * kH);
    model.Toggle(0);
    model.Toggle(1);
    EXPECT_EQ(Tops(model), (std::vector<int>{0, 20, 100, 120, 140}));
    EXPECT_EQ(model.RowAt(0), 0);
    EXPECT_EQ(model.RowAt(39), 1);
    EXPECT_EQ(model.RowAt(40), TSectionModel::kNoRow);
    EXPECT_EQ(model.RowAt(99), TSectionModel::kNoRow);
    EXPECT_EQ(model.RowAt(100), 2);
    EXPECT_EQ(model.RowAt(159), 4);
    EXPECT_EQ(model.RowAt(160), TSectionModel::kNoRow);
    EXPECT_EQ(model.RowAt(-1), TSectionModel::kNoRow);
    EXPECT_EQ(model.ContentHeight(), 160);
}

// A title with nothing below it never grows, so it never folds again: its mark stays.
TEST(SectionModel, GroupOfOneRowStaysUnfolded) {
    TSectionModel model = ModelOf({"##Empty=Nothing here", "##", "A=a|1|1"});
    EXPECT_EQ(model.ExpandedHeight(0), kH);
    model.Toggle(0);
    EXPECT_EQ(model.Marker(0), std::string(1, kMarkerExpanded));
    EXPECT_FALSE(model.Open(0));
    model.Toggle(0);
    EXPECT_EQ(model.Marker(0), std::string(1, kMarkerExpanded));
    EXPECT_EQ(Tops(model), (std::vector<int>{0, 20}));
}

TEST(SectionModel, FilterShowsMatchesAndTheGroupsThatKeepOne) {
    const std::vector<std::string> lines = {
        "Width;Window width=Pixels across|1|100", "##Look=Colours and fonts",
        "Fore;Text colour=Colour of the text|8|clBlack", "Face;Font=Typeface|15|Arial",
        "##", "##Empty=Nothing", "##", "Height;Высота=Пиксели вниз|1|50"};
    struct Case {
        const char* Text;
        std::vector<std::string> Reachable;  // with every group unfolded
        bool AnyShown;
    } cases[] = {
        {"", {"Width", "Look", "Fore", "Face", "Empty", "Height"}, true},
        {"WIDTH", {"Width"}, true},          // key or caption, case ignored
        {"colour", {"Look", "Fore"}, true},  // the title shows with its member
        {"typeface", {"Look", "Face"}, true},
        {"ВЫСОТА", {"Height"}, true},        // Cyrillic letters fold too
        {"пиксели", {"Height"}, true},
        {"Look", {}, false},                 // titles are not matched
        {"zzz", {}, false},
    };
    for (const Case& c : cases) {
        TSectionModel model = ModelOf(lines);
        model.Toggle(0);
        model.Toggle(1);
        model.SetFilter(c.Text, RowMatchesText);
        EXPECT_EQ(Names(model, model.ReachableOrder()), c.Reachable) << c.Text;
        EXPECT_EQ(model.AnyShown(), c.AnyShown) << c.Text;
        int y = 0;
        for (int row : model.ReachableOrder()) {
            // A title's container is as high as the lines it keeps.
            if (model.Row(row).IsGroup) {
                EXPECT_EQ(model.RowY(row), y) << c.Text;
                y += model.GroupHeight(model.Row(row).Group);
            } else if (model.Row(row).Group < 0) {
                EXPECT_EQ(model.RowY(row), y) << c.Text;
                y += kH;
            }
        }
        EXPECT_EQ(model.ContentHeight(), y) << c.Text;
    }
}

// The expanded height shrinks by the filtered members and comes back with the filter cleared,
// also when the filter had left the container one row high.
TEST(SectionModel, ExpandedHeightFollowsTheFilter) {
    TSectionModel model = ModelOf(kColours);
    model.Toggle(0);
    TModelChange change = model.SetFilter("text", RowMatchesText);
    EXPECT_EQ(model.ExpandedHeight(0), 40);
    EXPECT_EQ(change.Rows, (std::vector<int>{2, 3}));  // "Size" does not match either
    EXPECT_EQ(change.Groups, (std::vector<int>{0}));
    EXPECT_FALSE(model.Row(2).FilterShown);
    EXPECT_EQ(Tops(model), (std::vector<int>{0, 20, kNo, kNo}));

    model.SetFilter("nothing like it", RowMatchesText);
    EXPECT_FALSE(model.GroupShown(0));
    EXPECT_EQ(model.ContentHeight(), 0);
    change = model.SetFilter("", RowMatchesText);
    EXPECT_EQ(change.Rows, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(model.GroupHeight(0), 60);
    EXPECT_EQ(Tops(model), (std::vector<int>{0, 20, 40, 60}));
    EXPECT_TRUE(model.SetFilter("", RowMatchesText).Empty());
}

// Members of a folded group keep their filter state: unfolding shows the matching ones only.
TEST(SectionModel, FoldAndFilterTogether) {
    TSectionModel model = ModelOf(kColours);
    model.SetFilter("back", RowMatchesText);
    EXPECT_EQ(Names(model, model.ReachableOrder()), (std::vector<std::string>{"Colours"}));
    EXPECT_EQ(model.GroupHeight(0), kH);
    model.Toggle(0);
    EXPECT_EQ(Names(model, model.ReachableOrder()), (std::vector<std::string>{"Colours", "Back"}));
    EXPECT_EQ(model.RowY(2), 20);
}

TEST(SectionModel, RowsByLineAndTheirValues) {
    TSectionModel model = ModelOf({"#c", "A;Alpha=a|1|1", "x", "B=b|40|", "##G=g"});
    EXPECT_EQ(model.RowOfLine(1), 0);
    EXPECT_EQ(model.RowOfLine(3), 1);
    EXPECT_EQ(model.RowOfLine(0), TSectionModel::kNoRow);
    EXPECT_EQ(model.RowOfLine(9), TSectionModel::kNoRow);
    EXPECT_EQ(model.Row(2).ValueText, "");  // a group title shows no value
    // An unclosed group takes every line to the end.
    EXPECT_EQ(model.Group(0).FullHeight, kH);

    // The record a row refers to is the model's row itself, and stays where it is when the
    // model moves.
    TRowRecord& record = model.Record(0);
    record.Prop.Value = "7";
    record.ValueText = "7";
    model.SetChanged(0, true);
    TSectionModel moved = std::move(model);
    EXPECT_EQ(&moved.Record(0), &record);
    model = std::move(moved);
    EXPECT_EQ(model.Row(0).Prop.Value, "7");
    EXPECT_EQ(model.Row(0).ValueText, "7");
    EXPECT_TRUE(model.Row(0).Changed);
    model.ClearChanged();
    EXPECT_FALSE(model.Row(0).Changed);
    EXPECT_EQ(model.Current(), TSectionModel::kNoRow);
}

// A model built again over the storage of the last holds nothing of it (fold, filter, changes,
// current row, values, the fields of the records written over), whether the new section is
// about as large, larger or far smaller, and whether it was cleared before.
TEST(SectionModel, BuiltAgainItIsTheModelOfTheNewLinesAlone) {
    std::vector<std::string> large, other;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        large.push_back("R" + n + "=h|1|" + n);
        // Fields long enough to live on the heap, a kept part, a font, a list.
        const std::string name = "A row with a long name " + n + ";and a long caption";
        const char* tails[] = {"|300|kept|part", "|15|[Arial]-10-0-0-204", "|5|one#13#10two",
                               "|2|a string value longer than a few characters"};
        other.push_back(name + "=a long description of the row|" + tails[i % 4]);
    }
    const std::vector<std::vector<std::string>> sections = {
        kColours, large, std::vector<std::string>(large.begin(), large.begin() + 30), other};
    struct TCase {
        const std::vector<std::string>* First;
        const std::vector<std::string>* Next;
        bool Cleared;
    };
    std::vector<TCase> cases;
    for (const std::vector<std::string>* first : {&large, &other})
        for (const std::vector<std::string>& next : sections)
            for (const bool cleared : {false, true})
                cases.push_back({first, &next, cleared});
    for (const auto& [first, nextLines, cleared] : cases) {
        const std::vector<std::string>& next = *nextLines;
        TSectionModel model = ModelOf(*first);
        model.SetFilter("R3", RowMatchesText);
        model.SetChanged(3, true);
        model.SetCurrent(3);
        model.Record(3).Prop.Value = "x";
        model.Record(3).Data = TData::String("reported");
        if (cleared) model.Clear();
        model.Build(next, PlanRows(next), kH, TNameMode::Split, kDefaultScrambleKey);
        const TSectionModel fresh = ModelOf(next);
        ASSERT_EQ(model.RowCount(), fresh.RowCount());
        ASSERT_EQ(model.GroupCount(), fresh.GroupCount());
        EXPECT_EQ(model.FilterText(), "");
        EXPECT_EQ(model.Current(), TSectionModel::kNoRow);
        EXPECT_EQ(model.ContentHeight(), fresh.ContentHeight());
        EXPECT_EQ(Tops(model), Tops(fresh));
        for (int row = 0; row < model.RowCount(); ++row) {
            const TModelRow& got = model.Row(row);
            const TModelRow& want = fresh.Row(row);
            EXPECT_EQ(got.Prop.Name, want.Prop.Name) << row;
            EXPECT_EQ(got.Prop.Caption, want.Prop.Caption) << row;
            EXPECT_EQ(got.Prop.Description, want.Prop.Description) << row;
            EXPECT_EQ(got.Prop.TypeRead, want.Prop.TypeRead) << row;
            EXPECT_EQ(got.Prop.Value, want.Prop.Value) << row;
            EXPECT_EQ(got.Prop.FontValue, want.Prop.FontValue) << row;
            EXPECT_EQ(got.Prop.KeptPart, want.Prop.KeptPart) << row;
            EXPECT_EQ(got.Type, want.Type) << row;
            EXPECT_EQ(got.ValueText, want.ValueText) << row;
            EXPECT_EQ(got.Data, want.Data) << row;
            EXPECT_FALSE(model.Row(row).Changed) << row;
            EXPECT_TRUE(model.Row(row).FilterShown) << row;
        }
        for (int group = 0; group < model.GroupCount(); ++group)
            EXPECT_FALSE(model.Group(group).Expanded);
    }
}

TEST(SectionModel, EmptySection) {
    TSectionModel model = ModelOf({});
    EXPECT_EQ(model.RowCount(), 0);
    EXPECT_EQ(model.ContentHeight(), 0);
    EXPECT_TRUE(model.ReachableOrder().empty());
    EXPECT_EQ(model.RowAt(0), TSectionModel::kNoRow);
    EXPECT_TRUE(model.SetFilter("a", RowMatchesText).Empty());
    EXPECT_FALSE(model.AnyShown());
}

// Another row height (a screen of another DPI): every place and height follows, folds, filter
// and values stay; and back again gives the first geometry.
TEST(SectionModel, AnotherRowHeightMovesEverythingAndKeepsTheState) {
    TSectionModel model = ModelOf(kColours);
    model.Toggle(0);
    model.SetFilter("back", RowMatchesText);
    const std::vector<int> tops = Tops(model);
    const int content = model.ContentHeight();

    model.SetRowHeight(2 * kH);
    EXPECT_EQ(model.RowHeight(), 2 * kH);
    EXPECT_TRUE(model.Open(0));
    EXPECT_EQ(model.FilterText(), "back");
    EXPECT_EQ(model.ContentHeight(), 2 * content);
    for (int row = 0; row < model.RowCount(); ++row)
        EXPECT_EQ(model.RowY(row), tops[static_cast<size_t>(row)] == kNo ? kNo : 2 * tops[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(model.RowAt(2 * tops[2] + 1), 2);

    model.SetRowHeight(kH);
    EXPECT_EQ(Tops(model), tops);
    EXPECT_EQ(model.ContentHeight(), content);
}

// Which rows a filter text leaves: descriptions, captions and keys are searched, letter case
// ignored, Cyrillic too; a group shows while a member does; values are never searched.
TEST(SectionModel, FilterLeavesTheRowsThatMatchAndTheirGroups) {
    const std::vector<std::string> lines{
        "Width;Ширина окна=Width of the window|1|640",
        "##Colours;Цвета=Colour settings",
        "Fore;Цвет текста=Colour of the TEXT|8|clBlack",
        "Back;Фон=Background|8|clWhite",
        "##",
        "Title;Заголовок=Caption of the window|2|Main",
    };
    auto shown = [](const TSectionModel& model) {
        std::vector<std::string> names;
        for (int row = 0; row < model.RowCount(); ++row) {
            const TModelRow& r = model.Row(row);
            if (r.FilterShown && (r.Group < 0 || model.GroupShown(r.Group)))
                names.push_back(r.Prop.Name);
        }
        return names;
    };
    struct Case {
        std::string Text;
        std::vector<std::string> Shown;
    } cases[] = {
        {"", {"Width", "Colours", "Fore", "Back", "Title"}},
        {"WINDOW", {"Width", "Title"}},
        {"цвет", {"Colours", "Fore"}},
        {"back", {"Colours", "Back"}},
        {"text", {"Colours", "Fore"}},
        {"main", {}},
    };
    TSectionModel model = ModelOf(lines);
    for (const Case& c : cases) {
        model.SetFilter(c.Text, RowMatchesText);
        EXPECT_EQ(shown(model), c.Shown) << c.Text;
        EXPECT_EQ(model.AnyShown(), !c.Shown.empty()) << c.Text;
    }
    model.SetFilter("", RowMatchesText);
    EXPECT_EQ(shown(model).size(), 5u);
}

// What the keys walk: the members of a folded group are skipped, an unfolded group's members
// follow its title, and folding again takes them out.
TEST(SectionModel, KeyOrderSkipsTheMembersOfAFoldedGroup) {
    TSectionModel model = ModelOf({"W;Width=Width|1|10", "F;Flag=Tick it|14|0|Yes,No",
                                   "##G;Group=A group", "A;Inside A=a|1|1", "B;Inside B=b|1|2",
                                   "##", "N;Note=Nothing to edit|6|"});
    const std::vector<std::string> folded{"W", "F", "G", "N"};
    EXPECT_EQ(Names(model, model.ReachableOrder()), folded);
    EXPECT_FALSE(model.Open(0));
    model.SetExpanded(0, true);
    EXPECT_TRUE(model.Open(0));
    EXPECT_EQ(Names(model, model.ReachableOrder()),
              (std::vector<std::string>{"W", "F", "G", "A", "B", "N"}));
    EXPECT_TRUE(model.SetExpanded(0, true).Empty());
    model.SetExpanded(0, false);
    EXPECT_EQ(Names(model, model.ReachableOrder()), folded);
}

// Each row's type entry is found once at build, from the code as stored: a code read outside
// 0-255 decides as its low byte does; titles and codes without an entry have none.
TEST(SectionModel, RowsKeepTheirTypeEntry) {
    TSectionModel model = ModelOf({"##G=g", "A=a|1|1", "B=b|257|5", "C=c|99|x", "##"});
    EXPECT_EQ(model.Row(0).Type, nullptr);
    EXPECT_EQ(model.Row(1).Type, FindValueType(vtInteger));
    EXPECT_EQ(model.Row(2).Type, FindValueType(vtInteger));
    EXPECT_EQ(model.Row(3).Type, nullptr);
}
