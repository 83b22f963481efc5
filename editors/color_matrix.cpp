#include "editors/color_matrix.h"

#include <algorithm>
#include <random>

#include "ui/color_swatch.h"
#include "ui/colors.h"
#include "ui/events.h"
#include "ui/high_contrast.h"

namespace prefdeck {

namespace {

// The program's one generator of the random colours that a new matrix starts with.
std::minstd_rand& Generator() {
    static std::minstd_rand generator;
    return generator;
}

uint32_t RandomCode() {
    std::uniform_int_distribution<uint32_t> codes(0, 0xFFFFFE);
    return codes(Generator());
}

}  // namespace

TColorMatrix::TColorMatrix(TControl* parent) : THIWin(parent) {
    TPanel& control = CreateControl<TPanel>(TEdge::Raised);
    Cells.assign(static_cast<size_t>(Cols_),
                 std::vector<uint32_t>(static_cast<size_t>(Rows_), CurrentColor));
    control.SetSize((CellWidth_ + HorzSpacing) * Cols_ + 10,
                    (CellHeight_ + VertSpacing) * Rows_ + 10);
    Image_ = std::make_unique<TBitmap>(control.Width(), control.Height());
    Image_->Canvas().FillRect(RECT{0, 0, Image_->Width(), Image_->Height()}, clWindow);

    control.OnPaint = [this](TControl&, TCanvas& canvas) { Paint(canvas); };
    control.OnMouseDown = [this](TControl&, const TMouseArgs& args) {
        MouseDown = POINT{args.X, args.Y};
    };
    control.OnClick = [this](TControl&) { Pick(); };
    control.OnMouseMove = [](TControl&, const TMouseArgs&) {};
    control.OnMessage = [this](TControl&, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
        return AccessMessage(msg, wp, lp, result);
    };
    OnColorPick = [this](TColorMatrix&, int row, int col, uint32_t color) {
        DefaultPick(row, col, color);
    };

    for (int row = 0; row < Rows_; ++row)
        for (int col = 0; col < Cols_; ++col) {
            Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] = RandomCode();
            PaintCell(row, col);
        }
    control.Invalidate();
}

// The cells as assistive tools read them: row by row, each named by the owner.
class TColorMatrix::TCellSource final : public TAccessibleRowSource {
public:
    explicit TCellSource(TColorMatrix& matrix) : Matrix(matrix) {}

    int RowCount() const override { return Matrix.Rows() * Matrix.Cols(); }
    int RowGroup(int) const override { return -1; }
    bool RowIsGroup(int) const override { return false; }
    TAccessibleRow Row(int index) const override {
        TAccessibleRow cell;
        const uint32_t color = Matrix.GetCell(RowOf(index), ColOf(index));
        if (Matrix.CellName) cell.Name = Matrix.CellName(color);
        return cell;
    }
    bool RowShown(int) const override { return true; }
    RECT RowRect(int index) const override {
        RECT r = Matrix.CellRect(RowOf(index), ColOf(index));
        if (TPanel* control = Matrix.Panel())
            MapWindowPoints(control->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    int CurrentRow() const override { return -1; }
    void MakeCurrent(int index) override { DefaultAction(index); }
    void DefaultAction(int index) override {
        const int row = RowOf(index), col = ColOf(index);
        Fire(Matrix.OnColorPick, Matrix, row, col, Matrix.GetCell(row, col));
    }
    std::string AreaName() const override { return {}; }
    TAccessibleRowKind ItemKind() const override { return TAccessibleRowKind::Cell; }

private:
    int RowOf(int index) const { return index / Matrix.Cols(); }
    int ColOf(int index) const { return index % Matrix.Cols(); }

    TColorMatrix& Matrix;
};

TColorMatrix::~TColorMatrix() {
    Accessible.reset();
    CellSource.reset();
}

bool TColorMatrix::AccessMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    TPanel* control = Panel();
    if (msg != WM_GETOBJECT || !CellName || !control || !control->HasWindow()) return false;
    if (!Accessible) {
        CellSource = std::make_unique<TCellSource>(*this);
        Accessible = std::make_unique<TAccessibleRows>(control->Handle(), *CellSource);
    }
    return Accessible->Answer(wp, lp, result);
}

bool TColorMatrix::HasNoPaintHooks() const { return !OnBeforePaint && !OnAfterPaint; }

void TColorMatrix::DrawCell(const RECT& rect, int row, int col, uint32_t color) {
    (void)row;
    (void)col;
    TCanvas& canvas = Image_->Canvas();
    // Under high contrast a cell keeps its colour inside a frame in the window text colour.
    const uint32_t border = HighContrastOn() ? ColorToRGB(clWindowText) : BorderColor;
    if (CellWidth_ == 1 && CellHeight_ == 1) {
        canvas.SetPixel(rect.left, rect.top, IsSpecialColor(color) ? clWindow : color);
    } else if (CellWidth_ == 1 || CellHeight_ == 1 || BorderWidth == 0) {
        FillColor(canvas, rect, color);
    } else if (BorderWidth == 1) {
        if (IsSpecialColor(color))
            DrawSwatch(canvas, rect, color, border);
        else
            canvas.Rectangle(rect, border, color);
    } else {
        canvas.FillRect(rect, border);
        FillColor(canvas,
                  RECT{rect.left + BorderWidth, rect.top + BorderWidth, rect.right - BorderWidth,
                       rect.bottom - BorderWidth},
                  color);
    }
}

void TColorMatrix::UpdateSize() {
    const int width = HorzSpacing + (CellWidth_ + HorzSpacing) * Cols_;
    const int height = VertSpacing + (CellHeight_ + VertSpacing) * Rows_;
    Image_->Resize(width, height);
    Image_->Canvas().FillRect(RECT{0, 0, width, height}, BackgroundColor);
    if (TPanel* control = Panel()) {
        control->SetSize(width + FrameExtra, height + FrameExtra);
        control->Invalidate();
    }
}

uint32_t TColorMatrix::GetCell(int row, int col) const {
    return Cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TColorMatrix::ReplaceColor(uint32_t oldCode, uint32_t newCode, bool quiet) {
    for (int col = 0; col < Cols_; ++col)
        for (int row = 0; row < Rows_; ++row) {
            uint32_t& cell = Cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
            if (cell != oldCode) continue;
            cell = newCode;
            if (!quiet) PaintCell(row, col);
        }
}

void TColorMatrix::Resize(int cols, int rows) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    Cells.resize(static_cast<size_t>(cols),
                 std::vector<uint32_t>(static_cast<size_t>(Rows_), CurrentColor));
    for (std::vector<uint32_t>& column : Cells)
        column.resize(static_cast<size_t>(rows), CurrentColor);
    Cols_ = cols;
    Rows_ = rows;
    UpdateSize();
}

void TColorMatrix::SetRows(int rows) { Resize(Cols_, rows); }

void TColorMatrix::SetCols(int cols) { Resize(cols, Rows_); }

void TColorMatrix::SetCellWidth(int pixels) {
    CellWidth_ = pixels;
    UpdateSize();
}

void TColorMatrix::SetCellHeight(int pixels) {
    CellHeight_ = pixels;
    UpdateSize();
}

void TColorMatrix::SetCell(int row, int col, uint32_t color, TRepaint repaint) {
    Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] = color;
    if (repaint == TRepaint::Control) {
        if (TPanel* control = Panel()) control->Invalidate();
    } else {
        PaintCell(row, col);
    }
}

