/*
 * Rewrites byte strings by searching for literal patterns. The escape and unescape functions are
 * single calls of one replacement helper, apart from EscapeLineBreaks, which adds a pass over the
 * single characters, and PickListItem repeats Cut on its own copy of the list. No state is kept
 * between calls.
 */
#include "rows/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace prefdeck {

namespace {

// Left-to-right replacement that resumes after the inserted text, so nothing is rescanned.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        // An empty from would be found at pos itself and the loop would never advance; the callers
        // here pass non-empty literals.
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos);
    return out;
}

}  // namespace

std::string Cut(std::string& text, char sep) {
    size_t pos = text.find(sep);
    // Text is not emptied here, so a caller that cuts until nothing is left needs its own end
    // test.
    if (pos == std::string::npos) return text;
    std::string head = text.substr(0, pos);
    text.erase(0, pos + 1);
    return head;
}

std::string EscapeLineBreaks(std::string_view text, TLineBreakForms forms) {
    std::string paired = ReplaceAll(text, "\r\n", "#13#10");
    if (forms == TLineBreakForms::WithBackslashPairs)
        paired = ReplaceAll(paired, "\\r\\n", "#13#10");
    std::string out;
    out.reserve(paired.size());
    // CR and LF still present here stood outside a pair: "a\nb" becomes "a#10b", which
    // UnescapeLineBreaks does not turn back.
    for (char c : paired) {
        if (c == '\r')
            out += "#13";
        else if (c == '\n')
            out += "#10";
        else
            out += c;
    }
    return out;
}

std::string EscapeCrLf(std::string_view text) { return ReplaceAll(text, "\r\n", "#13#10"); }

std::string UnescapeLineBreaks(std::string_view text) { return ReplaceAll(text, "#13#10", "\r\n"); }

std::string UnescapeBackslashLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\r\\n", "\r\n");
}

std::string PickListItem(std::string_view list, int index) {
    std::string rest(list);
    std::string item = Cut(rest, ',');
    // Once no ',' is left every further item is the last one: an index of any size stops there.
    for (int i = 0; i < index; ++i) {
        // Looked up before the cut, which removes the separator: for "a,b,c" and index 2 a later
        // test would find no ',' in "c" and stop at "b".
        const bool last = rest.find(',') == std::string::npos;
        item = Cut(rest, ',');
        if (last) break;
    }
    return item;
}

}  // namespace prefdeck
