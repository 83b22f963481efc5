// Saving and change tracking of the settings panel: the written form of every type compared
// byte for byte, what a failed write does, sections beyond 32 KB, the save prompt of the
// section switch, the change events and named events of an edit, and the one-time hand-over
// of the loaded values to the named events.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "rows/scramble.h"
#include "runtime/as_event.h"
#include "runtime/element.h"
#include "tests/gui/pref_deck_fixture.h"
#include "ui/app_utils.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"
#include "ui/list_view.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

using namespace pref_deck_test;

namespace {

constexpr const char* kKey = "Zq9!x";

bool FileTime(const std::string& path, FILETIME& written) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    written = data.ftLastWriteTime;
    return true;
}

std::string FileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Makes a ComboEx row current and toggles it: one reported change.
void Toggle(TValueBox& row) {
    Click(*row.NameCell);
    Click(*row.ValueCell);
}

void Save(THIPrefDeck& deck) {
    TData none;
    deck.doSave.Call(none);
}

using PrefDeckSaveTest = PrefDeckTest;

}  // namespace

// Every type in the written form; the lines that make no row stay where they stood, and the
// section stays where it stands, the other sections byte for byte around it.
TEST_F(PrefDeckSaveTest, WritesEveryTypeInTheWrittenForm) {
    const std::string password = Scramble("s3cret", kKey);
    const std::vector<std::string> before{
        "##Colours=Colour settings",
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
        "Pass;Pass=Secret|40|" + password,
        "Day;Day=Date|38|22.12.2026",
        "At;At=Time|39|10:30:00",
        "Out;Out=Save to|35|C:\\out.txt",
        "In;In=Open|36|C:\\in.txt",
        "Dir;Dir=Folder|37|C:\\data",
        "Icon=Help|6|abc",
    };
    const std::vector<std::string> written{
        "##Colours;Colours=Colour settings",
        "Fore;Text colour=Colour of text|8|clBlack",
        "Back;Background=Colour of background|8|$FF0000",
        "##",
        "##Empty;Empty=Nothing here",
        "##",
        "Width;Width=Help|1|100",
        "@Size;Размер=Размер окна|1|640",
        "#comment",
        "x",
        "Ratio;Ratio=Real value|7|1.25",
        "Note;Note=Line one\\r\\nline two|2|a#13#10b",
        "List;List=Lines|5|one#13#10two",
        "Mode;Mode=Pick\\r\\none|4|1|low,mid,high",
        "Flag;Flag=Tick|14|0|Yes,No",
        "Face;Face=Font|15|Arial,10,1,255,204",
        "Plain;Plain=Font|15|MS Sans Serif,8,0,0,0",
        "Pass;Pass=Secret|40|" + password,
        "Day;Day=Date|38|22.12.2026",
        "At;At=Time|39|10:30:00",
        "Out;Out=Save to|35|C:\\out.txt",
        "In;In=Open|36|C:\\in.txt",
        "Dir;Dir=Folder|37|C:\\data",
        "Icon;Icon=Help|6|abc",
    };
    std::vector<std::string> file{"[SectionList]", "One=Help|1|Main", "[Main]"};
    file.insert(file.end(), before.begin(), before.end());
    file.insert(file.end(), {"[Other]", "key=value"});
    Folder.Write("Test.ini", file);

    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) { d.ScrambleKey = kKey; });
    ASSERT_EQ(Rows().size(), written.size() - 4);
    // Nothing changed: the file stays as it is, time stamp and all.
    const std::string original = Folder.Read("Test.ini");
    FILETIME stamp{};
    ASSERT_TRUE(FileTime(SettingsFile(), stamp));
    Sleep(20);
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), original);
    FILETIME after{};
    ASSERT_TRUE(FileTime(SettingsFile(), after));
    EXPECT_EQ(CompareFileTime(&stamp, &after), 0);
    EXPECT_EQ(deck.LastSave().Status, TSaveStatus::NothingToSave);

    // Into a file the rows did not come from, every row is written.
    TData other = TData::String(Folder.File("Other.ini"));
    deck.FileName.clear();
    deck.doSave.Call(other);
    EXPECT_EQ(Folder.Read("Other.ini"), "[Main]\r\n" + FileText(written));
    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_FALSE(deck.IsChanged());
}

