#include "prefdeck/prefdeck_settings.h"

#include <cmath>

#include "panel/path_rule.h"
#include "panel/save_lines.h"
#include "panel/pref_deck.h"
#include "prefdeck/prefdeck_convert.h"
#include "prefdeck/settings_store.h"
#include "rows/scramble.h"
#include "rows/value_types.h"
#include "ui/app_utils.h"
#include "ui/colors.h"
#include "ui/date_time_value.h"
#include "ui/ini_file.h"

namespace prefdeck {

TPrefDeckSettings::TPrefDeckSettings(const std::string& fileName)
    : Path_(ResolveSettingsPath(fileName, ProgramFolder())),
      Store(std::make_unique<TSettingsStore>()) {
    Store->ScrambleKey = std::string(kDefaultScrambleKey);
    Reload();
}

TPrefDeckSettings::~TPrefDeckSettings() = default;

void TPrefDeckSettings::SetScrambleKey(const std::string& key) { Store->ScrambleKey = key; }

void TPrefDeckSettings::SetFlat(bool flat) {
    FlatSet = true;
    Store->Mode = flat ? TNameMode::Flat : TNameMode::Split;
}

// Every section through the profile functions, as the panel reads them: the same lines for the
// same file, whatever its encoding.
void TPrefDeckSettings::Reload() {
    Store->Clear();
    const TIniFile file(Path_);
    Readable = file.Readable() != TIniReadable::Unreadable;
    if (!Readable) return;
    bool listed = false;
    for (std::string& name : file.SectionNames()) {
        listed = listed || SameAscii(name, kSectionListSection);
        std::vector<std::string> lines = file.ReadSection(name).Lines();
        Store->AddSection(std::move(name), std::move(lines));
    }
    if (!FlatSet) Store->Mode = listed ? TNameMode::Split : TNameMode::Flat;
}

std::vector<std::string> TPrefDeckSettings::Sections() const { return Store->SectionNames(); }

std::vector<TPrefDeckKey> TPrefDeckSettings::Keys(const std::string& section) const {
    std::vector<TPrefDeckKey> keys;
    for (const TSettingsKey& key : Store->Keys(section)) {
        const TValueTypeInfo* type = FindValueType(key.Type);
        keys.push_back(TPrefDeckKey{key.Key, key.Caption, key.Type, type ? type->Name : ""});
    }
    return keys;
}

bool TPrefDeckSettings::Has(const std::string& section, const std::string& key) const {
    return Store->Find(section, key).has_value();
}

int32_t TPrefDeckSettings::ReadInt(const std::string& section, const std::string& key,
                                   int32_t def) const {
    return Store->ReadInt(section, key, def);
}

double TPrefDeckSettings::ReadReal(const std::string& section, const std::string& key,
                                   double def) const {
    return Store->ReadReal(section, key, def);
}

bool TPrefDeckSettings::ReadFlag(const std::string& section, const std::string& key,
                                 bool def) const {
    return Store->ReadFlag(section, key, def);
}

std::string TPrefDeckSettings::ReadText(const std::string& section, const std::string& key,
                                        const std::string& def) const {
    return Store->ReadText(section, key, def);
}

std::vector<std::string> TPrefDeckSettings::ReadLines(const std::string& section,
                                                      const std::string& key,
                                                      const std::vector<std::string>& def) const {
    return Store->ReadLines(section, key, def);
}

int TPrefDeckSettings::ReadChoice(const std::string& section, const std::string& key,
                                  int def) const {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    if (!prop || (prop->ValueType != vtCombo && prop->ValueType != vtComboEx)) return def;
    return prop->ChoiceIndex;
}

std::string TPrefDeckSettings::ReadChoiceText(const std::string& section, const std::string& key,
                                              const std::string& def) const {
    return Store->ReadChoiceText(section, key, def);
}

// What the panel paints: a system colour, by name or by number, in the system's colour now.
COLORREF TPrefDeckSettings::ReadColor(const std::string& section, const std::string& key,
                                      COLORREF def) const {
    if (!Store->Find(section, key)) return def;
    return ColorToRGB(Store->ReadColor(section, key, 0));
}

TPrefDeckFont TPrefDeckSettings::ReadFont(const std::string& section, const std::string& key,
                                          const TPrefDeckFont& def) const {
    return PublicFont(Store->ReadFont(section, key, LibraryFont(def)));
}

double TPrefDeckSettings::ReadDate(const std::string& section, const std::string& key,
                                   double def) const {
    return Store->ReadDayNumber(section, key, def);
}

double TPrefDeckSettings::ReadTime(const std::string& section, const std::string& key,
                                   double def) const {
    return Store->ReadDayNumber(section, key, def);
}

SYSTEMTIME TPrefDeckSettings::ReadSystemTime(const std::string& section, const std::string& key,
                                             const SYSTEMTIME& def) const {
    const double none = std::nan("");
    const double days = Store->ReadDayNumber(section, key, none);
    if (std::isnan(days)) return def;
    SYSTEMTIME time;
    ToSystemTime(DecodeDateTime(days), time);
    // Day 0, 30.12.1899, was a Saturday.
    const long long whole = static_cast<long long>(std::floor(days));
    time.wDayOfWeek = static_cast<WORD>(((whole + 6) % 7 + 7) % 7);
    return time;
}

std::string TPrefDeckSettings::ReadPath(const std::string& section, const std::string& key,
                                        const std::string& def) const {
    return Store->ReadText(section, key, def);
}

std::string TPrefDeckSettings::ReadPassword(const std::string& section, const std::string& key,
                                            const std::string& def) const {
    return Store->ReadPassword(section, key, def);
}

bool TPrefDeckSettings::WriteInt(const std::string& section, const std::string& key,
                                 int32_t value) {
    return Store->WriteInt(section, key, value);
}

bool TPrefDeckSettings::WriteReal(const std::string& section, const std::string& key,
                                  double value) {
    return Store->WriteReal(section, key, value);
}

bool TPrefDeckSettings::WriteFlag(const std::string& section, const std::string& key, bool value) {
    return Store->WriteFlag(section, key, value);
}

bool TPrefDeckSettings::WriteText(const std::string& section, const std::string& key,
                                  const std::string& value) {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    return prop && prop->ValueType == vtString && Store->WriteText(section, key, value);
}

bool TPrefDeckSettings::WriteLines(const std::string& section, const std::string& key,
                                   const std::vector<std::string>& lines) {
    return Store->WriteLines(section, key, lines);
}

bool TPrefDeckSettings::WriteChoice(const std::string& section, const std::string& key, int index) {
    return Store->WriteChoice(section, key, index);
}

bool TPrefDeckSettings::WriteColor(const std::string& section, const std::string& key,
                                   COLORREF color) {
    return Store->WriteColor(section, key, static_cast<uint32_t>(color));
}

bool TPrefDeckSettings::WriteFont(const std::string& section, const std::string& key,
                                  const TPrefDeckFont& font) {
    return Store->WriteFont(section, key, LibraryFont(font));
}

bool TPrefDeckSettings::WriteDate(const std::string& section, const std::string& key, double days) {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    return prop && prop->ValueType == vtDate && Store->WriteDayNumber(section, key, days);
}

bool TPrefDeckSettings::WriteTime(const std::string& section, const std::string& key, double days) {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    return prop && prop->ValueType == vtTime && Store->WriteDayNumber(section, key, days);
}

bool TPrefDeckSettings::WriteSystemTime(const std::string& section, const std::string& key,
                                        const SYSTEMTIME& value) {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    if (!prop) return false;
    std::optional<double> days;
    if (prop->ValueType == vtDate)
        days = EncodeDate(value.wYear, value.wMonth, value.wDay);
    else if (prop->ValueType == vtTime)
        days = EncodeDayTime(value.wHour, value.wMinute, value.wSecond, 0);
    return days && Store->WriteDayNumber(section, key, *days);
}

bool TPrefDeckSettings::WritePath(const std::string& section, const std::string& key,
                                  const std::string& value) {
    const std::optional<TPropLine> prop = Store->Find(section, key);
    return prop && prop->ValueType != vtString && Store->WriteText(section, key, value);
}

bool TPrefDeckSettings::WritePassword(const std::string& section, const std::string& key,
                                      const std::string& plain) {
    return Store->WritePassword(section, key, plain);
}

bool TPrefDeckSettings::IsChanged() const { return Store->IsChanged(); }

// Section by section through the panel's own merging writer: the changed lines are merged into
// the section as the file holds it now. A section that fails keeps its writes, and the first
// failure is the result.
TPrefDeckSaveResult TPrefDeckSettings::Save() {
    TSaveResult result;
    const TNameMode mode = Store->Mode;
    for (TSettingsSection& section : Store->AllSections()) {
        if (!section.Changed()) continue;
        TIniSectionSave save;
        save.Section = section.Name;
        for (size_t i = 0; i < section.Lines.size(); ++i)
            save.Lines.push_back(TIniSaveLine{section.Read[i], section.Lines[i]});
        save.KeyOf = [mode](std::string_view line) { return RowLineKey(line, mode); };
        const TIniSaved saved = TIniFile(Path_).SaveSection(save);
        TSaveResult one{saved.Status, !saved.Conflicts.empty(), ""};
        if (one.Ok()) {
            section.Read = section.Lines;
            if (one.ConflictNoted) {
                one.Text = "Changed in the file since the load, saved with the program's value:";
                for (size_t i = 0; i < saved.Conflicts.size(); ++i)
                    one.Text += (i ? ", " : " ") + saved.Conflicts[i];
            }
        } else {
            one.Text = "The settings could not be saved to " + Path_;
            if (saved.Status == TSaveStatus::RefusedEncoding)
                one.Text += saved.NulBytes
                                ? ": the section holds NUL bytes, which cannot be written back "
                                  "without loss"
                                : ": the file's encoding cannot hold the settings without loss";
        }
        // The first failure stands; else a save that noted a conflict, else any good one.
        if (result.Ok() && (!one.Ok() || one.ConflictNoted || result.Status != TSaveStatus::Saved))
            result = one;
    }
    return PublicSaveResult(result);
}

}  // namespace prefdeck
