#pragma once
// The save of one settings section: the lines a program changed since it read the section are
// merged into the file's text as it is now, and every other byte of the file stays. Portable and
// without windows, so that the panel and a reader of settings without a window save through the
// same writer; TIniFile::SaveSection (ui/ini_file.h) reads and writes the file around it.
//
// The rules, for the section named Section:
// - A line is changed when its Text differs from its Loaded text (or it has no Loaded text, or
//   it is forced).
//   Nothing changed: nothing is written (TIniMergeStatus::Unchanged), whatever the file holds.
// - A changed line whose loaded text still stands in the section (found by aligning the loaded
//   lines with the lines the profile functions show now) is replaced there, unless it holds the
//   very text already; the line keeps its line break.
// - A changed line whose loaded text is gone was changed on disk too, or deleted there. A line
//   on disk with the same key (KeyOf) that no loaded line accounts for is the same setting: the
//   program's text replaces it, and the key is reported in Conflicts unless the file already
//   holds that very text. Without such a line the changed line is written back after the nearest
//   line before it that is on disk (so into its group), else before the nearest line after it,
//   else at the end of the section (before the blank lines and comments that end it).
// - Unchanged lines are never written: a line deleted or edited on disk stays as it now stands.
// - Lines the profile functions do not show (';' comments, blank lines, a run of empty keys) and
//   lines no row stands for stay byte for byte where they are.
// - A file without the section gets it at its end, with every non-empty Text in order: there is
//   nothing on disk to merge with.
// - New lines end with the file's first line break (CR LF in a file without one).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prefdeck {

// One line of the section as the program holds it.
struct TIniSaveLine {
    // The line as the load showed it (or as the last good save wrote it): what the file is
    // expected to hold for it. Nothing for a line the file never had, such as rows meant for
    // another file.
    std::optional<std::string> Loaded;
    // The line as it is to be saved; an empty text drops the line.
    std::string Text;
    // Saved whatever Loaded says, as a line meant for a file it may not have come from: Loaded
    // only helps to find its place, and a different line of its key is no conflict.
    bool Force = false;

    bool Changed() const { return Force || !Loaded || *Loaded != Text; }
};

// The key that tells which line of the file stands for the same setting as a line of the
// program ("Width" for "Width;Breite=Help|1|5"); empty for lines that stand for no setting.
using TIniKeyOf = std::function<std::string(std::string_view line)>;

// The text before the first '=', trimmed; empty for a line without '='. The key of plain INI
// lines ("memory_limit = 128M").
std::string IniKey(std::string_view line);

struct TIniSectionSave {
    std::string Section;  // exactly as the load asked for it (not trimmed)
    std::vector<TIniSaveLine> Lines;
    TIniKeyOf KeyOf;  // unset: IniKey
};

// How the lines of a file in another encoding than the program's code page become the
// program's texts (ToPanel) and back (ToFile).
struct TIniLineCodec {
    std::function<std::string(std::string_view)> ToPanel;
    std::function<std::string(std::string_view)> ToFile;
};

enum class TIniMergeStatus {
    Merged,     // Bytes is the file's new text
    Unchanged,  // nothing to write: no line changed, or the file holds every change already
    Unicode,    // refused: a line to replace holds a character the program's code page has not,
                // or UTF-16 that does not survive the way through UTF-8
    NulBytes,   // refused: the section holds NUL bytes, where the profile functions cut lines
};

struct TIniMerge {
    TIniMergeStatus Status = TIniMergeStatus::Unchanged;
    std::string Bytes;  // with Merged: the new text of the whole file
    // Keys of the lines changed both on disk and in the program; the program's text was written.
    std::vector<std::string> Conflicts;
};

// The merge in a text of the program's own code page, or, with a Codec, in a text whose lines
// Codec turns into the program's texts and back (lines are compared as the program's texts).
TIniMerge MergeIniSection(std::string_view bytes, const TIniSectionSave& save,
                          const TIniLineCodec* codec = nullptr);

// The merge in the file's own encoding (DetectIniEncoding): ANSI as MergeIniSection; UTF-8 with
// its byte-order mark through Utf8Codec (UTF-8 to the program's code page and back); UTF-16 in
// either byte order turned into UTF-8 and back, with its mark, through the same codec.
TIniMerge MergeIniFile(std::string_view bytes, const TIniSectionSave& save,
                       const TIniLineCodec& utf8Codec);

// The byte order of UTF-16: FF FE marks LowFirst, FE FF HighFirst.
enum class TByteOrder { LowFirst, HighFirst };

// UTF-16 (without its mark) to UTF-8 and back; nothing where the text is not valid (an odd
// byte count, a lone surrogate).
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, TByteOrder order);
std::string Utf8ToUtf16(std::string_view text, TByteOrder order);

}  // namespace prefdeck
