// A settings file saved end to end: any section text at the load, any change of the file on disk
// before the save, any set of rows changed in the panel, in ANSI, UTF-8 or UTF-16 of either byte
// order. The lines outside the section and the lines of the section that no changed row stands
// for stay byte for byte, every changed row reads back as written, and a second save writes
// nothing.
//
// Input: one byte of choices (encoding, which rows change), one more (the rows come from
// another file: all are written), then the file at the load; where the bytes "\x7F\x7F"
// follow, what comes after them is the file on disk at the save.
#include <algorithm>
#include <string>
#include <vector>

#include "panel/save_lines.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/text/round_trip_law.h"
#include "ui/ini_merge.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace {

constexpr std::string_view kSection = "Main";

const TIniLineCodec kSame{[](std::string_view text) { return std::string(text); },
                          [](std::string_view text) { return std::string(text); }};

// The file's text in the chosen encoding, and back to what the merge works on.
std::string Encoded(std::string_view text, int encoding) {
    switch (encoding) {
    case 1: return "\xEF\xBB\xBF" + std::string(text);
    case 2: return "\xFF\xFE" + Utf8ToUtf16(text, TByteOrder::LowFirst);
    case 3: return "\xFE\xFF" + Utf8ToUtf16(text, TByteOrder::HighFirst);
    default: return std::string(text);
    }
}

std::string Decoded(std::string_view bytes, int encoding) {
    switch (encoding) {
    case 1: return std::string(bytes.substr(3));
    case 2: return Utf16ToUtf8(bytes.substr(2), TByteOrder::LowFirst).value_or("?");
    case 3: return Utf16ToUtf8(bytes.substr(2), TByteOrder::HighFirst).value_or("?");
    default: return std::string(bytes);
    }
}

