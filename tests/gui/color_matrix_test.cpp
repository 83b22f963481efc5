// TColorMatrix in a real window: sizes, cells kept across a resize of the grid, cells painted
// into the image and onto the control, and picks made with real mouse messages.
#include "editors/color_matrix.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/gui/accessible_walk.h"
#include "tests/gui/gui_support.h"
#include "ui/canvas.h"
#include "ui/colors.h"

using namespace prefdeck;

namespace {

// One call of OnColorPick. Picks keeps them in the order they came, so a test can check how many
// picks were made as well as where.
struct TPick {
    int Row;
    int Col;
    uint32_t Color;
};

// SetUp gives each test its own form and matrix, and hooks OnColorPick so that every pick ends up
// as an entry in Picks. The tests drive the matrix through its window handle or its methods, then
// read Picks, the cells or the pixels. Tests that need the default pick or other sizes build a
// local TColorMatrix on the same Form, and its picks do not reach Picks.
class ColorMatrixTest : public testing::Test {
protected:
    void SetUp() override {
        Form = MakeHost(400, 300);
        Matrix = std::make_unique<TColorMatrix>(Form.get());
        Matrix->OnColorPick = [this](TColorMatrix&, int row, int col, uint32_t color) {
            Picks.push_back({row, col, color});
        };
    }

    HWND Wnd() const { return Matrix->Panel()->Handle(); }
    void Press(UINT message, int x, int y) {
        // The WPARAM of a mouse press names the buttons held down, including the one just pressed.
        // Any message other than WM_RBUTTONDOWN is sent as a left press.
        const WPARAM keys = message == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON;
        // SendMessageA returns only after the window procedure has handled the message, so the
        // caller can check Picks or MouseDownPoint at once, without a message loop.
        SendMessageA(Wnd(), message, keys, Point(x, y));
    }
    void Release(UINT message, int x, int y) { SendMessageA(Wnd(), message, 0, Point(x, y)); }
    void LeftClick(int x, int y) {
        Press(WM_LBUTTONDOWN, x, y);
        Release(WM_LBUTTONUP, x, y);
    }
    // The control as it paints itself, read back pixel by pixel.
    std::unique_ptr<TBitmap> Painted() {
        TPanel& control = *Matrix->Panel();
        // The bitmap has the size of the whole control, and the tests index it with coordinates
        // from CellRect unchanged.
        auto shot = std::make_unique<TBitmap>(control.Width(), control.Height());
        control.PaintTo(shot->Dc());
        return shot;
    }

    // Members are destroyed in reverse order, so with Form declared first the matrix goes before
    // the form that is its parent.
    std::unique_ptr<TForm> Form;
    std::unique_ptr<TColorMatrix> Matrix;
    std::vector<TPick> Picks;
};

}  // namespace

TEST_F(ColorMatrixTest, NewMatrixHasItsDefaultsAndARaisedFrame) {
    TPanel& control = *Matrix->Panel();
    EXPECT_EQ(control.Parent(), Form.get());
    // 16 columns of 10 pixels and their 3-pixel gaps make an image of 16 * 13 + 3 = 211, and the
    // control is 7 wider. The height is 8 * 13 + 3 + 7 = 114.
    EXPECT_EQ(control.Width(), 218);
    EXPECT_EQ(control.Height(), 114);
    EXPECT_TRUE(control.Style() & WS_DLGFRAME);
    EXPECT_TRUE(control.Style() & SS_NOTIFY);
    EXPECT_EQ(Matrix->Rows(), 8);
    EXPECT_EQ(Matrix->Cols(), 16);
    EXPECT_EQ(Matrix->CurrentColor, 0x00008000u);
    EXPECT_TRUE(Matrix->HasNoPaintHooks());
    // Random cells, each below 0xFFFFFF, not all the same.
    bool differ = false;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 16; ++col) {
            EXPECT_LT(Matrix->GetCell(row, col), 0xFFFFFFu);
            // The first cell is compared with itself and cannot set the flag; one different value
            // among the other 127 is enough.
            differ = differ || Matrix->GetCell(row, col) != Matrix->GetCell(0, 0);
        }
    EXPECT_TRUE(differ);
}