// Flat mode writes names without captions, into the section the Section point names.
TEST_F(PrefDeckSaveTest, FlatModeWritesTheSectionNamedBySection) {
    Folder.Write("Test.ini",
                 IniWith({"Align=Help|14|2|Left,Center,Right", "W;x=Help|1|5"}, "Props"));
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.FlatMode = true;
        d.Section = "Props";
    });
    ASSERT_EQ(Rows().size(), 2u);
    // The ComboEx shown as a Combo is written as one only when it is saved.
    const std::string before = Folder.Read("Test.ini");
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    TData other = TData::String(Folder.File("Other.ini"));
    deck.FileName.clear();
    deck.doSave.Call(other);
    EXPECT_EQ(Folder.Read("Other.ini"),
              "[Props]\r\nAlign=Help|4|2|Left,Center,Right\r\nW;x=Help|1|5\r\n");
}

TEST_F(PrefDeckSaveTest, SaveTakesFileAndSectionFromItsData) {
    THIPrefDeck& deck = MakeDeck({"W;Width=Help|1|10"}, [](THIPrefDeck& d) { d.Section.clear(); });
    // Loaded through doLoad, since an empty Section read nothing at start.
    deck.Section = "Main";
    TData none;
    deck.doLoad.Call(none);
    ASSERT_EQ(Rows().size(), 1u);

    const std::string other = Folder.File("Other.ini");
    deck.FileName.clear();
    TData data = TData::String(other);
    deck.doSave.Call(data);
    EXPECT_EQ(Folder.Read("Other.ini"), "[Main]\r\nW;Width=Help|1|10\r\n");
}

TEST_F(PrefDeckSaveTest, SuccessfulSaveIsSilentAndClearsTheFlag) {
    THIPrefDeck& deck = MakeDeck({"F;Flag=Tick|14|0|Yes,No"});
    Toggle(Row(0));
    ASSERT_TRUE(deck.IsChanged());
    Save(deck);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_EQ(Folder.Read("Test.ini"), "[Main]\r\nF;Flag=Tick|14|1|Yes,No\r\n");
}

// A write that fails keeps the changes marked and tells the user where it could not write.
TEST_F(PrefDeckSaveTest, ReadOnlyFileKeepsTheFlagAndShowsTheBox) {
    THIPrefDeck& deck = MakeDeck({"F;Flag=Tick|14|0|Yes,No"});
    const std::string before = Folder.Read("Test.ini");
    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_READONLY);
    Toggle(Row(0));
    Script.Queue(TDialogAnswer::Press(IDOK));
    Save(deck);

    EXPECT_TRUE(deck.IsChanged());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Caption, "String-Debug");
    EXPECT_EQ(Script.Calls[0].Text, "The settings could not be saved to " + SettingsFile());
    EXPECT_EQ(Script.Calls[0].Flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Script.Calls[0].Owner, Form->Handle());
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// UTF-16 text with its byte-order mark, for ASCII text.
std::string Utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

// Files the panel cannot write back faithfully are not written: the box says why.
TEST_F(PrefDeckSaveTest, UnicodeFileOrNulBytesKeepTheFlagAndSayWhy) {
    struct Case {
        std::string Bytes;
        const char* Reason;
    } cases[] = {
        // UTF-8 whose row holds a letter that code page 1251 has not ("\xC3\xBC" is u-umlaut).
        {"\xEF\xBB\xBF[Main]\r\nF;Flag=T\xC3\xBC|14|0|Yes,No\r\n",
         ": the file is in Unicode, which the panel cannot write back without loss"},
        {std::string("[Main]\r\nF;Flag=Tick|14|0|Yes,No\r\nG=x\0y|2|z\r\n[B]\r\n", 46),
         ": the section holds NUL bytes, which the panel cannot write back without loss"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(SettingsFile(), c.Bytes));
        Deck.reset();
        Script.Calls.clear();
        THIPrefDeck& deck = MakeDeckWithoutFile();
        ASSERT_GE(Rows().size(), 1u);
        Toggle(Row(0));
        Script.Queue(TDialogAnswer::Press(IDOK));
        Save(deck);
        EXPECT_TRUE(deck.IsChanged());
        ASSERT_EQ(Script.Calls.size(), 1u);
        EXPECT_EQ(Script.Calls[0].Caption, "String-Debug");
        EXPECT_EQ(Script.Calls[0].Text,
                  "The settings could not be saved to " + SettingsFile() + c.Reason);
        EXPECT_TRUE(Folder.Read("Test.ini") == c.Bytes);
    }
}

