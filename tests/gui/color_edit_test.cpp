// TColorEdit on real rows in a shown main form: the pop-up and what it holds, opening and
// closing it with clicks on the row's cells, where it is placed, and the four picks made with
// real clicks on the pop-up's own controls (the colour dialog answered through the dialogs
// seam), the program-wide recent colours, releasing and destroying.
#include "editors/color_edit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rows/value_box.h"
#include "runtime/application.h"
#include "tests/gui/combo_support.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/row_fixture.h"
#include "tests/gui/accessible_walk.h"
#include "tests/gui/runtime_fixture.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/named_colors.h"

using namespace prefdeck;

namespace {

int NamedIndex(std::string_view name) {
    for (size_t i = 0; i < kNamedColors.size(); ++i)
        if (kNamedColors[i].Name == name) return static_cast<int>(i);
    return -1;
}

class ColorEditTest : public TEditorRowFixture {
protected:
    void SetUp() override {
        RecentColors() = TRecentColors{};
        TEditorRowFixture::SetUp();
    }
    void TearDown() override {
        TEditorRowFixture::TearDown();
        RecentColors() = TRecentColors{};
    }
    void ReleaseEditor() override { Editor.reset(); }

    // As the panel does when a colour row becomes current.
    TColorEdit& Attach(TValueBox& row) {
        if (Editor) {
            ColorEditOps().Rebind(*Editor, row);
        } else {
            Editor.reset(static_cast<TColorEdit*>(ColorEditOps().Create(row).release()));
        }
        return *Editor;
    }

