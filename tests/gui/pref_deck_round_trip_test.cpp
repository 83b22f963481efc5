// The round-trip law of the save on a real panel: every section of the sample files and of the
// test suite's fixtures, saved twice with a load between, keeps its rows, its group structure,
// its other lines and every byte of the file around it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "rows/prop_line.h"
#include "rows/scramble.h"
#include "tests/gui/pref_deck_fixture.h"
#include "tests/gui/round_trip_support.h"
#include "ui/ini_text.h"

using namespace prefdeck;

using namespace pref_deck_test;
using round_trip_test::CheckSaveLaw;
using round_trip_test::FileBytes;

namespace {

// A sample file of the repository in the Windows-1251 bytes the programs read.
std::string SampleBytes(const std::string& name) {
    return Utf8ToAnsi(FileBytes(std::string(PD_SAMPLES_FOLDER) + name));
}

std::vector<std::string> SectionNames(const std::string& bytes) {
    std::vector<std::string> names;
    for (const TIniRawLine& line : SplitIniLines(bytes))
        if (std::optional<std::string> name = SectionHeaderName(line.Text)) names.push_back(*name);
    return names;
}

class PrefDeckRoundTripTest : public PrefDeckTest {
protected:
    // Loads Section of the settings file in a panel without navigator and checks the law.
    void CheckSection(const std::string& section, bool flat) {
        SCOPED_TRACE(section + (flat ? " (flat)" : ""));
        Deck.reset();
        THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
            d.Section = section;
            d.FlatMode = flat;
            d.ScrambleKey = "Zq9!x";
        });
        EXPECT_EQ(CheckSaveLaw(deck, Script, SettingsFile(), section, Folder.File("Copy.ini")), "");
        EXPECT_TRUE(Script.AllAnswered());
    }
};

}  // namespace

TEST_F(PrefDeckRoundTripTest, EverySectionOfTheSamplesKeepsItsRows) {
    for (const char* sample : {"Test.ini.txt", "Setings.ini.txt"}) {
        const std::string bytes = SampleBytes(sample);
        ASSERT_FALSE(bytes.empty()) << sample;
        for (const std::string& section : SectionNames(bytes)) {
            ASSERT_TRUE(WriteFileBytes(SettingsFile(), bytes));
            CheckSection(section, false);
            if (section != kFlatSection) continue;
            ASSERT_TRUE(WriteFileBytes(SettingsFile(), bytes));
            CheckSection(section, true);
        }
    }
}

// The fixtures of the save tests and the lines that once lost what they held, each inside a
// file with comments, blank lines and other sections around it.
TEST_F(PrefDeckRoundTripTest, EveryFixtureKeepsItsRowsAndItsOtherLines) {
    const std::vector<std::vector<std::string>> fixtures{
        {"##Colours=Colour settings",
         "Fore;Text colour=Colour of text|8|clBlack",
         "Back;Background=Colour of background|8|$FF0000",
         "##",
         "##Empty=Nothing here",
         "##",
         "+Width=Help|1|100",
         "@Size;Размер=Размер окна|1|640",
         "#comment",
         "x",
         "Ratio;Ratio=Real value|7|1.25",
         "Note;Note=Line one\\r\\nline two|2|a#13#10b",
         "List;List=Lines|5|one#13#10two",
         "Mode;Mode=Pick\\r\\none|4|1|low,mid,high",
         "Flag;Flag=Tick|14|0|Yes,No",
         "Face;Face=Font|15|Arial,10,1,255,204",
         "Plain;Plain=Font|15|",
         "Pass;Pass=Secret|40|" + Scramble("s3cret", "Zq9!x"),
         "Day;Day=Date|38|22.12.2026",
         "At;At=Time|39|10:30:00",
         "Out;Out=Save to|35|C:\\out.txt",
         "In;In=Open|36|C:\\in.txt",
         "Dir;Dir=Folder|37|C:\\data",
         "Icon=Help|6|abc"},
        {"##Quota;Квоты=Ограничения группы", "Disk;Диск=Квота|7|2.5", "##",
         "T3;T3=Type code 3|3|7|a,b,c", "#one", "#two", "#three", "#four"},
        {"++X=Help|1|5", "+@Y=Help|1|6", "+#Z=Help|2|z", "+;W=Help|2|w", "+[V]=Help|1|1",
         "=Help|1|5", "##=|", "##G=desc |junk", "F=Help|15|A,1,0,0,0,0", "N=Help|257|5",
         "M=Help|4|300|a,b", "Title|2|abc", "L=Help|5|a\\r\\nb#13#10c", "##", "##", "###", "#"},
        PlainRows(60),
    };
    for (const std::vector<std::string>& fixture : fixtures) {
        for (bool flat : {false, true}) {
            const std::string section = flat ? kFlatSection : "Main";
            std::vector<std::string> file{"; settings of the tests",
                                          "",
                                          "[Before]",
                                          "a=1",
                                          "",
                                          "[" + section + "]",
                                          "; a comment the profile functions hide",
                                          ""};
            file.insert(file.end(), fixture.begin(), fixture.end());
            file.insert(file.end(), {"", "; before the next section", "[After]", "b=2", ""});
            Folder.Write("Test.ini", file);
            const std::string before = Folder.Read("Test.ini");
            CheckSection(section, flat);
            // The lines that make no row are still there, byte for byte, in their places.
            const std::string after = "\r\n" + Folder.Read("Test.ini");
            size_t at = 0;
            for (const std::string& line : file) {
                const TLineKind kind = ClassifyLine(line);
                const bool hidden = !line.empty() && (line[0] == ';' || line[0] == '[');
                if (hidden || (kind != TLineKind::Property && kind != TLineKind::GroupTitle)) {
                    size_t found = after.find("\r\n" + line + "\r\n", at);
                    ASSERT_NE(found, std::string::npos) << line;
                    at = found + 2;
                }
            }
            EXPECT_EQ(after.substr(2, before.find("[" + section)),
                      before.substr(0, before.find("[" + section)));
        }
    }
}
