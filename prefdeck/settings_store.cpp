/*
 * Answers typed reads and writes directly on the text lines of a settings file, keeping no parsed
 * form between calls. A read finds the section, parses its lines until the key matches and decodes
 * the value by the type the line declares. A write passes through Edit, which parses the line,
 * lets a small lambda alter the fields, formats them again and keeps the result only if it parses
 * back to the same setting. Parsing and formatting depend on the current Mode and ScrambleKey, so
 * a change of either alters what later calls find in the same lines. Edits stay in the sections
 * held in memory.
 */
#include "prefdeck/settings_store.h"

#include <cmath>

#include "editors/date_time_read.h"
#include "rows/color_text.h"
#include "rows/value_text.h"
#include "runtime/data.h"
#include "ui/date_time_value.h"
#include "ui/ini_text.h"
#include "ui/numbers.h"

namespace prefdeck {

namespace {

// Both types keep the item list in Value and the pick in ChoiceIndex, so their Value must not be
// read as the setting's own text or number.
bool IsChoice(const TPropLine& prop) {
    return prop.ValueType == vtCombo || prop.ValueType == vtComboEx;
}

bool IsPath(const TPropLine& prop) {
    return prop.ValueType == vtSaveFile || prop.ValueType == vtOpenFile ||
           prop.ValueType == vtFolder;
}

// An empty text gives no entries, not one empty entry; a break at the end does add one, so "a\r\n"
// gives "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Every line break, CR LF, a lone LF or a lone CR, as CR LF: the one form the line holds.
std::string CrLfBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // Steps over the LF of a pair; without it "a\r\nb" would come out with two breaks.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

constexpr const char* kDatePicture = "dd.MM.yyyy";
constexpr const char* kTimePicture = "HH:mm:ss";

}  // namespace

// Folds only A to Z, so bytes above 127 must match exactly and the result does not depend on the
// locale.
bool SameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void TSettingsStore::AddSection(std::string name, std::vector<std::string> lines) {
    // The first section of a name wins; a later one that differs only in ASCII case is dropped
    // with its lines.
    if (SectionOf(name)) return;
    // The lines go in twice: Edit alters Lines alone, so the other copy stays as it was loaded.
    Sections.push_back(TSettingsSection{std::move(name), lines, lines});
}

std::vector<std::string> TSettingsStore::SectionNames() const {
    std::vector<std::string> names;
    for (const TSettingsSection& section : Sections)
        names.push_back(section.Name);
    return names;
}

TSettingsSection* TSettingsStore::SectionOf(std::string_view name) {
    for (TSettingsSection& section : Sections)
        if (SameAscii(section.Name, name)) return &section;
    return nullptr;
}

const TSettingsSection* TSettingsStore::SectionOf(std::string_view name) const {
    for (const TSettingsSection& section : Sections)
        if (SameAscii(section.Name, name)) return &section;
    return nullptr;
}

// Gives the first matching line, so a repeated key is read and written at its first place only.
// The index counts comments and titles too, which lets callers use it on Lines directly; -1 means
// no such key.
int TSettingsStore::LineOf(const TSettingsSection& section, std::string_view key) const {
    for (size_t i = 0; i < section.Lines.size(); ++i) {
        const std::string& line = section.Lines[i];
        if (ClassifyLine(line) != TLineKind::Property) continue;
        if (SameAscii(ParsePropLine(line, Mode, ScrambleKey).Name, key)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<TSettingsKey> TSettingsStore::Keys(std::string_view name) const {
    std::vector<TSettingsKey> keys;
    const TSettingsSection* section = SectionOf(name);
    if (!section) return keys;
    for (const std::string& line : section->Lines) {
        if (ClassifyLine(line) != TLineKind::Property) continue;
        TPropLine prop = ParsePropLine(line, Mode, ScrambleKey);
        // TypeRead is the code as the line gives it and may be one that FindValueType does not
        // know; Edit refuses to write such a row.
        keys.push_back(TSettingsKey{prop.Name, prop.Caption, prop.TypeRead});
    }
    return keys;
}

// Returns a freshly parsed copy, so changing it does not touch the line. A missing section and a
// missing key both give nullopt, which the readers turn into their default.
std::optional<TPropLine> TSettingsStore::Find(std::string_view name, std::string_view key) const {
    const TSettingsSection* section = SectionOf(name);
    if (!section) return std::nullopt;
    const int line = LineOf(*section, key);
    if (line < 0) return std::nullopt;
    return ParsePropLine(section->Lines[static_cast<size_t>(line)], Mode, ScrambleKey);
}

int32_t TSettingsStore::ReadInt(std::string_view section, std::string_view key, int32_t def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    // Item 0 of a ComboEx is the ticked state, so index 0 gives 1 and any other index gives 0.
    if (prop->ValueType == vtComboEx) return prop->ChoiceIndex == 0 ? 1 : 0;
    if (prop->ValueType == vtCombo) return prop->ChoiceIndex;
    if (prop->ValueType == vtColor) return static_cast<int32_t>(DecodeColorText(prop->Value));
    // A number too large for 32 bits gives the nearest one, as the panel hands it on.
    return ReadIntSaturated(prop->Value);
}

double TSettingsStore::ReadReal(std::string_view section, std::string_view key, double def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    // Value holds an item list or a colour text here, not a plain number, so ReadInt does the
    // decoding. Its default of 0 is not reached, since the key was just found.
    if (IsChoice(*prop) || prop->ValueType == vtColor) return ReadInt(section, key, 0);
    // The namespace is needed because the member of the same name hides the free function.
    return prefdeck::ReadReal(prop->Value);
}

bool TSettingsStore::ReadFlag(std::string_view section, std::string_view key, bool def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    if (prop->ValueType == vtComboEx) return prop->ChoiceIndex == 0;
    // Index 0 means the opposite for the two choice types: a Combo at item 0 gives false, a
    // ComboEx at item 0 gives true above.
    return ReadInt(section, key, 0) != 0;
}

std::string TSettingsStore::ReadText(std::string_view section, std::string_view key,
                                     const std::string& def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    // A choice answers with the picked item, not with the whole list its Value holds.
    if (IsChoice(*prop)) return PickListItem(prop->Value, prop->ChoiceIndex);
    return UnescapeLineBreaks(prop->Value);
}

std::vector<std::string> TSettingsStore::ReadLines(std::string_view section, std::string_view key,
                                                   const std::vector<std::string>& def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    // Unescaping must come first, because SplitLines looks for real CR LF pairs and would leave
    // "a#13#10b" as one entry.
    return SplitLines(UnescapeLineBreaks(prop->Value));
}

std::string TSettingsStore::ReadChoiceText(std::string_view section, std::string_view key,
                                           const std::string& def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    // A row of another type answers like a missing key.
    if (!IsChoice(*prop)) return def;
    return PickListItem(prop->Value, prop->ChoiceIndex);
}

uint32_t TSettingsStore::ReadColor(std::string_view section, std::string_view key,
                                   uint32_t def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    return DecodeColorText(prop->Value);
}

TFontRec TSettingsStore::ReadFont(std::string_view section, std::string_view key,
                                  const TFontRec& def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop || prop->ValueType != vtFont) return def;
    return prop->FontValue;
}

double TSettingsStore::ReadDayNumber(std::string_view section, std::string_view key,
                                     double def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop) return def;
    std::optional<double> days;
    if (prop->ValueType == vtDate)
        days = ReadDateText(prop->Value);
    else if (prop->ValueType == vtTime)
        days = ReadTimeText(prop->Value, 0.0);
    else
        days = prefdeck::ReadReal(prop->Value);
    // The default also covers a date or time text that cannot be read, not just a missing key.
    return days.value_or(def);
}

std::string TSettingsStore::ReadPassword(std::string_view section, std::string_view key,
                                         const std::string& def) const {
    const std::optional<TPropLine> prop = Find(section, key);
    if (!prop || prop->ValueType != vtPassword) return def;
    // Value is already plain here, as ParsePropLine was given the ScrambleKey.
    return prop->Value;
}

// The one path by which a line changes. The lambda receives a parsed copy and returns false to
// refuse, so a refusal at any step leaves the stored line untouched. True means the line now holds
// the value, even when nothing had to change.
template <class TEdit>
bool TSettingsStore::Edit(std::string_view name, std::string_view key, TEdit edit) {
    TSettingsSection* section = SectionOf(name);
    if (!section) return false;
    const int line = LineOf(*section, key);
    if (line < 0) return false;
    std::string& text = section->Lines[static_cast<size_t>(line)];
    const TPropLine before = ParsePropLine(text, Mode, ScrambleKey);
    TPropLine prop = before;
    // The type code is checked before the lambda runs, so a row of unknown type is refused
    // whatever the value.
    if (!FindValueType(prop.TypeRead) || !edit(prop)) return false;
    auto written = [this](const TPropLine& fields) {
        return FormatPropLine(fields, TRowText{fields.Caption, ValueCellText(fields)}, Mode,
                              ScrambleKey);
    };
    // Writing the value the line holds already leaves the line as it stands.
    const std::string after = written(prop);
    // The line as the system's reader will show it (trimmed of blanks, cut at a NUL byte) must
    // still be this setting with this value.
    const std::optional<std::string> shown = ProfileLine(after);
    if (!shown) return false;
    const TPropLine reread = ParsePropLine(*shown, Mode, ScrambleKey);
    // A text "abc " at the end of its line is shown as "abc", differs from prop.Value here and is
    // refused, rather than stored and silently shortened at the next load.
    if (reread.Name != prop.Name || reread.ValueType != prop.ValueType ||
        reread.ChoiceIndex != prop.ChoiceIndex || reread.Value != prop.Value ||
        !(reread.FontValue == prop.FontValue))
        return false;
    // Both sides are formatted before they are compared. Comparing with the raw text would rewrite
    // a line that merely differs in layout from what FormatPropLine produces. The text is a
    // reference into Lines, so this assignment is the write itself.
    if (after != written(before)) text = after;
    return true;
}

bool TSettingsStore::WriteInt(std::string_view section, std::string_view key, int32_t value) {
    return Edit(section, key, [&](TPropLine& prop) {
        // A Real row takes whole numbers too, while WriteReal refuses an Integer row, which could
        // not hold a fraction.
        if (prop.ValueType != vtInteger && prop.ValueType != vtReal) return false;
        prop.Value = WriteDecInt32(value);
        return true;
    });
}

bool TSettingsStore::WriteReal(std::string_view section, std::string_view key, double value) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtReal || !std::isfinite(value)) return false;
        prop.Value = FormatReal(value);
        return true;
    });
}

