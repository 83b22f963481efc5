#pragma once
// What each type code of a property line means, in one table: how the value part after the type
// field is read and written, what the value cell and the glyph cell show, what value the row hands
// to the named events, which editor kind edits it and what the glyph cell does around that
// editor. Every other place asks this table; adding a type is one entry in value_types.cpp.

#include <cstdint>

namespace prefdeck {

// Type codes that give a row a value, a display and an editor.
enum TValueType : uint8_t {
    vtInteger = 1,
    vtString = 2,
    vtCombo = 4,
    vtStrList = 5,
    vtReal = 7,
    vtColor = 8,
    vtComboEx = 14,
    vtFont = 15,
    vtSaveFile = 35,
    vtOpenFile = 36,
    vtFolder = 37,
    vtDate = 38,
    vtTime = 39,
    vtPassword = 40,
};

// How the value part (after the type field, and after the choice index where there is one) is
// read into the row's Value or FontValue.
enum class TValueRead : uint8_t {
    None,      // the value part is dropped
    Text,      // kept as written
    Password,  // descrambled with the panel's key
    Lines,     // "#13#10" turned into line breaks
    Font,      // parsed into FontValue
};

// How the value part is written back. Every written line has its line breaks escaped.
enum class TValueWrite : uint8_t {
    Choice,     // choice index, '|', the comma list
    ColorText,  // the value cell's colour text
    Font,       // the font text of FontValue
    Password,   // scrambled with the panel's key
    Text,       // Value as the row holds it
};

// What the value cell shows.
enum class TCellText : uint8_t {
    Empty,
    Value,        // Value as it is
    Stars,        // one '*' per character
    ChoiceItem,   // the item ChoiceIndex of the comma list
    ListMark,     // "[Список]"
    FontCaption,  // "[Face]-Size"
};

// What the glyph cell shows.
enum class TGlyphKind : uint8_t {
    None,
    Swatch,    // "Webdings" square in the colour of the value (Color) or of the font (Font)
    CheckBox,  // "WingDings" ticked or empty box
};

// The value handed to the named events at start-up and with "@" rows.
enum class TPublished : uint8_t {
    None,     // nothing is published
    Integer,  // ReadInt of Value
    Choice,   // ChoiceIndex
    Check,    // 1 when ChoiceIndex is 0 (ticked), else 0
    Text,     // Value with "#13#10" and "\r\n" turned into line breaks
    Path,     // Value with "#13#10" turned into line breaks; "\r\n" stays
    Plain,    // Value as it is (passwords, already descrambled)
    Real,     // ReadReal of Value
    Color,    // the colour, a named colour as its RGB value
};

// The editor kinds; each has one active slot in the panel.
enum class TEditorKind : uint8_t {
    None,
    Boolean,
    Colour,
    String,
    Number,
    List,
    Font,
    Date,
    Time,
    End,  // one past the last kind
};
// None included, so a kind indexes an array. The editor table (editors/editor_ops.cpp) holds one
// entry for every kind from Boolean on; a static_assert there fails the build where one lacks.
inline constexpr int kEditorKindCount = static_cast<int>(TEditorKind::End);

// What the panel does to the glyph cell right after it binds the editor.
enum class TGlyphAtBind : uint8_t {
    Keep,
    WindowColor,  // the cell takes the window colour, as the editor's box beside it
    Hide,         // width 0: the editor's control reaches the row's right edge
};

// What the panel does to the glyph cell when it lets the row go.
enum class TGlyphAtCommit : uint8_t {
    Keep,
    RestoreGlyph,  // before anything else: width RowHeight, the row's colour (rows with a glyph)
    PlainWidth,    // after the commit: the narrow cell of rows without a glyph
    RowColor,      // after the commit: the row's colour again
};

struct TValueTypeInfo {
    uint8_t Code;
    const char* Name;
    bool HasChoiceIndex;  // a choice index field stands before the value part
    TValueRead Read;
    TValueWrite Write;
    TCellText Cell;
    TGlyphKind Glyph;
    TPublished Published;
    TEditorKind Editor;
    TGlyphAtBind AtBind;
    TGlyphAtCommit AtCommit;
};

// The entry of a type code, or null for a code that has no meaning for the panel (such a row
// shows its name only, has no editor and publishes nothing).
const TValueTypeInfo* FindValueType(int32_t code);

}  // namespace prefdeck
