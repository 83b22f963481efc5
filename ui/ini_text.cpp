#include "ui/ini_text.h"

#include <algorithm>

namespace prefdeck {

bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view TrimmedView(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsIniBlank(text[first]))
        ++first;
    while (last > first && IsIniBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::vector<TIniRawLine> SplitIniLines(std::string_view bytes) {
    std::vector<TIniRawLine> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            lines.push_back({bytes.substr(pos), {}});
            break;
        }
        size_t endLength =
            bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.substr(pos, stop - pos), bytes.substr(stop, endLength)});
        pos = stop + endLength;
    }
    return lines;
}

// NOTE: the profile functions trim and split a line as a whole and only then hand it on as a
// C string: a NUL byte cuts what they show after the trimming.
std::optional<std::string> SectionHeaderName(std::string_view text) {
    text = TrimmedView(text);
    if (text.empty() || text[0] != '[') return std::nullopt;
    size_t close = text.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    std::string_view name = TrimmedView(text.substr(1, close - 1));
    return std::string(name.substr(0, name.find('\0')));
}

std::optional<std::string> ProfileLine(std::string_view text) {
    text = TrimmedView(text);
    if (text.empty() || text[0] == ';' || SectionHeaderName(text)) return std::nullopt;
    size_t equals = text.find('=');
    std::string line(text);
    if (equals != std::string_view::npos) {
        line = TrimmedView(text.substr(0, equals));
        line += '=';
        line += TrimmedView(text.substr(equals + 1));
    }
    line.resize(std::min(line.find('\0'), line.size()));
    return line;
}

std::string FoldedIniName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

namespace {

// True for a line the profile functions keep with an empty key ("=a", " = b").
bool HasEmptyKey(std::string_view text) {
    text = TrimmedView(text);
    return !text.empty() && text[0] == '=';
}

}  // namespace

// NOTE: Wine keeps a line with an empty key only where the key before it is not empty too; the
// lines it drops never reach the panel, so a save must leave them as they stand.
TIniSectionBody FindIniSection(const std::vector<TIniRawLine>& lines, std::string_view section) {
    TIniSectionBody body;
    const std::string wanted = FoldedIniName(section);
    for (size_t i = 0; i < lines.size() && body.Header == TIniSectionBody::kNone; ++i) {
        std::optional<std::string> name = SectionHeaderName(lines[i].Text);
        if (name && FoldedIniName(*name) == wanted) body.Header = i;
    }
    if (body.Header == TIniSectionBody::kNone) return body;
    body.End = body.Header + 1;
    while (body.End < lines.size() && !SectionHeaderName(lines[body.End].Text))
        ++body.End;

    bool emptyKeyBefore = false;
    for (size_t i = body.Header + 1; i < body.End; ++i) {
        std::string_view text = lines[i].Text;
        if (TrimmedView(text).empty()) continue;
        const bool emptyKey = HasEmptyKey(text);
        if (emptyKey && emptyKeyBefore) continue;
        emptyKeyBefore = emptyKey;
        std::optional<std::string> shown = ProfileLine(text);
        if (!shown) continue;
        // An empty line (one that starts with a NUL) ends the block the section comes in.
        if (shown->empty()) break;
        body.Shown.push_back({i, std::move(*shown)});
    }
    return body;
}

std::vector<std::string> IniSectionLines(std::string_view bytes, std::string_view section) {
    std::vector<std::string> shown;
    for (TIniShownLine& line : FindIniSection(SplitIniLines(bytes), section).Shown)
        shown.push_back(std::move(line.Shown));
    return shown;
}

bool IniSectionHoldsNul(std::string_view bytes, std::string_view section) {
    const std::vector<TIniRawLine> lines = SplitIniLines(bytes);
    const TIniSectionBody body = FindIniSection(lines, section);
    if (body.Header == TIniSectionBody::kNone) return false;
    for (size_t i = body.Header + 1; i < body.End; ++i)
        if (lines[i].Text.find('\0') != std::string_view::npos) return true;
    return false;
}

TIniEncoding DetectIniEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return TIniEncoding::Utf16;
    if (bytes.starts_with("\xFE\xFF")) return TIniEncoding::Utf16Be;
    if (bytes.starts_with("\xEF\xBB\xBF")) return TIniEncoding::Utf8;
    return TIniEncoding::Ansi;
}

}  // namespace prefdeck
