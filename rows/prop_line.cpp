#include "rows/prop_line.h"

#include "rows/font_text.h"
#include "rows/scramble.h"
#include "rows/value_text.h"
#include "ui/ini_text.h"

namespace prefdeck {

TLineKind ClassifyLine(std::string_view line) {
    if (line.size() < 2) return TLineKind::Ignored;
    if (line.starts_with(kGroupMark)) {
        if (line.size() == 2) return TLineKind::GroupClose;
        return line.size() == 3 ? TLineKind::Ignored : TLineKind::GroupTitle;
    }
    return line[0] == '#' ? TLineKind::Comment : TLineKind::Property;
}

namespace {

// Takes name and caption off the front of W (up to the first '=').
void CutNameAndCaption(std::string& w, TNameMode mode, TPropLine& prop) {
    std::string head = Cut(w, '=');
    if (mode == TNameMode::Flat) {
        prop.Name = head;
        prop.Caption = head;
    } else {
        prop.Name = Cut(head, ';');
        prop.Caption = head;
    }
}

// The choice index field. A negative one reads in 8 bits as it always has (-1 is 255), so a
// file that holds one shows and keeps the item it showed before.
int32_t ReadChoiceIndex(std::string_view text) {
    const int32_t index = ReadInt(text);
    return index < 0 ? static_cast<int32_t>(static_cast<uint8_t>(index)) : index;
}

size_t CountCommas(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        n += c == ',';
    return n;
}

}  // namespace

TPropLine ParsePropLine(std::string_view line, TNameMode mode, std::string_view scrambleKey) {
    TPropLine prop;
    ParsePropLineInto(prop, line, mode, scrambleKey);
    return prop;
}

void ParsePropLineInto(TPropLine& prop, std::string_view line, TNameMode mode,
                       std::string_view scrambleKey) {
    std::string w(line);
    if (!w.empty() && (w[0] == '@' || w[0] == '+')) {
        prop.Linked = w[0] == '@';
        w.erase(0, 1);
    }
    CutNameAndCaption(w, mode, prop);
    prop.Description = Cut(w, '|');
    const std::string afterDescription = w;
    prop.TypeRead = ReadInt(Cut(w, '|'));
    prop.ValueType = static_cast<uint8_t>(prop.TypeRead);
    const TValueTypeInfo* type = FindValueType(prop.TypeRead);
    if (!type) prop.KeptPart = afterDescription;
    if (type && type->HasChoiceIndex) prop.ChoiceIndex = ReadChoiceIndex(Cut(w, '|'));

    switch (type ? type->Read : TValueRead::None) {
    case TValueRead::None: break;
    case TValueRead::Text: prop.Value = w; break;
    case TValueRead::Password: prop.Value = Descramble(w, scrambleKey); break;
    case TValueRead::Lines: prop.Value = UnescapeLineBreaks(w); break;
    case TValueRead::Font: prop.FontValue = FontFromValueText(w); break;
    }

    if (mode == TNameMode::Flat && prop.TypeRead == vtComboEx && CountCommas(prop.Value) > 1) {
        prop.TypeRead = vtCombo;
        prop.ValueType = vtCombo;
    }
}

TPropLine ParseGroupLine(std::string_view line, TNameMode mode) {
    TPropLine prop;
    ParseGroupLineInto(prop, line, mode);
    return prop;
}

void ParseGroupLineInto(TPropLine& prop, std::string_view line, TNameMode mode) {
    std::string w(line.substr(line.size() < 2 ? line.size() : 2));
    CutNameAndCaption(w, mode, prop);
    prop.Description = Cut(w, '|');
}

std::string ValueCellText(const TPropLine& prop) {
    return ValueCellText(prop, FindValueType(prop.TypeRead));
}

std::string ValueCellText(const TPropLine& prop, const TValueTypeInfo* type) {
    switch (type ? type->Cell : TCellText::Empty) {
    case TCellText::Empty: return {};
    case TCellText::Value: return prop.Value;
    case TCellText::Stars: return StarsText(prop.Value);
    case TCellText::ChoiceItem: return PickListItem(prop.Value, prop.ChoiceIndex);
    case TCellText::ListMark: return kListMark;
    case TCellText::FontCaption: return FontCaption(prop.FontValue);
    }
    return {};
}

namespace {

// A line that starts with one of these would not read back as the row it was written for: '@'
// and '+' are prefixes, '#' starts comments and group lines, and to the INI file ';' starts a
// comment, '[' a section header, '=' a line without key, and blanks are trimmed away.
bool NeedsDroppedPrefix(std::string_view line) {
    if (line.empty()) return false;
    const char c = line[0];
    return c == '@' || c == '+' || c == '#' || c == ';' || c == '[' || c == '=' || IsIniBlank(c);
}

}  // namespace

std::string FormatPropLine(const TPropLine& prop, const TRowText& text, TNameMode mode,
                           std::string_view scrambleKey) {
    std::string head = prop.Name;
    if (mode == TNameMode::Split) head += ";" + text.Caption;
    std::string line = prop.Linked ? "@" : NeedsDroppedPrefix(head) ? "+" : "";
    line += head + "=" + prop.Description + "|";
    if (prop.KeptPart) {
        line += *prop.KeptPart;
    } else {
        line += WriteDecByte(prop.ValueType) + "|";
        const TValueTypeInfo* type = FindValueType(prop.ValueType);
        switch (type ? type->Write : TValueWrite::Text) {
        case TValueWrite::Choice: line += WriteDecInt32(prop.ChoiceIndex) + "|" + prop.Value; break;
        case TValueWrite::ColorText: line += text.ColorText; break;
        case TValueWrite::Font: line += WrittenFontText(prop.FontValue); break;
        case TValueWrite::Password: line += Scramble(prop.Value, scrambleKey); break;
        case TValueWrite::Text: line += prop.Value; break;
        }
    }
    // "\r\n" stays: a reader keeps it as it stands, in file names and in texts alike.
    return EscapeLineBreaks(line, TLineBreakForms::RealOnly);
}

std::string FormatGroupLine(const TPropLine& prop, TNameMode mode) {
    std::string line = std::string(kGroupMark) + prop.Name;
    if (mode == TNameMode::Split) line += ";" + prop.Caption;
    line += "=" + prop.Description;
    // A '|' ends the description: it keeps a line of four characters at least (a group title
    // line) and the blanks at the description's end, which the INI file would trim.
    if (line.size() < 4 || (!prop.Description.empty() && IsIniBlank(prop.Description.back())))
        line += '|';
    return EscapeLineBreaks(line, TLineBreakForms::RealOnly);
}

}  // namespace prefdeck
