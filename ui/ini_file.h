#pragma once
// One INI file, read and written a whole section at a time through the Win32 private-profile
// functions. Section names are compared as those functions of Wine do: ASCII letters without
// regard to case, all other bytes exactly. No <windows.h> here.

#include <string>
#include <string_view>
#include <vector>

#include "ui/ini_merge.h"
#include "ui/save_result.h"
#include "ui/str_list.h"

namespace prefdeck {

// What TIniFile::SaveSection came to.
struct TIniSaved {
    TSaveStatus Status = TSaveStatus::NothingToSave;
    // With RefusedEncoding: the section holds NUL bytes (the profile functions cut its lines
    // there), rather than a character the file's encoding or the program's code page lacks.
    bool NulBytes = false;
    // Keys of the rows changed both on disk and in the program; the program's line was written.
    std::vector<std::string> Conflicts;
    // With Saved: the bytes the file was given, so that the writer can tell its own write from
    // a later one of somebody else.
    std::string Written;
};

// What the temporary file of a save is called: the settings file's own name with this after it.
inline constexpr const char* kSaveTempSuffix = ".prefdeck-save";

// Whether a settings file can be read, asked before its sections are.
enum class TIniReadable {
    Readable,
    Missing,     // no such file, no such local folder, or a folder: it reads as no lines
    Unreadable,  // it cannot be read: a path too long for the profile functions, a network
                 // path that fails, a device (NUL, CON...), a file that is denied
};

class TIniFile {
public:
    explicit TIniFile(std::string path) : Path_(std::move(path)) {}

    const std::string& Path() const { return Path_; }

    // The lines of Section in file order, however large the section is. A missing file or
    // section gives no lines. Lines come back as the profile functions keep them: a
    // "key=value" line as written; Wine drops the blanks before a key and keeps a line without
    // '=' as the bare text (see tests/gui/ini_file_test.cpp).
    TStrList ReadSection(std::string_view section) const;

    // The names of the file's sections in file order, as the profile functions list them. A
    // missing file gives none.
    std::vector<std::string> SectionNames() const;

    // Whether ReadSection can see the file's lines at all: the profile functions read a file
    // they cannot open as one without lines, so a caller asks this to tell the two apart.
    TIniReadable Readable() const;

    // Removes Section with all its lines. Erasing a section that is not there succeeds.
    bool EraseSection(std::string_view section);

    // Merges the changed lines of Save into Section as the file holds it now (MergeIniSection,
    // ui/ini_merge.h), in the file's own encoding: ANSI, UTF-8 with its byte-order mark or UTF-16
    // in either byte order. Nothing changed: the file is not touched (NothingToSave). A missing
    // file is created. A read-only file or folder gives ReadOnly; a file that cannot be written
    // back faithfully, RefusedEncoding; a write that fails, IoError; the file is then as it was.
    //
    // The file is replaced as a whole, never cut: the new text goes to a file of a fixed name
    // beside it (see kSaveTempSuffix), which ReplaceFileA then puts in its place, keeping the
    // attributes, the access rights and the identity of the old one; a file system where that
    // cannot work gets the new file moved over the old one instead. A name that is a symbolic
    // link is written through to the file it names. A file with other hard links is written
    // in place, so that every name keeps seeing it. The temporary file never outlives the save,
    // and one a crash left behind is removed by the next save.
    TIniSaved SaveSection(const TIniSectionSave& save);

    // The section holds exactly Lines afterwards, where it stood: its shown lines are replaced,
    // the lines the profile functions do not show stay. Empty lines are left out. False when the
    // file was not written.
    bool WriteSection(std::string_view section, const TStrList& lines);

private:
    std::string Path_;
};

}  // namespace prefdeck
