#pragma once
// One INI file, read and written a whole section at a time through the Win32 private-profile
// functions. Section names are compared as those functions of Wine do: ASCII letters without
// regard to case, all other bytes exactly. No <windows.h> here.

#include <string>
#include <string_view>

#include "ui/str_list.h"

class TIniFile {
public:
    explicit TIniFile(std::string path) : Path_(std::move(path)) {}

    const std::string& Path() const { return Path_; }

    // The lines of Section in file order, however large the section is. A missing file or
    // section gives no lines. Lines come back as the profile functions keep them: a
    // "key=value" line as written; Wine drops the blanks before a key and keeps a line without
    // '=' as the bare text (see tests/gui/ini_file_test.cpp).
    TStrList ReadSection(std::string_view section) const;

    // Removes Section with all its lines. Erasing a section that is not there succeeds.
    bool EraseSection(std::string_view section);

    // Writes Lines, in order, as the content of Section; the file and the section are created
    // when missing. Empty lines are left out: the profile block they travel in ends at an
    // empty string. Returns false when the file could not be written (read-only file, missing
    // folder); the file is then left as it was.
    bool WriteSection(std::string_view section, const TStrList& lines);

    // EraseSection followed by WriteSection: the section holds exactly Lines afterwards.
    bool ReplaceSection(std::string_view section, const TStrList& lines);

private:
    std::string Path_;
};
