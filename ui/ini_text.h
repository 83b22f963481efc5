#pragma once
// The text of an INI file as the Win32 private-profile functions of Wine read it, and the
// rewriting of one section inside that text. Portable: the file itself is read and written by
// TIniFile.
//
// What the profile functions make of a file (checked against Wine): lines end at CR or at LF; a
// line is trimmed of blanks (IsIniBlank) at both ends and, where it holds a '=', around the
// first '=', and only then cut at a NUL byte (so a line cut there may end in a blank, which no
// written line can keep); blank lines and lines starting with ';' are not shown; a line
// starting with '[' that holds a ']' opens the section named by what stands between the '[' and
// the last ']', trimmed; the first section of a name counts, names compared with ASCII letters
// in either case.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

// Blanks the profile functions trim: space, tab, CR, LF, vertical tab, form feed and Ctrl-Z.
bool IsIniBlank(char c);

// One line of the file: its text without the line break, and the break that ends it (CR LF, CR,
// LF, or nothing on the last line).
struct TIniRawLine {
    std::string_view Text;
    std::string_view End;
};

std::vector<TIniRawLine> SplitIniLines(std::string_view bytes);

// The line as the profile functions show it inside a section; nothing for the lines they do
// not show (blank lines, ';' comments, section headers).
std::optional<std::string> ProfileLine(std::string_view text);

// The name of the section a line opens, when it is a section header.
std::optional<std::string> SectionHeaderName(std::string_view text);

// The lines of the first section named Section as the profile functions show them, in file
// order, up to a line they show empty (one that starts with a NUL byte), where the block that
// TIniFile reads ends. A missing section gives no lines. (Wine further drops a line without key that follows
// another one; the rewrite notices such a file and writes the section from what was read.)
std::vector<std::string> IniSectionLines(std::string_view bytes, std::string_view section);

// True when the body of Section holds a NUL byte. The profile functions cut lines there (and
// stop reading the section at a line that starts with one), so such a section cannot be
// written back without loss.
bool IniSectionHoldsNul(std::string_view bytes, std::string_view section);

// How the file's text is encoded, as the profile functions tell it by its first bytes.
enum class TIniEncoding {
    Ansi,   // no byte-order mark: bytes of the ANSI code page
    Utf8,   // EF BB BF: UTF-8, which the profile functions turn into the ANSI code page
    Utf16,  // FF FE or FE FF
};

TIniEncoding DetectIniEncoding(std::string_view bytes);

// The file's text with the body of Section rewritten; every byte outside the body stays. Read
// holds the section's lines as the profile functions showed them when it was loaded, Written
// what each of them becomes (an empty text drops the line). Lines the profile functions do not
// show (blank lines, ';' comments) stay where they stand, and a line whose Written equals its
// Read keeps its bytes. When the body no longer holds Read (the file changed since), the body
// becomes the Written lines, followed by the blank lines and comments that ended it. A missing
// section is added at the end of the file. New lines end with the file's first line break
// (CR LF in a file without one).
std::string RewriteIniSection(std::string_view bytes, std::string_view section,
                              const std::vector<std::string>& read,
                              const std::vector<std::string>& written);

// How the lines of a file in an encoding other than the panel's code page become the panel's
// texts (ToPanel) and back (ToFile).
struct TIniLineCodec {
    std::function<std::string(std::string_view)> ToPanel;
    std::function<std::string(std::string_view)> ToFile;
};

// The same for a file in another encoding, UTF-8 with its byte-order mark (which stays): lines
// are compared as the panel's texts and written lines are turned back into the file's encoding.
// Nothing when a line the save replaces holds a character the panel's code page has not, which
// the panel could not write back.
std::optional<std::string> RewriteIniSection(std::string_view bytes, std::string_view section,
                                             const std::vector<std::string>& read,
                                             const std::vector<std::string>& written,
                                             const TIniLineCodec& codec);

}  // namespace prefdeck
