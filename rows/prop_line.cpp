#include "rows/prop_line.h"

#include "rows/font_text.h"
#include "rows/scramble.h"
#include "rows/value_text.h"

TLineKind ClassifyLine(std::string_view line) {
    if (line.size() < 2)
        return TLineKind::Ignored;
    if (line.starts_with("##")) {
        if (line.size() == 2)
            return TLineKind::GroupClose;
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

bool HasValueText(int32_t type) {
    switch (type) {
    case vtInteger: case vtString: case vtCombo: case vtReal: case vtColor: case vtComboEx:
    case vtSaveFile: case vtOpenFile: case vtFolder: case vtDate: case vtTime:
        return true;
    default:
        return false;
    }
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
    std::string w(line);
    if (!w.empty() && (w[0] == '@' || w[0] == '+')) {
        prop.Linked = w[0] == '@';
        w.erase(0, 1);
    }
    CutNameAndCaption(w, mode, prop);
    prop.Description = Cut(w, '|');
    prop.TypeRead = ReadInt(Cut(w, '|'));
    prop.ValueType = static_cast<uint8_t>(prop.TypeRead);
    if (prop.TypeRead == vtCombo || prop.TypeRead == vtComboEx)
        prop.ChoiceIndex = static_cast<uint8_t>(ReadInt(Cut(w, '|')));

    if (HasValueText(prop.TypeRead))
        prop.Value = w;
    else if (prop.TypeRead == vtPassword)
        prop.Value = Descramble(w, scrambleKey);
    else if (prop.TypeRead == vtStrList)
        prop.Value = UnescapeLineBreaks(w);
    else if (prop.TypeRead == vtFont)
        prop.FontValue = FontFromValueText(w);

    if (mode == TNameMode::Flat && prop.TypeRead == vtComboEx && CountCommas(prop.Value) > 1) {
        prop.TypeRead = vtCombo;
        prop.ValueType = vtCombo;
    }
    return prop;
}

TPropLine ParseGroupLine(std::string_view line, TNameMode mode) {
    TPropLine prop;
    std::string w(line.substr(line.size() < 2 ? line.size() : 2));
    CutNameAndCaption(w, mode, prop);
    prop.Description = Cut(w, '|');
    return prop;
}

std::string ValueCellText(const TPropLine& prop) {
    switch (prop.TypeRead) {
    case vtInteger: case vtString: case vtReal: case vtColor: case vtSaveFile: case vtOpenFile:
    case vtFolder: case vtDate: case vtTime:
        return prop.Value;
    case vtPassword:
        return std::string(prop.Value.size(), '*');
    case vtCombo: case vtComboEx:
        return PickListItem(prop.Value, prop.ChoiceIndex);
    case vtStrList:
        return "[Список]";
    case vtFont:
        return "[" + prop.FontValue.Name + "]-" + WriteDecByte(prop.FontValue.Size);
    default:
        return {};
    }
}

bool IsTextType(uint8_t valueType) {
    switch (valueType) {
    case vtInteger: case vtString: case vtStrList: case vtReal: case vtSaveFile: case vtOpenFile:
    case vtFolder: case vtDate: case vtTime:
        return true;
    default:
        return false;
    }
}

bool IsPathType(uint8_t valueType) {
    return valueType == vtSaveFile || valueType == vtOpenFile || valueType == vtFolder;
}

std::string FormatPropLine(const TPropLine& prop, const TRowText& text, TNameMode mode,
                           std::string_view scrambleKey) {
    std::string line = prop.Linked ? "@" : "";
    line += prop.Name;
    if (mode == TNameMode::Split)
        line += ";" + text.Caption;
    line += "=" + prop.Description + "|" + WriteDecByte(prop.ValueType) + "|";
    switch (prop.ValueType) {
    case vtCombo: case vtComboEx:
        line += WriteDecByte(prop.ChoiceIndex) + "|" + prop.Value;
        break;
    case vtColor:
        line += text.ColorText;
        break;
    case vtFont:
        line += FormatFontText(prop.FontValue);
        break;
    case vtPassword:
        line += Scramble(prop.Value, scrambleKey);
        break;
    default:
        if (IsTextType(prop.ValueType))
            line = EscapeLineBreaks(line + prop.Value, IsPathType(prop.ValueType)
                                                           ? TLineBreakForms::RealOnly
                                                           : TLineBreakForms::WithBackslashPairs);
        break;
    }
    return line;
}

std::string FormatGroupLine(std::string_view name, std::string_view description) {
    return "##" + std::string(name) + "=" + std::string(description);
}
