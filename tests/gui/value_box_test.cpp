// TValueBox on real windows: the cells it builds and their layout, what each type shows, group
// title rows, the relays driven by real mouse messages, and destruction (also after the
// container went first).
#include "rows/value_box.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/row_plan.h"
#include "rows/row_glyph.h"
#include "rows/row_windows.h"
#include "rows/scramble.h"
#include "tests/gui/row_fixture.h"
#include "ui/canvas.h"

using namespace prefdeck;

namespace {

// Takes a width and a height, not a right and bottom edge, so R(176, 0, 224, 19) ends at x = 400.
TRect R(int left, int top, int width, int height) {
    return TRect::FromSize(left, top, width, height);
}

// Pixels of the control's painting in exactly this colour.
int PixelsInColor(TControl& control, uint32_t color) {
    // The bitmap has the control's own size and PaintTo draws into its device context, so the
    // count needs no visible window and no paint message.
    TBitmap image(control.Width(), control.Height());
    control.PaintTo(image.Dc());
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += image.Pixel(x, y) == color;
    // Only exact matches were counted, so pixels blended by font smoothing do not contribute.
    // Callers therefore test for zero or for a lower bound, not for an exact number.
    return count;
}

// Asks the window itself instead of the control's Text(), so it proves that the text reached
// Windows. It suits windowed cells only, since a windowless one has no window of its own to ask.
// Text beyond 255 characters is cut, and the zeroed buffer yields an empty string if the call
// fetches nothing.
std::string WindowText(const TControl& control) {
    char text[256]{};
    GetWindowTextA(control.Handle(), text, sizeof text);
    return text;
}

using ValueBoxTest = TRowFixture;

}  // namespace