    // A left click at a point of the control's client area, as the mouse makes it.
    static void ClickAt(TControl& control, int x, int y) {
        SendMessageA(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    static void ClickCell(TColorMatrix& matrix, int row, int col) {
        const RECT r = matrix.CellRect(row, col);
        ClickAt(*matrix.Panel(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Opens the pop-up with a click on the value cell and picks a palette cell.
    void PickPalette(TValueBox& row, int paletteRow, int paletteCol) {
        if (!Editor->PopupOpen()) Click(*row.ValueCell);
        ClickCell(Editor->Palette(), paletteRow, paletteCol);
    }
    std::vector<uint32_t> RecentCells() const {
        std::vector<uint32_t> cells;
        for (int i = 0; i < kRecentColorCount; ++i)
            cells.push_back(Editor->RecentRow().GetCell(0, i));
        return cells;
    }

    std::unique_ptr<TColorEdit> Editor;
};

}  // namespace

TEST_F(ColorEditTest, ThePopupHoldsPaletteRecentRowListAndLink) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    TForm& popup = *editor.Popup();
    EXPECT_FALSE(popup.Visible());
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_EQ(popup.Style(), static_cast<DWORD>(WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU));
    EXPECT_EQ(popup.ExStyle() & WS_EX_CONTROLPARENT, static_cast<DWORD>(WS_EX_CONTROLPARENT));
    EXPECT_EQ(popup.Width(), 166);
    EXPECT_EQ(popup.Height(), 289);

    TColorMatrix& palette = editor.Palette();
    EXPECT_EQ(palette.Rows(), 18);
    EXPECT_EQ(palette.Cols(), 12);
    EXPECT_EQ(palette.Panel()->Parent(), &popup);
    EXPECT_EQ(palette.GetCell(0, 0), 0x000000u);
    EXPECT_EQ(palette.GetCell(5, 0), 0x0000FFu);
    EXPECT_EQ(palette.GetCell(17, 11), 0xFFFFFFu);
    EXPECT_EQ(palette.GetCell(6, 6), PaletteColor(6, 6));
    EXPECT_EQ(PaletteColor(6, 6), 0x00009900u);

    TColorMatrix& recent = editor.RecentRow();
    TPanel& recentControl = *recent.Panel();
    EXPECT_EQ(recent.Rows(), 1);
    EXPECT_EQ(recent.Cols(), 10);
    EXPECT_EQ(recent.CellWidth(), 12);
    EXPECT_EQ(recentControl.Height(), 16);
    EXPECT_EQ(recentControl.Style(),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                 SS_NOPREFIX | SS_NOTIFY | SS_CENTERIMAGE));
    EXPECT_EQ(RecentCells(), std::vector<uint32_t>(10, clWindow));
    EXPECT_TRUE(editor.RecentList().empty());

    // From top to bottom: palette, recent row, bottom bar with the list left of the link.
    TControl& holder = *recentControl.Parent();
    TControl& bar = *editor.Link().Control()->Parent();
    EXPECT_EQ(holder.Parent(), palette.Panel());
    EXPECT_EQ(bar.Parent(), palette.Panel());
    EXPECT_GE(holder.Top(), palette.CellRect(17, 0).bottom + 3);
    EXPECT_EQ(holder.Top() + holder.Height(), bar.Top());
    EXPECT_EQ(bar.Height(), 22);
    TControl& link = *editor.Link().Control();
    TControl& list = *editor.ColorList().Control();
    EXPECT_EQ(link.Text(), "More colors...");
    EXPECT_EQ(link.Width(), 64);
    EXPECT_EQ(link.Font().Color, 0x00808080u);
    EXPECT_EQ(link.Left() + link.Width(), bar.Width() - 2);
    EXPECT_EQ(list.Left(), 2);
    EXPECT_EQ(list.Left() + list.Width(), link.Left());
    EXPECT_EQ(editor.ColorList().SelectedName(), "Red");
}

TEST_F(ColorEditTest, AttachedCellsTakeTheWindowColourAndTwoClicksOpenAndClose) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    EXPECT_EQ(row.ValueCell->Color(), clWindow);
    EXPECT_EQ(row.GlyphCell->Color(), clWindow);

    Click(*row.ValueCell);
    TForm& popup = *editor.Popup();
    EXPECT_TRUE(editor.PopupOpen());
    EXPECT_TRUE(IsWindowVisible(popup.Handle()));
    EXPECT_TRUE(popup.ExStyle() & WS_EX_TOPMOST);
    EXPECT_TRUE(editor.ColorList().Control()->Visible());
    const TRect glyph = row.GlyphCell->ScreenRect();
    EXPECT_EQ(popup.Left(), glyph.Left);
    EXPECT_EQ(popup.Top(), glyph.Bottom);
    EXPECT_TRUE(Area->Focused());

    Click(*row.GlyphCell);
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_FALSE(IsWindowVisible(popup.Handle()));
    EXPECT_FALSE(editor.ColorList().Control()->Visible());
    EXPECT_EQ(Selects, 0);
    EXPECT_TRUE(Reports.empty());
}

// Alt+F4 on the active pop-up closes it like a second click: the next click opens it again.
TEST_F(ColorEditTest, ClosingThePopupByItsSystemMenuClosesIt) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    Click(*row.ValueCell);
    ASSERT_TRUE(editor.PopupOpen());
    SendMessageA(editor.Popup()->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_FALSE(IsWindowVisible(editor.Popup()->Handle()));
    Click(*row.ValueCell);
    EXPECT_TRUE(editor.PopupOpen());
    EXPECT_TRUE(IsWindowVisible(editor.Popup()->Handle()));
}

// Below the glyph cell; above it when the pop-up would reach the bottom of the screen; moved
// in from the right edge and from the left edge.
TEST_F(ColorEditTest, ThePopupIsPlacedOnTheScreen) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    TForm& form = *Form->Form();
    TForm& popup = *editor.Popup();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN),
              screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct TCase {
        const char* Name;
        int FormLeft, FormTop;
    };
    for (const TCase& c : {TCase{"middle", 100, 100}, TCase{"bottom", 100, screenHeight - 150},
                           TCase{"right", screenWidth - 200, 100}, TCase{"left", -200, 100}}) {
        SCOPED_TRACE(c.Name);
        form.SetPosition(c.FormLeft, c.FormTop);
        Click(*row.ValueCell);
        ASSERT_TRUE(editor.PopupOpen());
        const TRect glyph = row.GlyphCell->ScreenRect();
        int left = glyph.Left;
        if (screenWidth < popup.Width() + glyph.Right) left = screenWidth - popup.Width();
        if (glyph.Left < 0) left = 0;
        const int top = screenHeight > popup.Height() + glyph.Bottom ? glyph.Bottom
                                                                     : glyph.Top - popup.Height();
        EXPECT_EQ(popup.Left(), left);
        EXPECT_EQ(popup.Top(), top);
        const std::string name = c.Name;
        if (name == "bottom") {
            EXPECT_EQ(popup.Top() + popup.Height(), glyph.Top);
        } else if (name == "right") {
            EXPECT_EQ(popup.Left() + popup.Width(), screenWidth);
        } else if (name == "left") {
            EXPECT_EQ(popup.Left(), 0);
        }
        Click(*row.ValueCell);
        ASSERT_FALSE(editor.PopupOpen());
    }
}