// A gap of 3 pixels stands before each cell and after the last, so an image side is count * (cell
// + 3) + 3, and the control is 7 larger. For 12 columns of 10 pixels that gives 12 * 13 + 3 = 159
// and 166; for one row of 12 pixels, 15 + 3 = 18 and 25.
TEST_F(ColorMatrixTest, GridSizesGiveImageAndControlSizes) {
    struct TCase {
        int Rows, Cols, CellW, CellH, ImageW, ImageH, ControlW, ControlH;
    };
    // The list elements name TCase because a range-for cannot deduce a type from bare braces.
    for (const TCase& c :
         {TCase{18, 12, 10, 10, 159, 237, 166, 244}, TCase{1, 10, 12, 12, 153, 18, 160, 25}}) {
        TColorMatrix matrix(Form.get());
        matrix.SetRows(c.Rows);
        matrix.SetCols(c.Cols);
        matrix.SetCellWidth(c.CellW);
        matrix.SetCellHeight(c.CellH);
        SCOPED_TRACE(std::to_string(c.Rows) + "x" + std::to_string(c.Cols));
        EXPECT_EQ(matrix.Image().Width(), c.ImageW);
        EXPECT_EQ(matrix.Image().Height(), c.ImageH);
        EXPECT_EQ(matrix.Panel()->Width(), c.ControlW);
        EXPECT_EQ(matrix.Panel()->Height(), c.ControlH);
    }
}

TEST_F(ColorMatrixTest, ResizingTheGridKeepsTheCellsThatStay) {
    // Indexed column first, the opposite of GetCell(row, col).
    std::vector<std::vector<uint32_t>> before(16, std::vector<uint32_t>(8));
    for (int col = 0; col < 16; ++col)
        for (int row = 0; row < 8; ++row)
            before[col][row] = Matrix->GetCell(row, col);
    // Cells added by a later resize are filled with CurrentColor, so this value marks the new
    // ones.
    Matrix->CurrentColor = 0x00123456;

    Matrix->SetRows(18);
    for (int col = 0; col < 16; ++col) {
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(Matrix->GetCell(row, col), before[col][row]);
        for (int row = 8; row < 18; ++row)
            EXPECT_EQ(Matrix->GetCell(row, col), 0x00123456u);
    }
    // Columns 12 to 15 are dropped; the ones that stay must neither shift nor be refilled.
    Matrix->SetCols(12);
    EXPECT_EQ(Matrix->Cols(), 12);
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(Matrix->GetCell(row, col), before[col][row]);
    // Columns that come back are new cells.
    Matrix->SetCols(13);
    // Column 12 was cut off by SetCols(12), so it returns with CurrentColor and not with the
    // colour saved in before[12][0].
    EXPECT_EQ(Matrix->GetCell(0, 12), 0x00123456u);
}

TEST_F(ColorMatrixTest, ClicksHitCellsAndNotTheGaps) {
    struct TCase {
        int X, Y;
        std::optional<TMatrixCell> Hit;
    };
    // Cells start every 13 pixels from 3, and a hit includes the right edge of CellRect: x from 3
    // to 13 is column 0, although its last painted pixel is 12. 14 and 15 are gap, and 16 starts
    // column 1. Column 15 starts at 3 + 15 * 13 = 198, so 205 hits it and 209 lies past its edge
    // at 208.
    const TCase cases[] = {
        {3, 3, TMatrixCell{0, 0}},    {13, 3, TMatrixCell{0, 0}},  {14, 3, std::nullopt},
        {15, 3, std::nullopt},        {16, 16, TMatrixCell{1, 1}}, {0, 0, std::nullopt},
        {205, 3, TMatrixCell{0, 15}}, {209, 3, std::nullopt},  // the last column, then past it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        // Picks grows over the whole test, so it is emptied to judge each click alone.
        Picks.clear();
        LeftClick(c.X, c.Y);
        if (!c.Hit) {
            EXPECT_TRUE(Picks.empty());
            continue;
        }
        // ASSERT leaves the test on a wrong count, which keeps Picks[0] from being read in an
        // empty vector.
        ASSERT_EQ(Picks.size(), 1u);
        EXPECT_EQ(Picks[0].Row, c.Hit->Row);
        EXPECT_EQ(Picks[0].Col, c.Hit->Col);
        EXPECT_EQ(Picks[0].Color, Matrix->GetCell(c.Hit->Row, c.Hit->Col));
    }
}

TEST_F(ColorMatrixTest, RightPressStoresThePointButOnlyALeftClickPicks) {
    // The point lies in cell 1,1, so it is the button and not a gap that keeps the pick from
    // happening.
    Press(WM_RBUTTONDOWN, 16, 16);
    Release(WM_RBUTTONUP, 16, 16);
    EXPECT_TRUE(Picks.empty());
    EXPECT_EQ(Matrix->MouseDownPoint().x, 16);
    EXPECT_EQ(Matrix->MouseDownPoint().y, 16);

    // Row 2 starts at 3 + 2 * 13 = 29, so this is the first pixel of cell 2,0.
    LeftClick(3, 29);
    ASSERT_EQ(Picks.size(), 1u);
    EXPECT_EQ(Picks[0].Row, 2);
    EXPECT_EQ(Picks[0].Col, 0);
}