// Pins the child order as well as the geometry, because the cells are looked up by index here: 0
// grid line, 1 marker, 2 name, 3 splitter, 4 value, 5 glyph. A new cell in between shifts these
// indices and the window count below.
TEST_F(ValueBoxTest, BuildsItsCellsInCreationOrder) {
    // The line reads name=description|type|value, so this row is called "Size", has type code 1
    // and the value 640.
    auto row = Make("Size=Width of the window|1|640");
    TPanel& panel = *row->RowPanel;
    EXPECT_EQ(panel.Parent(), Area);
    EXPECT_EQ(GetParent(panel.Handle()), Area->Handle());
    EXPECT_EQ(panel.Align(), TAlign::Top);
    EXPECT_EQ(panel.Bounds(), R(0, 0, 400, 20));
    EXPECT_EQ(panel.Color(), kRowColor);
    EXPECT_EQ(panel.Edge(), TEdge::None);
    EXPECT_EQ(row->Rec.RowStyle, panel.Style());
    EXPECT_EQ(row->Rec.RowExStyle, panel.ExStyle());
    EXPECT_EQ(panel.Style() & SS_SUNKEN, 0u);

    // Name, value and glyph cell are windows in the row panel; grid line, marker and splitter
    // are windowless parts of it: the row is four windows.
    ASSERT_EQ(panel.ChildCount(), 6u);
    for (size_t i = 0; i < panel.ChildCount(); ++i) {
        const bool part = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(panel.Child(i)->IsWindowless(), part) << i;
        if (!part) {
            EXPECT_EQ(GetParent(panel.Child(i)->Handle()), panel.Handle()) << i;
        }
    }
    // Starts at 1 for the row panel itself, because EnumChildWindows reports only what lies below
    // it. The callback's comma expression adds one and then returns TRUE, which keeps the
    // enumeration going.
    int windows = 1;
    EnumChildWindows(
        panel.Handle(), [](HWND, LPARAM n) { return ++*reinterpret_cast<int*>(n), TRUE; },
        reinterpret_cast<LPARAM>(&windows));
    EXPECT_EQ(windows, kPropertyRowWindows);

    TControl& grid = *panel.Child(0);
    EXPECT_EQ(grid.Align(), TAlign::Bottom);
    // The line takes the bottom pixel of the 20-pixel row, which is why the other cells are 19
    // high.
    EXPECT_EQ(grid.Bounds(), R(0, 19, 400, 1));
    EXPECT_EQ(grid.Color(), kLineColor);
    EXPECT_EQ(grid.Text(), "");

    TLabel& marker = *row->MarkerCell;
    EXPECT_EQ(panel.Child(1), &marker);
    EXPECT_EQ(row->Rec.MarkerCell.Get(), &marker);
    EXPECT_EQ(marker.Align(), TAlign::Left);
    EXPECT_EQ(marker.Bounds(), R(0, 0, 20, 19));
    EXPECT_EQ(marker.Font().Name, "Terminal");
    EXPECT_EQ(marker.FontSpec().PixelHeight, 20);
    EXPECT_EQ(marker.Font().Color, kLineColor);
    EXPECT_EQ(marker.TextAlign(), THorzAlign::Center);
    EXPECT_EQ(marker.VertAlign(), TVertAlign::Center);
    EXPECT_EQ(marker.Text(), "");

    TPanel& name = *row->NameCell;
    EXPECT_EQ(panel.Child(2), &name);
    EXPECT_EQ(row->Rec.NameCell.Get(), &name);
    EXPECT_EQ(name.Align(), TAlign::Left);
    // The marker's 20 pixels come first, so the name cell starts where they end.
    EXPECT_EQ(name.Left(), 20);
    EXPECT_EQ(name.Height(), 19);
    EXPECT_TRUE(name.DoubleBuffered());
    EXPECT_EQ(name.VertAlign(), TVertAlign::Center);
    EXPECT_EQ(WindowText(name), "Size");
    EXPECT_EQ(row->Caption(), "Size");

    TSplitter& splitter = *row->Splitter;
    EXPECT_EQ(panel.Child(3), &splitter);
    EXPECT_EQ(splitter.Align(), TAlign::Left);
    // The name cell's width is not fixed here, so the expected positions of splitter, glyph and
    // value cell are derived from their left neighbour's edge.
    EXPECT_EQ(splitter.Bounds(), R(name.Bounds().Right, 0, 1, 19));
    EXPECT_EQ(splitter.Color(), kLineColor);
    EXPECT_EQ(splitter.MinSizeNeighbour(), 80);
    EXPECT_EQ(splitter.MinSizeRest(), 80);
    EXPECT_EQ(splitter.Neighbour(), &name);
    EXPECT_TRUE(splitter.DoubleBuffered());
    EXPECT_TRUE(splitter.Enabled());

    TPanel& value = *row->ValueCell;
    TLabel& glyph = *row->GlyphCell;
    // The value cell is created before the glyph cell but lies to the right of it: left-aligned
    // cells take their place first and the Fill cell gets what remains.
    EXPECT_EQ(panel.Child(4), &value);
    EXPECT_EQ(panel.Child(5), &glyph);
    EXPECT_EQ(row->Rec.GlyphCell.Get(), &glyph);
    EXPECT_EQ(glyph.Align(), TAlign::Left);
    EXPECT_EQ(glyph.Bounds(), R(splitter.Bounds().Right, 0, 5, 19));
    EXPECT_EQ(glyph.Font().Name, "Webdings");
    EXPECT_EQ(glyph.TextAlign(), THorzAlign::Center);
    EXPECT_TRUE(glyph.DoubleBuffered());
    EXPECT_EQ(value.Align(), TAlign::Fill);
    EXPECT_EQ(value.Bounds(), R(glyph.Bounds().Right, 0, 400 - glyph.Bounds().Right, 19));
    EXPECT_TRUE(value.DoubleBuffered());
    EXPECT_EQ(value.VertAlign(), TVertAlign::Center);
    EXPECT_EQ(value.Color(), kRowColor);
    EXPECT_EQ(WindowText(value), "640");

    // Widening the name cell (as the panel does) moves splitter, glyph and value cell along.
    name.SetWidth(150);
    // Worked through: 20 for the marker plus 150 gives 170, the 1-pixel splitter puts the glyph at
    // 171, its 5 pixels put the value cell at 176, and 400 - 176 leaves 224.
    EXPECT_EQ(splitter.Left(), 170);
    EXPECT_EQ(glyph.Left(), 171);
    EXPECT_EQ(value.Bounds(), R(176, 0, 224, 19));

    // A tree marker is a one-character string, here the byte 0xC3, and it is stored as ordinary
    // label text.
    row->SetMarker(std::string(1, kMarkerMember));
    EXPECT_EQ(marker.Text(), "\xC3");
    EXPECT_EQ(row->Marker(), "\xC3");

    // The next row stacks below; without Resizable its splitter cannot be dragged.
    Rec.Resizable = false;
    // Make builds from the fixture's Rec, so a changed setting has to be in place before the call.
    // The first row is still alive, which is what pushes this one down to y = 20.
    auto second = Make("Other=Help|2|x");
    EXPECT_EQ(second->RowPanel->Bounds(), R(0, 20, 400, 20));
    EXPECT_FALSE(second->Splitter->Enabled());
}

