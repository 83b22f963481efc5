#pragma once
// TPrefDeckSettings: a program's settings file without the panel and without a window. It
// reads every section when it is made, answers typed reads by section and key with a default,
// takes typed writes that change the setting's line exactly as the panel would write it, and
// saves the changed lines the way the panel saves them. For the start of a program:
//
//     TPrefDeckSettings settings("settings.ini");  // beside the program, or "C:\\..."
//     const int width = settings.ReadInt("General", "Width", 640);
//     const COLORREF back = settings.ReadColor("Colours", "Back", RGB(255, 255, 255));
//
// Only settings the file defines are written: a key the section lacks, a value its type does
// not take, or one its line cannot hold as itself (a text ending in a blank, which the system's
// reader trims; a NUL byte; a font face with ',') is refused with false. The file's lines hold
// type, caption and description.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "prefdeck_value.h"

namespace prefdeck {

class TSettingsStore;

// One setting of a section, as Keys lists it.
struct TPrefDeckKey {
    std::string Key;       // the name before ';' (or '=') of its line
    std::string Caption;   // the text the panel shows in the name column
    int32_t Type = 0;      // the type code: 1 Integer, 2 String, 4 Combo, 5 StrList, 7 Real, ...
    std::string TypeName;  // "Integer", "String", ...; empty for a code the panel does not know
};

class TPrefDeckSettings {
public:
    // Reads the file: a full path ("C:\..."), or a name looked up in the program's folder, as
    // the panel finds it. A missing file reads as no sections.
    explicit TPrefDeckSettings(const std::string& fileName);
    ~TPrefDeckSettings();
    TPrefDeckSettings(const TPrefDeckSettings&) = delete;
    TPrefDeckSettings& operator=(const TPrefDeckSettings&) = delete;

    // The file as the path rule found it.
    const std::string& Path() const { return Path_; }
    // False when the file is there but could not be read (a path too long, a device, a network
    // path that failed, access denied): it then reads as no sections and is never saved over.
    // A missing file is readable, and empty.
    bool IsReadable() const { return Readable; }
    // The key of the password scramble, as the panel's ScrambleKey (the panel's default key
    // until set).
    void SetScrambleKey(const std::string& key);
    // Flat mode reads every name before '=' as name and caption, as a panel without navigator
    // does. Its default: on when the file has no "SectionList" section.
    void SetFlat(bool flat);
    // Reads the file again; writes not saved are dropped.
    void Reload();

    // ---- what the file holds
    std::vector<std::string> Sections() const;
    // The settings of a section in file order (group titles and comments left out).
    std::vector<TPrefDeckKey> Keys(const std::string& section) const;
    bool Has(const std::string& section, const std::string& key) const;

    // ---- typed reads: Def when the section or key is missing
    // Integer rows; a choice gives its index, a check mark 1 or 0.
    int32_t ReadInt(const std::string& section, const std::string& key, int32_t def = 0) const;
    double ReadReal(const std::string& section, const std::string& key, double def = 0) const;
    // A check mark (ComboEx): ticked or not.
    bool ReadFlag(const std::string& section, const std::string& key, bool def = false) const;
    // A text, "#13#10" as CR LF.
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& def = std::string()) const;
    // A string list, one entry a line.
    std::vector<std::string> ReadLines(const std::string& section, const std::string& key,
                                       const std::vector<std::string>& def = {}) const;
    // A choice (Combo or ComboEx): the index of the item, 0 first, and the item's text.
    int ReadChoice(const std::string& section, const std::string& key, int def = 0) const;
    std::string ReadChoiceText(const std::string& section, const std::string& key,
                               const std::string& def = std::string()) const;
    // A colour as RGB: names and system colours resolved to the system's current colours.
    COLORREF ReadColor(const std::string& section, const std::string& key, COLORREF def = 0) const;
    TPrefDeckFont ReadFont(const std::string& section, const std::string& key,
                           const TPrefDeckFont& def = TPrefDeckFont()) const;
    // A date (the day number, days from 30.12.1899) or a time (the fraction of a day).
    double ReadDate(const std::string& section, const std::string& key, double def = 0) const;
    double ReadTime(const std::string& section, const std::string& key, double def = 0) const;
    // The same as a SYSTEMTIME: a date row fills the date (time 00:00:00), a time row the time
    // (date 30.12.1899).
    SYSTEMTIME ReadSystemTime(const std::string& section, const std::string& key,
                              const SYSTEMTIME& def = SYSTEMTIME()) const;
    // A file or folder name.
    std::string ReadPath(const std::string& section, const std::string& key,
                         const std::string& def = std::string()) const;
    // A password, descrambled.
    std::string ReadPassword(const std::string& section, const std::string& key,
                             const std::string& def = std::string()) const;

    // ---- typed writes, kept until Save; false when refused
    bool WriteInt(const std::string& section, const std::string& key, int32_t value);
    bool WriteReal(const std::string& section, const std::string& key, double value);
    bool WriteFlag(const std::string& section, const std::string& key, bool value);
    // A line break of any form (CR LF, LF, CR) is written "#13#10" and reads back as CR LF.
    bool WriteText(const std::string& section, const std::string& key, const std::string& value);
    bool WriteLines(const std::string& section, const std::string& key,
                    const std::vector<std::string>& lines);
    bool WriteChoice(const std::string& section, const std::string& key, int index);
    // A colour (0x00BBGGRR), written as the colour editor writes it: a colour name where one
    // has this value, else "$" and hexadecimal digits.
    bool WriteColor(const std::string& section, const std::string& key, COLORREF color);
    bool WriteFont(const std::string& section, const std::string& key, const TPrefDeckFont& font);
    bool WriteDate(const std::string& section, const std::string& key, double days);
    bool WriteTime(const std::string& section, const std::string& key, double days);
    // A date row takes the date of Value, a time row its time.
    bool WriteSystemTime(const std::string& section, const std::string& key,
                         const SYSTEMTIME& value);
    bool WritePath(const std::string& section, const std::string& key, const std::string& value);
    bool WritePassword(const std::string& section, const std::string& key,
                       const std::string& plain);

    // ---- saving
    // True while a write is not saved.
    bool IsChanged() const;
    // Writes the changed lines into the file, section by section, as the panel's save does:
    // every other line and byte of the file stays. Saved, NothingToSave, or why not.
    TPrefDeckSaveResult Save();

private:
    std::string Path_;
    bool Readable = true;
    bool FlatSet = false;
    std::unique_ptr<TSettingsStore> Store;
};

}  // namespace prefdeck
