#pragma once
// The grammar of one line of a settings section: what kind of line it is, the fields of a
// property or group title line, and the line the writer makes from a row's fields again.
// Readers are lenient: no line is ever rejected.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rows/value_types.h"
#include "ui/font_rec.h"

namespace prefdeck {

// What the value cell of a StrList row shows instead of its lines.
inline constexpr const char* kListMark = "[Список]";

// What the value cell of a password shows: one '*' per character.
inline std::string StarsText(std::string_view text) { return std::string(text.size(), '*'); }

// The mark of group lines: "##" alone closes a group, "##" with a title opens one.
inline constexpr std::string_view kGroupMark = "##";

enum class TLineKind {
    Ignored,     // shorter than 2 characters, or "##" plus one character
    GroupClose,  // exactly "##"
    GroupTitle,  // "##" and at least two more characters
    Comment,     // any other line starting with '#'
    Property,
};

TLineKind ClassifyLine(std::string_view line);

enum class TNameMode {
    Split,  // "Name;Caption=..."
    Flat,   // the whole part before '=' is name and caption
};

// The fields a row keeps from its definition line, already decoded by type.
struct TPropLine {
    bool Linked = false;  // '@' prefix
    std::string Name;
    std::string Caption;
    std::string Description;
    int32_t TypeRead = 0;   // the type field as read; decisions are made on it
    uint8_t ValueType = 0;  // the same kept in 8 bits, as stored and written
    // Combo and ComboEx: the item picked, 0 first; any index a list can hold.
    int32_t ChoiceIndex = 0;
    std::string Value;   // see the type table: escaped text, comma list, plain password...
    TFontRec FontValue;  // Font rows
    // Rows of a type code without meaning (any code the type table lacks, the codes read
    // outside 0-255 included): everything after the description's '|' as read, the type field
    // with it. Such a row is written back with it unchanged, so a file of a newer program
    // loses nothing.
    std::optional<std::string> KeptPart;
};

// Parses a property line, or a group title line (with its "##"), the way a row reads it. The
// key descrambles Password values. In flat mode a ComboEx whose list holds more than one ','
// becomes a Combo.
TPropLine ParsePropLine(std::string_view line, TNameMode mode, std::string_view scrambleKey);
TPropLine ParseGroupLine(std::string_view line, TNameMode mode);
// The same into fields that hold nothing yet (a default TPropLine), where a row keeps them: no
// fields made and moved.
void ParsePropLineInto(TPropLine& prop, std::string_view line, TNameMode mode,
                       std::string_view scrambleKey);
void ParseGroupLineInto(TPropLine& prop, std::string_view line, TNameMode mode);

// What the value cell of a row shows for the parsed fields ("[Список]", stars, the chosen item,
// "[Face]-Size"), by the type entry of the code as read or by the one given. Colour rows show
// their colour text.
std::string ValueCellText(const TPropLine& prop);
std::string ValueCellText(const TPropLine& prop, const TValueTypeInfo* type);

// What the writer needs of a row besides the parsed fields: the name cell's caption and, for
// Color rows, the value cell's text.
struct TRowText {
    std::string Caption;
    std::string ColorText;
};

// The written form of a property row. Whatever was read from a line, the line written reads
// back as the same row: the same fields, through the grammar here and through an INI file
// (whose reader trims blanks, skips ';' comments and takes '[' lines for section headers).
// Line breaks are escaped over the whole line, so a written line never holds one.
std::string FormatPropLine(const TPropLine& prop, const TRowText& text, TNameMode mode,
                           std::string_view scrambleKey);
// The written form of a group title row, its caption included (prop.Caption, unless flat).
std::string FormatGroupLine(const TPropLine& prop, TNameMode mode);

}  // namespace prefdeck