// Each table entry is one line of settings text with everything the finished row must show for it.
// The record's value and the displayed text are separate columns because they differ for choices,
// lists, passwords and fonts.
TEST_F(ValueBoxTest, FillsTheCellsByType) {
    // Read at run time because the button face colour depends on the system's settings; the
    // clBtnFace case must resolve to the same value.
    const uint32_t btnFace = GetSysColor(COLOR_BTNFACE);
    // The line has to carry the scrambled form. The row then keeps the plain "secret" in its
    // record and shows six asterisks, one for each character.
    const std::string password = Scramble("secret", kDefaultScrambleKey);
    // The decoded form of "Arial,10,1,255,204": style 1 is fsBold and the colour 255 is 0xFF. A
    // font line with fields left out yields the default record instead, shown as [MS Sans
    // Serif]-8.
    const TFontRec arial{"Arial", 10, fsBold, 0xFF, 204};
    // Fills the colour column of rows with a plain glyph cell. It is never compared, since the
    // loop moves on before the colour check for those rows.
    constexpr uint32_t kNoGlyph = 0xFFFFFFFF;
    // Choice indexes count from zero: with low,mid,high, 1 shows "mid", 5 is held at the last item
    // "high", and a missing index shows "low". In "low,mid," index 2 picks the empty third item.
    // Type 14 with three items becomes vtCombo in flat mode, while with two it stays vtComboEx
    // with a check box, where index 0 gives the glyph 0xFE and index 1 gives 0xA8.
    struct Case {
        std::string line;
        bool flat;
        uint8_t type;
        std::string valueText;
        std::string value;
        std::string glyph;  // empty: a plain 5-pixel cell in "Webdings"
        uint32_t glyphColor;
        TFontRec font;  // FontValue, and the face and style of the value cell
    } cases[] = {
        {"Size=Help|1|640", false, vtInteger, "640", "640", "", kNoGlyph, {}},
        {"w;Breite=Help|2|a|b", false, vtString, "a|b", "a|b", "", kNoGlyph, {}},
        {"Mode=Help|4|1|low,mid,high", false, vtCombo, "mid", "low,mid,high", "", kNoGlyph, {}},
        {"Mode=Help|4|5|low,mid,high", false, vtCombo, "high", "low,mid,high", "", kNoGlyph, {}},
        {"Mode=Help|4|2|low,mid,", false, vtCombo, "", "low,mid,", "", kNoGlyph, {}},
        {"Mode=Help|4|low,mid,high", false, vtCombo, "low", "low,mid,high", "", kNoGlyph, {}},
        {"Align=Help|14|2|Left,Center,Right",
         false,
         vtComboEx,
         "Right",
         "Left,Center,Right",
         "\xA8",
         kCheckGlyphColor,
         {}},
        {"Align=Help|14|2|Left,Center,Right",
         true,
         vtCombo,
         "Right",
         "Left,Center,Right",
         "",
         kNoGlyph,
         {}},
        {"Flag=Help|14|0|Yes,No", true, vtComboEx, "Yes", "Yes,No", "\xFE", kCheckGlyphColor, {}},
        {"Flag=Help|14|1|Yes,No", false, vtComboEx, "No", "Yes,No", "\xA8", kCheckGlyphColor, {}},
        {"L=Help|5|a#13#10b", false, vtStrList, "[Список]", "a\r\nb", "", kNoGlyph, {}},
        {"P=Help|40|" + password, false, vtPassword, "******", "secret", "", kNoGlyph, {}},
        {"F=Help|15|Arial,10,1,255,204", false, vtFont, "[Arial]-10", "", "g", 0xFF, arial},
        {"F=Help|15|", false, vtFont, "[MS Sans Serif]-8", "", "g", 0, {}},
        {"F=Help|15|Arial,10,1", false, vtFont, "[MS Sans Serif]-8", "", "g", 0, {}},
        {"C=Help|8|clRed", false, vtColor, "clRed", "clRed", "g", 0x0000FF, {}},
        {"C=Help|8|$FF0000", false, vtColor, "$FF0000", "$FF0000", "g", 0xFF0000, {}},
        {"C=Help|8|255", false, vtColor, "255", "255", "g", 0x0000FF, {}},
        {"C=Help|8|clNoSuch", false, vtColor, "clNoSuch", "clNoSuch", "g", 0, {}},
        {"C=Help|8|", false, vtColor, "", "", "g", 0, {}},
        {"C=Help|8|clBtnFace", false, vtColor, "clBtnFace", "clBtnFace", "g", btnFace, {}},
        {"D=Help|38|01.02.2024", false, vtDate, "01.02.2024", "01.02.2024", "", kNoGlyph, {}},
        {"Icon=Help|6|abc", false, 6, "", "", "", kNoGlyph, {}},
        {"X=Help| 1|5", false, 0, "", "", "", kNoGlyph, {}},
        // Codes outside 0-255 show nothing, whatever type their low byte names.
        {"N=Help|257|5", false, vtInteger, "", "", "", kNoGlyph, {}},
        {"N=Help|264|clRed", false, vtColor, "", "", "", kNoGlyph, {}},
    };
    for (const Case& c : cases) {
        // The assertions are shared by the whole table, so the trace is what tells which line
        // failed.
        SCOPED_TRACE(c.line + (c.flat ? " (flat)" : ""));
        Rec.FlatMode = c.flat;
        auto row = Make(c.line);
        // The type keeps only the low byte of the code: 257 is stored as 1 and 264 as 8, although
        // both rows stay empty. " 1" with its leading blank is not accepted as a number and gives
        // type 0.
        EXPECT_EQ(row->Record().Prop.ValueType, c.type);
        EXPECT_EQ(row->Record().Prop.Value, c.value);
        EXPECT_EQ(row->Record().Prop.Description, "Help");
        EXPECT_EQ(WindowText(*row->ValueCell), c.valueText);
        EXPECT_EQ(row->ValueText(), c.valueText);
        // Compared for every type, so a row that is not a font row must hold the default font
        // record.
        EXPECT_EQ(row->Record().Prop.FontValue, c.font);
        EXPECT_EQ(row->ValueCell->Font().Name, c.font.Name);
        EXPECT_EQ(row->ValueCell->Font().Style, c.font.Style);
        // The value cell borrows face and style from the font value but not its size: the Arial 10
        // row is still drawn at 8, so that it fits the row.
        EXPECT_EQ(row->ValueCell->Font().Size, 8);

        TLabel& glyph = *row->GlyphCell;
        EXPECT_EQ(WindowText(glyph), c.glyph);
        EXPECT_EQ(glyph.Height(), 19);
        if (c.glyph.empty()) {
            EXPECT_EQ(glyph.Width(), 5);
            EXPECT_EQ(glyph.Font().Name, "Webdings");
            continue;
        }
        // A real glyph gets a square cell, as wide as the 19 pixels left above the grid line.
        EXPECT_EQ(glyph.Width(), 19);
        // Colours are in COLORREF order with red in the low byte, so clRed and the decimal 255 are
        // both 0x0000FF and $FF0000 is blue. Unknown or empty colour text falls back to 0.
        EXPECT_EQ(glyph.Font().Color, c.glyphColor);
        // Some background must remain visible around the glyph, so a cell filled from edge to edge
        // would fail.
        EXPECT_GT(PixelsInColor(glyph, kRowColor), 0);
        EXPECT_EQ(glyph.Font().Name, c.glyph == "g" ? "Webdings" : "WingDings");
        if (c.glyph != "g") {
            // The check box is drawn from its byte: it needs the symbol font's character set.
            EXPECT_EQ(glyph.Font().CharSet, SYMBOL_CHARSET);
            EXPECT_GT(PixelsInColor(glyph, c.glyphColor), 0);
            EXPECT_EQ(glyph.FontSpec().PixelHeight, 19);
            EXPECT_EQ(glyph.Font().Style, 0);
            EXPECT_EQ(glyph.VertAlign(), TVertAlign::Center);
        }
    }
    // Each row goes out of scope at the end of its pass and must take its cells with it, otherwise
    // the area would still hold panels here.
    EXPECT_EQ(Area->ChildCount(), 0u);
}

