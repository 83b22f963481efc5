/*
 * Merges a caller's rows for one section into the bytes of an INI file, leaving the bytes it has
 * no reason to change as they were. MergeIniFile finds the encoding, takes the byte-order mark
 * off, brings UTF-16 to UTF-8 and hands the text to Merge, then undoes those steps on a merged
 * result. Merge first decides where each row stands on disk, by Align and then by key, and builds
 * the new text only once no reason to refuse is left. Nothing is kept between calls, and the file
 * itself is neither read nor written here.
 */
#include "ui/ini_merge.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "ui/ini_text.h"

namespace prefdeck {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
// The largest table the exact alignment of the changed middle of a section may take; beyond it
// lines are matched in order, first come first served.
constexpr size_t kAlignCells = size_t{1} << 22;

// The break that new lines get, so that they end as the file's own lines do; a file without a
// single break gets CR LF.
std::string FirstLineBreak(const std::vector<TIniRawLine>& lines) {
    for (const TIniRawLine& line : lines)
        if (!line.End.empty()) return std::string(line.End);
    return "\r\n";
}

// For every line of From the line of To it stands for, as a longest common subsequence of the
// two: kNone for lines of From that To no longer holds.
std::vector<size_t> Align(const std::vector<const std::string*>& from,
                          const std::vector<const std::string*>& to) {
    // A common head and tail are paired first, so the costly part sees only the changed middle.
    // From A B C and to A X C, A and C pair at once and a 1 x 1 middle is left, where B finds no
    // partner.
    std::vector<size_t> match(from.size(), kNone);
    size_t head = 0;
    while (head < from.size() && head < to.size() && *from[head] == *to[head]) {
        match[head] = head;
        ++head;
    }
    size_t fromEnd = from.size();
    size_t toEnd = to.size();
    // Both bounds stop at head, so a line already paired from the front is not paired again from
    // the back.
    while (fromEnd > head && toEnd > head && *from[fromEnd - 1] == *to[toEnd - 1])
        match[--fromEnd] = --toEnd;
    const size_t n = fromEnd - head;
    const size_t m = toEnd - head;
    // Lines were only added or only removed: what is still unpaired in from has kNone already.
    if (n == 0 || m == 0) return match;

    if (n * m <= kAlignCells) {
        // Lengths of the common subsequences of the suffixes, walked from the front.
        std::vector<uint32_t> table((n + 1) * (m + 1), 0);
        // Cell (i, j) holds the length for the suffixes starting at i and j. Row n and column m
        // stay 0 for the empty suffix, which is why the loops below run backwards from them.
        auto at = [&](size_t i, size_t j) -> uint32_t& { return table[i * (m + 1) + j]; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = *from[head + i] == *to[head + j] ? at(i + 1, j + 1) + 1
                                                            : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0;
        size_t j = 0;
        while (i < n && j < m) {
            if (*from[head + i] == *to[head + j]) {
                match[head + i] = head + j;
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                // On a tie the line of from is given up first. With from x y and to y z x, both
                // steps promise 1, so x is left without a partner and y pairs with position 0.
                ++i;
            } else {
                ++j;
            }
        }
        return match;
    }

    // Positions are pushed from last to first, so back() is the earliest one left and can be
    // popped cheaply. The keys are views of the strings behind to, which must outlive the map.
    std::unordered_map<std::string_view, std::vector<size_t>> where;
    for (size_t j = toEnd; j-- > head;)
        where[*to[j]].push_back(j);
    size_t next = head;
    for (size_t i = head; i < fromEnd; ++i) {
        auto found = where.find(*from[i]);
        if (found == where.end()) continue;
        std::vector<size_t>& places = found->second;
        // Places before next would cross a pair already made. With from a b and to b a, a takes
        // position 1, next becomes 2, and b at 0 is discarded: pairs always run forward in both
        // lists.
        while (!places.empty() && places.back() < next)
            places.pop_back();
        if (places.empty()) continue;
        match[i] = places.back();
        next = places.back() + 1;
        places.pop_back();
    }
    return match;
}

TIniMerge Merge(std::string_view bytes, const TIniSectionSave& save, const TIniLineCodec* codec) {
    TIniMerge merge;
    const std::vector<TIniSaveLine>& mine = save.Lines;
    const bool anyChange =
        std::any_of(mine.begin(), mine.end(), [](const TIniSaveLine& line) {
            // A row that was never loaded and has no text asks for nothing, so it alone does not
            // count as a change.
            return line.Changed() && !(line.Text.empty() && !line.Loaded);
        });
    if (!anyChange) return merge;

    auto toFile = [&](std::string_view text) {
        // Without a codec the program's texts and the file's bytes are the same, and both
        // conversions only copy.
        return codec ? codec->ToFile(text) : std::string(text);
    };
    auto toPanel = [&](std::string_view text) {
        return codec ? codec->ToPanel(text) : std::string(text);
    };
    const TIniKeyOf keyOf = save.KeyOf ? save.KeyOf : TIniKeyOf(IniKey);
    // The raw lines are views into bytes, and offset below subtracts pointers on that ground, so
    // bytes must stay alive and unmoved to the end.
    const std::vector<TIniRawLine> lines = SplitIniLines(bytes);
    const std::string lineBreak = FirstLineBreak(lines);
    const std::string sectionText = toFile(save.Section);
    const TIniSectionBody body = FindIniSection(lines, sectionText);

    // With no such section, every row with text is written, unchanged ones too, since none of them
    // is on disk. The bytes "a=1" become "a=1", a break, "[S]", a break and then the rows: an
    // unended last line must be closed first or the header would join it.
    if (body.Header == TIniSectionBody::kNone) {
        std::string result(bytes);
        if (!result.empty() && result.back() != '\r' && result.back() != '\n') result += lineBreak;
        result += '[' + sectionText + ']' + lineBreak;
        for (const TIniSaveLine& line : mine)
            if (!line.Text.empty()) result += toFile(line.Text) + lineBreak;
        merge.Status = TIniMergeStatus::Merged;
        merge.Bytes = std::move(result);
        return merge;
    }
    // The whole body is checked, not just the lines to be replaced, and before any matching is
    // done.
    for (size_t i = body.Header + 1; i < body.End; ++i)
        if (lines[i].Text.find('\0') != std::string_view::npos) {
            merge.Status = TIniMergeStatus::NulBytes;
            return merge;
        }

    // The shown lines of the section now, as the program's texts.
    std::vector<std::string> disk;
    // disk runs parallel to body.Shown: one index serves both, and body.Shown[i].Raw leads on to
    // the raw line.
    disk.reserve(body.Shown.size());
    for (const TIniShownLine& shown : body.Shown)
        disk.push_back(toPanel(shown.Shown));

    std::vector<size_t> loadedIndex;  // mine's lines that have a loaded text
    std::vector<const std::string*> from;
    for (size_t p = 0; p < mine.size(); ++p)
        if (mine[p].Loaded) {
            loadedIndex.push_back(p);
            from.push_back(&*mine[p].Loaded);
        }
    std::vector<const std::string*> to;
    for (const std::string& text : disk)
        to.push_back(&text);
    const std::vector<size_t> aligned = Align(from, to);

    // The shown line of the section each line of mine stands at, or kNone.
    std::vector<size_t> onDisk(mine.size(), kNone);
    // A shown line may stand for one row at most. Without this mark, two rows with the same key
    // could both take it and one would be lost.
    std::vector<bool> claimed(disk.size(), false);
    for (size_t k = 0; k < loadedIndex.size(); ++k)
        if (aligned[k] != kNone) {
            onDisk[loadedIndex[k]] = aligned[k];
            claimed[aligned[k]] = true;
        }

    // What becomes of the shown lines: replaced by a text (empty: dropped).
    std::map<size_t, std::string> replaced;
    std::vector<size_t> homeless;  // changed lines of mine that are not on disk
    // The shown lines by key, in file order; made when a line is first looked for by its key.
    std::unordered_map<std::string, std::vector<size_t>> diskKeys;
    bool keysMade = false;
    for (size_t p = 0; p < mine.size(); ++p) {
        const TIniSaveLine& line = mine[p];
        if (!line.Changed()) continue;
        // The disk still holds the loaded text here, so nobody else changed the row and there is
        // no conflict to report.
        if (onDisk[p] != kNone) {
            if (disk[onDisk[p]] != line.Text) replaced[onDisk[p]] = line.Text;
            continue;
        }
        // The loaded text gives the key, so a row whose key was renamed in the program is still
        // found under its old name.
        std::string key = keyOf(line.Loaded ? *line.Loaded : line.Text);
        if (key.empty() && line.Loaded) key = keyOf(line.Text);
        size_t same = kNone;
        if (!key.empty()) {
            // The lists are filled backwards and read with rbegin, which gives file order: of two
            // lines with key k at 0 and 1, the list is {1, 0} and 0 is tried first.
            if (!keysMade)
                for (size_t d = disk.size(); d-- > 0;)
                    if (std::string diskKey = keyOf(disk[d]); !diskKey.empty())
                        diskKeys[diskKey].push_back(d);
            keysMade = true;
            if (auto found = diskKeys.find(key); found != diskKeys.end())
                for (auto d = found->second.rbegin(); d != found->second.rend() && same == kNone;
                     ++d)
                    if (!claimed[*d]) same = *d;
        }
        if (same != kNone) {
            claimed[same] = true;
            onDisk[p] = same;
            if (disk[same] != line.Text) {
                replaced[same] = line.Text;
                // The row was loaded with another text than the disk has now, and the program's
                // text wins. A new row that meets its key on disk replaces that line without a
                // conflict, as does a forced one.
                if (line.Loaded && !line.Force) merge.Conflicts.push_back(key);
            }
        } else if (!line.Text.empty()) {
            // A row with empty text that is no longer on disk needs no work: it was to be dropped
            // anyway.
            homeless.push_back(p);
        }
    }

    // Lines written back where they are missing: after or before a neighbour that is on disk.
    std::map<size_t, std::vector<size_t>> after;   // raw line -> lines of mine after it
    std::map<size_t, std::vector<size_t>> before;  // raw line -> lines of mine before it
    // With no neighbour on disk, new lines follow the last shown line, ahead of unshown lines that
    // trail it, or the header when nothing is shown.
    const size_t sectionEnd = body.Shown.empty() ? body.Header : body.Shown.back().Raw;
    for (size_t p : homeless) {
        size_t q = p;
        // Skips other homeless rows, so in A B C with only A on disk, B and C both hang on A and
        // keep their order. A neighbour about to be dropped still serves, as its raw position
        // remains.
        while (q > 0 && onDisk[q - 1] == kNone)
            --q;
        if (q > 0) {
            after[body.Shown[onDisk[q - 1]].Raw].push_back(p);
            continue;
        }
        q = p + 1;
        while (q < mine.size() && onDisk[q] == kNone)
            ++q;
        if (q < mine.size())
            before[body.Shown[onDisk[q]].Raw].push_back(p);
        else
            after[sectionEnd].push_back(p);
    }

    bool lossless = true;
    // A line of the file that the program's code page holds as it stands.
    auto survives = [&](std::string_view text) {
        return !codec || codec->ToFile(codec->ToPanel(text)) == text;
    };
    bool changed = !homeless.empty();
    std::map<size_t, const std::string*> replacedRaw;
    for (const auto& [shown, text] : replaced) {
        const TIniShownLine& line = body.Shown[shown];
        // Only replaced lines are tested, as the others are copied as bytes. If a line does not
        // come back the same from the code page, the program saw it altered, and writing its
        // version would lose characters.
        lossless = lossless && survives(line.Shown);
        replacedRaw[line.Raw] = &text;
        changed = true;
    }
    if (!changed) return merge;
    if (!lossless) {
        merge.Status = TIniMergeStatus::Unicode;
        return merge;
    }

    auto offset = [&](size_t line) {
        return line < lines.size() ? static_cast<size_t>(lines[line].Text.data() - bytes.data())
                                   : bytes.size();
    };
    std::string result(bytes.substr(0, offset(body.Header)));
    // NOTE: a CR that now comes right before an LF would make one line break of two (a blank
    // line after a new or dropped line of a file with CR breaks): the CR becomes CR LF.
    auto put = [&](std::string_view chunk) {
        if (!chunk.empty() && chunk[0] == '\n' && !result.empty() && result.back() == '\r')
            result += '\n';
        result += chunk;
    };
    // Whether the text so far ends a line, so that a line may follow.
    bool lineOpen = false;
    auto emitNew = [&](const std::vector<size_t>& which) {
        for (size_t p : which) {
            // Only an unended line leaves lineOpen set: after a last "k=1" without a break, a new
            // "j=2" needs one first, or the two would become one line.
            if (lineOpen) put(lineBreak);
            put(toFile(mine[p].Text));
            put(lineBreak);
            lineOpen = false;
        }
    };
    // Starts at the header, so that lines hung on it in an empty section are written too. For each
    // raw line the order is: rows before it, the line itself, rows after it.
    for (size_t r = body.Header; r < body.End; ++r) {
        if (auto it = before.find(r); it != before.end()) emitNew(it->second);
        const TIniRawLine& line = lines[r];
        if (auto it = replacedRaw.find(r); it != replacedRaw.end()) {
            // A dropped line takes its break with it, and lineOpen keeps the state the previous
            // line left.
            if (!it->second->empty()) {
                put(toFile(*it->second));
                put(line.End);
                lineOpen = line.End.empty();
            }
        } else {
            put(line.Text);
            put(line.End);
            lineOpen = line.End.empty();
        }
        if (auto it = after.find(r); it != after.end()) emitNew(it->second);
    }
    result += bytes.substr(offset(body.End));
    merge.Status = TIniMergeStatus::Merged;
    merge.Bytes = std::move(result);
    return merge;
}

}  // namespace

// " Font = Arial" gives "Font". Letter case is kept, and a line without '=' gives an empty key,
// which Merge does not look up.
std::string IniKey(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::string();
    return std::string(TrimmedView(line.substr(0, equals)));
}

TIniMerge MergeIniSection(std::string_view bytes, const TIniSectionSave& save,
                          const TIniLineCodec* codec) {
    return Merge(bytes, save, codec);
}

TIniMerge MergeIniFile(std::string_view bytes, const TIniSectionSave& save,
                       const TIniLineCodec& utf8Codec) {
    switch (DetectIniEncoding(bytes)) {
    case TIniEncoding::Ansi: return Merge(bytes, save, nullptr);
    case TIniEncoding::Utf8: {
        TIniMerge merge = Merge(bytes.substr(3), save, &utf8Codec);
        // Only a merged result carries bytes, so the mark is put back only then.
        if (merge.Status == TIniMergeStatus::Merged) merge.Bytes.insert(0, bytes.substr(0, 3));
        return merge;
    }
    case TIniEncoding::Utf16:
    case TIniEncoding::Utf16Be: break;
    }
    const TByteOrder order = DetectIniEncoding(bytes) == TIniEncoding::Utf16Be
                                 ? TByteOrder::HighFirst
                                 : TByteOrder::LowFirst;
    const std::string_view body = bytes.substr(2);
    std::optional<std::string> text = Utf16ToUtf8(body, order);
    TIniMerge merge;
    // The text must turn back into exactly the same units before it is merged, since the whole
    // file is encoded anew and even untouched lines pass through both conversions.
    if (!text || Utf8ToUtf16(*text, order) != body) {
        merge.Status = TIniMergeStatus::Unicode;
        return merge;
    }
    merge = Merge(*text, save, &utf8Codec);
    if (merge.Status == TIniMergeStatus::Merged)
        merge.Bytes = std::string(bytes.substr(0, 2)) + Utf8ToUtf16(merge.Bytes, order);
    return merge;
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes, TByteOrder order) {
    const bool bigEndian = order == TByteOrder::HighFirst;
    // Half a unit at the end, or a surrogate without its partner below, gives no text at all
    // rather than a repaired one.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) {
        const auto hi = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<uint32_t>(hi << 8 | lo);
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t code = unit(i);
        if (code >= 0xDC00 && code < 0xE000) return std::nullopt;
        if (code >= 0xD800 && code < 0xDC00) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            const uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
            // Each surrogate carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600, in hex.
            // The extra step of i passes the second unit.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Four bits go in the lead byte and six in each that follows: 20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// Bytes that are no UTF-8 become U+FFFD.
std::string Utf8ToUtf16(std::string_view text, TByteOrder order) {
    const bool bigEndian = order == TByteOrder::HighFirst;
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](uint32_t unit) {
        const char hi = static_cast<char>(unit >> 8);
        const char lo = static_cast<char>(unit & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // Length 0 marks a byte that cannot start a character, such as a continuation byte on its
        // own.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                      : (lead >> 3) == 30 ? 4 : 0;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                                                                                       : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // The least code each length may hold, indexed by length. It refuses overlong forms: C0 80
        // decodes to 0, below 80 hex for two bytes.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= least[length] && code < 0x110000 &&
                !(code >= 0xD800 && code < 0xE000);
        if (!valid) {
            put(0xFFFD);
            // Only one byte is skipped, so a good character after a broken one survives: E2 82 41
            // gives U+FFFD twice and then "A".
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // The reverse of the pairing in Utf16ToUtf8: 1F600 less 10000 is F600, whose high ten
            // bits 3D give D83D and low ten bits 200 give DE00.
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
        i += length;
    }
    return out;
}

}  // namespace prefdeck
