// INI sections read and written whole, against real files under Wine.
#include "ui/ini_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui_support.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace {

using Lines = std::vector<std::string>;

std::string WriteBytes(const TTempFolder& folder, const std::string& name,
                       const std::string& bytes) {
    std::string path = folder.File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Letter case of section names counts for ASCII letters only: that is how Wine's profile
// functions compare them, and the writer follows the reader.
TEST(IniFile, ReadsLinesInFileOrderWithNamesIgnoringAsciiCase) {
    TTempFolder folder;
    std::string path = folder.Write("s.ini", {
                                                 "[Other]",
                                                 "x=1",
                                                 "[Настройки]",
                                                 "##Группа=Описание",
                                                 "a;Имя=Помощь|2|значение",
                                                 "#comment",
                                                 "##",
                                                 "@b;B=x|1|5",
                                                 "[Last]",
                                                 "y=2",
                                             });
    TIniFile ini(path);
    const Lines expected{"##Группа=Описание", "a;Имя=Помощь|2|значение", "#comment", "##",
                         "@b;B=x|1|5"};
    EXPECT_EQ(ini.ReadSection("Настройки").Lines(), expected);
    EXPECT_TRUE(ini.ReadSection("НАСТРОЙКИ").Empty());
    EXPECT_EQ(ini.ReadSection("other").Lines(), Lines{"x=1"});
    EXPECT_EQ(ini.ReadSection("LAST").Lines(), Lines{"y=2"});
}

// What the profile functions make of unusual lines: this is what the panel gets to see.
TEST(IniFile, ProfileFunctionsNormaliseSomeLines) {
    TTempFolder folder;
    std::string path =
        folder.Write("s.ini", {
                                  "[S]",
                                  "  lead=1",       // blanks before a line are dropped
                                  " key = value ",  // blanks around '=' and at the end are dropped
                                  "bare text",      // a line without '=' is kept as it stands
                                  "=no key",
                                  ";semicolon",  // a ';' line is a comment and is not returned
                                  "",            // empty lines are not returned
                                  "dup=1",
                                  "dup=2",  // repeated keys are all returned
                              });
    EXPECT_EQ(TIniFile(path).ReadSection("S").Lines(),
              (Lines{"lead=1", "key=value", "bare text", "=no key", "dup=1", "dup=2"}));
}

// What the profile functions read as an empty file, told apart: a file (or local folder) that is
// missing or a folder where the file should be, and one that cannot be read (a path of 299
// characters, a network path that fails, the NUL device).
TEST(IniFile, ReadableTellsAMissingFileFromOneThatCannotBeRead) {
    TTempFolder folder;
    const std::string good = folder.Write("s.ini", {"[S]", "a=1"});
    // 299 characters: a folder and a file name, each within the 255 a name may have.
    const std::string deep = folder.File(std::string(150, 'd'));
    ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
    const std::string longPath = deep + "\\" + std::string(299 - deep.size() - 5, 'x') + ".ini";
    ASSERT_TRUE(WriteFileBytes(longPath, "[S]\r\na=1\r\n"));
    struct Case {
        std::string Path;
        TIniReadable Readable;
    } cases[] = {
        {good, TIniReadable::Readable},
        {folder.File("none.ini"), TIniReadable::Missing},
        {folder.File("no folder\\none.ini"), TIniReadable::Missing},
        {"\\\\no-such-server.invalid\\share\\s.ini", TIniReadable::Unreadable},
        {"NUL", TIniReadable::Unreadable},
        {folder.File("NUL"), TIniReadable::Unreadable},
        {folder.Path(), TIniReadable::Missing},
        {longPath, TIniReadable::Unreadable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIniFile(c.Path).Readable(), c.Readable) << c.Path;
    DeleteFileA(longPath.c_str());
    RemoveDirectoryA(deep.c_str());
}

// The panel's model of the reader (IniSectionLines, which the save goes by) shows what Wine's
// reader shows: names looked up as they stand, runs of empty keys shown by their first line.
TEST(IniFile, ReaderModelAgreesWithTheSystemOnNamesAndEmptyKeys) {
    struct Case {
        const char* Text;
        const char* Section;
    } cases[] = {
        {"[Main]\r\nk=1\r\n", " Main"},
        {"[Main]\r\nk=1\r\n", "Main "},
        {"[ Main ]\r\nk=1\r\n", "main"},
        {"[S]\r\n=a\r\n=b\r\n=c\r\n", "S"},
        {"[S]\r\n=a\r\n\r\n=b\r\n", "S"},
        {"[S]\r\n=a\r\n;c\r\n=b\r\n", "S"},
        {"[S]\r\n  =a\r\n = b\r\n", "S"},
        {"[S]\r\n=\r\n=\r\nk=1\r\n=\r\n", "S"},
        {"[T]\r\n=z\r\n[S]\r\n=a\r\n", "S"},
        {"[S]\r\n=a\r\nk=1\r\n=b\r\n=c\r\nm\r\n=d\r\n", "S"},
        {"[S]\r\n=a\r\n[xx\r\n=b\r\n", "S"},
        {"[S]\r\n=a\r\n[S]\r\n=b\r\nq=1\r\n", "S"},
    };
    TTempFolder folder;
    for (const Case& c : cases) {
        const std::string path = WriteBytes(folder, "m.ini", c.Text);
        EXPECT_EQ(TIniFile(path).ReadSection(c.Section).Lines(), IniSectionLines(c.Text, c.Section))
            << c.Text << " [" << c.Section << "]";
    }
}

TEST(IniFile, MissingFileOrSectionGivesNoLines) {
    TTempFolder folder;
    EXPECT_TRUE(TIniFile(folder.File("none.ini")).ReadSection("S").Empty());
    std::string path = folder.Write("s.ini", {"[A]", "a=1", "[Empty]"});
    EXPECT_TRUE(TIniFile(path).ReadSection("S").Empty());
    EXPECT_TRUE(TIniFile(path).ReadSection("Empty").Empty());
}

struct TWriteCase {
    const char* Name;
    const char* Before;  // nullptr: no file
    const char* Section;
    Lines Written;
    const char* After;
};

class IniFileWrite : public testing::TestWithParam<TWriteCase> {};

// The file as WriteSection leaves it, byte for byte: only the section's lines change.
TEST_P(IniFileWrite, FileBytes) {
    const TWriteCase& c = GetParam();
    TTempFolder folder;
    std::string path = c.Before ? WriteBytes(folder, "s.ini", c.Before) : folder.File("s.ini");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteSection(c.Section, TStrList(c.Written)));
    EXPECT_EQ(folder.Read("s.ini"), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileWrite,
    testing::Values(
        TWriteCase{"CreatesFile", nullptr, "S", {"a=1", "##"}, "[S]\r\na=1\r\n##\r\n"},
        TWriteCase{
            "AppendsMissingSection", "[A]\r\na=1", "S", {"x=1"}, "[A]\r\na=1\r\n[S]\r\nx=1\r\n"},
        TWriteCase{"ReplacesInPlaceKeepingHeaderAndNeighbours",
                   "; top\r\n[A]\r\na=1\r\n [s] \r\nold=1\r\n;c\r\n\r\n[B]\r\nb=2\r\n",
                   "S",
                   {"x=1"},
                   "; top\r\n[A]\r\na=1\r\n [s] \r\nx=1\r\n;c\r\n\r\n[B]\r\nb=2\r\n"},
        TWriteCase{"HeaderOnLastLineWithoutBreak",
                   "[A]\r\na=1\r\n[S]",
                   "S",
                   {"x=1"},
                   "[A]\r\na=1\r\n[S]\r\nx=1\r\n"},
        TWriteCase{"LfOnlyFileKeepsItsLineBreaks",
                   "[S]\nold\n[B]\nb\n",
                   "S",
                   {"x=1"},
                   "[S]\nx=1\n[B]\nb\n"},
        TWriteCase{"AsciiNameIgnoringCase",
                   "[Colours]\r\nold=1\r\n",
                   "COLOURS",
                   {"x=1"},
                   "[Colours]\r\nx=1\r\n"},
        TWriteCase{"CyrillicCaseIsAnotherSection",
                   "[Настройки]\r\nold=1\r\n",
                   "НАСТРОЙКИ",
                   {"Имя=Значение"},
                   "[Настройки]\r\nold=1\r\n[НАСТРОЙКИ]\r\nИмя=Значение\r\n"},
        TWriteCase{"CyrillicName",
                   "[Настройки]\r\nold=1\r\n",
                   "Настройки",
                   {"Имя=Значение"},
                   "[Настройки]\r\nИмя=Значение\r\n"},
        TWriteCase{"EmptyLinesLeftOut", nullptr, "S", {"a=1", "", "##"}, "[S]\r\na=1\r\n##\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Erase, then write: lines without '=' ("##") survive the round trip.
TEST(IniFile, EraseThenWriteRoundTripsEveryLine) {
    TTempFolder folder;
    std::string path = folder.Write("s.ini", {"[Colours]", "old=1", "[Other]", "o=1"});
    TIniFile ini(path);
    const Lines saved{"##Colours=Colour settings",
                      "Fore;Text colour=Colour of text|8|clBlack",
                      "##",
                      "##Пусто=Ничего",
                      "##",
                      "@Size;Размер=Size|1|10"};
    ASSERT_TRUE(ini.EraseSection("colours"));
    EXPECT_TRUE(ini.ReadSection("Colours").Empty());
    ASSERT_TRUE(ini.WriteSection("Colours", TStrList(saved)));
    EXPECT_EQ(ini.ReadSection("COLOURS").Lines(), saved);
    EXPECT_EQ(ini.ReadSection("Other").Lines(), Lines{"o=1"});
    // A second save over the first replaces it rather than adding to it.
    ASSERT_TRUE(ini.WriteSection("Colours", TStrList(Lines{"a=1"})));
    EXPECT_EQ(ini.ReadSection("Colours").Lines(), Lines{"a=1"});
}

TEST(IniFile, EraseOfMissingSectionOrFileSucceedsAndCreatesNothing) {
    TTempFolder folder;
    std::string missing = folder.File("none.ini");
    EXPECT_TRUE(TIniFile(missing).EraseSection("S"));
    EXPECT_FALSE(Exists(missing));
}

TEST(IniFile, SectionsFarOver32KRoundTrip) {
    TTempFolder folder;
    TIniFile ini(folder.File("big.ini"));
    Lines lines;
    size_t bytes = 0;
    for (int i = 0; bytes < 120 * 1024; ++i) {
        lines.push_back("Key" + std::to_string(i) + ";Подпись " + std::to_string(i) +
                        "=Описание строки|2|" + std::string(40, 'x'));
        bytes += lines.back().size() + 1;
    }
    ASSERT_TRUE(ini.WriteSection("Big", TStrList(lines)));
    ASSERT_TRUE(ini.WriteSection("After", TStrList(Lines{"a=1"})));
    EXPECT_EQ(ini.ReadSection("Big").Lines(), lines);
    EXPECT_EQ(ini.ReadSection("After").Lines(), Lines{"a=1"});
}

// The save of a program that read Read and holds Written for those lines (an empty text drops
// one).
TIniSaved Save(TIniFile& ini, const std::string& section, const TStrList& read,
               const Lines& written) {
    TIniSectionSave save;
    save.Section = section;
    for (int i = 0; i < read.Count(); ++i)
        save.Lines.push_back({read[i], static_cast<size_t>(i) < written.size() ? written[i] : read[i]});
    return ini.SaveSection(save);
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

int FileCount(const TTempFolder& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(folder.File("*").c_str(), &found);
    int files = 0;
    if (search != INVALID_HANDLE_VALUE) {
        do
            files += !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return files;
}

// The profile functions read a file with a byte-order mark as Unicode and convert it. UTF-16 of
// both byte orders and UTF-8 are written back in their own encoding, unless a line to be
// replaced holds a character that code page 1251 has not.
TEST(IniFile, UnicodeFilesAreWrittenBackInTheirOwnEncoding) {
    TTempFolder folder;
    for (bool bigEndian : {false, true}) {
        const std::string before = Utf16("; c\r\n[S]\r\no=1\r\np=2\r\n", bigEndian);
        std::string path = WriteBytes(folder, "u.ini", before);
        TIniFile ini(path);
        const TStrList read = ini.ReadSection("S");
        EXPECT_EQ(read.Lines(), (Lines{"o=1", "p=2"}));
        EXPECT_EQ(Save(ini, "S", read, {"o=1", "p=3"}).Status, TSaveStatus::Saved);
        EXPECT_EQ(folder.Read("u.ini"), Utf16("; c\r\n[S]\r\no=1\r\np=3\r\n", bigEndian));
        EXPECT_EQ(ini.ReadSection("S").Lines(), (Lines{"o=1", "p=3"}));
    }

    // "Имя" in UTF-8; "\xC3\xBC" (u-umlaut) is not in code page 1251, which reads it as 'u'.
    const std::string utf8 =
        "\xEF\xBB\xBF[S]\r\n#\xC3\xBC\r\n\xD0\x98\xD0\xBC\xD1\x8F=1\r\nu=\xC3\xBC\r\n";
    std::string path = WriteBytes(folder, "u.ini", utf8);
    TIniFile ini(path);
    const TStrList read = ini.ReadSection("S");
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read[1], "Имя=1");
    Lines written = read.Lines();
    written[1] = "Имя=2";
    ASSERT_EQ(Save(ini, "S", read, written).Status, TSaveStatus::Saved);
    EXPECT_EQ(folder.Read("u.ini"),
              "\xEF\xBB\xBF[S]\r\n#\xC3\xBC\r\n\xD0\x98\xD0\xBC\xD1\x8F=2\r\nu=\xC3\xBC\r\n");
    const std::string saved = folder.Read("u.ini");
    written[2] = "u=x";
    EXPECT_EQ(Save(ini, "S", ini.ReadSection("S"), written).Status, TSaveStatus::RefusedEncoding);
    EXPECT_EQ(folder.Read("u.ini"), saved);
}

// The save of the panel: only the changed line is written; the lines that made no row, the
// lines the profile functions do not show and every byte around the section stay.
TEST(IniFile, SaveWritesOnlyTheChangedLineAndLeavesNoTemporaryFile) {
    TTempFolder folder;
    const std::string before =
        "; settings\r\n\r\n[A]\r\na=1\r\n\r\n[Main]\r\n; note\r\n#c\r\n  k = v "
        "\r\n=x\r\n=y\r\n\r\n[B]\r\nb=2\r\n";
    std::string path = WriteBytes(folder, "s.ini", before);
    TIniFile ini(path);
    const TStrList read = ini.ReadSection("Main");
    ASSERT_EQ(read.Lines(), (Lines{"#c", "k=v", "=x"}));
    EXPECT_EQ(Save(ini, "main", read, read.Lines()).Status, TSaveStatus::NothingToSave);
    ASSERT_EQ(Save(ini, "main", read, {"#c", "k;k=v"}).Status, TSaveStatus::Saved);
    EXPECT_EQ(folder.Read("s.ini"),
              "; settings\r\n\r\n[A]\r\na=1\r\n\r\n[Main]\r\n; "
              "note\r\n#c\r\nk;k=v\r\n=x\r\n=y\r\n\r\n[B]\r\nb=2\r\n");
    EXPECT_EQ(FileCount(folder), 1);
}

// A file that cannot be replaced (another program holds it open without sharing) stays as it
// was, and no temporary file remains; one that a crash left behind goes with the next save.
TEST(IniFile, NoTemporaryFileOutlivesASave) {
    TTempFolder folder;
    std::string path = folder.Write("s.ini", {"[S]", "old=1"});
    const std::string before = folder.Read("s.ini");
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    TIniFile ini(path);
    EXPECT_EQ(Save(ini, "S", TStrList(Lines{"old=1"}), {"new=1"}).Status, TSaveStatus::IoError);
    CloseHandle(held);
    EXPECT_EQ(folder.Read("s.ini"), before);
    EXPECT_EQ(FileCount(folder), 1);

    ASSERT_TRUE(WriteFileBytes(path + kSaveTempSuffix, std::string(1000, 'x')));
    EXPECT_EQ(Save(ini, "S", TStrList(Lines{"old=1"}), {"new=1"}).Status, TSaveStatus::Saved);
    EXPECT_EQ(folder.Read("s.ini"), "[S]\r\nnew=1\r\n");
    EXPECT_EQ(FileCount(folder), 1);
}

// What the file was stays: a hidden file stays hidden, a second hard link sees the new text.
// (Wine makes no symbolic links of its own; tests/e2e/settings_editor_test.sh saves through one.)
TEST(IniFile, SaveKeepsWhatTheFileWas) {
    TTempFolder folder;
    const Lines read{"old=1"};
    std::string path = folder.Write("s.ini", {"[S]", "old=1"});
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    TIniFile hidden(path);
    ASSERT_EQ(Save(hidden, "S", TStrList(read), {"new=1"}).Status, TSaveStatus::Saved);
    EXPECT_EQ(folder.Read("s.ini"), "[S]\r\nnew=1\r\n");
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);

    path = folder.Write("h.ini", {"[S]", "old=1"});
    ASSERT_TRUE(CreateHardLinkA(folder.File("h2.ini").c_str(), path.c_str(), nullptr));
    TIniFile linked(path);
    ASSERT_EQ(Save(linked, "S", TStrList(read), {"new=1"}).Status, TSaveStatus::Saved);
    EXPECT_EQ(folder.Read("h.ini"), "[S]\r\nnew=1\r\n");
    EXPECT_EQ(folder.Read("h2.ini"), "[S]\r\nnew=1\r\n");

}

// A folder where the file should be.
TEST(IniFile, FolderInsteadOfFileFails) {
    TTempFolder folder;
    CreateDirectoryA(folder.File("s.ini").c_str(), nullptr);
    EXPECT_FALSE(TIniFile(folder.File("s.ini")).WriteSection("S", TStrList(Lines{"a=1"})));
    RemoveDirectoryA(folder.File("s.ini").c_str());
}

TEST(IniFile, ReadOnlyFileReportsFailureAndStaysUnchanged) {
    TTempFolder folder;
    std::string path = folder.Write("s.ini", {"[S]", "old=1", "[T]", "t=1"});
    const std::string before = folder.Read("s.ini");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    TIniFile ini(path);
    EXPECT_FALSE(ini.EraseSection("S"));
    EXPECT_FALSE(ini.WriteSection("S", TStrList(Lines{"new=1"})));
    EXPECT_FALSE(ini.WriteSection("New", TStrList(Lines{"n=1"})));
    EXPECT_FALSE(ini.WriteSection("T", TStrList(Lines{"new=1"})));
    EXPECT_EQ(folder.Read("s.ini"), before);
    EXPECT_EQ(ini.ReadSection("S").Lines(), Lines{"old=1"});
    EXPECT_EQ(ini.ReadSection("T").Lines(), Lines{"t=1"});
}

TEST(IniFile, MissingFolderReportsFailure) {
    TTempFolder folder;
    std::string path = folder.File("no folder\\s.ini");
    EXPECT_FALSE(TIniFile(path).WriteSection("S", TStrList(Lines{"a=1"})));
    EXPECT_FALSE(Exists(path));
}

}  // namespace

// The section name is the panel's (code page 1251); in a UTF-8 file its header is UTF-8 all the
// same, and NUL bytes inside it still keep the file from being written.
TEST(IniFile, NulBytesInAUtf8SectionWithACyrillicNameAreRefused) {
    TTempFolder folder;
    const std::string bytes(
        "\xEF\xBB\xBF[\xD0\x9D\xD0\xB0\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD0\xBA\xD0\xB8]"
        "\r\na=x\0y\r\n",
        32);
    std::string path = WriteBytes(folder, "n.ini", bytes);
    TIniFile ini(path);
    const TIniSaved saved = Save(ini, "Настройки", TStrList(Lines{"a=x"}), {"a=1"});
    EXPECT_EQ(saved.Status, TSaveStatus::RefusedEncoding);
    EXPECT_TRUE(saved.NulBytes);
    EXPECT_EQ(folder.Read("n.ini"), bytes);
}