TEST_F(ValueBoxTest, GroupTitleRowHasBoldCaptionAndNoSplitterOrGlyph) {
    // Has to be set before MakeGroup, because the value cell below is expected in this colour.
    Rec.RowColor = kGroupColor;
    auto row = MakeGroup("##Colours;Farben=Colour settings|1|5");
    EXPECT_TRUE(row->IsGroup());
    EXPECT_EQ(row->Record().Prop.Name, "Colours");
    EXPECT_EQ(row->Caption(), "Farben");
    EXPECT_EQ(row->Record().Prop.Description, "Colour settings");
    // A title takes only name, caption and description from its line. The trailing "|1|5" is
    // dropped, so type and value stay empty.
    EXPECT_EQ(row->Record().Prop.ValueType, 0);
    EXPECT_EQ(row->Record().Prop.Value, "");
    EXPECT_FALSE(row->Splitter);
    EXPECT_FALSE(row->GlyphCell);
    EXPECT_FALSE(row->Rec.GlyphCell);

    TPanel& panel = *row->RowPanel;
    // Grid line, marker, name and value are left. With no splitter in the row, the value cell
    // moves up to index 3.
    ASSERT_EQ(panel.ChildCount(), 4u);
    int windows = 1;
    EnumChildWindows(
        panel.Handle(), [](HWND, LPARAM n) { return ++*reinterpret_cast<int*>(n), TRUE; },
        reinterpret_cast<LPARAM>(&windows));
    EXPECT_EQ(windows, kGroupTitleRowWindows);
    EXPECT_EQ(panel.Child(1), row->MarkerCell.Get());
    EXPECT_EQ(panel.Child(2), row->NameCell.Get());
    EXPECT_EQ(panel.Child(3), row->ValueCell.Get());
    EXPECT_EQ(row->NameCell->Font().Style, fsBold);
    // In COLORREF order this is a dark red, not a blue.
    EXPECT_EQ(row->NameCell->Font().Color, 0x000080u);
    TPanel& value = *row->ValueCell;
    EXPECT_EQ(value.Align(), TAlign::Fill);
    EXPECT_EQ(value.Color(), kGroupColor);
    EXPECT_TRUE(value.DoubleBuffered());
    // Nothing lies between the two cells of a title row, so the value cell begins exactly where
    // the name cell ends.
    EXPECT_EQ(value.Left(), row->NameCell->Bounds().Right);
    EXPECT_EQ(WindowText(value), "");

    // Flat mode takes the whole part before '=' as name and caption.
    Rec.FlatMode = true;
    auto flat = MakeGroup("##A;B=Desc");
    EXPECT_EQ(flat->Record().Prop.Name, "A;B");
    EXPECT_EQ(flat->Caption(), "A;B");
}

