#include "editors/color_edit.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "rows/color_text.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "ui/app_utils.h"
#include "ui/colors.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/dpi.h"
#include "ui/named_colors.h"

namespace prefdeck {

namespace {

constexpr int kPaletteRows = 18;
constexpr int kPaletteCols = 12;
constexpr int kPaletteCellSize = 10;
constexpr int kCellSpacing = 3;
constexpr int kMatrixFrameExtra = 7;
constexpr int kBottomBarMargin = 2;
constexpr int kExtraHeight = 45;  // the recent row and the bottom bar below the palette
constexpr int kBottomBarHeight = 22;
constexpr int kRecentHolderHeight = 20;
constexpr int kRecentCellSize = 12;
constexpr int kRecentRowHeight = 16;
constexpr int kLinkHeight = 10;
constexpr uint32_t kLinkColor = 0x00808080;
constexpr uint32_t kLinkHoverColor = 0x80000002;

constexpr DWORD kPopupStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU;
constexpr DWORD kRecentRowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                  SS_NOPREFIX | SS_NOTIFY | SS_CENTERIMAGE;

std::string HexText(uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(code));
    return text;
}

// Constant-initialised and never destroyed, so an editor that goes at program exit can still
// leave its colours here.
TRecentColors g_RecentColors;

}  // namespace

TRecentColors& RecentColors() { return g_RecentColors; }

std::string ColorEditText(uint32_t code) { return ColorValueText(code); }

TColorEdit::TColorEdit(TValueBox& row) {
    RecentList_.clear();
    Rebind(row, true);
    BuildPopup();
}

TColorEdit::~TColorEdit() {
    TRecentColors& recent = RecentColors();
    for (int i = 0; i < kRecentColorCount; ++i)
        recent.Codes[static_cast<size_t>(i)] = Recent_->GetCell(0, i);
    Popup_->Hide();
    ReleaseRow();
    if (TControl* list = ColorList_->Control()) list->Hide();
    RecentList_.clear();
}

// The recent colours go to the program-wide list first, and the parts go in the order the
// editor's own end takes them.
void TColorEdit::RebuildPopup() {
    TRecentColors& recent = RecentColors();
    for (int i = 0; i < kRecentColorCount; ++i)
        recent.Codes[static_cast<size_t>(i)] = Recent_->GetCell(0, i);
    KeyPart_ = TPart::None;
    Link_.reset();
    Recent_.reset();
    Palette_.reset();
    ColorList_.reset();
    Popup_.reset();
    BottomBar = nullptr;
    RecentHolder = nullptr;
    BuildPopup();
}

