// The settings store against the example tables of docs/settings-format.md: every documented
// line reads as the table shows it, and a write of the value it read makes the line the table
// says a save writes. Then the writes the panel's editors make, and what is refused.
#include "prefdeck/settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "prefdeck/prefdeck_convert.h"
#include "rows/color_text.h"
#include "rows/font_text.h"
#include "rows/value_text.h"
#include "ui/date_time_value.h"

using namespace prefdeck;

namespace {

struct TDocLine {
    int SourceLine = 0;
    bool Flat = false;
    std::string Line;
    bool MakesRow = true;
    std::string Value;
    std::string Saved;
};

// The cells of a table row, split at '|' that is not escaped, trimmed, code spans unwrapped.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            const size_t first = cell.find_first_not_of(' ');
            const size_t last = cell.find_last_not_of(' ');
            cell = first == std::string::npos ? "" : cell.substr(first, last - first + 1);
            if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
                cell = cell.substr(1, cell.size() - 2);
            cells.push_back(cell == "(empty)" ? "" : cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return cells;
}

std::vector<TDocLine> DocLines() {
    std::vector<TDocLine> lines;
    std::ifstream in(std::string(PD_SOURCE_DIR) + "/docs/settings-format.md");
    std::string text;
    int number = 0;
    bool inTable = false, flat = false;
    while (std::getline(in, text)) {
        ++number;
        if (text.rfind("| Line", 0) == 0) {
            inTable = true;
            flat = text.find("(flat mode)") != std::string::npos;
            continue;
        }
        if (!inTable || text.rfind("|---", 0) == 0) continue;
        if (text.empty() || text[0] != '|') {
            inTable = false;
            continue;
        }
        const std::vector<std::string> cells = Cells(text);
        if (cells.size() != 4) continue;
        lines.push_back(
            TDocLine{number, flat, cells[0], cells[1] != "(no row)", cells[2], cells[3]});
    }
    return lines;
}

TSettingsStore StoreOf(const std::vector<std::string>& lines, TNameMode mode = TNameMode::Split) {
    TSettingsStore store;
    store.Mode = mode;
    store.ScrambleKey = "PdK7q";
    store.AddSection("Main", lines);
    return store;
}

// What the value cell of the documented line shows, from the typed read of its type.
std::string ShownByTypedRead(const TSettingsStore& store, const std::string& key, int type) {
    switch (type) {
    case 1: return std::to_string(store.ReadInt("Main", key, -99));
    case 2:
    case 35:
    case 36:
    case 37: return EscapeCrLf(store.ReadText("Main", key, "?"));
    case 4:
    case 14: return store.ReadChoiceText("Main", key, "?");
    case 5: return "[Список]";
    case 7: return FormatReal(store.ReadReal("Main", key, -99));
    case 15: return FontCaption(store.ReadFont("Main", key, TFontRec{"?", 1, 0, 0, 0}));
    case 38:
        return FormatDateTime(DecodeDateTime(store.ReadDayNumber("Main", key, -1)), "dd.MM.yyyy");
    case 39:
        return FormatDateTime(DecodeDateTime(store.ReadDayNumber("Main", key, -1)), "HH:mm:ss");
    case 40: return std::string(store.ReadPassword("Main", key, "?").size(), '*');
    default: return "";
    }
}

// Writes another value and then the one read: the line is then the panel's written form of
// the value read. False where the type takes no write.
bool RewriteWithOwnValue(TSettingsStore& store, const std::string& key, int type) {
    const std::string k = key;
    switch (type) {
    case 1: {
        const int32_t v = store.ReadInt("Main", k, 0);
        return store.WriteInt("Main", k, v ^ 1) && store.WriteInt("Main", k, v);
    }
    case 7: {
        const double v = store.ReadReal("Main", k, 0);
        return store.WriteReal("Main", k, v + 1) && store.WriteReal("Main", k, v);
    }
    case 2:
    case 35:
    case 36:
    case 37: {
        const std::string v = store.ReadText("Main", k, "");
        return store.WriteText("Main", k, v + "x") && store.WriteText("Main", k, v);
    }
    case 5: {
        std::vector<std::string> v = store.ReadLines("Main", k, {});
        std::vector<std::string> more = v;
        more.push_back("x");
        return store.WriteLines("Main", k, more) && store.WriteLines("Main", k, v);
    }
    case 4:
    case 14: {
        const int v = store.Find("Main", k)->ChoiceIndex;
        return store.WriteChoice("Main", k, v + 1) && store.WriteChoice("Main", k, v);
    }
    case 15: {
        const TFontRec v = store.ReadFont("Main", k, TFontRec{});
        TFontRec other = v;
        other.Size ^= 1;
        return store.WriteFont("Main", k, other) && store.WriteFont("Main", k, v);
    }
    case 38:
    case 39: {
        const double v = store.ReadDayNumber("Main", k, 0);
        return store.WriteDayNumber("Main", k, v + 1.5) && store.WriteDayNumber("Main", k, v);
    }
    case 40: {
        const std::string v = store.ReadPassword("Main", k, "");
        return store.WritePassword("Main", k, v + "x") && store.WritePassword("Main", k, v);
    }
    default: return false;
    }
}

}  // namespace

