#pragma once
// One row of the settings panel: TValRec, what the panel sets up every row with (its container,
// look, callbacks and line), and TValueBox, which shows the row's value record (TRowRecord) in
// the row's cells and relays clicks on them back to the panel.
//
// The row panel belongs to the container it is created in and the cells to the row panel, as
// every control belongs to its parent. The row holds them through weak references only, so a
// row whose container went first (a load destroys the rows area) touches nothing when it goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/font_rec.h"
#include "rows/prop_line.h"
#include "rows/row_extras.h"
#include "rows/row_look.h"
#include "rows/row_record.h"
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

// How a row is set up. The panel reuses one for all rows and changes it between them; each row
// keeps what is its own of it (TValueBox::Rec). The row's value is not in it but in its TRowRecord.
struct TValRec {
    TControlRef<TControl> Parent;  // the rows area, or the group container of the row
    bool FlatMode = false;         // names are not split at ';'
    int32_t Index = 0;             // position of the line in the section text
    bool Resizable = true;         // the column splitter can be dragged
    TControlRef<TPanel> NameCell;
    int32_t RowHeight = 20;              // in pixels, at Dpi
    int32_t Dpi = 96;                    // the DPI the row's fixed figures are scaled to
    uint32_t LineColor = 0x808080;       // grid line, column splitter and marker glyphs
    // The definition line (group title lines with their "##") a row without a record of the
    // model is read from.
    std::string Line;
    uint32_t RowStyle = 0;               // window style of the row panel as created
    uint32_t RowExStyle = 0;             // extended window style of the row panel as created
    uint32_t RowColor = 0xFF00000F;      // background of the row and its cells
    uint32_t CurrentColor = 0xFF00000F;  // name cell colour while the row is current
    uint32_t GroupColor = 0xF0F0F0;      // value cell of a group title row
    bool IsGroup = false;                // a group title row
    bool GroupEnd = false;               // last row of its group; set by the panel after building
    int32_t GroupHeight = 0;             // group title rows: container height when expanded
    TControlRef<TLabel> MarkerCell;
    TControlRef<TLabel> GlyphCell;  // property rows only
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

// What a row keeps of its TValRec. What differs between rows, or changes while a row lives, is
// its own; the callbacks, key, extras, texts and line are read from one copy of the set-up that
// every row of a build holds (Common), so a row without windows costs little beyond its record.
// NameCell, MarkerCell and GlyphCell are the row's own cells (TValueBox::NameCell, ...).
class TRowRec {
public:
    TRowRec(const TValRec& own, std::shared_ptr<TValRec> common, TControlRef<TPanel>& nameCell,
            TControlRef<TLabel>& markerCell, TControlRef<TLabel>& glyphCell);
    TRowRec(const TRowRec&) = delete;
    TRowRec& operator=(const TRowRec&) = delete;

private:
    std::shared_ptr<TValRec> Common;

public:
    TControlRef<TControl> Parent;
    int32_t Index = 0;
    int32_t RowHeight = 20;
    int32_t Dpi = 96;
    uint32_t LineColor = 0;
    uint32_t RowStyle = 0;
    uint32_t RowExStyle = 0;
    uint32_t RowColor = 0;
    uint32_t CurrentColor = 0;
    uint32_t GroupColor = 0;
    int32_t GroupHeight = 0;
    bool FlatMode = false;
    bool Resizable = true;
    bool IsGroup = false;
    bool GroupEnd = false;
    TRowChangeEvent OnChange;
    TRowEvent& OnSelect;
    TRowEvent& OnGroupClick;
    TRowEvent& OnGroupToggle;
    std::string& ScrambleKey;
    TRowExtras& Extras;
    TRowTextsRef& Texts;
    std::string& Line;
    TControlRef<TPanel>& NameCell;
    TControlRef<TLabel>& MarkerCell;
    TControlRef<TLabel>& GlyphCell;
};

// Whether a row makes its windows when it is made, or only when Realise asks for them.
enum class TRowWindows : uint8_t { Now, Later };

// The windows of a row that gave them up, for another row of the same kind to take.
struct TRowWindowSet {
    bool Group = false;
    TGlyphKind Glyph = TGlyphKind::None;  // what the glyph cell was set up to show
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
    // Parses Rec.Line into a record of the row's own and builds the row panel in Rec.Parent with
    // its cells, at once or, with Later, when Realise is called; until then the row answers
    // from its record.
    explicit TValueBox(TValRec rec, TRowWindows windows = TRowWindows::Now);
    // The same on a record that the section model keeps, which must outlive the row.
    TValueBox(TValRec rec, TRowRecord& record, TRowWindows windows = TRowWindows::Now);
    // The same, with the shared part of the set-up read from Common, which the rows of a build
    // hold together; Own gives the row's own part.
    TValueBox(const TValRec& own, std::shared_ptr<TValRec> common, TRowRecord& record,
              TRowWindows windows = TRowWindows::Now);
    TValueBox(const TValueBox&) = delete;
    TValueBox& operator=(const TValueBox&) = delete;
    // Destroys Splitter, NameCell, ValueCell, MarkerCell, GlyphCell and then RowPanel, each
    // only while it still exists. Never from a handler of one of the row's own cells.
    virtual ~TValueBox();