bool TSettingsStore::WriteFlag(std::string_view section, std::string_view key, bool value) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtComboEx) return false;
        // The reverse of the mapping in ReadFlag: ticked is item 0.
        prop.ChoiceIndex = value ? 0 : 1;
        return true;
    });
}

bool TSettingsStore::WriteText(std::string_view section, std::string_view key,
                               const std::string& value) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtString && !IsPath(prop)) return false;
        // Breaks are made uniform before they are escaped, so "a\nb" becomes "a\r\nb" and then
        // "a#13#10b".
        prop.Value = EscapeCrLf(CrLfBreaks(value));
        return true;
    });
}

bool TSettingsStore::WriteLines(std::string_view section, std::string_view key,
                                const std::vector<std::string>& lines) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtStrList) return false;
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i)
            joined += (i ? "\r\n" : "") + lines[i];
        // An entry with a break inside reads back as several entries. A list of one empty string
        // joins to the same empty text as an empty list, and ReadLines gives no entries for
        // either.
        prop.Value = CrLfBreaks(joined);
        return true;
    });
}

bool TSettingsStore::WriteChoice(std::string_view section, std::string_view key, int index) {
    return Edit(section, key, [&](TPropLine& prop) {
        // The index is stored in eight bits; without the upper bound 256 would wrap to item 0.
        if (!IsChoice(prop) || index < 0 || index > 255) return false;
        prop.ChoiceIndex = static_cast<uint8_t>(index);
        return true;
    });
}

