#pragma once
// One row of the settings panel: TValRec, the record the panel fills for every definition line,
// and TValueBox, which parses the line into its own copy of the record, builds the row's cells
// and relays clicks on them back to the panel.
//
// The row panel belongs to the container it is created in and the cells to the row panel, as
// every control belongs to its parent. The row holds them through weak references only, so a
// row whose container went first (a load destroys the rows area) touches nothing when it goes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/font_rec.h"
#include "rows/prop_line.h"
#include "rows/row_extras.h"
#include "rows/row_look.h"
#include "rows/scramble.h"
#include "runtime/data.h"
#include "ui/control.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/splitter.h"

namespace prefdeck {

class TValueBox;

// The panel's callbacks; the row passes itself.
using TRowEvent = std::function<void(TValueBox& row)>;
// An editor reports a new value of the property called Name.
using TRowChangeEvent = std::function<void(const std::string& name, TData& data)>;

// Creation record of a row. The panel reuses one record for all rows and changes it between
// them; each row keeps its own copy (TValueBox::Rec), which editors read and write.
struct TValRec {
    TControlRef<TControl> Parent;  // the rows area, or the group container of the row
    std::string Name;              // property key
    TData Data;                    // last value the number or string editor reported
    bool FlatMode = false;         // names are not split at ';'
    int32_t Index = 0;             // position of the line in the section text
    bool Resizable = true;         // the column splitter can be dragged
    TControlRef<TPanel> NameCell;
    int32_t RowHeight = 20;              // in pixels, at Dpi
    int32_t Dpi = 96;                    // the DPI the row's fixed figures are scaled to
    uint32_t LineColor = 0x808080;       // grid line, column splitter and marker glyphs
    std::string Line;                    // the definition line, group title lines with their "##"
    uint32_t RowStyle = 0;               // window style of the row panel as created
    uint32_t RowExStyle = 0;             // extended window style of the row panel as created
    uint32_t RowColor = 0xFF00000F;      // background of the row and its cells
    uint32_t CurrentColor = 0xFF00000F;  // name cell colour while the row is current
    TFontRec FontValue;                  // Font rows
    bool Linked = false;                 // "@" prefix: changes also fire the named event
    uint32_t GroupColor = 0xF0F0F0;      // value cell of a group title row
    bool IsGroup = false;                // a group title row
    bool GroupEnd = false;               // last row of its group; set by the panel after building
    int32_t GroupHeight = 0;             // group title rows: container height when expanded
    std::string Description;             // help text
    uint8_t ValueType = 0;               // type code (vtInteger...)
    TControlRef<TLabel> MarkerCell;
    TControlRef<TLabel> GlyphCell;  // property rows only
    int32_t ChoiceIndex = 0;        // Combo and ComboEx: selected item, 0 first
    std::string Value;              // value text as the type table keeps it
    // Rows of a type code without meaning: the rest of the line after the description, as read
    // and as written back (see TPropLine).
    std::optional<std::string> KeptPart;
    TRowEvent OnSelect;        // the row asks to become the current row
    TRowEvent OnGroupClick;    // click on a group title row's marker
    TRowEvent OnGroupToggle;   // double-click on a group title row's name or value
    TRowChangeEvent OnChange;  // editors report a new value
    // The panel's ScrambleKey setting: Password values are descrambled with it.
    std::string ScrambleKey = std::string(kDefaultScrambleKey);
    // The panel's extras its editors follow, and the texts its rows and editors show.
    TRowExtras Extras;
    TRowTextsRef Texts = DefaultRowTexts();
};

// Whether a row makes its windows when it is made, or only when Realise asks for them.
enum class TRowWindows : uint8_t { Now, Later };

// The windows of a row that gave them up, hidden, for another row of the same kind to take.
struct TRowWindowSet {
    bool Group = false;
    TControlRef<TPanel> RowPanel;
    TControlRef<TPanel> NameCell;
    TControlRef<TPanel> ValueCell;
    TControlRef<TLabel> MarkerCell;
    TControlRef<TLabel> GlyphCell;
    TControlRef<TLabel> GridLine;
    TControlRef<TSplitter> Splitter;
};

class TValueBox {
public:
    // Parses Rec.Line and builds the row panel in Rec.Parent with its cells, at once or, with
    // Later, when Realise is called; until then the row answers from its line.
    explicit TValueBox(TValRec rec, TRowWindows windows = TRowWindows::Now);
    // The same from the line as already parsed (by the section model, in the row's name mode).
    TValueBox(TValRec rec, const TPropLine& prop, TRowWindows windows = TRowWindows::Now);
    TValueBox(const TValueBox&) = delete;
    TValueBox& operator=(const TValueBox&) = delete;
    // Destroys Splitter, NameCell, ValueCell, MarkerCell, GlyphCell and then RowPanel, each
    // only while it still exists. Never from a handler of one of the row's own cells.
    virtual ~TValueBox();