RECT TColorMatrix::CellRect(int row, int col) const {
    const int left = HorzSpacing + col * (CellWidth_ + HorzSpacing);
    const int top = VertSpacing + row * (CellHeight_ + VertSpacing);
    return RECT{left, top, left + CellWidth_, top + CellHeight_};
}

void TColorMatrix::PaintCell(int row, int col) {
    const RECT rect = CellRect(row, col);
    const uint32_t color = GetCell(row, col);
    if (!Fire(OnDrawCell, *this, rect, row, col, color)) DrawCell(rect, row, col, color);
}

// Everything is drawn into the image first; the control gets one copy of it, so a repaint
// never flickers cell by cell.
void TColorMatrix::Paint(TCanvas& target) {
    TPanel* control = Panel();
    if (!control) return;
    if (!KeepImage) {
        if (Image_->Width() != control->Width() || Image_->Height() != control->Height())
            Image_->Resize(control->Width(), control->Height());
        Image_->Canvas().FillRect(RECT{0, 0, Image_->Width(), Image_->Height()}, BackgroundColor);
    }
    Fire(OnBeforePaint, *control);
    for (int row = 0; row < Rows_; ++row)
        for (int col = 0; col < Cols_; ++col)
            PaintCell(row, col);
    Fire(OnAfterPaint, *control);
    Image_->DrawTo(target.Handle(), 0, 0);
}

std::optional<TMatrixCell> TColorMatrix::HitTest(int x, int y) const {
    const int hs = HorzSpacing, vs = VertSpacing, cw = CellWidth_, ch = CellHeight_;
    if (hs + cw == 0 || vs + ch == 0) return std::nullopt;
    const int col = (x - hs / 2) / (hs + cw);
    const int row = (y - vs / 2) / (vs + ch);
    if (x < hs + (cw + hs) * col || x > (cw + hs) * (col + 1)) return std::nullopt;
    if (y < vs + (ch + vs) * row || y > (ch + vs) * (row + 1)) return std::nullopt;
    if (col < 0 || col >= Cols_ || row < 0 || row >= Rows_) return std::nullopt;
    return TMatrixCell{row, col};
}

void TColorMatrix::Pick() {
    if (!OnColorPick) return;
    const std::optional<TMatrixCell> cell = HitTest(MouseDown.x, MouseDown.y);
    if (cell) Fire(OnColorPick, *this, cell->Row, cell->Col, GetCell(cell->Row, cell->Col));
}

void TColorMatrix::DefaultPick(int row, int col, uint32_t color) {
    (void)row;
    (void)col;
    CurrentColor = color;
    onPick.FireInt(static_cast<int32_t>(color));
}

}  // namespace prefdeck