// Built once per instance; afterwards the pop-up is only shown, hidden and moved.
void TColorEdit::BuildPopup() {
    PopupDpi_ = Def ? Def->Dpi : kBaseDpi;
    auto px = [dpi = PopupDpi_](int figure) { return Scaled(figure, dpi); };
    Popup_ = std::make_unique<TForm>(nullptr, TFormBorder::None);
    TForm& popup = *Popup_;
    // Its parts take their fonts for the row's DPI from it.
    popup.SetFontDpi(PopupDpi_);
    popup.SetSize(0, 0);
    popup.SetStyle(kPopupStyle);
    popup.SetExStyle(WS_EX_CONTROLPARENT);
    popup.Hide();
    // Alt+F4 on the pop-up (it has a system menu) hides it: then it is closed.
    popup.OnClose = [this](TControl&, bool&) { PopupOpen_ = false; };
    popup.OnKeyPreview = [this](TControl&, int key, bool& handled) { PopupKey(key, handled); };

    Palette_ = std::make_unique<TColorMatrix>(&popup);
    TColorMatrix& palette = *Palette_;
    palette.OnColorPick = [this](TColorMatrix&, int, int, uint32_t color) { PalettePick(color); };
    palette.CellName = ColorEditText;
    palette.HorzSpacing = px(kCellSpacing);
    palette.VertSpacing = px(kCellSpacing);
    palette.FrameExtra = px(kMatrixFrameExtra);
    palette.BorderWidth = px(1);
    palette.SetCellWidth(px(kPaletteCellSize));
    palette.SetCellHeight(px(kPaletteCellSize));
    palette.SetRows(kPaletteRows);
    palette.SetCols(kPaletteCols);
    for (int row = 0; row < kPaletteRows; ++row)
        for (int col = 0; col < kPaletteCols; ++col)
            palette.SetCell(row, col, PaletteColor(row, col), TRepaint::Control);
    TPanel& frame = *palette.Panel();

    BottomBar = &frame.Add<TPanel>(TEdge::None);
    BottomBar->SetAlign(TAlign::Bottom);
    BottomBar->SetMargins(TMargins::All(px(kBottomBarMargin)));
    BottomBar->SetHeight(px(kBottomBarHeight));
    frame.SetHeight(frame.Height() + px(kExtraHeight));

    RecentHolder = &frame.Add<TLabel>();
    RecentHolder->SetAlign(TAlign::Bottom);
    RecentHolder->SetHeight(px(kRecentHolderHeight));
    RecentHolder->SetWidth(frame.Width());
    RecentHolder->SetColor(clWindow);

    Recent_ = std::make_unique<TColorMatrix>(RecentHolder);
    TColorMatrix& recentRow = *Recent_;
    TPanel& recentControl = *recentRow.Panel();
    recentControl.SetStyle(kRecentRowStyle);
    recentControl.SetExStyle(WS_EX_CONTROLPARENT);
    recentRow.HorzSpacing = px(kCellSpacing);
    recentRow.VertSpacing = px(kCellSpacing);
    recentRow.FrameExtra = px(kMatrixFrameExtra);
    recentRow.BorderWidth = px(1);
    recentRow.SetRows(1);
    recentRow.SetCols(kRecentColorCount);
    recentRow.SetCellWidth(px(kRecentCellSize));
    recentRow.SetCellHeight(px(kRecentCellSize));
    recentControl.SetHeight(px(kRecentRowHeight));
    recentControl.SetAlign(TAlign::Bottom);
    recentRow.OnColorPick = [this](TColorMatrix&, int, int, uint32_t color) { RecentPick(color); };
    recentRow.CellName = ColorEditText;
    recentControl.Show();

    TRecentColors& recent = RecentColors();
    if (!recent.Set) {
        for (int i = 0; i < kRecentColorCount; ++i) {
            recentRow.SetCell(0, i, clWindow, TRepaint::CellOnly);
            recent.Codes[static_cast<size_t>(i)] = clWindow;
        }
    } else {
        RecentList_.assign(recent.Codes.begin(), recent.Codes.end());
        for (int i = 0; i < kRecentColorCount; ++i)
            recentRow.SetCell(0, i, recent.Codes[static_cast<size_t>(i)], TRepaint::CellOnly);
    }
    recent.Set = true;

    Link_ = std::make_unique<THILabel>(BottomBar);
    THILabel& link = *Link_;
    link.Color = clWindow;
    link.Caption = "More colors...";
    link.Font.Size = 8;
    link.Font.Color = kLinkColor;
    link.HoverColor = kLinkHoverColor;
    link.HoverUnderline = true;
    link.Height = px(kLinkHeight);
    link.Align = TAlign::Right;
    link.Init();
    link.onClick.Link(TWorkPoint{[this](TData&, int) { MoreColors(); }});

    ColorList_ = std::make_unique<ThiColorBox>(BottomBar);
    ThiColorBox& list = *ColorList_;
    list.Font.Size = 8;
    list.ListColor = RowColor();
    list.Align = TAlign::Fill;
    list.Init();
    list.onChange.Link(TWorkPoint{[this](TData&, int) { ListSelChanged(); }});
    if (TComboBox* box = list.Box()) {
        box->OnDropDown = [this](TControl&) { ListIndexAtDrop = ColorList_->ItemIndex(); };
        box->OnSelEndOk = [this](TControl&) {
            if (RowAlive() && Def->Extras.ListArrowsMove) ListPick();
        };
        box->OnSelEndCancel = [this](TControl&) {
            if (!RowAlive() || !Def->Extras.ListArrowsMove) return;
            if (TComboBox* b = ColorList_->Box()) b->SetItemIndex(ListIndexAtDrop);
        };
    }

    popup.SetSize(frame.Width(), frame.Height());
}

void TColorEdit::ReleaseRow() {
    ValueClick.Restore();
    GlyphClick.Restore();
    PaintCells(SavedColor);
}

void TColorEdit::PaintCells(uint32_t color) {
    if (TLabel* glyph = GlyphCell.Get()) glyph->SetColor(color);
    if (TPanel* value = ValueCell.Get()) value->SetColor(color);
}

