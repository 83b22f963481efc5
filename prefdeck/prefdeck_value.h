#pragma once
// The values the embedding interface hands over and takes: a property value for
// TPrefDeck::Set, a font, the typed value of a change and what a save came to. Standard headers only, so that a
// program's own headers never meet the library's.

#include <cstdint>
#include <string>
#include <variant>

namespace prefdeck {

// A value for TPrefDeck::Set: flags, numbers and colours (0x00BBGGRR, or 0xFF0000nn for the
// system colour nn), texts.
using TPrefDeckValue = std::variant<bool, int32_t, uint32_t, std::string>;

// A font as the settings file holds it: face, size in points, style bits (1 bold, 2 italic,
// 4 underline, 8 strike-out), colour (0x00BBGGRR) and Windows character set (0 ANSI, 204
// Cyrillic). The default is the panel's default font, "MS Sans Serif" 8.
struct TPrefDeckFont {
    std::string Name = "MS Sans Serif";
    uint8_t Size = 8;
    uint8_t Style = 0;
    uint32_t Color = 0;
    uint8_t CharSet = 0;

    bool operator==(const TPrefDeckFont&) const = default;
};

// The kind of a TPrefDeckData; the numbers are the type codes of the panel's values.
enum class TPrefDeckKind : uint8_t {
    Empty = 0,
    Integer = 1,
    String = 2,
    Real = 7,
    Font = 15,
};

// A value of a row as the panel reports it: empty, integer, string, real or font.
class TPrefDeckData {
public:
    TPrefDeckData() = default;

    static TPrefDeckData Integer(int32_t value);
    static TPrefDeckData String(std::string value);
    static TPrefDeckData Real(double value);
    static TPrefDeckData Font(TPrefDeckFont value);

    TPrefDeckKind Kind() const { return static_cast<TPrefDeckKind>(Kinds[Value.index()]); }
    bool IsEmpty() const { return Value.index() == 0; }

    // Readers of the value in its own kind; another kind gives 0, "", 0.0 or nullptr.
    int32_t AsInt() const;
    const std::string& AsStr() const;
    double AsReal() const;
    const TPrefDeckFont* AsFont() const;

    bool operator==(const TPrefDeckData&) const = default;

private:
    static constexpr uint8_t Kinds[] = {0, 1, 2, 7, 15};
    std::variant<std::monostate, int32_t, std::string, double, TPrefDeckFont> Value;
};

// What a save came to.
enum class TPrefDeckSaveStatus : uint8_t {
    Saved,            // the changed lines are in the file
    NothingToSave,    // nothing changed: the file was not touched
    ReadOnly,         // the file or its folder cannot be written
    RefusedEncoding,  // the file's encoding cannot hold what would be written (UTF-16, or a
                      // character of a UTF-8 file that the program's code page lacks)
    TooLarge,         // the section was refused at the load, so it is not written over
    NotReadable,      // the file could not be read at the load: it is never saved over
    IoError,          // the write itself failed (disk full, a lock, a vanished folder, NUL bytes)
};

struct TPrefDeckSaveResult {
    TPrefDeckSaveStatus Status = TPrefDeckSaveStatus::NothingToSave;
    // The section had changed on disk since the load and a setting changed on both sides: the
    // program's value was written for it. Set together with Saved.
    bool ConflictNoted = false;
    // One sentence for a person: why the save failed, or what the conflict was.
    std::string Text;

    bool Ok() const {
        return Status == TPrefDeckSaveStatus::Saved || Status == TPrefDeckSaveStatus::NothingToSave;
    }
};

}  // namespace prefdeck