std::string Key(std::string_view line) { return RowLineKey(line, TNameMode::Split); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t choices = data[0];
    // Rows meant for this file from another one: every row is written, found by its line.
    const bool elsewhere = data[1] & 1;
    std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string loadedText = input;
    std::string diskText = input;
    if (size_t split = input.find("\x7F\x7F"); split != std::string::npos) {
        loadedText = input.substr(0, split);
        diskText = input.substr(split + 2);
    }
    int encoding = choices & 3;
    // UTF-16 carries only what UTF-8 can say: the texts are taken as UTF-8 first.
    if (encoding >= 2) {
        loadedText = Decoded(Encoded(loadedText, encoding), encoding);
        diskText = Decoded(Encoded(diskText, encoding), encoding);
    }
    if (encoding == 0 && DetectIniEncoding(diskText) != TIniEncoding::Ansi) return 0;
    const std::string disk = Encoded(diskText, encoding);
    // What the merge works on for this file; the file itself for ANSI.
    const std::string text = encoding == 0 ? disk : Decoded(disk, encoding);

    const std::vector<std::string> loaded = IniSectionLines(loadedText, kSection);
    const std::vector<std::string> written = round_trip_law::WriteSection(loaded, TNameMode::Split);
    TIniSectionSave save{std::string(kSection), {}, Key};
    for (size_t i = 0; i < loaded.size(); ++i) {
        const bool change = elsewhere || (choices >> (2 + i % 6)) & 1;
        save.Lines.push_back({loaded[i], change ? written[i] : loaded[i], elsewhere});
    }

    const TIniMerge merge = MergeIniFile(disk, save, kSame);
    if (merge.Status == TIniMergeStatus::NulBytes) {
        Require(IniSectionHoldsNul(text, kSection), "refused a section without NUL bytes");
        return 0;
    }
    Require(merge.Status != TIniMergeStatus::Unicode, "refused a text its codec keeps");
    bool anyChange = false;
    for (const TIniSaveLine& line : save.Lines)
        anyChange = anyChange || line.Changed();
    if (!anyChange) Require(merge.Status == TIniMergeStatus::Unchanged, "wrote with nothing changed");
    if (merge.Status != TIniMergeStatus::Merged) return 0;

    Require(merge.Bytes.substr(0, encoding >= 2 ? 2 : encoding == 1 ? 3 : 0) ==
                disk.substr(0, encoding >= 2 ? 2 : encoding == 1 ? 3 : 0),
            "the byte-order mark changed");
    const std::string after = Decoded(merge.Bytes, encoding);
    const std::vector<TIniRawLine> before = SplitIniLines(text);
    const TIniSectionBody body = FindIniSection(before, kSection);
    if (body.Header == TIniSectionBody::kNone) {
        Require(after.starts_with(text), "the file before an added section changed");
    } else {
        auto offset = [&](size_t line) {
            return line < before.size()
                       ? static_cast<size_t>(before[line].Text.data() - text.data())
                       : text.size();
        };
        const size_t head = offset(body.Header + 1);
        const size_t tail = text.size() - offset(body.End);
        Require(after.size() >= head + tail && after.compare(0, head, text, 0, head) == 0 &&
                    after.compare(after.size() - tail, tail, text, text.size() - tail, tail) == 0,
                "a line outside the section changed");

        // The lines of the section that no changed row stands for are all there, in order.
        std::vector<std::string> removable;
        for (const TIniSaveLine& line : save.Lines)
            if (line.Changed()) {
                removable.push_back("=" + *line.Loaded);
                removable.push_back("#" + Key(*line.Loaded));
                removable.push_back("#" + Key(line.Text));
            }
        auto standsFor = [&](std::string_view raw) {
            std::optional<std::string> shown = ProfileLine(raw);
            if (!shown) return false;
            for (const std::string& r : removable)
                if ((r[0] == '=' && r.substr(1) == *shown) ||
                    (r[0] == '#' && r.size() > 1 && r.substr(1) == Key(*shown)))
                    return true;
            return false;
        };
        const std::vector<TIniRawLine> lines = SplitIniLines(after);
        size_t next = body.Header + 1;
        for (size_t i = body.Header + 1; i < body.End; ++i) {
            if (standsFor(before[i].Text)) continue;
            while (next < lines.size() && lines[next].Text != before[i].Text)
                ++next;
            Require(next < lines.size(), "a line of the section was lost: " + Shown(before[i].Text));
            ++next;
        }
    }
    const std::vector<std::string> shown = IniSectionLines(after, kSection);
    for (const TIniSaveLine& line : save.Lines) {
        if (!line.Changed() || line.Text.empty() || ProfileLine(line.Text) != line.Text) continue;
        bool found = false;
        for (const std::string& s : shown)
            found = found || s == line.Text;
        Require(found, "a changed row does not read back: " + Shown(line.Text));
    }

    // The same save once more finds every change in the file already, where each key stands
    // for one line of the file and one of the save.
    auto unique = [](std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
    };
    std::vector<std::string> fileKeys;
    for (const std::string& line : shown)
        fileKeys.push_back(Key(line));
    std::vector<std::string> saveKeys;
    for (const TIniSaveLine& line : save.Lines)
        if (!Key(line.Text).empty()) saveKeys.push_back(Key(line.Text));
    bool keyed = unique(fileKeys) && unique(saveKeys);
    for (const TIniSaveLine& line : save.Lines)
        keyed = keyed && (!line.Changed() || !Key(line.Text).empty());
    if (keyed) {
        const TIniMerge same = MergeIniFile(merge.Bytes, save, kSame);
        Require(same.Status == TIniMergeStatus::Unchanged || same.Bytes == merge.Bytes,
                "saving the same rows again changed the file");
    }

    TIniSectionSave again = save;
    for (TIniSaveLine& line : again.Lines) {
        line.Loaded = line.Text;
        line.Force = false;
    }
    const TIniMerge second = MergeIniFile(merge.Bytes, again, kSame);
    Require(second.Status == TIniMergeStatus::Unchanged, "the second save wrote again");
    return 0;
}
