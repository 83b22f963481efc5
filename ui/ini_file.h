#pragma once
// One INI file, read and written a whole section at a time through the Win32 private-profile
// functions. Section names are compared as those functions of Wine do: ASCII letters without
// regard to case, all other bytes exactly. No <windows.h> here.

#include <string>
#include <string_view>

#include "ui/str_list.h"

namespace prefdeck {

enum class TIniWrite {
    Written,
    Failed,    // not written: read-only file, missing folder, disk full...
    Unicode,   // not written: UTF-16, or UTF-8 with characters the ANSI code page has not
    NulBytes,  // not written: the section holds NUL bytes, which its lines cannot keep
};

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

    // Whether ReadSection can see the file's lines at all: the profile functions read a file
    // they cannot open as one without lines, so a caller asks this to tell the two apart.
    TIniReadable Readable() const;

    // Removes Section with all its lines. Erasing a section that is not there succeeds.
    bool EraseSection(std::string_view section);

    // Rewrites Section where it stands; every other byte of the file stays (see
    // RewriteIniSection in ui/ini_text.h for what Read and Written are). The file and the
    // section are created when missing. The new file is written beside the old one and moved
    // over it, so the file is always either the old or the new one. A read-only file, a
    // missing folder or a failed write give Failed and leave the file as it was. A file in
    // UTF-8 with a byte-order mark, which the profile functions read in the ANSI code page, is
    // written back in UTF-8. A file the panel cannot write back faithfully is not touched: one
    // in UTF-16, or in UTF-8 where a line the save replaces holds a character the ANSI code page
    // has not (Unicode), and one whose section holds NUL bytes, where the profile functions cut
    // the lines (NulBytes).
    TIniWrite RewriteSection(std::string_view section, const TStrList& read,
                             const TStrList& written);

    // The section holds exactly Lines afterwards, where it stood (RewriteSection with nothing
    // read). Empty lines are left out. False when the file was not written.
    bool WriteSection(std::string_view section, const TStrList& lines);

private:
    std::string Path_;
};

}  // namespace prefdeck