TEST_F(ValueBoxTest, RelaysClicksOfItsCells) {
    std::vector<std::string> calls;
    // Builds a callback that logs its kind and the row's name, such as "select P". It holds the
    // log by reference, and the log is declared before the rows so that it outlives them.
    auto record = [&calls](const char* what) {
        return [&calls, what](TValueBox& row) {
            calls.push_back(std::string(what) + " " + row.Record().Prop.Name);
        };
    };
    Rec.OnSelect = record("select");
    Rec.OnGroupClick = record("group");
    Rec.OnGroupToggle = record("toggle");
    auto group = MakeGroup("##G=Group");
    auto prop = Make("P=Help|14|0|Yes,No");

    const std::vector<std::string> none;
    // Hands over the log and leaves it empty, so each expectation sees only the calls made since
    // the previous one.
    auto take = [&calls] { return std::exchange(calls, {}); };
    Click(*prop->NameCell);
    Click(*prop->ValueCell);
    EXPECT_EQ(take(), (std::vector<std::string>{"select P", "select P"}));
    // Marker and glyph of a property row are inert, and so is a double-click with the right button
    // on its value cell.
    Click(*prop->MarkerCell);
    Click(*prop->GlyphCell);
    DoubleClick(*prop->ValueCell, WM_RBUTTONDBLCLK);
    EXPECT_EQ(take(), none);
    // A property row takes no double-clicks: the second click of a quick pair is a click.
    DoubleClick(*prop->NameCell, WM_LBUTTONDBLCLK);
    EXPECT_EQ(take(), (std::vector<std::string>{"select P"}));

    // The same cell acts differently by row kind: the marker of a title reports a group click,
    // while its name and value cells select the row just as those of a property do.
    Click(*group->MarkerCell);
    Click(*group->NameCell);
    Click(*group->ValueCell);
    EXPECT_EQ(take(), (std::vector<std::string>{"group G", "select G", "select G"}));
    // Any of the three mouse buttons toggles a group, and the double-click message adds no further
    // select or group call.
    DoubleClick(*group->NameCell, WM_LBUTTONDBLCLK);
    DoubleClick(*group->ValueCell, WM_RBUTTONDBLCLK);
    DoubleClick(*group->NameCell, WM_MBUTTONDBLCLK);
    EXPECT_EQ(take(), (std::vector<std::string>{"toggle G", "toggle G", "toggle G"}));

    // The relays hand over the row itself.
    TValueBox* selected = nullptr;
    // Assigned after the row was built and still effective, so the relay looks the callback up in
    // the row's Rec at the time of the click.
    prop->Rec.OnSelect = [&selected](TValueBox& row) { selected = &row; };
    Click(*prop->ValueCell);
    EXPECT_EQ(selected, prop.get());

    // An editor borrows the value cell's click and gives it back.
    {
        // ReplaceEvent returns an object that holds the previous handler and puts it back when
        // destroyed. The enclosing braces therefore decide when the borrowing ends.
        auto borrowed = ReplaceEvent(*prop->ValueCell, &TControl::OnClick,
                                     [&calls](TControl&) { calls.push_back("editor"); });
        Click(*prop->ValueCell);
    }
    // Still points at the row from the earlier click. Without clearing it, the comparison below
    // would pass even if the old handler had not come back.
    selected = nullptr;
    Click(*prop->ValueCell);
    EXPECT_EQ(take(), (std::vector<std::string>{"editor"}));
    EXPECT_EQ(selected, prop.get());

    // Without callbacks the clicks go nowhere.
    const TValRec fresh;
    // Assigning a default record drops all callbacks at once, but the parent too, so that has to
    // be set again before the next row is made.
    Rec = fresh;
    Rec.Parent = *Area;
    auto bare = MakeGroup("##B=Bare");
    Click(*bare->MarkerCell);
    Click(*bare->NameCell);
    DoubleClick(*bare->ValueCell, WM_LBUTTONDBLCLK);
    EXPECT_EQ(take(), none);
}