TEST_F(ColorEditTest, PickingPaletteRedWritesClRedAndReportsItsCode) {
    TValueBox& row = Make("Error=Help|8|$00808080");
    TColorEdit& editor = Attach(row);
    PickPalette(row, 5, 0);
    EXPECT_EQ(row.ValueText(), "clRed");
    EXPECT_EQ(row.Record().Prop.Value, "clRed");
    EXPECT_EQ(row.GlyphCell->Font().Color, 0x000000FFu);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Name, "Error");
    EXPECT_EQ(Reports[0].Value, TData::Integer(0x000000FF));
    EXPECT_TRUE(row.Record().Data.IsEmpty());
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_FALSE(IsWindowVisible(editor.Popup()->Handle()));
    EXPECT_EQ(editor.RecentRow().GetCell(0, 0), 0x000000FFu);
    EXPECT_EQ(RecentColors().Codes[0], 0x000000FFu);
    EXPECT_TRUE(Area->Focused());
    // The recent cell is drawn into the row's image at once.
    const RECT r = editor.RecentRow().CellRect(0, 0);
    EXPECT_EQ(editor.RecentRow().Image().Pixel(r.left + 5, r.top + 5), 0x000000FFu);
}

TEST_F(ColorEditTest, AnUnnamedColourIsWrittenInHexAndTheSameColourTwiceIsKeptOnce) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    PickPalette(row, 1, 1);  // red 51, green 0, blue 51
    EXPECT_EQ(row.ValueText(), "$00330033");
    EXPECT_EQ(row.Record().Prop.Value, "$00330033");
    PickPalette(row, 1, 1);
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[1].Value, TData::Integer(0x00330033));
    EXPECT_EQ(editor.RecentList(), std::vector<uint32_t>{0x00330033});
    EXPECT_EQ(editor.RecentRow().GetCell(0, 1), clWindow);
    EXPECT_EQ(ColorEditText(0x00996633), "$00996633");
    EXPECT_EQ(ColorEditText(0x80000005), "clWindow");
}

TEST_F(ColorEditTest, TheEleventhColourPushesTheOldestOut) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    for (int i = 0; i < 11; ++i)
        PickPalette(row, 1, i);
    std::vector<uint32_t> expected;
    for (int i = 10; i >= 1; --i)
        expected.push_back(PaletteColor(1, i));
    EXPECT_EQ(editor.RecentList(), expected);
    EXPECT_EQ(RecentCells(), expected);
    EXPECT_EQ(std::vector<uint32_t>(RecentColors().Codes.begin(), RecentColors().Codes.end()),
              expected);
}

