// The property line grammar with the round-trip law as its property: every line the INI file
// shows (lines with NUL bytes aside, which the panel does not write back), read as a row in either name mode and written back, reads as the same row and is
// written the same again; a section keeps its rows, groups and other lines.
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/text/round_trip_law.h"

using namespace prefdeck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    for (const TIniRawLine& raw :
         SplitIniLines(std::string_view(reinterpret_cast<const char*>(data), size)))
        if (raw.Text.find('\0') == std::string_view::npos)
            if (std::optional<std::string> line = ProfileLine(raw.Text))
                lines.push_back(std::move(*line));

    for (TNameMode mode : {TNameMode::Split, TNameMode::Flat}) {
        for (const std::string& line : lines) {
            const std::string broken = round_trip_law::LineBreaksLaw(line, mode);
            Require(broken.empty(), Shown(line) + ": " + Shown(broken));
            (void)ValueCellText(round_trip_law::Read(line, mode));
        }
        const std::vector<std::string> written = round_trip_law::WriteSection(lines, mode);
        Require(round_trip_law::SamePlan(PlanRows(lines), PlanRows(written)),
                "the section's plan changed");
        Require(round_trip_law::WriteSection(written, mode) == written, "the second save differs");
    }
    return 0;
}