TEST_F(ValueBoxTest, DestroysItsCellsInOrder) {
    std::vector<std::string> order;
    // The assertion returns from this lambda only, not from the test, so a null control is
    // reported and simply not watched. The name is kept as a pointer, which suits the string
    // literals passed in.
    auto watch = [&order](TControl* control, const char* name) {
        ASSERT_NE(control, nullptr);
        control->OnDestroy = [&order, name](TControl&) { order.push_back(name); };
    };
    // The grid line has no member in the row and is reached as child 0 of the panel. Splitter and
    // glyph are checked first because a title row has neither.
    auto watchRow = [&](TValueBox& row) {
        watch(row.RowPanel->Child(0), "grid");
        watch(row.RowPanel.Get(), "RowPanel");
        watch(row.MarkerCell.Get(), "MarkerCell");
        watch(row.NameCell.Get(), "NameCell");
        watch(row.ValueCell.Get(), "ValueCell");
        if (row.Splitter) watch(row.Splitter.Get(), "Splitter");
        if (row.GlyphCell) watch(row.GlyphCell.Get(), "GlyphCell");
    };

    auto row = Make("C=Help|8|clRed");
    watchRow(*row);
    // The handles are saved up front, since the row and its controls can no longer be asked once
    // it is reset.
    HWND rowWindow = row->RowPanel->Handle();
    HWND valueWindow = row->ValueCell->Handle();
    row.reset();
    // The order is part of the contract: the cells go one by one before the row panel. The panel
    // reports its own destruction before that of the grid line, the one child still inside it.
    EXPECT_EQ(order, (std::vector<std::string>{"Splitter", "NameCell", "ValueCell", "MarkerCell",
                                               "GlyphCell", "RowPanel", "grid"}));
    EXPECT_FALSE(IsWindow(rowWindow));
    EXPECT_FALSE(IsWindow(valueWindow));
    EXPECT_EQ(Area->ChildCount(), 0u);

    order.clear();
    auto group = MakeGroup("##G=Group");
    watchRow(*group);
    group.reset();
    EXPECT_EQ(order, (std::vector<std::string>{"NameCell", "ValueCell", "MarkerCell", "RowPanel",
                                               "grid"}));

    // A cell that is gone already is skipped; controls an editor put in the value cell go with it.
    order.clear();
    row = Make("S=Help|2|abc");
    watchRow(*row);
    // Belongs to the value cell, so the reference is valid only until the row is reset.
    TPanel& editorPanel = row->ValueCell->Add<TPanel>();
    watch(&editorPanel, "editor panel");
    // Reports "GlyphCell" at once, ahead of the reset. It must not appear a second time when the
    // row is torn down.
    row->RowPanel->DestroyChild(*row->GlyphCell);
    row.reset();
    EXPECT_EQ(order, (std::vector<std::string>{"GlyphCell", "Splitter", "NameCell", "ValueCell",
                                               "editor panel", "MarkerCell", "RowPanel", "grid"}));
}