// UTF-16 of both byte orders is written back in its own encoding and byte order.
TEST_F(PrefDeckSaveTest, Utf16FileIsWrittenBackInUtf16) {
    for (bool bigEndian : {false, true}) {
        auto utf16 = [&](const std::string& ascii) {
            std::string bytes = Utf16(ascii);
            if (bigEndian)
                for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                    std::swap(bytes[i], bytes[i + 1]);
            return bytes;
        };
        ASSERT_TRUE(WriteFileBytes(
            SettingsFile(), utf16("; kept\r\n[Main]\r\nF;Flag=Tick|14|0|Yes,No\r\n=a\r\n=b\r\n")));
        Deck.reset();
        THIPrefDeck& deck = MakeDeckWithoutFile();
        ASSERT_EQ(Rows().size(), 2u);  // "=b" is hidden behind "=a"
        Toggle(Row(0));
        Save(deck);
        EXPECT_FALSE(deck.IsChanged());
        EXPECT_TRUE(Script.Calls.empty());
        EXPECT_TRUE(Folder.Read("Test.ini") ==
                    utf16("; kept\r\n[Main]\r\nF;Flag=Tick|14|1|Yes,No\r\n=a\r\n=b\r\n"));
    }
}

// A UTF-8 file with its byte-order mark is read in code page 1251 and written back in UTF-8.
TEST_F(PrefDeckSaveTest, Utf8FileIsWrittenBackInUtf8) {
    const std::string before =
        "\xEF\xBB\xBF[Other]\r\n#\xC3\xBC\r\n[Main]\r\n#\xC3\xBC kept\r\n"
        "F;\xD0\x98\xD0\xBC\xD1\x8F=Tick|14|0|Yes,No\r\n";
    ASSERT_TRUE(WriteFileBytes(SettingsFile(), before));
    THIPrefDeck& deck = MakeDeckWithoutFile();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Caption(), "Имя");
    Toggle(Row(0));
    Save(deck);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_TRUE(Script.Calls.empty());
    EXPECT_EQ(Folder.Read("Test.ini"),
              "\xEF\xBB\xBF[Other]\r\n#\xC3\xBC\r\n[Main]\r\n#\xC3\xBC kept\r\n"
              "F;\xD0\x98\xD0\xBC\xD1\x8F=Tick|14|1|Yes,No\r\n");
}

TEST_F(PrefDeckSaveTest, MissingFolderKeepsTheFlagAndShowsTheBox) {
    const std::string path = Folder.File("missing\\Test.ini");
    THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
        d.FileName = path;
        d.PropertyList = "F;Flag=Tick|14|0|Yes,No";
    });
    ASSERT_EQ(Rows().size(), 1u);
    Toggle(Row(0));
    Script.Queue(TDialogAnswer::Press(IDOK));
    Save(deck);
    EXPECT_TRUE(deck.IsChanged());
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Text, "The settings could not be saved to " + path);
    EXPECT_FALSE(FolderExists(Folder.File("missing")));

    // Once the file can be written, the save goes through and the flag clears.
    CreateDirectoryA(Folder.File("missing").c_str(), nullptr);
    Save(deck);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Folder.Read("missing\\Test.ini"), "[Main]\r\nF;Flag=Tick|14|1|Yes,No\r\n");
    DeleteFileA(path.c_str());
    RemoveDirectoryA(Folder.File("missing").c_str());
}