    // Builds the row panel and its cells, once; the marker set meanwhile goes into its cell.
    void Realise();
    bool Realised() const { return Built; }
    // Gives the windows up again: the line becomes what the writer makes of the row, so that
    // the row answers, saves and realises from it as a row that never had windows does.
    // Never from a handler of one of the row's own cells.
    void Unrealise();
    // The same, but the windows stay: hidden, they are handed back for another row.
    TRowWindowSet GiveUpWindows();
    // Realises the row on windows another row of its kind gave up: every text, font, colour,
    // size and handler of its cells as Realise would make them.
    void RealiseOn(const TRowWindowSet& set);

    // The relays bound to the cells' clicks; each calls the panel's callback when it is set.
    void DoSelect();
    void DoGroupClick();
    void DoGroupToggle();

    // The name cell's text: the caption as read, while the row has its cells.
    std::string Caption() const;
    // What the value cell shows; a Color row is saved by it.
    std::string ValueText() const;
    void SetValueText(const std::string& text);
    // Marker glyph of the group tree (kMarkerMember, ...); empty outside groups. Tone gives a
    // marker that asks for attention its own colour.
    void SetMarker(const std::string& text, TMarkerTone tone = TMarkerTone::Tree);
    std::string Marker() const;
    bool IsGroup() const { return Rec.IsGroup; }
    // Paints every part of the row in the look's colours; a group title's name and value cell
    // take Group and GroupText, its marker Group.
    void SetLook(const TRowLook& look);

    // Takes the value fields of Prop (value, choice, font) and shows them in the value and
    // glyph cells as a load would: what an editor's commit leaves, without an editor.
    void ShowValue(const TPropLine& prop);

    // Lays the row out again at another row height and DPI (the panel moved to a screen of
    // another density); its cells, texts, value and an editor in them stay.
    void SetRowHeight(int rowHeight, int dpi);

    // The row's fields as the line grammar carries them.
    TPropLine PropLine() const;
    // The line the writer makes of this row, without the "##" that may close its group.
    std::string WrittenLine(TNameMode mode) const;

    TControlRef<TSplitter> Splitter;  // property rows only
    TControlRef<TPanel> RowPanel;
    TControlRef<TPanel> NameCell;
    TControlRef<TPanel> ValueCell;
    TValRec Rec;
    TControlRef<TLabel> MarkerCell;
    TControlRef<TLabel> GlyphCell;  // property rows only
    TControlRef<TLabel> GridLine;  // goes with the row panel
    TControlRef<TControl> Host;     // the rows area; set by the panel when the row is current

private:
    void Build(const TPropLine& prop, TRowWindows windows);
    void BuildWindows(const TPropLine& prop);
    void DestroyWindows();
    TPropLine ParsedLine() const;
    void BuildMarker();
    void BuildPropertyCells();
    void BuildGroupCells();
    void FillByType(const TPropLine& prop);

    // The caption as read; the writer puts it after ';'.
    std::string CaptionText;
    bool Built = false;
    // A row without windows yet: the marker its cell will show.
    std::string PendingMarker;
    TMarkerTone MarkerTone = TMarkerTone::Tree;
    uint32_t AttentionColor = kAttentionColor;
};

}  // namespace prefdeck