TEST_F(ColorMatrixTest, DefaultPickStoresTheColourAndFiresThePickOutput) {
    // This matrix has no OnColorPick handler, so the click takes the default path: the cell's
    // colour goes to CurrentColor and out through onPick.
    TColorMatrix matrix(Form.get());
    std::vector<TData> fired;
    matrix.onPick.Link(TWorkPoint{[&](TData& data, int) { fired.push_back(data); }});
    matrix.SetCell(1, 1, 0x00ABCDEF, TRepaint::CellOnly);
    // Cell 1,1 starts at 16 in both directions, so 20,20 is well inside it.
    SendMessageA(matrix.Panel()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, Point(20, 20));
    SendMessageA(matrix.Panel()->Handle(), WM_LBUTTONUP, 0, Point(20, 20));
    EXPECT_EQ(matrix.CurrentColor, 0x00ABCDEFu);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], TData::Integer(0x00ABCDEF));
}

TEST_F(ColorMatrixTest, OneCellSetQuietlyIsPaintedIntoTheImageAtOnce) {
    Matrix->SetCell(1, 2, 0x000000FF, TRepaint::CellOnly);
    // Column 2 starts at 3 + 2 * 13 = 29 and row 1 at 3 + 13 = 16. The corner pixel belongs to the
    // grey frame, while 4 pixels further in is the cell's own colour.
    const RECT r = Matrix->CellRect(1, 2);
    EXPECT_EQ(r.left, 29);
    EXPECT_EQ(r.top, 16);
    TBitmap& image = Matrix->Image();
    EXPECT_EQ(image.Pixel(r.left, r.top), 0x00808080u);
    EXPECT_EQ(image.Pixel(r.left + 4, r.top + 4), 0x000000FFu);
}

// Border width 1: a grey 1-pixel frame around an 8 x 8 square of the colour, as painted on
// the control; the gaps show the background colour.
TEST_F(ColorMatrixTest, PaintedCellHasAOnePixelFrame) {
    Matrix->SetCell(0, 0, 0x0000FF00, TRepaint::Control);
    auto shot = Painted();
    const RECT r = Matrix->CellRect(0, 0);
    for (int x = r.left; x < r.right; ++x)
        for (int y = r.top; y < r.bottom; ++y) {
            // The right and bottom of a RECT are exclusive, so the last painted pixel is one less.
            const bool edge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
            EXPECT_EQ(shot->Pixel(x, y), edge ? 0x00808080u : 0x0000FF00u) << x << "," << y;
        }
    EXPECT_EQ(shot->Pixel(r.right, r.top), 0x00FFFFFFu);
    EXPECT_EQ(shot->Pixel(r.left - 1, r.top), 0x00FFFFFFu);
}

TEST_F(ColorMatrixTest, BorderWidthsAndCellSizesChooseHowACellIsDrawn) {
    struct TCase {
        int Border, CellW, CellH;
        int X, Y;  // offset into the cell
        uint32_t Expected;
    };
    const uint32_t red = 0x000000FF, grey = 0x00808080;
    const TCase cases[] = {
        {0, 10, 10, 0, 0, red},   // no frame: the colour to the edge
        {2, 10, 10, 1, 1, grey},  // a 2-pixel frame
        {2, 10, 10, 2, 2, red},
        {1, 1, 10, 0, 0, red},  // one pixel wide: no frame whatever the border
        {1, 1, 1, 0, 0, red},   // one pixel
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Border) + " " + std::to_string(c.CellW) + "x" +
                     std::to_string(c.CellH));
        // A fresh matrix for each case, so no border or cell size carries over from the one
        // before.
        TColorMatrix matrix(Form.get());
        matrix.BorderWidth = c.Border;
        matrix.SetCellWidth(c.CellW);
        matrix.SetCellHeight(c.CellH);
        matrix.SetCell(0, 0, red, TRepaint::CellOnly);
        const RECT r = matrix.CellRect(0, 0);
        EXPECT_EQ(matrix.Image().Pixel(r.left + c.X, r.top + c.Y), c.Expected);
    }
}