// Far beyond the 32765 bytes a profile block holds: every line is written, none is cut.
TEST_F(PrefDeckSaveTest, WritesTheWholeSectionHoweverLarge) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("S" + std::to_string(i) + ";S" + std::to_string(i) + "=Help|2|" +
                        std::string(1000, static_cast<char>('a' + i % 26)));
    THIPrefDeck& deck = MakeDeck(lines);
    ASSERT_EQ(Rows().size(), 40u);
    TData other = TData::String(Folder.File("Other.ini"));
    deck.FileName.clear();
    deck.doSave.Call(other);
    const TStrList read = TIniFile(Folder.File("Other.ini")).ReadSection("Main");
    EXPECT_EQ(read.Lines(), lines);
    EXPECT_GT(Folder.Read("Other.ini").size(), 40000u);
}

// ---- the save prompt of the section switch

namespace {

const std::string kQuestion = "Внимание...,Настройки изменены. \r\n Сохранить настройки?";

class PrefDeckPromptTest : public PrefDeckSaveTest {
protected:
    THIPrefDeck& MakeNavigated(const std::string& question = kQuestion) {
        Folder.Write("Test.ini", {"[S1]", "F;Flag=Tick|14|0|Yes,No", "[S2]", "G;Other=Other|6|"});
        THIPrefDeck& deck = MakeDeckWithoutFile([&](THIPrefDeck& d) {
            d.ShowSections = true;
            d.SectionList = "One=Help one|1|S1\r\nTwo=Help two|2|S2";
            d.Section.clear();
            d.SaveQuestion = question;
        });
        return deck;
    }
    std::string S1() const { return TIniFile(SettingsFile()).ReadSection("S1").Text(); }
};

}  // namespace

TEST_F(PrefDeckPromptTest, YesSavesBeforeTheNextSectionLoads) {
    THIPrefDeck& deck = MakeNavigated();
    ASSERT_EQ(deck.Section, "S1");
    Toggle(Row(0));
    ASSERT_TRUE(deck.IsChanged());

    Script.Queue(TDialogAnswer::Press(IDYES));
    deck.Navigator.Get()->SetSelected(1);
    ASSERT_EQ(Script.Calls.size(), 1u);
    const TDialogCall& call = Script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::Message);
    EXPECT_EQ(call.Caption, "Внимание...");
    EXPECT_EQ(call.Text, "Настройки изменены. \r\n Сохранить настройки?");
    EXPECT_EQ(call.Flags, 0x44u);
    EXPECT_EQ(call.Owner, Form->Handle());

    EXPECT_EQ(S1(), "F;Flag=Tick|14|1|Yes,No");
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(deck.Section, "S2");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Row(0).Record().Prop.Name, "G");

    // Nothing changed since: going back asks nothing.
    deck.Navigator.Get()->SetSelected(0);
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(deck.Section, "S1");
    EXPECT_TRUE(Script.AllAnswered());
}

TEST_F(PrefDeckPromptTest, NoWritesNothingAndDoesNotAskAgain) {
    THIPrefDeck& deck = MakeNavigated();
    const std::string before = Folder.Read("Test.ini");
    Toggle(Row(0));
    Script.Queue(TDialogAnswer::Press(IDNO));
    deck.Navigator.Get()->SetSelected(1);
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    EXPECT_FALSE(deck.IsChanged());
    EXPECT_EQ(deck.Section, "S2");

    deck.Navigator.Get()->SetSelected(0);
    EXPECT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(S1(), "F;Flag=Tick|14|0|Yes,No");
    EXPECT_EQ(Row(0).ValueText(), "Yes");
}

