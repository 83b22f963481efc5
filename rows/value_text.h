#pragma once
// Text operations that every value shares: cutting fields, reading and writing numbers, escaping
// line breaks inside one INI line and picking an item from a choice list. Texts are 8-bit
// strings in the ANSI code page; none of these operations reports an error.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/numbers.h"

namespace prefdeck {

// Returns the part of Text before the first Sep and leaves the rest after it in Text; without a
// Sep the whole of Text is returned and Text stays as it is.
std::string Cut(std::string& text, char sep);

// Which notations of a line break a text may hold besides real CR and LF.
enum class TLineBreakForms : uint8_t {
    WithBackslashPairs,  // the four characters "\r\n" are a line break too
    RealOnly,            // "\r\n" is plain text (file and folder names: "C:\r\new")
};

// Makes a value fit on one INI line. CR LF and (unless RealOnly) the four characters "\r\n"
// become "#13#10"; a lone CR becomes "#13" and a lone LF "#10", so that no line break of any kind
// reaches the file.
std::string EscapeLineBreaks(std::string_view text,
                             TLineBreakForms forms = TLineBreakForms::WithBackslashPairs);

// Turns every "#13#10" into CR LF. A lone "#13" or "#10" stays as written.
std::string UnescapeLineBreaks(std::string_view text);

// Every CR LF pair becomes the six characters "#13#10"; nothing else changes (a lone CR or LF
// stays as it is): the one-line form the string editor keeps a multi-line text in.
std::string EscapeCrLf(std::string_view text);

// Turns every four-character "\r\n" into CR LF; start-up publishing applies it after
// UnescapeLineBreaks.
std::string UnescapeBackslashLineBreaks(std::string_view text);

// The item Index (0 first) of a comma-separated list; past the end the last item comes back,
// or an empty one when the list ends with ','. A negative index is read as 0.
std::string PickListItem(std::string_view list, int index);

}  // namespace prefdeck
