// Hostile settings files, in-process, in the panels of both programs: binary junk, NUL bytes,
// huge lines and sections, every type code with numbers out of range, empty keys, broken
// groups, a thousand sections, Unicode files, odd line ends and a folder for a file. Nothing
// crashes or hangs, and a save of every section either keeps the round-trip law or fails with
// the String-Debug box that says why, leaving the file as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "demos/one/scheme.h"
#include "demos/two/scheme.h"
#include "gui_support.h"
#include "panel/pref_deck.h"
#include "runtime/edit_element.h"
#include "tests/gui/round_trip_support.h"
#include "ui/app_utils.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/list_view.h"

using namespace prefdeck;

using round_trip_test::CheckSaveLaw;

namespace {

// Every line gets the ending, the last one too, so a section header can be appended directly.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// Junk of a fixed seed: every byte value, line breaks among them.
std::string Junk(size_t size, uint32_t seed) {
    std::string junk(size, '\0');
    for (char& c : junk) {
        // A linear congruential generator whose uint32_t arithmetic wraps at 2^32. Bits 16 to 23
        // are taken because the lowest bits of such a generator repeat after very few steps. The
        // same seed gives the same bytes, so a failure can be repeated.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return junk;
}

// Reads the text as code page 1251 and returns it in the wanted encoding behind its byte order
// mark. Apart from 1200, the mark is the UTF-8 one whatever the code page, so CP_UTF8 is the only
// other value that fits.
std::string Converted(const std::string& ansi, UINT codePage) {
    std::wstring wide(ansi.size(), L'\0');
    // Code page 1251 has one byte per character, so a buffer as long as the input is enough.
    wide.resize(MultiByteToWideChar(1251, 0, ansi.data(), static_cast<int>(ansi.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    // WideCharToMultiByte does not produce UTF-16, so the wide characters are copied as bytes, two
    // for each; on Windows they are already little-endian, as the mark FF FE says.
    if (codePage == 1200)
        return std::string("\xFF\xFE") +
               std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    // A UTF-16 unit takes at most three bytes in UTF-8; the result is cut to the length really
    // written.
    std::string out(wide.size() * 3, '\0');
    out.resize(WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                   out.data(), static_cast<int>(out.size()), nullptr, nullptr));
    return "\xEF\xBB\xBF" + out;
}

// Lists UserGroup and ColorSet. Most files below contain no [ColorSet], so they also test a listed
// section that does not exist.
const std::string kList =
    "[SectionList]\r\nГруппа=Пользователи|170|UserGroup\r\nЦвета=Цвета|130|ColorSet\r\n";

// An ordinary section body, for the files whose trouble lies in their encoding, line ends or size.
const std::vector<std::string> kPlain{"##Quota;Квоты=Ограничения",
                                      "Disk;Диск=Квота|7|2.5",
                                      "##",
                                      "Users;Число=Сколько|1|10",
                                      "#comment",
                                      "C;Цвет=Цвет|8|clRed"};

// One line for each type number from 0 to 255, such as "T7;Тип 7=Help 7|7|99999999999|...". The
// value does not fit 32 bits, and the twenty-digit number after it does not fit 64.
std::string EveryTypeCode() {
    std::vector<std::string> lines;
    for (int t = 0; t < 256; ++t)
        lines.push_back("T" + std::to_string(t) + ";Тип " + std::to_string(t) + "=Help " +
                        std::to_string(t) + "|" + std::to_string(t) +
                        "|99999999999|99999999999999999999,-1,$FFFFFFFFFF");
    // Here the type field itself is out of range or no number. 4294967297 is 2^32 + 1 and would
    // pass for type 1 if cut to 32 bits; -2147483649 is one below the smallest 32-bit integer.
    for (const char* type : {"4294967297", "-2147483649", "99999999999999999999", "+", "-", "1e9"})
        lines.push_back(std::string("X;X=Out of range|") + type + "|5");
    // Values that are wrong for their own type: a combo value of -1 with two choices, a date with
    // day and month 99, a time of 99:99:99.
    lines.insert(lines.end(),
                 {"F;F=Font|15|Arial,99999,-1,99999999999,4294967295", "C;C=Colour|8|99999999999",
                  "H;H=Colour|8|$FFFFFFFFFF", "M;M=Combo|4|-1|a,b", "N;N=Combo|4|99999999999|a,b",
                  "P;P=Password|40|zz1", "D;D=Date|38|99.99.99999", "A;A=Time|39|99:99:99"});
    return Lines(lines);
}

std::string ThousandSections() {
    std::string list = "[SectionList]\r\n", sections;
    for (int i = 0; i < 1000; ++i) {
        list += "S" + std::to_string(i) + "=Section " + std::to_string(i) + "|" +
                std::to_string(i % 300) + "|S" + std::to_string(i) + "\r\n";
        sections += "[S" + std::to_string(i) + "]\r\nA" + std::to_string(i) + "=a|1|" +
                    std::to_string(i) + "\r\n##G=g\r\nB=b|2|b\r\n##\r\n";
    }
    return list + sections + "[Property]\r\nA=a|1|1\r\n";
}

// Bytes is a function so that a large content is built when the file is placed and not kept for
// the whole run. Refusal set means that a save may be refused for that reason, not that it must
// be.
struct THostileFile {
    const char* Name;
    std::function<std::string()> Bytes;  // nothing: a folder stands where the file should be
    const char* Refusal = nullptr;       // what the box of a refused save names
};

// Built once and walked in the same order by both tests.
const std::vector<THostileFile>& HostileFiles() {
    static const std::vector<THostileFile> files{
        {"BinaryJunk",
         [] {
             // Each part has its own seed, so the sections differ. In 16 KB of such bytes about 64
             // of each value can be expected, NUL among them.
             return kList + "[UserGroup]\r\n" + Junk(16 * 1024, 1) + "\r\n[ColorSet]\r\n" +
                    Junk(4096, 2) + "\r\n[Property]\r\n" + Junk(16 * 1024, 3);
         },
         "NUL"},
        {"BinaryJunkWithoutNul",
         [] {
             std::string text = kList + "[UserGroup]\r\n" + Junk(16 * 1024, 4) +
                                "\r\n[ColorSet]\r\n" + Junk(4096, 5) + "\r\n[Property]\r\n" +
                                Junk(16 * 1024, 6);
             // With the NULs replaced, the save has no reason to refuse, so the rest of the junk
             // has to come through the round trip.
             for (char& c : text)
                 if (c == '\0') c = '\x01';
             return text;
         }},
        {"NulBytesInsideLines",
         [] {
             const std::string body =
                 std::string("A;A=a|1|1\0X=9\r\nB\0;B=b|2|x\r\n\0\r\nC;C=c|2|c\0\0\r\n", 40);
             return kList + "[UserGroup]\r\n" + body + "[Property]\r\n" + body;
         },
         "NUL"},
        {"OneMegabyteLine",
         [] {
             // Each long line holds 1,048,576 filler characters, once as a value and once as a
             // comment. The short row U follows them, so reading has to go on past both.
             const std::string big =
                 "S;S=Big|2|" + std::string(1 << 20, 'x') + "\r\n#" + std::string(1 << 20, 'y');
             return kList + "[UserGroup]\r\n" + big + "\r\nU;U=u|1|1\r\n[Property]\r\n" + big +
                    "\r\n";
         }},
        {"TenMegabyteSection",
         [] {
             std::string section = Lines(kPlain);
             const std::string comment = "#" + std::string(98, 'c') + "\r\n";
             // A comment line is 101 bytes, so about 103,800 of them fill the 10 MB. The row added
             // afterwards lies at the very end, and the body goes into two sections, which makes
             // the file about 21 MB.
             while (section.size() < 10u * 1024 * 1024)
                 section += comment;
             section += "Last;Last=l|2|end\r\n";
             return kList + "[UserGroup]\r\n" + section +
                    "[ColorSet]\r\nC=c|8|clRed\r\n[Property]\r\n" + section;
         }},
        {"EveryTypeCodeAndNumbersOutOfRange",
         [] {
             return kList + "[UserGroup]\r\n" + EveryTypeCode() + "[Property]\r\n" +
                    EveryTypeCode();
         }},
        {"EmptyKeys",
         [] {
             // Keys that are empty in front of '=' or ';', alone or behind a '+' or '@' mark, and
             // two lines that have no '=' at all.
             const std::string body = Lines({"=|1|5", "=", "==", "=x|2|y", ";=|2|", "@=|1|",
                                             "+=|1|", "|2|x", ";|1|1", "= =|1|1"});
             return kList + "[UserGroup]\r\n" + body + "[Property]\r\n" + body;
         }},
        {"BrokenAndNestedGroups",
         [] {
             // Closing marks with no group open, a group begun inside another, a line without '=',
             // and a last group still open when the section ends.
             const std::string body = Lines({"##", "##A=a", "##B;b=b", "x", "R=r|1|1", "##", "##",
                                             "###", "##C", "S=s|2|s", "##D=d|15|Arial,10,0,0,0"});
             return kList + "[UserGroup]\r\n" + body + "[Property]\r\n" + body;
         }},
        {"ThousandSections", ThousandSections},
        {"MissingAndEmptySectionKeys",
         [] {
             // Each list line lacks something: the section key, one or both bars, the name, or the
             // section it points to. Headers with an empty or blank name follow.
             return Lines({"[SectionList]", "Empty key=Desc|1|", "No bar", "One bar|5",
                           "=|1|UserGroup", "Missing=Desc|2|NoSuchSection", "", "[]", "A=a|1|1",
                           "[UserGroup]", "[ ]", "B=b|1|2", "[Property]"});
         }},
        {"Utf8WithByteOrderMark",
         [] {
             // The mark stands directly before "[SectionList]", so the first line does not begin
             // with '['. No refusal is named, so every save made here must succeed.
             return Converted(
                 kList + "[UserGroup]\r\n" + Lines(kPlain) + "[Property]\r\n" + Lines(kPlain),
                 CP_UTF8);
         }},
        {"Utf16WithByteOrderMark",
         [] {
             return Converted(
                 kList + "[UserGroup]\r\n" + Lines(kPlain) + "[Property]\r\n" + Lines(kPlain),
                 1200);
         },
         "Unicode"},
        {"CrOnlyLineEnds",
         [] {
             std::string text =
                 kList + "[UserGroup]\r\n" + Lines(kPlain) + "\r\n[Property]\r\n" + Lines(kPlain);
             // Each replacement shortens the text by one byte, so searching again from the start
             // is bound to end.
             for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
                 text.replace(at, 2, "\r");
             return text;
         }},
        {"LfOnlyLineEnds",
         [] {
             std::string text =
                 kList + "[UserGroup]\r\n" + Lines(kPlain) + "\r\n[Property]\r\n" + Lines(kPlain);
             for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
                 text.replace(at, 2, "\n");
             return text;
         }},
        {"FolderInsteadOfFile", nullptr},
    };
    return files;
}

// The order of the members matters: Program needs the path of Folder, and Seam refers to Answers.
// They are destroyed in reverse, so the overrides go before what they use.
struct PrefDeckHostileTest : testing::Test {
    TTempFolder Folder;
    TProgramFolderOverride Program{Folder.Path()};
    TScriptedDialogs Answers;
    TDialogsOverride Seam{Answers};

    // Puts the file (or a folder) in place under Name in the program folder.
    std::string Place(const THostileFile& hostile, const std::string& name) {
        const std::string path = Folder.File(name);
        // The previous turn may have left a file or a folder under this name. The call that does
        // not fit simply fails, so both are made without a check.
        DeleteFileA(path.c_str());
        RemoveDirectoryA(path.c_str());
        if (!hostile.Bytes) {
            CreateDirectoryA(path.c_str(), nullptr);
        } else {
            // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
            // returns void.
            EXPECT_TRUE(WriteFileBytes(path, hostile.Bytes()));
        }
        return path;
    }

    // The law for the section the panel shows, or the reason its save gave.
    void CheckSave(THIPrefDeck& panel, const THostileFile& hostile, const std::string& path,
                   const std::string& section) {
        SCOPED_TRACE("section " + section);
        const std::string failed = CheckSaveLaw(panel, Answers, path, section);
        // A save of rows nobody changed writes nothing, so it refuses nothing either.
        if (hostile.Refusal) {
            // Three cases: a named refusal must contain its word, a folder must give the exact
            // text with the path, and any other file must give no refusal at all. In the first two
            // an empty result also passes.
            EXPECT_TRUE(failed.empty() || failed.find(hostile.Refusal) != std::string::npos)
                << failed;
        } else if (!hostile.Bytes) {
            EXPECT_TRUE(failed.empty() || failed == "The settings could not be saved to " + path)
                << failed;
        } else {
            EXPECT_EQ(failed, "");
        }
        // Boxes counted while this section was saved must not be charged to the next one.
        Answers.Unexpected = 0;
    }
};

}  // namespace

TEST_F(PrefDeckHostileTest, DemoOneLoadsAndSavesEverySection) {
    for (const THostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.Name);
        const std::string path = Place(hostile, "Test.ini");
        // Both figures are taken before the scheme exists and compared after the inner block has
        // destroyed it, so what the panel and its editors created must be gone by then.
        const int windowsBefore = CountThreadWindows();
        const size_t memoryBefore = PrivateBytes();
        {
            auto scheme = std::make_unique<TClassMainForm_5661CF0>();
            Answers.Unexpected = 0;
            THIPrefDeck& panel = *scheme->Panel;
            TListView* navigator = panel.Navigator.Get();
            if (!navigator) {
                // No section list: the panel says so and stays empty; a save writes nothing.
                ASSERT_FALSE(Answers.Calls.empty());
                EXPECT_EQ(Answers.Calls.back().Text,
                          "The list of sections in the settings panel is incomplete");
                continue;
            }
            // The first eight sections, the middle one and the last: for the thousand sections
            // these are 0 to 7, 500 and 999, ten saves in place of a thousand. A list of two is
            // checked whole.
            std::vector<int> items;
            for (int i = 0; i < navigator->Count(); ++i)
                if (i < 8 || i == navigator->Count() / 2 || i == navigator->Count() - 1)
                    items.push_back(i);
            for (int i : items) {
                // Selected first, because panel.Section is read afterwards and must name the
                // section now shown.
                navigator->SetSelected(i);
                CheckSave(panel, hostile, path, panel.Section);
            }
        }
        EXPECT_EQ(CountThreadWindows(), windowsBefore) << "windows left behind";
        // The largest file is 21 MB; what it takes while it is loaded is given back.
        EXPECT_LT(PrivateBytes(), memoryBefore + 64 * 1024 * 1024) << "memory kept";
    }
}

// The same files in the second program, which shows one fixed section, so there is a single check
// per file and no navigator to walk.
TEST_F(PrefDeckHostileTest, DemoTwoLoadsAndSavesItsSection) {
    for (const THostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.Name);
        const std::string path = Place(hostile, "Setings.ini");
        auto scheme = std::make_unique<TClassMainForm_5832300>();
        Answers.Unexpected = 0;
        THIPrefDeck& panel = *scheme->Panel;
        // The name in the box makes every load and save go to the file.
        SetWindowTextA(scheme->FileEdit->Handle(), "Setings.ini");
        // If the box did not hold this name, the panel would work on another file and the check
        // against path would prove nothing; the test stops instead.
        ASSERT_EQ(scheme->FileEdit->CurrentText(), "Setings.ini");
        CheckSave(panel, hostile, path, kFlatSection);
    }
}
