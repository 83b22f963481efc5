#pragma once
// TColorMatrix: a grid of colour cells (rows x columns of small squares with gaps between them)
// drawn through an off-screen image, which reports the cell a user clicks. It stores 32-bit
// colour codes and hands them back; it knows nothing of colour names or of the panel's rows.
//
// The owner works with the matrix's control directly; the element initialisation of THIWin is
// not run. Callers keep rows in 0..Rows()-1 and columns in 0..Cols()-1: SetCell and GetCell do
// not check them.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/win_element.h"
#include "ui/accessible_rows.h"
#include "ui/canvas.h"
#include "ui/panel.h"

namespace prefdeck {

class TColorMatrix;

using TDrawCellEvent =
    std::function<void(TColorMatrix& sender, const RECT& rect, int row, int col, uint32_t color)>;
using TMatrixPaintEvent = std::function<void(TControl& control)>;
using TColorPickEvent = std::function<void(TColorMatrix& sender, int row, int col, uint32_t color)>;
// The name assistive tools read for a cell of this colour code.
using TCellNameEvent = std::function<std::string(uint32_t color)>;

struct TMatrixCell {
    int Row = 0;
    int Col = 0;
};

enum class TRepaint : uint8_t { CellOnly, Control };

class TColorMatrix : public THIWin {
public:
    // Creates the control (a panel with a raised frame) inside Parent, 16 x 8 cells of random
    // colours painted into the image.
    explicit TColorMatrix(TControl* parent);
    ~TColorMatrix() override;

    // The replaceable operations, in this slot order.
    // True when neither OnBeforePaint nor OnAfterPaint is set.
    virtual bool HasNoPaintHooks() const;
    // Paints one cell into the image; the default does not use Row and Col.
    virtual void DrawCell(const RECT& rect, int row, int col, uint32_t color);
    // Sizes the image to the grid and the control to 7 pixels more in each direction.
    virtual void UpdateSize();
    virtual uint32_t GetCell(int row, int col) const;
    // Every cell of code OldCode gets NewCode; unless Quiet, each changed cell is painted into
    // the image at once.
    virtual void ReplaceColor(uint32_t oldCode, uint32_t newCode, bool quiet);

    // Cells that exist in both sizes keep their codes; new cells get the current colour.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetCellWidth(int pixels);
    void SetCellHeight(int pixels);
    // Control: the whole control is marked for repainting. CellOnly: only this cell is painted
    // into the image now; the screen shows it at the control's next paint.
    void SetCell(int row, int col, uint32_t color, TRepaint repaint);

    int Rows() const { return Rows_; }
    int Cols() const { return Cols_; }
    int CellWidth() const { return CellWidth_; }
    int CellHeight() const { return CellHeight_; }
    // The cell a point of the control's client area lies in, or nothing in a gap or outside.
    std::optional<TMatrixCell> HitTest(int x, int y) const;
    // The rectangle of a cell in client (and image) coordinates.
    RECT CellRect(int row, int col) const;
    POINT MouseDownPoint() const { return MouseDown; }
    TBitmap& Image() { return *Image_; }
    TPanel* Panel() const { return ControlAs<TPanel>(); }

    // Settings that take effect at the next paint.
    uint32_t BackgroundColor = 0x00FFFFFF;
    int HorzSpacing = 3;
    int VertSpacing = 3;
    int BorderWidth = 1;
    // The room the raised frame takes around the cells, in pixels.
    int FrameExtra = 7;
    uint32_t BorderColor = 0x00808080;
    // True: a paint draws over the image as it is, without resizing and clearing it first.
    bool KeepImage = false;
    // New cells get it; the default pick handler stores the picked code here.
    uint32_t CurrentColor = 0x00008000;

    TDrawCellEvent OnDrawCell;
    TMatrixPaintEvent OnBeforePaint;
    TMatrixPaintEvent OnAfterPaint;
    // Raised by a click on a cell; set to DefaultPick at creation.
    TColorPickEvent OnColorPick;

    // Set: the control answers assistive tools with a table of its cells, row by row, each
    // named by it; a cell's default action picks it as a click does.
    TCellNameEvent CellName;

    // Fired by the default pick handler with the picked code (integer).
    TEventPoint onPick;

    // The default pick handler: stores the code as the current colour and fires onPick.
    void DefaultPick(int row, int col, uint32_t color);

private:
    void Paint(TCanvas& target);
    void Pick();
    void PaintCell(int row, int col);
    void Resize(int cols, int rows);

    class TCellSource;
    bool AccessMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

    std::unique_ptr<TCellSource> CellSource;
    std::unique_ptr<TAccessibleRows> Accessible;
    std::unique_ptr<TBitmap> Image_;
    std::vector<std::vector<uint32_t>> Cells;  // [column][row]
    POINT MouseDown{0, 0};
    int CellWidth_ = 10;
    int CellHeight_ = 10;
    int Rows_ = 8;
    int Cols_ = 16;
};

}  // namespace prefdeck
