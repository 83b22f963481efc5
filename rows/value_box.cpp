#include "rows/value_box.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "rows/row_glyph.h"
#include "ui/canvas.h"
#include "ui/color_swatch.h"
#include "ui/colors.h"
#include "ui/dpi.h"
#include "ui/events.h"
#include "ui/high_contrast.h"

namespace prefdeck {

namespace {

TNameMode NameMode(bool flatMode) { return flatMode ? TNameMode::Flat : TNameMode::Split; }

// Symbol fonts are only matched by name when they are asked for with their own character set.
TFontSpec CellFont(const TFontSpec& base, const char* face, uint8_t charSet, int pixelHeight) {
    TFontSpec font = base;
    font.Rec.Name = face;
    font.Rec.CharSet = charSet;
    font.PixelHeight = pixelHeight;
    return font;
}

TFontSpec CellFont(const TControl& cell, const char* face, uint8_t charSet, int pixelHeight) {
    TFontSpec font = cell.FontSpec();
    font.Rec.Name = face;
    font.Rec.CharSet = charSet;
    font.PixelHeight = pixelHeight;
    return font;
}

// Under high contrast a swatch keeps its colour and gets a frame in the window text colour, so
// that it stands out from any background.
void FrameSwatch(TCanvas& canvas, const RECT& r, int width) {
    for (int i = 0; i < width; ++i)
        canvas.FrameRect(RECT{r.left + i, r.top + i, r.right - i, r.bottom - i},
                         ColorToRGB(clWindowText));
}

// Paints a glyph cell. The glyph bytes reach the symbol font unchanged only through the ANSI
// drawing functions, which read them in the font's own character set; the static control
// would first turn its text into Unicode through the ANSI code page (0xFE becomes a Cyrillic
// letter under code page 1251) and draw a missing glyph. A swatch stands 3 pixels inside the
// cell and its frame is a pixel wide, both at 96 DPI.
void PaintGlyph(TControl& sender, TCanvas& canvas, bool framed, int dpi) {
    auto& cell = static_cast<TLabel&>(sender);
    const TRect client = cell.ClientRect();
    RECT area{0, 0, client.Width(), client.Height()};
    canvas.FillRect(area, cell.Color());
    canvas.SetFont(cell.FontSpec());
    const std::string text = cell.Text();
    const bool swatch = text.size() == 1 && text[0] == kGlyphSwatch;
    const int width = client.Width(), height = client.Height();
    const int side = std::max(0, std::min(width, height) - 2 * Scaled(3, dpi));
    const int left = (width - side) / 2, top = (height - side) / 2;
    const RECT square{left, top, left + side, top + side};
    const int frame = std::max(1, Scaled(1, dpi));
    // Default and None are no colours: their swatch has a look of its own, framed in grey.
    if (swatch && IsSpecialColor(cell.Font().Color)) {
        DrawSwatch(canvas, square, cell.Font().Color,
                   HighContrastOn() ? ColorToRGB(clWindowText) : 0x808080, frame);
        return;
    }
    // A "Webdings" without the swatch character (Wine's has none) would draw a hollow box: the
    // swatch is then the filled square the character stands for.
    WORD glyph = 0;
    if (swatch && framed) {
        DrawSwatch(canvas, square, cell.Font().Color, 0x808080, frame);
        return;
    }
    if (swatch &&
        GetGlyphIndicesA(canvas.Handle(), text.c_str(), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) !=
            GDI_ERROR &&
        glyph == 0xFFFF) {
        canvas.FillRect(square, cell.Font().Color);
        if (HighContrastOn()) FrameSwatch(canvas, square, frame);
        return;
    }
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_CENTER;
    if (cell.VertAlign() == TVertAlign::Center) format |= DT_VCENTER;
    canvas.DrawText(text, area, format);
    if (swatch && HighContrastOn()) FrameSwatch(canvas, square, frame);
}

// Paints a marker cell: its byte in the "Terminal" font, whose OEM box-drawing characters draw
// the group tree. Where the system has no "Terminal" (Wine has none), the tree bytes are drawn
// as the lines they stand for, in the same colour, rather than as letters of another code page,
// a pixel wide at 96 DPI and scaled with the row.
void PaintMarker(TControl& sender, TCanvas& canvas, int dpi) {
    auto& cell = static_cast<TLabel&>(sender);
    const TRect client = cell.ClientRect();
    const int w = client.Width(), h = client.Height();
    RECT area{0, 0, w, h};
    canvas.FillRect(area, cell.Color());
    canvas.SetFont(cell.FontSpec());
    const std::string text = cell.Text();

    char face[LF_FACESIZE]{};
    GetTextFaceA(canvas.Handle(), LF_FACESIZE, face);
    const bool boxByte = text.size() == 1 && (text[0] == kMarkerMember || text[0] == kMarkerLast ||
                                              text[0] == kMarkerExpanded);
    if (!boxByte || lstrcmpiA(face, "Terminal") == 0) {
        canvas.DrawText(text, area,
                        DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_CENTER | DT_VCENTER);
        return;
    }
    const uint32_t color = cell.Font().Color;
    const int line = std::max(1, Scaled(1, dpi));
    const int x = w / 2 - (line - 1) / 2, y = h / 2 - (line - 1) / 2;
    if (text[0] == kMarkerExpanded) {
        canvas.FillRect(RECT{0, y, w, y + line}, color);
        canvas.FillRect(RECT{x, y, x + line, h}, color);
    } else {
        canvas.FillRect(RECT{x, 0, x + line, text[0] == kMarkerLast ? y + line : h}, color);
        canvas.FillRect(RECT{x, y, w, y + line}, color);
    }
}

// A reused cell is told only what differs: each change of a window costs a call to the system.
void Color(TControl& cell, uint32_t color) {
    if (cell.Color() != color) cell.SetColor(color);
}

// Only the font record and pixel height count: the cell keeps its own DPI, whichever DPI the
// given font was made for.
void Font(TControl& cell, const TFontSpec& font) {
    const TFontSpec& now = cell.FontSpec();
    if (!(now.Rec == font.Rec) || now.PixelHeight != font.PixelHeight) cell.SetFontSpec(font);
}

void Text(TControl& cell, const std::string& text) {
    if (cell.Text() != text) cell.SetText(text);
}

// A style change of a static window makes the system recalculate its frame.
void VertAlign(TLabel& cell, TVertAlign align) {
    if (cell.VertAlign() != align) cell.SetVertAlign(align);
}

}  // namespace

TRowRec::TRowRec(const TValRec& own, std::shared_ptr<TValRec> common,
                 TControlRef<TPanel>& nameCell, TControlRef<TLabel>& markerCell,
                 TControlRef<TLabel>& glyphCell)
    : Common(std::move(common)),
      Parent(own.Parent),
      Index(own.Index),
      RowHeight(own.RowHeight),
      Dpi(own.Dpi),
      LineColor(own.LineColor),
      RowStyle(own.RowStyle),
      RowExStyle(own.RowExStyle),
      RowColor(own.RowColor),
      CurrentColor(own.CurrentColor),
      GroupColor(own.GroupColor),
      GroupHeight(own.GroupHeight),
      FlatMode(own.FlatMode),
      Resizable(own.Resizable),
      IsGroup(own.IsGroup),
      GroupEnd(own.GroupEnd),
      OnChange(own.OnChange),
      OnSelect(Common->OnSelect),
      OnGroupClick(Common->OnGroupClick),
      OnGroupToggle(Common->OnGroupToggle),
      ScrambleKey(Common->ScrambleKey),
      Extras(Common->Extras),
      Texts(Common->Texts),
      Line(Common->Line),
      NameCell(nameCell),
      MarkerCell(markerCell),
      GlyphCell(glyphCell) {}

namespace {

std::shared_ptr<TValRec> OwnSetUp(TValRec rec) {
    return std::make_shared<TValRec>(std::move(rec));
}

}  // namespace

TValueBox::TValueBox(TValRec rec, TRowWindows windows)
    : TValueBox(OwnSetUp(std::move(rec)), windows) {}

TValueBox::TValueBox(std::shared_ptr<TValRec> rec, TRowWindows windows)
    : Rec(*rec, rec, NameCell, MarkerCell, GlyphCell) {
    const TNameMode mode = NameMode(Rec.FlatMode);
    Own = std::make_unique<TRowRecord>(
        Rec.IsGroup ? MakeRowRecord(ParseGroupLine(Rec.Line, mode), TRecordKind::GroupTitle)
                    : MakeRowRecord(ParsePropLine(Rec.Line, mode, Rec.ScrambleKey),
                                    TRecordKind::Property));
    Held = Own.get();
    Build(windows);
}

TValueBox::TValueBox(TValRec rec, TRowRecord& record, TRowWindows windows)
    : TValueBox(rec, OwnSetUp(rec), record, windows) {}

TValueBox::TValueBox(const TValRec& own, std::shared_ptr<TValRec> common, TRowRecord& record,
                     TRowWindows windows)
    : Rec(own, std::move(common), NameCell, MarkerCell, GlyphCell), Held(&record) {
    Build(windows);
}

// The value text is the record's from the start: the list mark is the panel's own text.
void TValueBox::Build(TRowWindows windows) {
    if (!Rec.IsGroup) Held->ValueText = CellText();
    if (windows == TRowWindows::Now) BuildWindows();
}

std::string TValueBox::CellText() const {
    const TValueTypeInfo* type = Held->ShownType();
    if (type && type->Cell == TCellText::ListMark && Rec.Texts) return Rec.Texts->ListMark;
    return ValueCellText(Held->Prop, type);
}

// A row that waited for its windows shows its record as it is now.
void TValueBox::Realise() {
    if (Built) return;
    BuildWindows();
    if (!PendingMarker.empty()) SetMarker(std::exchange(PendingMarker, std::string()), MarkerTone);
}

void TValueBox::Unrealise() {
    if (!Built) return;
    PendingMarker = Marker();
    DestroyWindows();
    Built = false;
}

TRowWindowSet TValueBox::GiveUpWindows() {
    if (!Built) return {};
    PendingMarker = Marker();
    TRowWindowSet set{Rec.IsGroup, GlyphKind(), RowPanel, NameCell, ValueCell,
                      MarkerCell,  GlyphCell,   GridLine, Splitter};
    for (TControlRef<TPanel>* ref : {&RowPanel, &NameCell, &ValueCell})
        ref->Reset();
    for (TControlRef<TLabel>* ref : {&MarkerCell, &GlyphCell, &GridLine})
        ref->Reset();
    Splitter.Reset();
    Built = false;
    return set;
}

// The cells keep what never differs between rows of a kind (alignment, buffering, cursors);
// everything else is set again from this row, and what other rows' editors, marks and extras
// put on them goes back to what a new cell has.
void TValueBox::RealiseOn(const TRowWindowSet& set) {
    if (Built) return;
    if (!set.RowPanel || !set.NameCell || !set.ValueCell || set.Group != Rec.IsGroup ||
        (!Rec.IsGroup && !set.GlyphCell)) {
        Realise();
        return;
    }
    Built = true;
    RowPanel = set.RowPanel;
    NameCell = set.NameCell;
    ValueCell = set.ValueCell;
    MarkerCell = set.MarkerCell;
    GlyphCell = set.GlyphCell;
    GridLine = set.GridLine;
    Splitter = set.Splitter;
    const TPropLine& prop = Held->Prop;
    TPanel& rowPanel = *RowPanel;
    // The style of a row panel as made, which it is hidden from here: a row that stops being
    // current goes back to it.
    Rec.RowStyle = rowPanel.Style() | WS_VISIBLE;
    Rec.RowExStyle = rowPanel.ExStyle();
    {
        TControl::TLayoutSuspension oneLayout(rowPanel);
        Color(rowPanel, Rec.RowColor);
        rowPanel.SetHeight(Rec.RowHeight);
        if (TLabel* line = GridLine.Get()) {
            line->SetHeight(Scaled(1, Rec.Dpi));
            Color(*line, Rec.LineColor);
        }
        if (TLabel* marker = MarkerCell.Get()) {
            marker->SetWidth(Rec.RowHeight);
            Color(*marker, Rec.RowColor);
            TFontSpec font = CellFont(TFontSpec{}, "Terminal", OEM_CHARSET, Rec.RowHeight);
            font.Rec.Color =
                MarkerTone == TMarkerTone::Attention ? AttentionColor : Rec.LineColor;
            Font(*marker, font);
            Text(*marker, std::exchange(PendingMarker, std::string()));
            marker->OnPaint = [this](TControl& sender, TCanvas& canvas) {
                PaintMarker(sender, canvas, Rec.Dpi);
            };
            if (Rec.IsGroup)
                marker->OnClick = [this](TControl&) { DoGroupClick(); };
            else
                marker->OnClick = nullptr;
        }
        TPanel& name = *NameCell;
        Color(name, Rec.RowColor);
        Text(name, prop.Caption);
        TFontSpec nameFont;
        if (Rec.IsGroup) {
            nameFont.Rec.Style = fsBold;
            nameFont.Rec.Color = 0x000080;
        }
        Font(name, nameFont);
        name.OnClick = [this](TControl&) { DoSelect(); };
        name.OnResize = nullptr;
        name.OnMouseEnter = nullptr;
        TPanel& value = *ValueCell;
        Font(value, TFontSpec{});
        value.OnClick = [this](TControl&) { DoSelect(); };
        value.OnMouseEnter = nullptr;
        if (Rec.IsGroup) {
            name.OnDblClick = [this](TControl&, const TMouseArgs&) { DoGroupToggle(); };
            value.OnDblClick = [this](TControl&, const TMouseArgs&) { DoGroupToggle(); };
            Color(value, Rec.GroupColor);
        } else {
            name.OnDblClick = nullptr;
            value.OnDblClick = nullptr;
            Color(value, Rec.RowColor);
            if (TSplitter* splitter = Splitter.Get()) {
                splitter->SetMinSizes(Scaled(80, Rec.Dpi), Scaled(80, Rec.Dpi));
                splitter->SetWidth(Scaled(1, Rec.Dpi));
                Color(*splitter, Rec.LineColor);
                splitter->SetEnabled(Rec.Resizable);
            }
            TLabel& glyph = *GlyphCell;
            Color(glyph, Rec.RowColor);
            // A glyph the row shows is set once, by FillByType; a row without one gets the
            // plain strip a new cell has.
            if (GlyphLook(prop, Held->ShownType()).Kind == TGlyphKind::None) {
                glyph.SetWidth(Scaled(kPlainGlyphWidth, Rec.Dpi));
                Font(glyph, CellFont(TFontSpec{}, "Webdings", SYMBOL_CHARSET, 0));
                VertAlign(glyph, TVertAlign::Top);
                Text(glyph, std::string());
            }
            glyph.OnClick = nullptr;
            glyph.OnPaint = [this](TControl& sender, TCanvas& canvas) {
                PaintGlyph(sender, canvas, Rec.Extras.FramedSwatches, Rec.Dpi);
            };
        }
    }
    if (!Rec.IsGroup) FillByType();
}

TGlyphKind TValueBox::GlyphKind() const {
    if (Rec.IsGroup) return TGlyphKind::None;
    return GlyphLook(Held->Prop, Held->ShownType()).Kind;
}

void TValueBox::BuildWindows() {
    Built = true;
    TControl* parent = Rec.Parent.Get();
    if (!parent) return;

    // The row's windows are made together once its cells stand where they belong (or with the
    // whole section, when the panel holds a batch over it).
    TControl::TWindowBatch windows(*parent);
    TPanel& rowPanel = parent->Add<TPanel>(TEdge::None);
    RowPanel = rowPanel;
    rowPanel.SetColor(Rec.RowColor);
    rowPanel.SetHeight(Rec.RowHeight);
    rowPanel.SetAlign(TAlign::Top);
    Rec.RowStyle = rowPanel.Style();
    Rec.RowExStyle = rowPanel.ExStyle();

    {
        // One layout pass for all cells instead of one per cell.
        TControl::TLayoutSuspension oneLayout(rowPanel);
        BuildMarker();

        TPanel& name = rowPanel.Add<TPanel>(TEdge::None);
        NameCell = name;
        name.SetAlign(TAlign::Left);
        name.SetColor(Rec.RowColor);
        name.SetDoubleBuffered(true);
        name.SetText(Held->Prop.Caption);
        name.SetVertAlign(TVertAlign::Center);
        name.OnClick = [this](TControl&) { DoSelect(); };

        if (Rec.IsGroup)
            BuildGroupCells();
        else
            BuildPropertyCells();
    }
    // The square glyphs take the height the layout gave the cells.
    if (!Rec.IsGroup) FillByType();
}

TValueBox::~TValueBox() { DestroyWindows(); }

void TValueBox::DestroyWindows() {
    // The remaining cells are not laid out again after each one goes, and their windows go
    // with the row panel's in one call; both holds end with the row panel.
    std::optional<TControl::TLayoutSuspension> noLayout;
    std::optional<TControl::TBulkTeardown> oneCall;
    if (TPanel* rowPanel = RowPanel.Get()) {
        noLayout.emplace(*rowPanel);
        oneCall.emplace(*rowPanel);
    }
    DestroyThroughParent(Splitter);
    DestroyThroughParent(NameCell);
    DestroyThroughParent(ValueCell);
    DestroyThroughParent(MarkerCell);
    DestroyThroughParent(GlyphCell);
    DestroyThroughParent(RowPanel);
}

// The grid line and the marker are windowless parts: the row panel draws them and hands the
// marker its clicks.
void TValueBox::BuildMarker() {
    TLabel& gridLine = RowPanel->Add<TLabel>("", TWindowKind::Windowless);
    GridLine = gridLine;
    gridLine.SetAlign(TAlign::Bottom);
    gridLine.SetHeight(Scaled(1, Rec.Dpi));
    gridLine.SetColor(Rec.LineColor);

    TLabel& marker = RowPanel->Add<TLabel>("", TWindowKind::Windowless);
    MarkerCell = marker;
    marker.SetAlign(TAlign::Left);
    marker.SetWidth(Rec.RowHeight);
    marker.SetColor(Rec.RowColor);
    TFontSpec font = CellFont(marker, "Terminal", OEM_CHARSET, Rec.RowHeight);
    font.Rec.Color = Rec.LineColor;
    marker.SetFontSpec(font);
    marker.SetTextAlign(THorzAlign::Center);
    marker.SetVertAlign(TVertAlign::Center);
    marker.OnPaint = [this](TControl& sender, TCanvas& canvas) {
        PaintMarker(sender, canvas, Rec.Dpi);
    };
    if (Rec.IsGroup) marker.OnClick = [this](TControl&) { DoGroupClick(); };
}

// The splitter is a windowless part too; the name, value and glyph cells keep their windows (the
// editors work inside them, screen readers read them).
void TValueBox::BuildPropertyCells() {
    TSplitter& splitter = RowPanel->Add<TSplitter>(TAlign::Left, TWindowKind::Windowless);
    Splitter = splitter;
    splitter.SetMinSizes(Scaled(80, Rec.Dpi), Scaled(80, Rec.Dpi));
    splitter.SetWidth(Scaled(1, Rec.Dpi));
    splitter.SetColor(Rec.LineColor);
    splitter.SetDoubleBuffered(true);
    splitter.SetCursor(IDC_SIZEWE);
    splitter.SetEnabled(Rec.Resizable);

    TPanel& value = RowPanel->Add<TPanel>(TEdge::None);
    ValueCell = value;
    value.SetAlign(TAlign::Fill);
    value.SetColor(Rec.RowColor);
    value.SetDoubleBuffered(true);
    value.SetVertAlign(TVertAlign::Center);
    value.OnClick = [this](TControl&) { DoSelect(); };

    // Aligned left after the fill cell, so it sits between the splitter and the value cell.
    TLabel& glyph = RowPanel->Add<TLabel>();
    GlyphCell = glyph;
    glyph.SetAlign(TAlign::Left);
    glyph.SetWidth(Scaled(kPlainGlyphWidth, Rec.Dpi));
    glyph.SetColor(Rec.RowColor);
    glyph.SetFontSpec(CellFont(glyph, "Webdings", SYMBOL_CHARSET, 0));
    glyph.SetTextAlign(THorzAlign::Center);
    glyph.SetDoubleBuffered(true);
    glyph.OnPaint = [this](TControl& sender, TCanvas& canvas) {
        PaintGlyph(sender, canvas, Rec.Extras.FramedSwatches, Rec.Dpi);
    };
}

void TValueBox::BuildGroupCells() {
    TPanel& name = *NameCell;
    TFontSpec font = name.FontSpec();
    font.Rec.Style = fsBold;
    font.Rec.Color = 0x000080;
    name.SetFontSpec(font);
    name.OnDblClick = [this](TControl&, const TMouseArgs&) { DoGroupToggle(); };

    TPanel& value = RowPanel->Add<TPanel>(TEdge::None);
    ValueCell = value;
    value.SetAlign(TAlign::Fill);
    value.SetDoubleBuffered(true);
    value.SetVertAlign(TVertAlign::Center);
    value.OnDblClick = [this](TControl&, const TMouseArgs&) { DoGroupToggle(); };
    value.OnClick = [this](TControl&) { DoSelect(); };
    value.SetColor(Rec.GroupColor);
}

void TValueBox::ShowValue(const TPropLine& prop) {
    if (Rec.IsGroup) return;
    TRowRecord& record = *Held;
    record.Prop.Value = prop.Value;
    record.Prop.ChoiceIndex = prop.ChoiceIndex;
    record.Prop.FontValue = prop.FontValue;
    record.Data = TData();
    record.ValueText = CellText();
    if (!ValueCell || !GlyphCell) return;
    const TValueTypeInfo* type = record.ShownType();
    // A font value of its own draws the caption in its face; none goes back to the name's.
    if (type && type->Cell == TCellText::FontCaption && prop.FontValue == TFontRec{} && NameCell) {
        TFontSpec font = ValueCell->FontSpec();
        font.Rec.Name = NameCell->FontSpec().Rec.Name;
        font.Rec.Style = 0;
        ValueCell->SetFontSpec(font);
    }
    FillByType();
}

void TValueBox::FillByType() {
    TPanel& value = *ValueCell;
    TLabel& glyph = *GlyphCell;
    const TRowRecord& record = *Held;
    const TValueTypeInfo* type = record.ShownType();
    Text(value, record.ValueText);
    // The caption of a font value is drawn in its face and style; size and colour stay.
    if (type && type->Cell == TCellText::FontCaption && record.Prop.FontValue != TFontRec{}) {
        TFontSpec font = value.FontSpec();
        font.Rec.Name = record.Prop.FontValue.Name;
        font.Rec.Style = record.Prop.FontValue.Style;
        Font(value, font);
    }

    const TGlyphLook look = GlyphLook(record.Prop, type);
    if (look.Kind == TGlyphKind::None) return;
    const int side = glyph.Height();
    TFontSpec font = look.Kind == TGlyphKind::CheckBox
                         ? CellFont(glyph, "WingDings", SYMBOL_CHARSET, side)
                         : CellFont(glyph, "Webdings", SYMBOL_CHARSET, side);
    font.Rec.Style = 0;
    font.Rec.Color = ColorToRGB(look.Color);
    Font(glyph, font);
    VertAlign(glyph, TVertAlign::Center);
    Text(glyph, look.Text);
    glyph.SetWidth(side);
}

void TValueBox::SetLook(const TRowLook& look) {
    Rec.LineColor = look.Line;
    Rec.GroupColor = look.Group;
    Rec.RowColor = Rec.CurrentColor = Rec.IsGroup ? look.Group : look.Row;
    AttentionColor = look.Attention.value_or(kAttentionColor);
    const uint32_t text = Rec.IsGroup ? look.GroupText : look.Text;
    if (TPanel* panel = RowPanel.Get()) panel->SetColor(Rec.RowColor);
    if (TLabel* line = GridLine.Get()) line->SetColor(look.Line);
    if (TLabel* marker = MarkerCell.Get()) {
        marker->SetColor(Rec.RowColor);
        marker->SetFontColor(MarkerTone == TMarkerTone::Attention ? AttentionColor : look.Line);
    }
    if (TSplitter* splitter = Splitter.Get()) splitter->SetColor(look.Line);
    if (TPanel* name = NameCell.Get()) {
        name->SetColor(Rec.RowColor);
        name->SetFontColor(text);
    }
    if (TPanel* value = ValueCell.Get()) {
        value->SetColor(Rec.RowColor);
        value->SetFontColor(text);
    }
    if (TLabel* glyph = GlyphCell.Get()) {
        glyph->SetColor(Rec.RowColor);
        const TGlyphLook own = GlyphLook(Held->Prop, Held->ShownType());
        if (own.Kind != TGlyphKind::None && glyph->Text() != std::string(1, kGlyphSwatch))
            glyph->SetFontColor(look.Glyph ? *look.Glyph : ColorToRGB(own.Color));
    }
}

void TValueBox::GlyphFollowsHeight(int oldSide) {
    TLabel* glyph = GlyphCell.Get();
    if (!glyph || oldSide <= 0) return;
    const int side = glyph->Height();
    if (side == oldSide) return;
    if (glyph->Width() == oldSide) glyph->SetWidth(side);
    TFontSpec font = glyph->FontSpec();
    if (font.PixelHeight == oldSide) {
        font.PixelHeight = side;
        glyph->SetFontSpec(font);
    }
}

void TValueBox::SetRowHeight(int rowHeight, int dpi) {
    const int oldDpi = Rec.Dpi;
    Rec.RowHeight = rowHeight;
    Rec.Dpi = dpi;
    TPanel* rowPanel = RowPanel.Get();
    if (!rowPanel) return;
    TLabel* glyph = GlyphCell.Get();
    const int oldSide = glyph ? glyph->Height() : 0;
    {
        TControl::TLayoutSuspension oneLayout(*rowPanel);
        rowPanel->SetHeight(rowHeight);
        if (TLabel* line = GridLine.Get()) line->SetHeight(Scaled(1, dpi));
        if (TLabel* marker = MarkerCell.Get()) {
            marker->SetWidth(rowHeight);
            TFontSpec font = marker->FontSpec();
            font.PixelHeight = rowHeight;
            marker->SetFontSpec(font);
        }
        if (TSplitter* splitter = Splitter.Get()) {
            splitter->SetMinSizes(Scaled(80, dpi), Scaled(80, dpi));
            splitter->SetWidth(Scaled(1, dpi));
        }
    }
    if (!glyph) return;
    // The glyph cell is a square of the row's inner height, the plain strip, or what an editor
    // made of it, which scales with the row.
    const int side = glyph->Height();
    const int width = glyph->Width();
    if (width == oldSide && oldSide > 0)
        glyph->SetWidth(side);
    else if (width == Scaled(kPlainGlyphWidth, oldDpi))
        glyph->SetWidth(Scaled(kPlainGlyphWidth, dpi));
    else if (oldDpi > 0)
        glyph->SetWidth(MulDiv(width, dpi, oldDpi));
    TFontSpec font = glyph->FontSpec();
    if (font.PixelHeight == oldSide && oldSide > 0) {
        font.PixelHeight = side;
        glyph->SetFontSpec(font);
    }
}

void TValueBox::DoSelect() { Fire(Rec.OnSelect, *this); }

void TValueBox::DoGroupClick() { Fire(Rec.OnGroupClick, *this); }

void TValueBox::DoGroupToggle() { Fire(Rec.OnGroupToggle, *this); }

void TValueBox::SetValueText(const std::string& text) {
    Held->ValueText = text;
    if (ValueCell) ValueCell->SetText(text);
}

void TValueBox::SetMarker(const std::string& text, TMarkerTone tone) {
    MarkerTone = tone;
    if (!Built) PendingMarker = text;
    if (!MarkerCell) return;
    MarkerCell->SetFontColor(tone == TMarkerTone::Attention ? AttentionColor : Rec.LineColor);
    MarkerCell->SetText(text);
}

std::string TValueBox::Marker() const {
    if (!Built) return PendingMarker;
    return MarkerCell ? MarkerCell->Text() : std::string();
}

std::string TValueBox::WrittenLine(TNameMode mode) const {
    return RecordLine(*Held, Rec.IsGroup ? TRecordKind::GroupTitle : TRecordKind::Property, mode,
                      Rec.ScrambleKey);
}

}  // namespace prefdeck
