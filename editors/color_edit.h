#pragma once
// TColorEdit: the editor of Color rows. It puts no control into the row: while a row is
// attached and active, its value cell and glyph cell take the window colour and a click on
// either opens or closes the colour pop-up, a caption-less top-most window under the glyph
// cell with four ways to pick a colour: the palette (18 x 12), the ten recent colours, the list
// of named colours and "More colors..." (the system colour dialog). Every pick is written into
// the row and reported at once; letting the row go only releases it.
//
// The glyph cell's font colour is the colour the editor works with. The recent colours are
// program-wide: a new instance takes them over, so they outlive section reloads.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/color_matrix.h"
#include "editors/row_editor.h"
#include "runtime/color_box_element.h"
#include "runtime/label_element.h"
#include "ui/control.h"
#include "ui/dpi.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace prefdeck {

inline constexpr int kRecentColorCount = 10;

// The program-wide recent colours: the codes of the recent row, most recent first, and whether
// they have been set up (false when the program starts).
struct TRecentColors {
    std::array<uint32_t, kRecentColorCount> Codes{};
    bool Set = false;
};
TRecentColors& RecentColors();

// The colour of palette row Row (0..17) and column Col (0..11): 216 colours from the six
// levels 0, 51, ..., 255 of red, green and blue.
constexpr uint32_t PaletteColor(int row, int col) {
    const uint32_t red = 51u * static_cast<uint32_t>(row % 6);
    const uint32_t green = 51u * static_cast<uint32_t>(2 * (row / 6) + col / 6);
    const uint32_t blue = 51u * static_cast<uint32_t>(col % 6);
    return red | (green << 8) | (blue << 16);
}

// The text the editor writes for a colour: "cl" + the table name when the code is exactly a
// table code, else "$" + eight upper-case hexadecimal digits.
std::string ColorEditText(uint32_t code);

class TColorEdit : public TRowEditor {
public:
    // Builds the pop-up and takes over the row (active).
    explicit TColorEdit(TValueBox& row);
    // Keeps the recent colours for the next instance; a row that still exists gets its click
    // handlers and colours back.
    ~TColorEdit() override;

    // Active: attaches to the row (window colour, clicks toggle the pop-up). Not active:
    // closes the pop-up and leaves the row its own handlers and colours. Either way the row
    // attached before gets its handlers and colours back first.
    void Rebind(TValueBox& row, bool active);

    // What a click on the attached value cell or glyph cell does: opens or closes the pop-up.
    void Toggle();
    // Closes an open pop-up without a pick; false when it was closed.
    bool Dismiss();
    // KeyboardEditors: Enter, F2 and Space open the pop-up with the keys in its palette, Tab
    // takes the keys into an open one.
    bool OpenByKey(TEditorKey key);
    bool TakesTab() const;
    // The row moved to another DPI: an open pop-up is built again at it and opened again under
    // the glyph cell, with the keys where they were; a closed one is built when it next opens.
    void DpiChanged();
    // The rows scrolled under the row: an open pop-up closes without a pick, unless a DPI change
    // is about to build it again under the row.
    void RowScrolled();

    // The part of the pop-up the keys walk (KeyboardEditors), and its focus cell.
    enum class TPart : uint8_t { None, Palette, Recent, List };
    TPart KeyPart() const { return KeyPart_; }
    TMatrixCell KeyCell() const { return KeyCell_; }

    // The picks, as the pop-up's controls raise them.
    void PalettePick(uint32_t color);
    void RecentPick(uint32_t color);
    void ListPick();
    void MoreColors();

    bool PopupOpen() const { return PopupOpen_; }
    TForm* Popup() const { return Popup_.get(); }
    TColorMatrix& Palette() const { return *Palette_; }
    TColorMatrix& RecentRow() const { return *Recent_; }
    ThiColorBox& ColorList() const { return *ColorList_; }
    THILabel& Link() const { return *Link_; }
    const std::vector<uint32_t>& RecentList() const { return RecentList_; }

private:
    void BuildPopup();
    void RebuildPopup();
    void PopupKey(int key, bool& handled);
    void FocusPart(TPart part);
    TMatrixCell RowColorCell() const;
    void MoveKeyCell(int key);
    void DrawKeyCell(TColorMatrix& matrix, TPart part);
    void ListSelChanged();
    void ReleaseRow();
    void PaintCells(uint32_t color);
    void PlacePopup();
    void ClosePopup();
    void FocusHost();
    uint32_t RowColor() const;
    // Writes C into the row and reports it; false when the report ended this editor.
    bool ApplyColor(uint32_t color);
    // Reports C as an integer; false when the report ended this editor.
    bool Report(uint32_t color);

    // The row's record (Def) and the row are reached only while its cells exist.
    bool RowAlive() const { return Def && Row && ValueCell.Alive(); }

    TControlRef<TLabel> GlyphCell;
    TControlRef<TPanel> ValueCell;
    TControlRef<TControl> Host;
    uint32_t SavedColor = 0;
    TEventGuard<TControl, TNotifyEvent> ValueClick;
    TEventGuard<TControl, TNotifyEvent> GlyphClick;
    std::unique_ptr<TForm> Popup_;
    std::unique_ptr<ThiColorBox> ColorList_;
    std::unique_ptr<TColorMatrix> Palette_;
    std::unique_ptr<TColorMatrix> Recent_;
    std::unique_ptr<THILabel> Link_;
    bool PopupOpen_ = false;
    TLabel* RecentHolder = nullptr;
    TPanel* BottomBar = nullptr;
    std::vector<uint32_t> RecentList_;
    bool FromRecentRow = false;
    TPart KeyPart_ = TPart::None;
    TMatrixCell KeyCell_{};
    int ListIndexAtDrop = -1;
    int PopupDpi_ = kBaseDpi;  // the DPI the pop-up's figures were scaled to
};

// The panel's operations for the colour kind: Create attaches, Rebind attaches another row,
// Commit releases the row.
inline constexpr TEditorOps ColorEditOps() {
    TEditorOps ops;
    ops.Create = [](TValueBox& row) -> std::unique_ptr<TRowEditor> {
        auto editor = std::make_unique<TColorEdit>(row);
        editor->Rebind(row, true);
        return editor;
    };
    ops.Rebind = [](TRowEditor& editor, TValueBox& row) {
        static_cast<TColorEdit&>(editor).Rebind(row, true);
    };
    ops.Commit = [](TRowEditor& editor, TValueBox& row) {
        static_cast<TColorEdit&>(editor).Rebind(row, false);
    };
    ops.Dismiss = [](TRowEditor& editor) { return static_cast<TColorEdit&>(editor).Dismiss(); };
    ops.Key = [](TRowEditor& editor, TEditorKey key) {
        return static_cast<TColorEdit&>(editor).OpenByKey(key);
    };
    ops.TakesTab = [](const TRowEditor& editor) {
        return static_cast<const TColorEdit&>(editor).TakesTab();
    };
    ops.DpiChanged = [](TRowEditor& editor) { static_cast<TColorEdit&>(editor).DpiChanged(); };
    ops.Scrolled = [](TRowEditor& editor) { static_cast<TColorEdit&>(editor).RowScrolled(); };
    ops.Life = TEditorLife::Kept;
    return ops;
}

}  // namespace prefdeck