TEST(SettingsStore, EveryDocumentedLineReadsAndIsWrittenAsDocumented) {
    const std::vector<TDocLine> doc = DocLines();
    ASSERT_GE(doc.size(), 40u) << "no example tables in docs/settings-format.md";
    for (const TDocLine& example : doc) {
        SCOPED_TRACE("settings-format.md:" + std::to_string(example.SourceLine) + ": " +
                     example.Line);
        const TNameMode mode = example.Flat ? TNameMode::Flat : TNameMode::Split;
        TSettingsStore store = StoreOf({example.Line}, mode);
        const std::vector<TSettingsKey> keys = store.Keys("Main");
        const bool groupTitle = example.Line.starts_with("##");
        if (!example.MakesRow || groupTitle) {
            EXPECT_TRUE(keys.empty());
            continue;
        }
        ASSERT_EQ(keys.size(), 1u);
        const std::string& key = keys[0].Key;
        const std::optional<TPropLine> prop = store.Find("Main", key);
        ASSERT_TRUE(prop);
        if (prop->ValueType == vtColor) {
            EXPECT_EQ(store.ReadColor("Main", key, 1), DecodeColorText(example.Value));
        } else if (prop->ValueType != vtStrList && FindValueType(prop->TypeRead)) {
            EXPECT_EQ(ShownByTypedRead(store, key, prop->ValueType), example.Value);
        }

        // A colour's write takes the colour editor's form, not the form the line had.
        if (prop->ValueType == vtColor) continue;
        const bool written = RewriteWithOwnValue(store, key, prop->ValueType);
        EXPECT_EQ(written, FindValueType(prop->TypeRead) != nullptr);
        EXPECT_EQ(store.AllSections()[0].Lines[0], written ? example.Saved : example.Line);
    }
}

