#pragma once
// The text of an INI file as the Win32 private-profile functions of Wine read it. Portable: the
// file itself is read and written by TIniFile, a save's text is made by MergeIniSection
// (ui/ini_merge.h).
//
// What the profile functions make of a file (checked against Wine): lines end at CR or at LF; a
// line is trimmed of blanks (IsIniBlank) at both ends and, where it holds a '=', around the
// first '=', and only then cut at a NUL byte (so a line cut there may end in a blank, which no
// written line can keep); blank lines and lines starting with ';' are not shown; a line
// starting with '[' that holds a ']' opens the section named by what stands between the '[' and
// the last ']', trimmed; the first section of a name counts, names compared with ASCII letters
// in either case.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

// Blanks the profile functions trim: space, tab, CR, LF, vertical tab, form feed and Ctrl-Z.
bool IsIniBlank(char c);
// Text without the INI blanks at both ends.
std::string_view TrimmedView(std::string_view text);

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

// The body of the first section named Section: where its header and its body lines stand
// (indices into the lines of SplitIniLines) and the lines the profile functions show of it.
// Section is taken as the look-up takes it: not trimmed, so " Main" names no section, since
// every header's name is trimmed. The shown lines end at a line they show empty (one that
// starts with a NUL byte), where the block that TIniFile reads ends; a line with an empty key
// ("=a") right after another one is not shown either, as Wine drops it (a blank line between
// the two does not count, a ';' comment does).
struct TIniShownLine {
    size_t Raw;         // index of the line in the file's lines
    std::string Shown;  // as the profile functions show it
};

struct TIniSectionBody {
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t Header = kNone;  // the header line; kNone when the file has no such section
    size_t End = 0;         // the first line after the body (the next header, or the line count)
    std::vector<TIniShownLine> Shown;
};

TIniSectionBody FindIniSection(const std::vector<TIniRawLine>& lines, std::string_view section);

// The lines of the section as the profile functions show them, in file order (FindIniSection).
// A missing section gives no lines.
std::vector<std::string> IniSectionLines(std::string_view bytes, std::string_view section);

// True when the body of Section holds a NUL byte. The profile functions cut lines there (and
// stop reading the section at a line that starts with one), so such a section cannot be
// written back without loss.
bool IniSectionHoldsNul(std::string_view bytes, std::string_view section);

// How the file's text is encoded, as the profile functions tell it by its first bytes.
enum class TIniEncoding {
    Ansi,     // no byte-order mark: bytes of the ANSI code page
    Utf8,     // EF BB BF: UTF-8, which the profile functions turn into the ANSI code page
    Utf16,    // FF FE: UTF-16, low byte first
    Utf16Be,  // FE FF: UTF-16, high byte first
};

TIniEncoding DetectIniEncoding(std::string_view bytes);

// Section names as the profile functions compare them: ASCII letters in upper case, every other
// byte as it stands.
std::string FoldedIniName(std::string_view name);

}  // namespace prefdeck