TEST_F(ValueBoxTest, SurvivesItsContainerGoingFirst) {
    auto row = Make("Size=Help|1|10");
    auto group = MakeGroup("##G=Group");
    // A sibling of the area on the same form, so the row placed in it shows that removing one
    // container leaves the others alone.
    TPanel& other = Form->Add<TPanel>();
    other.SetAlign(TAlign::Top);
    Rec.Parent = other;
    auto elsewhere = Make("Kept=Help|2|x");

    Form->DestroyChild(*Area);
    // The references turn empty when their controls are destroyed, the copies in Rec included, so
    // the row can test them instead of using dangling pointers.
    EXPECT_FALSE(row->RowPanel);
    EXPECT_FALSE(row->ValueCell);
    EXPECT_FALSE(row->Rec.NameCell);
    EXPECT_FALSE(group->MarkerCell);
    // The value lives in the row's record, not in its cells.
    EXPECT_EQ(row->Caption(), "Size");
    EXPECT_EQ(row->ValueText(), "10");
    // Both setters must cope with having no cell to update. The value text is still remembered, as
    // the next check shows.
    row->SetMarker("+");
    row->SetValueText("x");
    EXPECT_EQ(row->ValueText(), "x");
    // The shown text is "x" by now, but an integer row is written from its record, so the line
    // still says 10.
    EXPECT_EQ(row->WrittenLine(TNameMode::Split), "Size;Size=Help|1|10");
    row.reset();
    group.reset();

    // Only the second panel is left on the form, and it still holds its one row.
    EXPECT_EQ(Form->ChildCount(), 1u);
    ASSERT_TRUE(elsewhere->RowPanel);
    EXPECT_EQ(other.ChildCount(), 1u);
    EXPECT_EQ(elsewhere->ValueText(), "x");

    // A row made for a container that no longer exists keeps its fields and has no cells.
    Rec.Parent = TControlRef<TControl>();
    auto orphan = Make("Orphan=Help|1|7");
    EXPECT_EQ(orphan->Record().Prop.Name, "Orphan");
    EXPECT_EQ(orphan->Record().Prop.Value, "7");
    EXPECT_FALSE(orphan->RowPanel);
}