// Before any pick the recent cells hold the window colour: picking one writes clWindow and
// leaves the recent row as it is; a recent pick never reorders the row.
TEST_F(ColorEditTest, RecentPicksApplyButDoNotChangeTheRecentRow) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    Click(*row.ValueCell);
    ClickCell(editor.RecentRow(), 0, 3);
    EXPECT_EQ(row.ValueText(), "clWindow");
    EXPECT_EQ(row.Record().Prop.Value, "clWindow");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(static_cast<int32_t>(clWindow)));
    EXPECT_TRUE(editor.RecentList().empty());
    EXPECT_EQ(RecentCells(), std::vector<uint32_t>(10, clWindow));
    EXPECT_FALSE(editor.PopupOpen());

    PickPalette(row, 5, 0);
    PickPalette(row, 17, 11);
    Click(*row.ValueCell);
    ClickCell(editor.RecentRow(), 0, 1);
    EXPECT_EQ(row.ValueText(), "clRed");
    EXPECT_EQ(editor.RecentList(), (std::vector<uint32_t>{0xFFFFFF, 0x0000FF}));
}

TEST_F(ColorEditTest, ListPicksOfDefaultAndWindow) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    Click(*row.ValueCell);
    ASSERT_TRUE(PickDroppedItem(*editor.ColorList().Box(), NamedIndex("Default")));
    EXPECT_EQ(row.ValueText(), "clDefault");
    EXPECT_EQ(row.Record().Prop.Value, "clDefault");
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(0x20000000));
    EXPECT_EQ(Reports[1].Value, TData::Integer(0x20000000));
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_EQ(editor.RecentList().front(), clDefault);

    Reports.clear();
    Click(*row.ValueCell);
    ASSERT_TRUE(PickDroppedItem(*editor.ColorList().Box(), NamedIndex("Window")));
    const uint32_t window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(row.ValueText(), "clWindow");
    EXPECT_EQ(row.GlyphCell->Font().Color, window);
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(static_cast<int32_t>(window)));
    EXPECT_EQ(Reports[1].Value, TData::Integer(static_cast<int32_t>(window)));
}

// The dialog starts from the row's colour, all custom colours white, owned by the main
// window; a colour taken from it is applied and the row is released.
TEST_F(ColorEditTest, MoreColorsAppliesTheDialogColourAndReleasesTheRow) {
    TValueBox& row = Make("C=Help|8|clWindow");
    TColorEdit& editor = Attach(row);
    Script.Queue(TDialogAnswer::PickColor(0x00336699));
    Click(*row.ValueCell);
    Click(*editor.Link().Control());
    ASSERT_EQ(Script.Calls.size(), 1u);
    const TColorDialogOptions& asked = Script.Calls[0].Color;
    EXPECT_EQ(asked.Flags, static_cast<DWORD>(CC_RGBINIT | CC_FULLOPEN));
    EXPECT_EQ(asked.Color, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(asked.CustomColors, WhiteCustomColors());
    EXPECT_EQ(Script.Calls[0].Owner, Application().MainWindow());
    EXPECT_NE(Script.Calls[0].Owner, nullptr);

    EXPECT_EQ(row.ValueText(), "$00336699");
    EXPECT_EQ(row.Record().Prop.Value, "$00336699");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Value, TData::Integer(0x00336699));
    EXPECT_FALSE(editor.PopupOpen());
    // Released: the cells have their colour back and a click selects the row again.
    EXPECT_EQ(row.ValueCell->Color(), kRowColor);
    EXPECT_EQ(row.GlyphCell->Color(), kRowColor);
    Click(*row.ValueCell);
    EXPECT_EQ(Selects, 1);
    EXPECT_FALSE(editor.PopupOpen());
}

TEST_F(ColorEditTest, CancellingTheDialogChangesNothing) {
    TValueBox& row = Make("C=Help|8|clRed");
    TColorEdit& editor = Attach(row);
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::Color));
    Click(*row.ValueCell);
    Click(*editor.Link().Control());
    EXPECT_TRUE(Script.AllAnswered());
    EXPECT_EQ(row.ValueText(), "clRed");
    EXPECT_TRUE(Reports.empty());
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_EQ(row.ValueCell->Color(), clWindow);
}

