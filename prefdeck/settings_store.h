#pragma once
// TSettingsStore: the sections of a settings file as lines, with typed reads and writes of one
// setting by section and key, through the panel's own line grammar and value encodings. It reads
// and writes no file: TPrefDeckSettings fills it and saves what changed. Portable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rows/prop_line.h"

namespace prefdeck {

// Names compared as the system's INI reader compares section names: ASCII letters without
// regard to case, every other byte exactly.
bool SameAscii(std::string_view a, std::string_view b);

struct TSettingsSection {
    std::string Name;
    std::vector<std::string> Read;   // the lines as the file held them at the load or last save
    std::vector<std::string> Lines;  // the lines as they are now
    bool Changed() const { return Read != Lines; }
};

// One setting of a section: its key, its caption and its type code as read.
struct TSettingsKey {
    std::string Key;
    std::string Caption;
    int32_t Type = 0;
};

class TSettingsStore {
public:
    TNameMode Mode = TNameMode::Split;
    std::string ScrambleKey;

    void Clear() { Sections.clear(); }
    // A second section of a name that is there already is ignored, as the INI functions do.
    void AddSection(std::string name, std::vector<std::string> lines);
    std::vector<std::string> SectionNames() const;
    // Every property line of the section, in order; group titles, comments and other lines
    // that make no row are left out.
    std::vector<TSettingsKey> Keys(std::string_view section) const;
    // The parsed fields of the setting, when the section has it. Keys are compared with ASCII
    // letters in either case, as the INI functions compare them.
    std::optional<TPropLine> Find(std::string_view section, std::string_view key) const;

    // Reads: the default when the setting is missing; otherwise its value, read leniently as the
    // panel hands it on. ReadInt gives a choice's index, a check mark's 1 or 0, a colour's code.
    int32_t ReadInt(std::string_view section, std::string_view key, int32_t def) const;
    double ReadReal(std::string_view section, std::string_view key, double def) const;
    // A check mark (ComboEx): ticked is index 0. Any other row: its number, not 0.
    bool ReadFlag(std::string_view section, std::string_view key, bool def) const;
    // A text with "#13#10" as CR LF; file and folder names the same way.
    std::string ReadText(std::string_view section, std::string_view key,
                         const std::string& def) const;
    std::vector<std::string> ReadLines(std::string_view section, std::string_view key,
                                       const std::vector<std::string>& def) const;
    std::string ReadChoiceText(std::string_view section, std::string_view key,
                               const std::string& def) const;
    // The colour code as written: system colours stay 0x800000nn, names give their code.
    uint32_t ReadColor(std::string_view section, std::string_view key, uint32_t def) const;
    TFontRec ReadFont(std::string_view section, std::string_view key, const TFontRec& def) const;
    // Date rows: the day number (days from 30.12.1899); time rows: the fraction of a day. A
    // text that is no date or time gives the default.
    double ReadDayNumber(std::string_view section, std::string_view key, double def) const;
    // The plain text of a password row (the stored text descrambled).
    std::string ReadPassword(std::string_view section, std::string_view key,
                             const std::string& def) const;

    // Writes: the setting's line becomes the line the panel writes for the new value; every
    // other line stays as it is. False, and nothing changes, when the section has no such
    // setting, its type does not take the value, or the line would not read back as the value
    // (a text ending in a blank, which the system's reader trims; a NUL byte).
    bool WriteInt(std::string_view section, std::string_view key, int32_t value);
    bool WriteReal(std::string_view section, std::string_view key, double value);
    bool WriteFlag(std::string_view section, std::string_view key, bool value);
    // String rows, and file and folder names. A line break of any form (CR LF, LF, CR) is
    // written "#13#10" and reads back as CR LF; so does a "#13#10" the text holds.
    bool WriteText(std::string_view section, std::string_view key, const std::string& value);
    bool WriteLines(std::string_view section, std::string_view key,
                    const std::vector<std::string>& lines);
    // Combo and ComboEx rows: the index of the item, 0 first.
    bool WriteChoice(std::string_view section, std::string_view key, int index);
    bool WriteColor(std::string_view section, std::string_view key, uint32_t color);
    // A face holding ',' or a control character, or with blanks around it, is refused.
    bool WriteFont(std::string_view section, std::string_view key, const TFontRec& font);
    // Date rows take the day, time rows the time of day of the day number.
    bool WriteDayNumber(std::string_view section, std::string_view key, double days);
    bool WritePassword(std::string_view section, std::string_view key, const std::string& plain);

    bool IsChanged() const;
    std::vector<TSettingsSection>& AllSections() { return Sections; }
    const std::vector<TSettingsSection>& AllSections() const { return Sections; }

private:
    TSettingsSection* SectionOf(std::string_view name);
    const TSettingsSection* SectionOf(std::string_view name) const;
    // The index of the setting's line in its section's Lines, or -1.
    int LineOf(const TSettingsSection& section, std::string_view key) const;
    // Parses the setting's line, lets Edit change the fields (false: refused) and writes the
    // line again.
    template <class TEdit>
    bool Edit(std::string_view section, std::string_view key, TEdit edit);

    std::vector<TSettingsSection> Sections;
};

}  // namespace prefdeck