TEST_F(ValueBoxTest, LinkedPrefixAndWrittenForm) {
    // A leading '@' marks the row as linked and is written back, whereas a leading '+' is dropped.
    // Split mode always writes name and caption, so "Size" becomes "Size;Size"; flat mode writes
    // the single name. The flat type 14 line with three choices comes back as type 4, because the
    // row was turned into a plain combo when it was read.
    struct Case {
        std::string line;
        bool flat;
        bool linked;
        std::string written;
    } cases[] = {
        {"@Width=Help|1|100", false, true, "@Width;Width=Help|1|100"},
        {"+Width=Help|1|100", false, false, "Width;Width=Help|1|100"},
        {"Size=Width of the window|1|640", false, false, "Size;Size=Width of the window|1|640"},
        {"w;Breite=Help|2|a|b", false, false, "w;Breite=Help|2|a|b"},
        {"Icon=Help|6|abc", false, false, "Icon;Icon=Help|6|abc"},
        {"L=Help|5|a#13#10b", false, false, "L;L=Help|5|a#13#10b"},
        {"Align=Help|14|2|Left,Center,Right", true, false, "Align=Help|4|2|Left,Center,Right"},
        {"@F=Help|15|Arial,10,1,255,204", true, true, "@F=Help|15|Arial,10,1,255,204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Rec.FlatMode = c.flat;
        auto row = Make(c.line);
        EXPECT_EQ(row->Record().Prop.Linked, c.linked);
        // Written in the same mode the line was read in.
        EXPECT_EQ(row->WrittenLine(c.flat ? TNameMode::Flat : TNameMode::Split), c.written);
    }
    // The last table entry leaves flat mode on, and in that mode the title "##Quota;Квоты" would
    // be taken as one undivided name.
    Rec.FlatMode = false;

    auto group = MakeGroup("##Colours=Colour settings|x");
    EXPECT_FALSE(group->Record().Prop.Linked);
    // The "|x" after the description is lost on writing, as a title keeps no type or value.
    EXPECT_EQ(group->WrittenLine(TNameMode::Split), "##Colours;Colours=Colour settings");
    EXPECT_EQ(MakeGroup("##Quota;Квоты=Limits")->WrittenLine(TNameMode::Split),
              "##Quota;Квоты=Limits");

    // A Color row is written from its value text, which the colour editor changes.
    auto color = Make("C;Colour=Help|8|clRed");
    color->SetValueText("$00FF00");
    EXPECT_EQ(color->WrittenLine(TNameMode::Split), "C;Colour=Help|8|$00FF00");

    // The panel's scramble key reaches the row's descrambling and its written form.
    Rec.ScrambleKey = "abcde";
    // Scrambled with the key now in Rec, not the default one, so "pw" comes out only if that key
    // reaches the row.
    auto password = Make("P=Help|40|" + Scramble("pw", "abcde"));
    EXPECT_EQ(password->Record().Prop.Value, "pw");
    EXPECT_EQ(password->ValueText(), "**");
    EXPECT_EQ(password->WrittenLine(TNameMode::Split), "P;P=Help|40|" + Scramble("pw", "abcde"));
}

// The group tree in the marker cell: a member row's tee, the last row's corner and an expanded
// title's tee pointing down, in the line colour; the collapsed '+' and an empty marker too.
TEST_F(ValueBoxTest, MarkerCellDrawsTheGroupTree) {
    auto row = Make("A=a|1|1");
    TLabel& marker = *row->MarkerCell;
    // Paints the label afresh on every call, so it always reflects the marker set last.
    auto lineAt = [&](int x, int y) {
        TBitmap image(marker.Width(), marker.Height());
        marker.PaintTo(image.Dc());
        return image.Pixel(x, y) == kLineColor;
    };
    // With a marker cell of 20 by 19 the centre is (10, 9). The probes sit one pixel inside the
    // edges: 1 and 17 down, 1 and 18 across.
    const int w = marker.Width(), h = marker.Height(), cx = w / 2, cy = h / 2;

    row->SetMarker(std::string(1, kMarkerMember));
    // A member has arms up, down and right and none to the left.
    EXPECT_TRUE(lineAt(cx, 1));
    EXPECT_TRUE(lineAt(cx, h - 2));
    EXPECT_TRUE(lineAt(w - 2, cy));
    EXPECT_FALSE(lineAt(1, cy));

    row->SetMarker(std::string(1, kMarkerLast));
    EXPECT_TRUE(lineAt(cx, 1));
    // The missing lower arm is what tells the last row from a member: the tree ends here.
    EXPECT_FALSE(lineAt(cx, h - 2));
    EXPECT_TRUE(lineAt(w - 2, cy));

    row->SetMarker(std::string(1, kMarkerExpanded));
    // An expanded title starts the tree, so nothing leads upwards and the stem runs down to its
    // members.
    EXPECT_FALSE(lineAt(cx, 1));
    EXPECT_TRUE(lineAt(cx, h - 2));
    EXPECT_TRUE(lineAt(1, cy));

    row->SetMarker("");
    EXPECT_EQ(PixelsInColor(marker, kLineColor), 0);
    row->SetMarker("+");
    // Only the presence of line-coloured pixels is checked, because the '+' is drawn as text.
    EXPECT_GT(PixelsInColor(marker, kLineColor), 0);
}

// The colour swatch is a filled square in the decoded colour, whether the symbol font has the
// swatch character or not.
TEST_F(ValueBoxTest, ColourSwatchIsFilledInTheDecodedColour) {
    struct Case {
        const char* line;
        uint32_t color;
    } cases[] = {{"C=Help|8|clRed", 0x0000FF},
                 {"C=Help|8|$FF0000", 0xFF0000},
                 {"F=Help|15|Arial,10,1,32768,204", 0x008000}};
    for (const Case& c : cases) {
        auto row = Make(c.line);
        TLabel& glyph = *row->GlyphCell;
        // For a 19 by 19 cell the bound is 361 / 4 = 90, so more than 90 pixels must have the
        // exact colour. An outline or a thin character would not reach that.
        const int side = std::min(glyph.Width(), glyph.Height());
        EXPECT_GT(PixelsInColor(glyph, c.color), side * side / 4) << c.line;
    }
}