TEST_F(ColorEditTest, ReleasingAndMovingToAnotherRowGiveCellsBack) {
    TValueBox& first = Make("A=Help|8|clRed");
    TValueBox& second = Make("B=Help|8|clBlue");
    TColorEdit& editor = Attach(first);
    Click(*first.ValueCell);
    ASSERT_TRUE(editor.PopupOpen());
    ColorEditOps().Commit(editor, first);
    EXPECT_FALSE(editor.PopupOpen());
    EXPECT_FALSE(IsWindowVisible(editor.Popup()->Handle()));
    EXPECT_EQ(first.ValueCell->Color(), kRowColor);
    Click(*first.ValueCell);
    EXPECT_EQ(Selects, 1);

    Attach(first);
    Attach(second);
    EXPECT_EQ(first.ValueCell->Color(), kRowColor);
    EXPECT_EQ(first.GlyphCell->Color(), kRowColor);
    EXPECT_EQ(second.ValueCell->Color(), clWindow);
    EXPECT_EQ(editor.ColorList().SelectedName(), "Blue");
    Click(*first.ValueCell);
    EXPECT_EQ(Selects, 2);
    Click(*second.ValueCell);
    EXPECT_TRUE(editor.PopupOpen());
    EXPECT_EQ(Selects, 2);
}

// The recent colours outlive the instance: the next one shows them (a section reload).
TEST_F(ColorEditTest, DestroyingKeepsTheRecentColoursAndGivesALivingRowItsCells) {
    TValueBox& row = Make("C=Help|8|clRed");
    Attach(row);
    PickPalette(row, 5, 0);
    PickPalette(row, 0, 5);
    Click(*row.ValueCell);
    HWND popup = Editor->Popup()->Handle();
    Editor.reset();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(row.ValueCell->Color(), kRowColor);
    EXPECT_EQ(row.GlyphCell->Color(), kRowColor);
    Click(*row.ValueCell);
    EXPECT_EQ(Selects, 1);

    TColorEdit& next = Attach(row);
    EXPECT_EQ(next.RecentList().size(), 10u);
    EXPECT_EQ(next.RecentRow().GetCell(0, 0), PaletteColor(0, 5));
    EXPECT_EQ(next.RecentRow().GetCell(0, 1), 0x0000FFu);
    EXPECT_EQ(next.RecentRow().GetCell(0, 2), clWindow);
    // A colour already in the row is not added again.
    PickPalette(row, 5, 0);
    EXPECT_EQ(next.RecentRow().GetCell(0, 0), PaletteColor(0, 5));
}

// A load destroys the rows before it empties the slots.
TEST_F(ColorEditTest, DestroyingAfterTheRowIsGoneTouchesNothing) {
    TValueBox& row = Make("C=Help|8|clRed");
    Attach(row);
    Click(*row.ValueCell);
    Rows.clear();
    Editor.reset();
    EXPECT_EQ(Area->ChildCount(), 0u);
    EXPECT_EQ(RecentColors().Codes[0], clWindow);
}

// A pick made with the system's mouse input on the shown pop-up.
TEST_F(ColorEditTest, ARealMouseClickOnThePalettePicks) {
    TValueBox& row = Make("C=Help|8|clBlack");
    TColorEdit& editor = Attach(row);
    Click(*row.ValueCell);
    ASSERT_TRUE(editor.PopupOpen());
    PumpFor(50);
    const RECT cell = editor.Palette().CellRect(5, 0);
    POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(editor.Palette().Panel()->Handle(), &at);
    SetCursorPos(at.x, at.y);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    EXPECT_TRUE(PumpUntil([&] { return !Reports.empty(); }, 3000));
    EXPECT_EQ(row.ValueText(), "clRed");
}