// A save that fails in the prompt keeps the edit: the changed flag stays, the section stays and
// the navigator goes back to it; the next switch asks again.
TEST_F(PrefDeckPromptTest, FailedSaveKeepsTheSectionAndTheChange) {
    THIPrefDeck& deck = MakeNavigated();
    const std::string before = Folder.Read("Test.ini");
    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_READONLY);
    Toggle(Row(0));
    Script.Queue(TDialogAnswer::Press(IDYES));
    Script.Queue(TDialogAnswer::Press(IDOK));
    deck.Navigator.Get()->SetSelected(1);
    ASSERT_EQ(Script.Calls.size(), 2u);
    EXPECT_EQ(Script.Calls[1].Text, "The settings could not be saved to " + SettingsFile());
    EXPECT_TRUE(deck.IsChanged());
    EXPECT_EQ(deck.Section, "S1");
    EXPECT_EQ(deck.Navigator.Get()->Selected(), 0);
    EXPECT_EQ(Row(0).ValueText(), "No");
    EXPECT_EQ(Folder.Read("Test.ini"), before);

    SetFileAttributesA(SettingsFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    Script.Queue(TDialogAnswer::Press(IDYES));
    deck.Navigator.Get()->SetSelected(1);
    EXPECT_EQ(Script.Calls.size(), 3u);
    EXPECT_EQ(deck.Section, "S2");
    EXPECT_EQ(S1(), "F;Flag=Tick|14|1|Yes,No");
}

TEST_F(PrefDeckPromptTest, QuestionWithoutCommaIsCaptionAndText) {
    THIPrefDeck& deck = MakeNavigated("Save now?");
    Toggle(Row(0));
    Script.Queue(TDialogAnswer::Press(IDNO));
    deck.Navigator.Get()->SetSelected(1);
    ASSERT_EQ(Script.Calls.size(), 1u);
    EXPECT_EQ(Script.Calls[0].Caption, "Save now?");
    EXPECT_EQ(Script.Calls[0].Text, "Save now?");
}

// ---- change events and named events

namespace {

struct TNamedProbe {
    explicit TNamedProbe(const std::string& name, std::vector<std::string>* log = nullptr) {
        Event.Name = name;
        Event.onEvent.Link(TWorkPoint{[this, log, name](TData& data, int) {
            Fired.push_back(data);
            if (log) log->push_back("named " + name + " " + data.ToText());
        }});
    }
    const TData& Stored() const { return Event.Entry()->Value; }

    THIASEvent Event;
    std::vector<TData> Fired;
};

}  // namespace

TEST_F(PrefDeckSaveTest, ChangeFiresTheThreeEventsThenTheLinkedNamedEvent) {
    std::vector<std::string> log;
    TNamedProbe linked("LINKED", &log);
    THIPrefDeck& deck = MakeDeck({"@Linked;L=Help|14|1|On,Off"});
    deck.onChangeName.Link(TWorkPoint{[&](TData& d, int) { log.push_back("name " + d.ToText()); }});
    deck.onChangeValue.Link(
        TWorkPoint{[&](TData& d, int) { log.push_back("value " + d.ToText()); }});
    deck.onChange.Link(
        TWorkPoint{[&](TData& d, int) { log.push_back(d.IsEmpty() ? "change" : "?"); }});
    TStartQueue::Instance().Run();
    ASSERT_NE(linked.Event.Entry(), nullptr);

    Toggle(Row(0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"name Linked", "value 1", "change", "named LINKED 1"}));
    EXPECT_EQ(linked.Stored(), TData::Integer(1));
    EXPECT_TRUE(deck.IsChanged());
}

// The registry is searched in lower case (ASCII letters only); the value is stored either way,
// the event fires only for a row with '@'.
TEST_F(PrefDeckSaveTest, NamedEventReachedWithAndWithoutTheAtPrefix) {
    TNamedProbe admin("PassAdmin");
    TNamedProbe second("passadmin");
    TNamedProbe linked("Linked");
    TNamedProbe cyrillic("ФЛАГ");
    THIPrefDeck& deck = MakeDeck({
        "passadmin;Admin=Help|14|0|Yes,No",
        "@LINKED;L=Help|14|0|On,Off",
        "флаг;Flag=Help|14|0|On,Off",
    });
    TStartQueue::Instance().Run();

    Toggle(Row(0));
    EXPECT_EQ(admin.Stored(), TData::Integer(0));
    EXPECT_EQ(second.Stored(), TData::Integer(0));
    EXPECT_TRUE(admin.Fired.empty());
    EXPECT_TRUE(second.Fired.empty());

    Toggle(Row(1));
    EXPECT_EQ(linked.Stored(), TData::Integer(0));
    ASSERT_EQ(linked.Fired.size(), 1u);
    EXPECT_EQ(linked.Fired[0], TData::Integer(0));
    EXPECT_TRUE(admin.Fired.empty());

    Toggle(Row(2));
    EXPECT_TRUE(cyrillic.Stored().IsEmpty());
    EXPECT_TRUE(cyrillic.Fired.empty());
    (void)deck;
}

