#include "ui/ini_text.h"

#include <algorithm>
#include <functional>

namespace prefdeck {

namespace {

std::string_view TrimmedView(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsIniBlank(text[first]))
        ++first;
    while (last > first && IsIniBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Section names as the profile functions of Wine compare them: ASCII letters without regard
// to case, every other byte exactly ("Настройки" and "НАСТРОЙКИ" are two sections).
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

std::string FirstLineBreak(const std::vector<TIniRawLine>& lines) {
    for (const TIniRawLine& line : lines)
        if (!line.End.empty()) return std::string(line.End);
    return "\r\n";
}

}  // namespace

bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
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

bool IniSectionHoldsNul(std::string_view bytes, std::string_view section) {
    const std::string wanted = Folded(TrimmedView(section));
    bool inside = false;
    for (const TIniRawLine& line : SplitIniLines(bytes)) {
        if (std::optional<std::string> name = SectionHeaderName(line.Text)) {
            if (inside) return false;
            inside = Folded(*name) == wanted;
        } else if (inside && line.Text.find('\0') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> IniSectionLines(std::string_view bytes, std::string_view section) {
    const std::string wanted = Folded(TrimmedView(section));
    std::vector<std::string> shown;
    bool inside = false;
    for (const TIniRawLine& line : SplitIniLines(bytes)) {
        if (std::optional<std::string> name = SectionHeaderName(line.Text)) {
            if (inside) break;
            inside = Folded(*name) == wanted;
        } else if (inside) {
            std::optional<std::string> text = ProfileLine(line.Text);
            // An empty line (one that starts with a NUL) ends the block the section comes in.
            if (text && text->empty()) break;
            if (text) shown.push_back(std::move(*text));
        }
    }
    return shown;
}

TIniEncoding DetectIniEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return TIniEncoding::Utf16;
    if (bytes.starts_with("\xEF\xBB\xBF")) return TIniEncoding::Utf8;
    return TIniEncoding::Ansi;
}

namespace {

// The rewrite for both encodings. Without a codec the file's lines are the panel's texts; with
// one, Lossless is cleared when a line the save replaces does not survive the way through the
// panel's code page.
std::string Rewrite(std::string_view bytes, std::string_view section,
                    const std::vector<std::string>& read, const std::vector<std::string>& written,
                    const TIniLineCodec* codec, bool& lossless) {
    const std::vector<TIniRawLine> lines = SplitIniLines(bytes);
    const std::string lineBreak = FirstLineBreak(lines);
    const std::string sectionText =
        codec ? codec->ToFile(TrimmedView(section)) : std::string(TrimmedView(section));
    const std::string wanted = Folded(sectionText);
    auto toFile = [&](const std::string& text) { return codec ? codec->ToFile(text) : text; };
    auto toPanel = [&](const std::string& text) { return codec ? codec->ToPanel(text) : text; };
    // A line of the file that the panel's code page holds as it stands.
    auto survives = [&](const std::string& text) {
        return !codec || codec->ToFile(codec->ToPanel(text)) == text;
    };

    auto fresh = [&]() {
        std::string body;
        for (const std::string& line : written) {
            if (line.empty()) continue;
            body += toFile(line);
            body += lineBreak;
        }
        return body;
    };

    // The header line of the section and the lines of its body.
    size_t header = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::string> name = SectionHeaderName(lines[i].Text);
        if (name && Folded(*name) == wanted) {
            header = i;
            break;
        }
    }
    if (header == lines.size()) {
        std::string result(bytes);
        if (!result.empty() && result.back() != '\r' && result.back() != '\n') result += lineBreak;
        result += '[';
        result += sectionText;
        result += ']';
        result += lineBreak;
        return result + fresh();
    }
    size_t bodyEnd = header + 1;
    while (bodyEnd < lines.size() && !SectionHeaderName(lines[bodyEnd].Text))
        ++bodyEnd;

    auto offset = [&](size_t line) {
        return line < lines.size() ? static_cast<size_t>(lines[line].Text.data() - bytes.data())
                                   : bytes.size();
    };
    std::string result(bytes.substr(0, offset(header + 1)));

    std::string body;
    size_t next = 0;
    bool matches = read.size() == written.size();
    for (size_t i = header + 1; i < bodyEnd && matches; ++i) {
        const TIniRawLine& line = lines[i];
        std::optional<std::string> shown = ProfileLine(line.Text);
        if (!shown) {
            body += line.Text;
            body += line.End;
        } else if (next < read.size() && next < written.size() && toPanel(*shown) == read[next]) {
            const std::string& text = written[next];
            if (text == read[next]) {
                body += line.Text;
                body += line.End;
            } else {
                lossless = lossless && survives(*shown);
                if (!text.empty()) {
                    body += toFile(text);
                    body += line.End;
                }
            }
            ++next;
        } else {
            matches = false;
        }
    }
    if (!matches || next != read.size()) {
        for (size_t i = header + 1; i < bodyEnd; ++i)
            if (std::optional<std::string> shown = ProfileLine(lines[i].Text))
                lossless = lossless && survives(*shown);
        body = fresh();
        // The blank lines and comments that ended the body keep it apart from what follows.
        size_t tail = bodyEnd;
        while (tail > header + 1 && !ProfileLine(lines[tail - 1].Text))
            --tail;
        for (size_t i = tail; i < bodyEnd; ++i) {
            body += lines[i].Text;
            body += lines[i].End;
        }
    }
    // A header on the file's last line, without a line break after it.
    if (lines[header].End.empty() && !body.empty()) result += lineBreak;
    result += body;
    result += bytes.substr(offset(bodyEnd));
    return result;
}

}  // namespace

std::string RewriteIniSection(std::string_view bytes, std::string_view section,
                              const std::vector<std::string>& read,
                              const std::vector<std::string>& written) {
    bool lossless = true;
    return Rewrite(bytes, section, read, written, nullptr, lossless);
}

std::optional<std::string> RewriteIniSection(std::string_view bytes, std::string_view section,
                                             const std::vector<std::string>& read,
                                             const std::vector<std::string>& written,
                                             const TIniLineCodec& codec) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string_view mark = bytes.starts_with(kMark) ? kMark : std::string_view();
    bool lossless = true;
    std::string text = Rewrite(bytes.substr(mark.size()), section, read, written, &codec, lossless);
    if (!lossless) return std::nullopt;
    return std::string(mark) + text;
}

}  // namespace prefdeck
