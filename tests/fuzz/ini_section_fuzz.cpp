// A settings file rewritten by a save: the section stays where it stands, every byte outside
// its body stays, a save of what was read changes nothing, the rows read back from the new
// file are the rows written, and a second save writes the same bytes.
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/text/round_trip_law.h"

using namespace prefdeck;

namespace {

constexpr std::string_view kSection = "Main";

std::vector<std::string> SectionNames(std::string_view file) {
    std::vector<std::string> names;
    for (const TIniRawLine& line : SplitIniLines(file))
        if (std::optional<std::string> name = SectionHeaderName(line.Text)) names.push_back(*name);
    return names;
}

std::string Folded(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// True where the INI file shows every written line as written (see round_trip_law.h for the
// one kind of line it does not).
bool ShownAsWritten(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (ProfileLine(line) != line) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    // The panel refuses to save a section with NUL bytes: the lines cut there cannot be kept.
    if (IniSectionHoldsNul(file, kSection)) return 0;
    const std::vector<std::string> read = IniSectionLines(file, kSection);

    const std::string same = RewriteIniSection(file, kSection, read, read);
    bool present = false;
    for (const std::string& name : SectionNames(file))
        present = present || Folded(name) == "MAIN";
    if (present) Require(same == file, "saving what was read changed the file");
    Require(IniSectionLines(same, kSection) == read, "saving what was read changed the section");

    const std::vector<std::string> written = round_trip_law::WriteSection(read, TNameMode::Split);
    const std::string saved = RewriteIniSection(file, kSection, read, written);
    if (ShownAsWritten(written))
        Require(IniSectionLines(saved, kSection) == written,
                "the file shows other lines than were written");
    for (const std::string& name : SectionNames(file)) {
        // A name cut by a NUL may end in a blank, which a look-up by name trims away.
        const bool trimmed =
            name.empty() || (!IsIniBlank(name.front()) && !IsIniBlank(name.back()));
        if (Folded(name) != "MAIN" && trimmed)
            Require(IniSectionLines(saved, name) == IniSectionLines(file, name),
                    "another section changed: " + Shown(name));
    }
    const std::vector<std::string> again = IniSectionLines(saved, kSection);
    Require(RewriteIniSection(saved, kSection, again,
                              round_trip_law::WriteSection(again, TNameMode::Split)) == saved ||
                !ShownAsWritten(written),
            "the second save differs");
    (void)DetectIniEncoding(file);
    return 0;
}