TEST_F(PrefDeckSaveTest, PublishesTheLoadedValuesOnceAfterStartUp) {
    const std::string password = Scramble("pw", kDefaultScrambleKey);
    struct TExpected {
        const char* Name;
        TData Value;
    };
    const std::vector<TExpected> expected{
        {"count", TData::Integer(42)},
        {"big", TData::Integer(2147483647)},
        {"low", TData::Integer(-2147483647 - 1)},
        {"mode", TData::Integer(2)},
        {"on", TData::Integer(1)},
        {"off", TData::Integer(0)},
        {"text", TData::String("a\r\nb\r\nc")},
        {"lines", TData::String("x\r\ny")},
        {"pass", TData::String("pw")},
        {"ratio", TData::Real(2.5)},
        {"red", TData::Integer(0x0000FF)},
        {"face", TData::Integer(static_cast<int32_t>(GetSysColor(COLOR_BTNFACE)))},
        {"hex", TData::Integer(0xFF0000)},
        {"font", TData()},
        {"icon", TData()},
        {"group", TData()},
    };
    std::vector<std::unique_ptr<TNamedProbe>> probes;
    for (const TExpected& e : expected)
        probes.push_back(std::make_unique<TNamedProbe>(e.Name));

    MakeDeck({
        "@Count;Count=Help|1|42",
        "Big;Big=Help|1|6401234567",
        "Low;Low=Help|1|-99999999999",
        "Mode;Mode=Help|4|2|a,b,c",
        "On;On=Help|14|0|Yes,No",
        "Off;Off=Help|14|1|Yes,No",
        "Text;Text=Help|2|a#13#10b\\r\\nc",
        "Lines;Lines=Help|5|x#13#10y",
        "Pass;Pass=Help|40|" + password,
        "Ratio;Ratio=Help|7|2.5",
        "Red;Red=Help|8|clRed",
        "Face;Face=Help|8|clBtnFace",
        "Hex;Hex=Help|8|$FF0000",
        "@Font;Font=Help|15|Arial,10,1,255,204",
        "@Icon;Icon=Help|6|abc",
        "##Group=Title",
        "##",
    });
    TStartQueue::Instance().Run();

    TNamedProbe& count = *probes[0];
    ASSERT_TRUE(PumpUntil([&] { return !count.Fired.empty(); }, 3000));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(probes[i]->Stored(), expected[i].Value) << expected[i].Name;
    // Only the row with '@' fires; the others are stored.
    for (size_t i = 1; i < probes.size(); ++i)
        EXPECT_TRUE(probes[i]->Fired.empty()) << expected[i].Name;

    PumpFor(500);
    ASSERT_EQ(count.Fired.size(), 1u);
    EXPECT_EQ(count.Fired[0], TData::Integer(42));
}

// ---- a save writes only what changed, into the section as the file holds it now