void TColorEdit::Rebind(TValueBox& row, bool active) {
    ReleaseRow();

    Bind(row);
    GlyphCell = row.GlyphCell;
    ValueCell = row.ValueCell;
    Host = row.Host;
    TPanel* value = ValueCell.Get();
    TLabel* glyph = GlyphCell.Get();
    SavedColor = value ? value->Color() : 0;

    if (ColorList_) ColorList_->SetListColor(RowColor());

    if (active) {
        PaintCells(clWindow);
        auto toggle = [this](TControl&) { Toggle(); };
        if (value) ValueClick = ReplaceEvent(*value, &TControl::OnClick, toggle);
        if (glyph) GlyphClick = ReplaceEvent(*glyph, &TControl::OnClick, toggle);
        return;
    }
    if (ColorList_)
        if (TControl* list = ColorList_->Control()) list->Hide();
    if (Popup_) Popup_->Hide();
    PopupOpen_ = false;
    PaintCells(SavedColor);
}

uint32_t TColorEdit::RowColor() const {
    TLabel* glyph = GlyphCell.Get();
    return glyph ? glyph->Font().Color : 0;
}

void TColorEdit::FocusHost() {
    if (TControl* host = Host.Get()) host->SetFocus();
}

void TColorEdit::ClosePopup() {
    PopupOpen_ = false;
    if (KeyPart_ != TPart::None) FocusPart(TPart::None);
    Popup_->Hide();
}