// The panel's handler may reload the rows and drop the editor while a pick reports: nothing
// of either is touched afterwards.
TEST_F(ColorEditTest, AReportThatEndsTheEditorAndTheRowIsTheLastThingAPickDoes) {
    TValueBox& row = Make("C=Help|8|clRed");
    Attach(row);
    int reports = 0;
    row.Rec.OnChange = [this, &reports](const std::string&, TData&) {
        ++reports;
        Rows.clear();
        Editor.reset();
    };
    Click(*row.ValueCell);
    ASSERT_TRUE(PickDroppedItem(*Editor->ColorList().Box(), NamedIndex("Blue")));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Editor, nullptr);
    EXPECT_EQ(Area->ChildCount(), 0u);
    EXPECT_EQ(RecentColors().Codes[0], 0xFF0000u);
}

// Default and None are no colours: the glyph cell and the recent row draw them with a look of
// their own (None white struck through in red, Default hatched), framed in grey.
TEST_F(ColorEditTest, DefaultAndNoneHaveSwatchesOfTheirOwn) {
    TValueBox& none = Make("N=Help|8|clNone");
    TLabel& glyph = *none.GlyphCell;
    TBitmap shot(glyph.Width(), glyph.Height());
    glyph.PaintTo(shot.Dc());
    const int side = std::min(glyph.Width(), glyph.Height()) - 6;
    const int left = (glyph.Width() - side) / 2, top = (glyph.Height() - side) / 2;
    EXPECT_EQ(shot.Pixel(left, top), 0x808080u);                 // the frame
    EXPECT_EQ(shot.Pixel(left + 2, top + 1), 0xFFFFFFu);         // white inside
    EXPECT_EQ(shot.Pixel(left + side - 2, top + 1), 0x0000FFu);  // the red stroke
    EXPECT_EQ(shot.Pixel(left + 1, top + side - 2), 0x0000FFu);

    TColorEdit& editor = Attach(none);
    Click(*none.ValueCell);
    ASSERT_TRUE(PickDroppedItem(*editor.ColorList().Box(), NamedIndex("Default")));
    EXPECT_EQ(none.GlyphCell->Font().Color, clDefault);
    const RECT r = editor.RecentRow().CellRect(0, 0);
    TBitmap& image = editor.RecentRow().Image();
    int grey = 0, window = 0;
    for (int x = r.left + 1; x < r.right - 1; ++x)
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            const uint32_t pixel = image.Pixel(x, y);
            grey += pixel == 0xA0A0A0u;
            window += pixel == GetSysColor(COLOR_WINDOW);
        }
    EXPECT_GT(grey, 0);
    EXPECT_GT(window, 0);
    EXPECT_EQ(image.Pixel(r.left, r.top), 0x808080u);
}

// The pop-up's cells are named as the value cell would name their colour; picking one through
// its default action applies it as a click does.
TEST_F(ColorEditTest, ThePopupCellsAreNamedByTheirColours) {
    TValueBox& row = Make("Error=Help|8|$00808080");
    TColorEdit& editor = Attach(row);
    Click(*row.ValueCell);
    ASSERT_TRUE(editor.PopupOpen());
    const std::vector<access_test::TElement> palette =
        access_test::WalkWindow(editor.Palette().Panel()->Handle());
    const int cols = editor.Palette().Cols();
    ASSERT_EQ(palette.size(), static_cast<size_t>(editor.Palette().Rows() * cols));
    EXPECT_EQ(palette[static_cast<size_t>(5 * cols)].Name(), "clRed");
    EXPECT_EQ(palette[static_cast<size_t>(cols + 1)].Name(), "$00330033");
    const std::vector<access_test::TElement> recent =
        access_test::WalkWindow(editor.RecentRow().Panel()->Handle());
    ASSERT_EQ(recent.size(), static_cast<size_t>(kRecentColorCount));
    EXPECT_EQ(recent[0].Name(), ColorEditText(editor.RecentRow().GetCell(0, 0)));

    palette[static_cast<size_t>(5 * cols)].DoDefaultAction();
    EXPECT_EQ(row.ValueText(), "clRed");
    EXPECT_FALSE(editor.PopupOpen());
}