TEST(SettingsStore, TypedReadsOfASection) {
    const TSettingsStore store = StoreOf({
        "##Window;Window=Settings of the window",
        "Width;Window width=Width|1|640",
        "Zoom;Zoom=Zoom|7|1.25",
        "Note;Note=A note|2|first#13#10second",
        "Paths;Paths=Folders|5|C:\\one#13#10C:\\two",
        "Level;Level=Level|4|1|low,mid,high",
        "Admin;Admin=Skip|14|1|Yes,No",
        "Face;Face=Button colour|8|clBtnFace",
        "Back;Back=Back|8|$FF0000",
        "Font;Font=Editor font|15|Courier New,10,1,255,204",
        "Start;Start=Start|38|22.12.2026",
        "At;At=At|39|10:30:00",
        "Dir;Dir=Folder|37|C:\\r\\new",
        "Pass;Password=Password|40|230128451424",
        "##",
    });
    EXPECT_EQ(store.ReadInt("Main", "Width", 0), 640);
    EXPECT_EQ(store.ReadInt("main", "WIDTH", 0), 640) << "names compared as the INI functions do";
    EXPECT_EQ(store.ReadInt("Main", "Missing", 7), 7);
    EXPECT_EQ(store.ReadInt("Other", "Width", 7), 7);
    EXPECT_DOUBLE_EQ(store.ReadReal("Main", "Zoom", 0), 1.25);
    EXPECT_EQ(store.ReadText("Main", "Note", ""), "first\r\nsecond");
    EXPECT_EQ(store.ReadLines("Main", "Paths", {}),
              (std::vector<std::string>{"C:\\one", "C:\\two"}));
    EXPECT_EQ(store.ReadInt("Main", "Level", -1), 1);
    EXPECT_EQ(store.ReadChoiceText("Main", "Level", ""), "mid");
    EXPECT_FALSE(store.ReadFlag("Main", "Admin", true));
    EXPECT_EQ(store.ReadChoiceText("Main", "Admin", ""), "No");
    EXPECT_EQ(store.ReadColor("Main", "Face", 0), 0x8000000Fu) << "resolved by the reader";
    EXPECT_EQ(store.ReadColor("Main", "Back", 0), 0xFF0000u);
    EXPECT_EQ(store.ReadFont("Main", "Font", TFontRec{}),
              (TFontRec{"Courier New", 10, 1, 255, 204}));
    EXPECT_DOUBLE_EQ(store.ReadDayNumber("Main", "Start", 0), *EncodeDate(2026, 12, 22));
    EXPECT_DOUBLE_EQ(store.ReadDayNumber("Main", "At", 0), *EncodeDayTime(10, 30, 0, 0));
    EXPECT_EQ(store.ReadText("Main", "Dir", ""), "C:\\r\\new");
    EXPECT_EQ(store.ReadPassword("Main", "Pass", ""), "secret");

    std::vector<std::string> keys;
    for (const TSettingsKey& key : store.Keys("Main"))
        keys.push_back(key.Key + ":" + std::to_string(key.Type));
    EXPECT_EQ(keys, (std::vector<std::string>{"Width:1", "Zoom:7", "Note:2", "Paths:5", "Level:4",
                                              "Admin:14", "Face:8", "Back:8", "Font:15", "Start:38",
                                              "At:39", "Dir:37", "Pass:40"}));
}

// Dates and times that are no calendar date or time of day read as the default.
TEST(SettingsStore, UnreadableDatesAndTimesGiveTheDefault) {
    const TSettingsStore store =
        StoreOf({"D;D=|38|31.02.2026", "E;E=|38|", "T;T=|39|25:00:00", "N;N=|1|x12"});
    EXPECT_EQ(store.ReadDayNumber("Main", "D", -1), -1);
    EXPECT_EQ(store.ReadDayNumber("Main", "E", -1), -1);
    EXPECT_EQ(store.ReadDayNumber("Main", "T", -1), -1);
    EXPECT_EQ(store.ReadInt("Main", "N", 5), 0) << "a present number is read leniently";
}