    // Builds the row panel and its cells, once; the marker set meanwhile goes into its cell.
    void Realise();
    bool Realised() const { return Built; }
    // Gives the windows up again; the row answers, saves and realises from its record as a row
    // that never had windows does. Never from a handler of one of the row's own cells.
    void Unrealise();
    // The same, but the windows stay as they are and are handed back for another row; the
    // caller hides what no row takes.
    TRowWindowSet GiveUpWindows();
    // Realises the row on windows another row of its kind gave up: every text, font, colour,
    // size and handler of its cells as Realise would make them.
    void RealiseOn(const TRowWindowSet& set);
    // The kind of glyph the row's value shows (None on group titles).
    TGlyphKind GlyphKind() const;

    // The relays bound to the cells' clicks; each calls the panel's callback when it is set.
    void DoSelect();
    void DoGroupClick();
    void DoGroupToggle();

    // The row's value: every part of the panel reads and writes it here.
    TRowRecord& Record() { return *Held; }
    const TRowRecord& Record() const { return *Held; }

    // The caption as read, which the name cell shows.
    const std::string& Caption() const { return Held->Prop.Caption; }
    // What the value cell shows, kept in the record; a Color row is saved by it.
    const std::string& ValueText() const { return Held->ValueText; }
    // Sets the record's value text and the value cell's.
    void SetValueText(const std::string& text);
    // Marker glyph of the group tree (kMarkerMember, ...); empty outside groups. Tone gives a
    // marker that asks for attention its own colour.
    void SetMarker(const std::string& text, TMarkerTone tone = TMarkerTone::Tree);
    std::string Marker() const;
    bool IsGroup() const { return Rec.IsGroup; }
    // Paints every part of the row in the look's colours; a group title's name and value cell
    // take Group and GroupText, its marker Group.
    void SetLook(const TRowLook& look);

    // Takes the value fields of Prop (value, choice, font) into the record and shows them in
    // the value and glyph cells as a load would: what an editor's commit leaves, without an
    // editor.
    void ShowValue(const TPropLine& prop);

    // Lays the row out again at another row height and DPI (the panel moved to a screen of
    // another density); its cells, texts, value and an editor in them stay.
    void SetRowHeight(int rowHeight, int dpi);
    // The row panel's frame changed the cells' height from OldSide (the current row's sunken
    // edge takes a pixel on each side): a square glyph stays the square of the new height, in
    // a font of that height, as the glyph of a row whose cells are that high.
    void GlyphFollowsHeight(int oldSide);

    // The line the writer makes of this row, without the "##" that may close its group.
    std::string WrittenLine(TNameMode mode) const;

    TControlRef<TSplitter> Splitter;  // property rows only
    TControlRef<TPanel> RowPanel;
    TControlRef<TPanel> NameCell;
    TControlRef<TPanel> ValueCell;
    TRowRec Rec;
    TControlRef<TLabel> MarkerCell;
    TControlRef<TLabel> GlyphCell;  // property rows only
    TControlRef<TLabel> GridLine;  // goes with the row panel
    TControlRef<TControl> Host;     // the rows area; set by the panel when the row is current

private:
    TValueBox(std::shared_ptr<TValRec> rec, TRowWindows windows);
    void Build(TRowWindows windows);
    void BuildWindows();
    void DestroyWindows();
    void BuildMarker();
    void BuildPropertyCells();
    void BuildGroupCells();
    void FillByType();
    // What the value cell shows for the record's value fields.
    std::string CellText() const;

    // A row made without a record of the model owns one here; Held is the record in use.
    std::unique_ptr<TRowRecord> Own;
    TRowRecord* Held = nullptr;
    bool Built = false;
    // A row without windows yet: the marker its cell will show.
    std::string PendingMarker;
    TMarkerTone MarkerTone = TMarkerTone::Tree;
    uint32_t AttentionColor = kAttentionColor;
};

}  // namespace prefdeck