bool TSettingsStore::WriteColor(std::string_view section, std::string_view key, uint32_t color) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtColor) return false;
        // The colour the line names already, in whatever form, stays in that form.
        if (DecodeColorText(prop.Value) != color) prop.Value = ColorValueText(color);
        return true;
    });
}

bool TSettingsStore::WriteFont(std::string_view section, std::string_view key,
                               const TFontRec& font) {
    // A face with ',' or a control character, or with blanks around it, would not read back as
    // itself.
    for (const char c : font.Name)
        if (c == ',' || static_cast<unsigned char>(c) < 0x20) return false;
    if (!font.Name.empty() && (font.Name.front() == ' ' || font.Name.back() == ' ')) return false;
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtFont) return false;
        prop.FontValue = font;
        return true;
    });
}

bool TSettingsStore::WriteDayNumber(std::string_view section, std::string_view key, double days) {
    return Edit(section, key, [&](TPropLine& prop) {
        // Counted from 30.12.1899, the bounds are 01.01.0001 and the end of 31.12.9999, the years
        // a four-digit picture can show. The upper bound is exclusive, so 2958465.75 still passes.
        if ((prop.ValueType != vtDate && prop.ValueType != vtTime) || !std::isfinite(days) ||
            days < -693593.0 || days >= 2958466.0)
            return false;
        const char* picture = prop.ValueType == vtDate ? kDatePicture : kTimePicture;
        // The picture drops the half the row does not hold: 1.5 is written as 31.12.1899 in a date
        // row and as 12:00:00 in a time row.
        prop.Value = FormatDateTime(DecodeDateTime(days), picture);
        return true;
    });
}

bool TSettingsStore::WritePassword(std::string_view section, std::string_view key,
                                   const std::string& plain) {
    return Edit(section, key, [&](TPropLine& prop) {
        if (prop.ValueType != vtPassword) return false;
        // The plain text goes into the field; FormatPropLine receives the ScrambleKey, and Edit's
        // reading back with the same key must return this very text or the write is refused.
        prop.Value = plain;
        return true;
    });
}

bool TSettingsStore::IsChanged() const {
    for (const TSettingsSection& section : Sections)
        if (section.Changed()) return true;
    return false;
}

}  // namespace prefdeck