// A write changes its own line only, to the line the panel's editor would make; a write of the
// value the line holds leaves the line as it stands, whatever its form.
TEST(SettingsStore, WritesChangeOnlyTheirLineAsThePanelWouldWriteIt) {
    const std::vector<std::string> lines = {
        "#comment",
        "+Width;Width=Help|1|100",
        "Mark;Marks=Marks|8|255",
        "Face;Face=F|15|A,1,0,0,0,0",
        "Flag=Tick|14|0|Yes,No",
        "Pass;P=P|40|230128451424",
        "Note;Note=N|2|x",
    };
    TSettingsStore store = StoreOf(lines);
    EXPECT_TRUE(store.WriteInt("Main", "Width", 100));
    EXPECT_TRUE(store.WriteColor("Main", "Mark", 255));
    EXPECT_TRUE(store.WriteFont("Main", "Face", TFontRec{"A", 1, 0, 0, 0}));
    EXPECT_TRUE(store.WritePassword("Main", "Pass", "secret"));
    EXPECT_EQ(store.AllSections()[0].Lines, lines);
    EXPECT_FALSE(store.IsChanged());

    struct Case {
        bool (*Write)(TSettingsStore&);
        size_t Line;
        std::string Written;
    } cases[] = {
        {[](TSettingsStore& s) { return s.WriteInt("Main", "Width", 6401); }, 1,
         "Width;Width=Help|1|6401"},
        {[](TSettingsStore& s) { return s.WriteColor("Main", "Mark", 0x0000FF00); }, 2,
         "Mark;Marks=Marks|8|clLime"},
        {[](TSettingsStore& s) { return s.WriteColor("Main", "Mark", 0x00123456); }, 2,
         "Mark;Marks=Marks|8|$00123456"},
        {[](TSettingsStore& s) { return s.WriteColor("Main", "Mark", 0x8000000F); }, 2,
         "Mark;Marks=Marks|8|clBtnFace"},
        {[](TSettingsStore& s) {
             return s.WriteFont("Main", "Face", TFontRec{"B", 2, 0, 0, 0});
         },
         3, "Face;Face=F|15|B  ,2,0,0,0"},
        {[](TSettingsStore& s) { return s.WriteFlag("Main", "Flag", false); }, 4,
         "Flag;Flag=Tick|14|1|Yes,No"},
        {[](TSettingsStore& s) { return s.WritePassword("Main", "Pass", "secreu"); }, 5,
         "Pass;P=P|40|230128451425"},
        {[](TSettingsStore& s) { return s.WriteText("Main", "Note", "a\r\nb|c"); }, 6,
         "Note;Note=N|2|a#13#10b|c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        TSettingsStore one = StoreOf(lines);
        ASSERT_TRUE(c.Write(one));
        std::vector<std::string> expected = lines;
        expected[c.Line] = c.Written;
        EXPECT_EQ(one.AllSections()[0].Lines, expected);
        EXPECT_TRUE(one.IsChanged());
        EXPECT_EQ(one.AllSections()[0].Read, lines) << "what the file holds stays the compare";
    }
}

TEST(SettingsStore, RefusedWritesChangeNothing) {
    const std::vector<std::string> lines = {"Width;Width=|1|640", "Note;Note=|2|x",
                                            "Level;Level=|4|0|a,b", "Icon;Icon=|6|abc",
                                            "Start;Start=|38|22.12.2026"};
    TSettingsStore store = StoreOf(lines);
    EXPECT_FALSE(store.WriteInt("Main", "Missing", 1));
    EXPECT_FALSE(store.WriteInt("Other", "Width", 1));
    EXPECT_FALSE(store.WriteText("Main", "Width", "x"));
    EXPECT_FALSE(store.WriteFont("Main", "Note", TFontRec{}));
    EXPECT_FALSE(store.WriteChoice("Main", "Level", -1));
    EXPECT_FALSE(store.WriteChoice("Main", "Level", 256));
    EXPECT_FALSE(store.WriteText("Main", "Icon", "x")) << "a type without meaning keeps its value";
    EXPECT_FALSE(store.WriteReal("Main", "Width", 1.0 / 0.0));
    EXPECT_FALSE(store.WriteDayNumber("Main", "Start", 1e12));
    EXPECT_EQ(store.AllSections()[0].Lines, lines);
}

// A change report of a font carries the text the panel writes, so that a short face reads back.
TEST(SettingsStore, ChangeTextOfAShortFontReadsBackAsItself) {
    const TFontRec font{"A", 1, 0, 0, 0};
    const std::string text = ChangeText(TData::Font(font));
    EXPECT_EQ(text, "A  ,1,0,0,0");
    EXPECT_EQ(FontFromValueText(text), font);
    EXPECT_EQ(ChangeText(TData::Integer(45)), "45");
}

// What a program writes it reads back, through the written line alone, for values that meet the
// line's separators and encodings.
TEST(SettingsStore, WrittenValuesReadBackThroughTheirLine) {
    const std::vector<std::string> lines = {
        "N;N=|1|0", "R;R=|7|0", "T;T=|2|",  "L;L=|5|",  "C;C=|4|0|a,b", "K;K=|8|0",
        "F;F=|15|", "D;D=|38|", "H;H=|39|", "P;P=|40|", "O;O=|36|",     "+;=|2|",
    };
    auto reread = [&](const TSettingsStore& written) {
        std::vector<std::string> now = written.AllSections()[0].Lines;
        return StoreOf(now);
    };
    const std::vector<std::string> texts = {
        "a|b=c;d",       "=|;#[", "line one\r\nline two", "#13#10 literal", "\xC6\xE8\xE7\xED\xFC",
        " blank before", "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TSettingsStore store = StoreOf(lines);
        ASSERT_TRUE(store.WriteText("Main", "T", text));
        ASSERT_TRUE(store.WritePassword("Main", "P", text));
        ASSERT_TRUE(store.WriteText("Main", "O", text));
        ASSERT_TRUE(store.WriteText("Main", "", text));
        const TSettingsStore back = reread(store);
        const std::string expected = text == "#13#10 literal" ? "\r\n literal" : text;
        EXPECT_EQ(back.ReadText("Main", "T", "?"), expected);
        EXPECT_EQ(back.ReadPassword("Main", "P", "?"), text);
        EXPECT_EQ(back.ReadText("Main", "O", "?"), expected);
        EXPECT_EQ(back.ReadText("Main", "", "?"), expected);
    }

    TSettingsStore store = StoreOf(lines);
    ASSERT_TRUE(store.WriteInt("Main", "N", -2147483647 - 1));
    ASSERT_TRUE(store.WriteReal("Main", "R", 1e-300));
    ASSERT_TRUE(store.WriteLines("Main", "L", {"one|two", "", "three"}));
    ASSERT_TRUE(store.WriteChoice("Main", "C", 255));
    ASSERT_TRUE(store.WriteColor("Main", "K", 0x8000000F));
    ASSERT_TRUE(store.WriteFont("Main", "F", TFontRec{"\xD2\xE0\xE9", 255, 15, 0xFFFFFFFF, 204}));
    ASSERT_TRUE(store.WriteDayNumber("Main", "D", *EncodeDate(9999, 12, 31)));
    ASSERT_TRUE(store.WriteDayNumber("Main", "H", *EncodeDayTime(23, 59, 59, 0)));
    EXPECT_FALSE(store.WriteFont("Main", "F", TFontRec{"A,B", 8, 0, 0, 0}));
    EXPECT_FALSE(store.WriteFont("Main", "F", TFontRec{"A\r\nB", 8, 0, 0, 0}));
    // The system's reader would trim the blank and cut at the NUL.
    EXPECT_FALSE(store.WriteText("Main", "T", "blank after "));
    EXPECT_FALSE(store.WriteLines("Main", "L", {"one", "tab after\t"}));
    EXPECT_FALSE(store.WriteText("Main", "T", std::string("nul\0byte", 8)));
    const TSettingsStore back = reread(store);
    EXPECT_EQ(back.ReadInt("Main", "N", 0), -2147483647 - 1);
    EXPECT_EQ(back.ReadReal("Main", "R", 0), 1e-300);
    EXPECT_EQ(back.ReadLines("Main", "L", {}), (std::vector<std::string>{"one|two", "", "three"}));
    EXPECT_EQ(back.Find("Main", "C")->ChoiceIndex, 255);
    EXPECT_EQ(back.ReadColor("Main", "K", 0), 0x8000000Fu);
    EXPECT_EQ(back.ReadFont("Main", "F", TFontRec{}),
              (TFontRec{"\xD2\xE0\xE9", 255, 15, 0xFFFFFFFF, 204}));
    EXPECT_EQ(back.ReadDayNumber("Main", "D", 0), *EncodeDate(9999, 12, 31));
    EXPECT_EQ(back.ReadDayNumber("Main", "H", 0), *EncodeDayTime(23, 59, 59, 0));
}

// A number too large for 32 bits reads as the nearest one, never wrapped.
TEST(SettingsStore, ANumberTooLargeReadsAsTheNearest) {
    const TSettingsStore store = StoreOf({"A;A=|1|6401234567", "B;B=|1|-99999999999"});
    EXPECT_EQ(store.ReadInt("Main", "A", 0), 2147483647);
    EXPECT_EQ(store.ReadInt("Main", "B", 0), -2147483647 - 1);
}
