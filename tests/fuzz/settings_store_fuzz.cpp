// The settings reader's typed writes with "what is written reads back" as their property: any
// line the INI file shows, any write of any value. A write is refused and changes nothing, or
// its line, as the INI file shows it, has the same key and reads back as the value written, the
// same write leaves it as it is, and no other line moved.
#include <cmath>
#include <string>
#include <vector>

#include "prefdeck/settings_store.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/date_time_text.h"
#include "ui/date_time_value.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace {

constexpr const char* kOther = "Zother;Other=Not the one|1|5";

// What a text reads back as: every line break and every "#13#10" as CR LF.
std::string Breaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 6, "#13#10") == 0) {
            out += "\r\n";
            i += 5;
        } else if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DayText(double days, int32_t type) {
    return FormatDateTime(DecodeDateTime(days), type == vtDate ? "dd.MM.yyyy" : "HH:mm:ss");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzBytes in(data, size);
    const TNameMode mode = in.Byte() & 1 ? TNameMode::Flat : TNameMode::Split;
    const uint8_t kind = in.Byte() % 11;
    // One line of a file, as the INI file shows it.
    const std::string raw = in.Text(120);
    const std::vector<TIniRawLine> split = SplitIniLines(raw);
    // A line with a NUL byte is shown cut there, which no written line can be.
    if (split.empty() || split[0].Text.find('\0') != std::string_view::npos) return 0;
    const std::optional<std::string> shown = ProfileLine(split[0].Text);
    if (!shown) return 0;

    TSettingsStore store;
    store.Mode = mode;
    store.ScrambleKey = "PdK7q";
    store.AddSection("Main", {*shown, kOther});
    const std::vector<TSettingsKey> keys = store.Keys("Main");
    if (keys.size() != 2 || SameAscii(keys[0].Key, "Zother")) return 0;
    const std::string key = keys[0].Key;
    const int32_t type = keys[0].Type;

    const std::string text = in.Text(40);
    const int32_t number = in.Int();
    std::vector<std::string> lines;
    for (uint8_t n = in.Byte() % 4; n > 0; --n)
        lines.push_back(in.Text(12));
    TFontRec font{in.Text(12), in.Byte(), in.Byte(), static_cast<uint32_t>(in.Int()), in.Byte()};
    const double real = static_cast<double>(number) / (1 + in.Byte());
    const double days = static_cast<double>(number % 3000000) + in.Byte() / 256.0;

    auto write = [&](TSettingsStore& s) {
        switch (kind) {
        case 0: return s.WriteInt("Main", key, number);
        case 1: return s.WriteReal("Main", key, real);
        case 2: return s.WriteFlag("Main", key, number & 1);
        case 3: return s.WriteText("Main", key, text);
        case 4: return s.WriteLines("Main", key, lines);
        case 5: return s.WriteChoice("Main", key, number % 300);
        case 6: return s.WriteColor("Main", key, static_cast<uint32_t>(number));
        case 7: return s.WriteFont("Main", key, font);
        case 8: return s.WriteDayNumber("Main", key, days);
        default: return s.WritePassword("Main", key, text);
        }
    };
    const std::vector<std::string> before = store.AllSections()[0].Lines;
    if (!write(store)) {
        Require(store.AllSections()[0].Lines == before, "a refused write changed a line");
        return 0;
    }
    const std::vector<std::string> after = store.AllSections()[0].Lines;
    Require(after[1] == kOther, "another line moved");
    // Read back as the INI file shows the line.
    const std::optional<std::string> reread = ProfileLine(after[0]);
    Require(reread.has_value(), "the INI file does not show the line: " + Shown(after[0]));

    TSettingsStore back;
    back.Mode = mode;
    back.ScrambleKey = "PdK7q";
    back.AddSection("Main", {*reread, kOther});
    Require(back.Keys("Main").size() == 2 && back.Keys("Main")[0].Key == key,
            "the line has another key: " + Shown(after[0]) + " (key " + Shown(key) + ", read " +
                Shown(back.Keys("Main").empty() ? std::string() : back.Keys("Main")[0].Key) + ")");
    auto same = [&](bool holds, const char* what) {
        Require(holds, std::string(what) + " reads back otherwise: " + Shown(after[0]));
    };
    switch (kind) {
    case 0: same(back.ReadInt("Main", key, 0) == number, "the number"); break;
    case 1: same(back.ReadReal("Main", key, 0) == real, "the real"); break;
    case 2: same(back.ReadFlag("Main", key, false) == bool(number & 1), "the flag"); break;
    case 3: same(back.ReadText("Main", key, "") == Breaks(text), "the text"); break;
    case 4: {
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i)
            joined += (i ? "\r\n" : "") + lines[i];
        std::string read;
        const std::vector<std::string> got = back.ReadLines("Main", key, {});
        for (size_t i = 0; i < got.size(); ++i)
            read += (i ? "\r\n" : "") + got[i];
        same(read == Breaks(joined), "the list");
        break;
    }
    case 5: same(back.Find("Main", key)->ChoiceIndex == number % 300, "the choice"); break;
    case 6:
        same(back.ReadColor("Main", key, 0) == static_cast<uint32_t>(number), "the colour");
        break;
    case 7: same(back.ReadFont("Main", key, TFontRec{}) == font, "the font"); break;
    case 8:
        same(DayText(back.ReadDayNumber("Main", key, -1e9), type) == DayText(days, type),
             "the day");
        break;
    default: same(back.ReadPassword("Main", key, "") == text, "the password"); break;
    }
    Require(write(back) && !back.IsChanged(), "the same write moved the line");
    return 0;
}