// Lines of real INI files: saved unchanged they stay byte for byte, time stamp and all; one
// edited row changes its one line, in the written form, and the next saves compare with it.
TEST_F(PrefDeckSaveTest, OnlyTheChangedRowIsWrittenAndTheNextSaveComparesWithIt) {
    const std::string before =
        "; php.ini-style\r\n[Main]\r\n; Maximum amount of memory\r\nmemory_limit = 128M\r\n"
        "\r\nprecision = 14\r\nX=Help\r\n##Rights=Права доступа\r\n#note\r\n"
        "F;Flag=Tick|14|0|Yes,No\r\n=a\r\n=b\r\n##\r\n[Property]\r\nk=1\r\n";
    ASSERT_TRUE(WriteFileBytes(SettingsFile(), before));
    THIPrefDeck& deck = MakeDeckWithoutFile();
    ASSERT_EQ(Rows().size(), 6u);
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    EXPECT_EQ(deck.LastSave().Status, TSaveStatus::NothingToSave);

    TValueBox& flag = Row(4);
    ASSERT_EQ(flag.Record().Prop.Name, "F");
    // Its group unfolds, which gives the row its windows; the fold is nothing to save.
    DoubleClick(*Row(3).NameCell);
    Toggle(flag);
    Save(deck);
    const std::string once = Folder.Read("Test.ini");
    std::string expected = before;
    expected.replace(expected.find("|14|0|"), 6, "|14|1|");
    EXPECT_EQ(once, expected);
    EXPECT_EQ(deck.LastSave().Status, TSaveStatus::Saved);
    // Again, with nothing changed since: nothing is written, the comments stay.
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), once);
    Toggle(flag);
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
}

// The file changed on disk after the load: the edits there stay, the panel's changed row is
// written into the section as it now stands, and a row changed on both sides takes the panel's
// value and the save result says so.
TEST_F(PrefDeckSaveTest, EditsMadeOnDiskSinceTheLoadStay) {
    THIPrefDeck& deck =
        MakeDeck({"; about", "F;Flag=Tick|14|0|Yes,No", "G;Other=Tick|14|0|Yes,No", "N;N=n|1|1"});
    Folder.Write("Test.ini", {"[Main]", "; about", "; added by hand", "F;Flag=Tick|14|0|Yes,No",
                              "G;Other=Tick|14|1|Yes,No", "N;N=n|1|2"});
    Toggle(Row(0));
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"),
              FileText({"[Main]", "; about", "; added by hand", "F;Flag=Tick|14|1|Yes,No",
                        "G;Other=Tick|14|1|Yes,No", "N;N=n|1|2"}));
    EXPECT_FALSE(deck.LastSave().ConflictNoted);

    Folder.Write("Test.ini", {"[Main]", "G;By hand=Tick|14|1|Yes,No", "N;N=n|1|2",
                              "F;Flag=Tick|14|0|Yes,No"});
    Toggle(Row(1));
    Save(deck);
    const TSaveResult& result = deck.LastSave();
    EXPECT_EQ(result.Status, TSaveStatus::Saved);
    EXPECT_TRUE(result.ConflictNoted);
    EXPECT_NE(result.Text.find("G"), std::string::npos) << result.Text;
    EXPECT_EQ(Folder.Read("Test.ini"), FileText({"[Main]", "G;Other=Tick|14|1|Yes,No", "N;N=n|1|2",
                                                 "F;Flag=Tick|14|0|Yes,No"}));
    EXPECT_EQ(result.Text, "Changed in the file since the load, saved with the panel's value: G");
    EXPECT_TRUE(Script.Calls.empty());
}

// The load's section name is the save's: a key with a blank before it names no section of the
// file, loads no rows, and its save writes nothing over the rows of the section without it.
TEST_F(PrefDeckSaveTest, SectionThatLoadedNoRowsIsNeverWrittenOver) {
    Folder.Write("Test.ini", {"[Main]", "F;Flag=Tick|14|0|Yes,No"});
    const std::string before = Folder.Read("Test.ini");
    THIPrefDeck& deck = MakeDeckWithoutFile([](THIPrefDeck& d) {
        d.ShowSections = true;
        d.SectionList = "S=Settings | 3 | Main";
        d.Section.clear();
    });
    EXPECT_EQ(deck.Section, " Main");
    EXPECT_TRUE(Rows().empty());
    Save(deck);
    EXPECT_EQ(Folder.Read("Test.ini"), before);
    EXPECT_TRUE(Script.Calls.empty());
}