void TColorEdit::Toggle() {
    TControl* list = ColorList_->Control();
    // The window that owned the pop-up took it along when it went, or the row has moved to
    // another DPI than the closed pop-up was built for: a new one is built.
    if (!Popup_->Handle() || (!PopupOpen_ && Def && Def->Dpi != PopupDpi_)) {
        PopupOpen_ = false;
        RebuildPopup();
        list = ColorList_->Control();
    }
    if (PopupOpen_) {
        ClosePopup();
        ColorList_->SetListColor(RowColor());
        if (list) list->Hide();
        FocusHost();
        return;
    }
    if (list) list->Show();
    ColorList_->SetListColor(RowColor());
    PlacePopup();
    PopupOpen_ = true;
    // Owned by the window the row is in: no taskbar button of its own, and it goes and comes
    // back with that window when it is minimised.
    const TControl* host = Host.Get();
    const HWND owner = host && host->Handle() ? GetAncestor(host->Handle(), GA_ROOT)
                                              : Application().MainWindow();
    SetWindowLongPtrA(Popup_->Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    Popup_->ShowNoActivate();
    Popup_->SetTopMost(true);
    Popup_->Show();
    FocusHost();
}

bool TColorEdit::Dismiss() {
    if (!PopupOpen_ || !Popup_->Handle()) return false;
    Toggle();
    return true;
}

void TColorEdit::DpiChanged() {
    if (!PopupOpen_ || !Popup_->Handle() || !RowAlive() || Def->Dpi == PopupDpi_) return;
    const TPart part = KeyPart_;
    const TMatrixCell cell = KeyCell_;
    Toggle();
    Toggle();
    if (part == TPart::None || !PopupOpen_) return;
    FocusPart(part);
    KeyCell_ = cell;
    for (TColorMatrix* matrix : {Palette_.get(), Recent_.get()})
        if (TPanel* panel = matrix->Panel()) panel->Invalidate();
}

void TColorEdit::RowScrolled() {
    if (!PopupOpen_ || !Def || Def->Dpi != PopupDpi_) return;
    Dismiss();
}

bool TColorEdit::TakesTab() const {
    return PopupOpen_ && Popup_->Handle() && Def && Def->Extras.KeyboardEditors &&
           KeyPart_ == TPart::None;
}

bool TColorEdit::OpenByKey(TEditorKey key) {
    if (!RowAlive() || !Def->Extras.KeyboardEditors || key == TEditorKey::Drop) return false;
    if (key == TEditorKey::Tab && !PopupOpen_) return false;
    if (!PopupOpen_) Toggle();
    FocusPart(TPart::Palette);
    return true;
}

// The palette's focus cell starts at the row's colour where the palette has it.
TMatrixCell TColorEdit::RowColorCell() const {
    const uint32_t color = RowColor();
    for (int row = 0; row < kPaletteRows; ++row)
        for (int col = 0; col < kPaletteCols; ++col)
            if (PaletteColor(row, col) == color) return TMatrixCell{row, col};
    return TMatrixCell{};
}

// The keys inside the pop-up: Esc closes it (EscapeCloses); with KeyboardEditors Tab and
// Shift+Tab go from the palette to the recent row and the list, the arrows walk the cells and
// Enter or Space picks the focus cell.
void TColorEdit::PopupKey(int key, bool& handled) {
    if (!RowAlive()) return;
    TComboBox* box = ColorList_->Box();
    const bool dropped = box && box->DroppedDown();
    if (key == VK_ESCAPE) {
        if (dropped || !Def->Extras.EscapeCloses) return;
        handled = true;
        Dismiss();
        return;
    }
    if (!Def->Extras.KeyboardEditors || dropped) return;
    switch (key) {
    case VK_TAB: {
        handled = true;
        const bool back = GetKeyState(VK_SHIFT) < 0;
        static constexpr TPart kOrder[] = {TPart::Palette, TPart::Recent, TPart::List};
        int at = 0;
        for (int i = 0; i < 3; ++i)
            if (kOrder[i] == KeyPart_) at = i;
        FocusPart(kOrder[(at + (back ? 2 : 1)) % 3]);
        return;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (KeyPart_ != TPart::Palette && KeyPart_ != TPart::Recent) return;
        handled = true;
        MoveKeyCell(key);
        return;
    case VK_RETURN:
    case VK_SPACE:
        handled = true;
        if (KeyPart_ == TPart::Palette) {
            PalettePick(Palette_->GetCell(KeyCell_.Row, KeyCell_.Col));
        } else if (KeyPart_ == TPart::Recent) {
            RecentPick(Recent_->GetCell(0, KeyCell_.Col));
        } else if (KeyPart_ == TPart::List) {
            ClosePopup();
            FocusHost();
        }
        return;
    default: return;
    }
}

void TColorEdit::FocusPart(TPart part) {
    const TPart before = KeyPart_;
    KeyPart_ = part;
    if (before != part) KeyCell_ = part == TPart::Palette ? RowColorCell() : TMatrixCell{};
    for (TColorMatrix* matrix : {Palette_.get(), Recent_.get()}) {
        const TPart own = matrix == Palette_.get() ? TPart::Palette : TPart::Recent;
        if (own == part)
            matrix->OnAfterPaint = [this, matrix, own](TControl&) { DrawKeyCell(*matrix, own); };
        else
            matrix->OnAfterPaint = nullptr;
        if (TPanel* panel = matrix->Panel()) panel->Invalidate();
    }
    TControl* target = part == TPart::Palette  ? static_cast<TControl*>(Palette_->Panel())
                       : part == TPart::Recent ? static_cast<TControl*>(Recent_->Panel())
                       : part == TPart::List   ? static_cast<TControl*>(ColorList_->Box())
                                               : nullptr;
    if (target) target->SetFocus();
}

void TColorEdit::MoveKeyCell(int key) {
    TColorMatrix& matrix = KeyPart_ == TPart::Palette ? *Palette_ : *Recent_;
    int row = KeyCell_.Row, col = KeyCell_.Col;
    switch (key) {
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    default: break;
    }
    KeyCell_.Row = std::clamp(row, 0, matrix.Rows() - 1);
    KeyCell_.Col = std::clamp(col, 0, matrix.Cols() - 1);
    if (TPanel* panel = matrix.Panel()) panel->Invalidate();
}

// The focus cell: a frame in the text colour and one in the window colour around the cell, each
// a pixel wide at 96 DPI and as wide as the spacing allows at a higher one.
void TColorEdit::DrawKeyCell(TColorMatrix& matrix, TPart part) {
    if (KeyPart_ != part) return;
    const RECT cell = matrix.CellRect(KeyCell_.Row, KeyCell_.Col);
    TCanvas& canvas = matrix.Image().Canvas();
    const int line = std::max(1, std::min(Scaled(1, PopupDpi_), matrix.HorzSpacing / 2));
    for (int i = 1; i <= 2 * line; ++i) {
        const RECT ring{cell.left - i, cell.top - i, cell.right + i, cell.bottom + i};
        canvas.FrameRect(ring, i > line ? clWindowText : clWindow);
    }
}

// With ListArrowsMove the arrows of a closed list change the colour at once and leave the
// pop-up open; a dropped list picks only at Enter or a click.
void TColorEdit::ListSelChanged() {
    if (!RowAlive() || !Def->Extras.ListArrowsMove) {
        ListPick();
        return;
    }
    TComboBox* box = ColorList_->Box();
    if (!box || box->DroppedDown()) return;
    FromRecentRow = false;
    const uint32_t color = ColorList_->SelectedValue();
    const std::string name = ColorList_->SelectedName();
    if (!ApplyColor(color)) return;
    if (RowAlive()) Row->SetValueText("cl" + name);
    // ApplyColor gives the keys back to the rows; they stay in the list.
    if ((box = ColorList_->Box())) box->SetFocus();
}

// Below the glyph cell, or above it where the pop-up would reach the bottom of the screen;
// kept on the screen at the right and at the left.
void TColorEdit::PlacePopup() {
    TLabel* glyph = GlyphCell.Get();
    if (!glyph) return;
    const TRect cell = glyph->ScreenRect();
    const int width = Popup_->Width(), height = Popup_->Height();
    const int screenWidth = ScreenWidth(), screenHeight = ScreenHeight();
    int left = cell.Left;
    const int top = screenHeight > height + cell.Bottom ? cell.Bottom : cell.Top - height;
    if (screenWidth < width + cell.Right) left = screenWidth - width;
    if (cell.Left < 0) left = 0;
    Popup_->SetPosition(left, top);
    FocusHost();
}

bool TColorEdit::Report(uint32_t color) {
    if (!RowAlive()) return true;
    const std::weak_ptr<void> alive = Life.Watch();
    TRowEditor::Report(TData::Integer(static_cast<int32_t>(color)));
    return !alive.expired();
}

bool TColorEdit::ApplyColor(uint32_t color) {
    TLabel* glyph = GlyphCell.Get();
    if (glyph) glyph->SetFontColor(color);
    const std::string hex = HexText(color);
    if (RowAlive()) Row->SetValueText(hex);

    TRecentColors& recent = RecentColors();
    const bool known =
        std::find(recent.Codes.begin(), recent.Codes.end(), color) != recent.Codes.end();
    if (!known && !FromRecentRow) {
        if (RecentList_.size() == static_cast<size_t>(kRecentColorCount)) RecentList_.pop_back();
        RecentList_.insert(RecentList_.begin(), color);
        for (size_t i = 0; i < RecentList_.size(); ++i) {
            Recent_->SetCell(0, static_cast<int>(i), RecentList_[i], TRepaint::CellOnly);
            recent.Codes[i] = RecentList_[i];
        }
    }
    FocusHost();

    const std::string text = ColorEditText(color);
    if (RowAlive()) {
        if (text != hex) Row->SetValueText(text);
        Record->Prop.Value = text;
    }
    return Report(color);
}

void TColorEdit::PalettePick(uint32_t color) {
    FromRecentRow = false;
    if (!ApplyColor(color)) return;
    ClosePopup();
    FocusHost();
}

void TColorEdit::RecentPick(uint32_t color) {
    FromRecentRow = true;
    if (!ApplyColor(color)) return;
    ClosePopup();
    FocusHost();
}

void TColorEdit::ListPick() {
    FromRecentRow = false;
    // Read before the pop-up hides: a dropped list that loses the focus is cancelled.
    const uint32_t color = ColorList_->SelectedValue();
    const std::string name = ColorList_->SelectedName();
    ClosePopup();
    if (TLabel* glyph = GlyphCell.Get()) glyph->SetFontColor(color);
    if (!ApplyColor(color)) return;
    if (RowAlive()) Row->SetValueText("cl" + name);
    FocusHost();
    Report(color);
}

void TColorEdit::MoreColors() {
    FromRecentRow = false;
    ClosePopup();
    TColorDialogOptions options;
    options.Owner = Application().MainWindow();
    options.Color = ColorToRGB(RowColor());
    // The dialog runs a message loop of its own; the editor may be gone when it returns.
    const std::weak_ptr<void> alive = Life.Watch();
    const std::optional<uint32_t> chosen = Dialogs().PickColor(options);
    if (alive.expired()) return;
    if (chosen) {
        if (!ApplyColor(*chosen)) return;
        if (RowAlive()) Rebind(*Row, false);
    }
    FocusHost();
}

}  // namespace prefdeck