TEST_F(ColorMatrixTest, ReplaceColorChangesEveryMatchingCell) {
    Matrix->SetRows(2);
    Matrix->SetCols(2);
    // The two matching cells share neither row nor column, and the 8 shows that other colours are
    // left alone.
    Matrix->SetCell(0, 0, 7, TRepaint::CellOnly);
    Matrix->SetCell(1, 1, 7, TRepaint::CellOnly);
    Matrix->SetCell(0, 1, 8, TRepaint::CellOnly);
    Matrix->ReplaceColor(7, 0x000000FF, false);
    EXPECT_EQ(Matrix->GetCell(0, 0), 0x000000FFu);
    EXPECT_EQ(Matrix->GetCell(1, 1), 0x000000FFu);
    EXPECT_EQ(Matrix->GetCell(0, 1), 8u);
    const RECT r = Matrix->CellRect(1, 1);
    // An offset of 3 is past the 1-pixel frame, so the colour itself is read.
    EXPECT_EQ(Matrix->Image().Pixel(r.left + 3, r.top + 3), 0x000000FFu);
    // Quietly: the code changes, the image does not.
    Matrix->ReplaceColor(0x000000FF, 0x00FF0000, true);
    EXPECT_EQ(Matrix->GetCell(1, 1), 0x00FF0000u);
    EXPECT_EQ(Matrix->Image().Pixel(r.left + 3, r.top + 3), 0x000000FFu);
}

// A paint clears the image, runs the hooks around the cells (OnDrawCell instead of DrawCell)
// and copies the image to the control; with KeepImage the image is not cleared.
TEST_F(ColorMatrixTest, PaintRunsTheHooksInOrder) {
    Matrix->SetRows(1);
    Matrix->SetCols(2);
    std::vector<std::string> calls;
    Matrix->OnBeforePaint = [&](TControl&) { calls.push_back("before"); };
    Matrix->OnAfterPaint = [&](TControl&) { calls.push_back("after"); };
    Matrix->OnDrawCell = [&](TColorMatrix& sender, const RECT& rect, int row, int col, uint32_t) {
        calls.push_back("cell " + std::to_string(row) + "," + std::to_string(col));
        // Fills the whole rectangle, so a blue corner pixel further down shows that the usual grey
        // frame was not drawn.
        sender.Image().Canvas().FillRect(rect, 0x00FF0000);
    };
    EXPECT_FALSE(Matrix->HasNoPaintHooks());
    auto shot = Painted();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "cell 0,0", "cell 0,1", "after"}));
    const RECT r = Matrix->CellRect(0, 1);
    EXPECT_EQ(shot->Pixel(r.left, r.top), 0x00FF0000u);
    // The pixel 1,1 lies in the gap before the first cell, which starts at 3, so it shows what the
    // clearing left.
    EXPECT_EQ(shot->Pixel(1, 1), 0x00FFFFFFu);

    Matrix->OnBeforePaint = nullptr;
    Matrix->OnDrawCell = nullptr;
    Matrix->KeepImage = true;
    // The patch covers pixels 0 and 1 both ways, where no cell is drawn. It can reach the control
    // only if the paint does not clear the image first.
    Matrix->Image().Canvas().FillRect(RECT{0, 0, 2, 2}, 0x000000FF);
    shot = Painted();
    EXPECT_EQ(shot->Pixel(1, 1), 0x000000FFu);
}

// With cell names set, the control is a table of its cells for assistive tools, row by row:
// each cell named by its colour, at its place on the screen, picked by its default action.
TEST_F(ColorMatrixTest, CellsAreNamedForAssistiveTools) {
    Matrix->SetRows(2);
    Matrix->SetCols(3);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            Matrix->SetCell(row, col, static_cast<uint32_t>(row * 16 + col), TRepaint::Control);
    Matrix->CellName = [](uint32_t color) { return "colour " + std::to_string(color); };

    const std::vector<access_test::TElement> cells = access_test::WalkWindow(Wnd());
    ASSERT_EQ(cells.size(), 6u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Turns the position in the walk into a cell, three to a row: element 4 is row 1, column
        // 1.
        const int row = static_cast<int>(i) / 3, col = static_cast<int>(i) % 3;
        EXPECT_EQ(cells[i].Name(), "colour " + std::to_string(row * 16 + col));
        EXPECT_EQ(cells[i].Role(), ROLE_SYSTEM_CELL);
        RECT expected = Matrix->CellRect(row, col);
        // A null target window means screen coordinates, and the RECT is passed as its two corner
        // points.
        MapWindowPoints(Wnd(), nullptr, reinterpret_cast<POINT*>(&expected), 2);
        const RECT at = cells[i].Location();
        EXPECT_EQ(at.left, expected.left);
        EXPECT_EQ(at.top, expected.top);
        EXPECT_EQ(at.right, expected.right);
    }
    // Element 4 has the colour 1 * 16 + 1 = 17. Its default action reaches the same OnColorPick
    // handler as a click, with no mouse message sent by the test.
    EXPECT_EQ(cells[4].DoDefaultAction(), S_OK);
    ASSERT_EQ(Picks.size(), 1u);
    EXPECT_EQ(Picks[0].Row, 1);
    EXPECT_EQ(Picks[0].Col, 1);
    EXPECT_EQ(Picks[0].Color, 17u);
}
