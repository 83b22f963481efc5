// The right pane of THIPrefDeck: header bar with the column captions, help area, the rows area
// and its scrolling, the name column width that captions and rows share, and group toggling.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "panel/update_lock.h"
#include "panel/row_plan.h"
#include "rows/value_box.h"
#include "ui/canvas.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/splitter.h"

namespace prefdeck {

namespace {

// The name caption is the text before the first ';', the value caption the rest; a text
// without ';' goes whole into both.
std::pair<std::string, std::string> SplitCaptions(const std::string& captions) {
    const size_t semicolon = captions.find(';');
    if (semicolon == std::string::npos) return {captions, captions};
    return {captions.substr(0, semicolon), captions.substr(semicolon + 1)};
}

// Work point data hides a part only when it is the integer 0; a string "0" or no data shows it.
bool ShowsPart(const TData& data) { return !(data.Type() == TDataType::Int && data.AsInt() == 0); }

}  // namespace

void THIPrefDeck::BuildHeaderAndHelp() {
    TPanel& pane = *RightPane;
    const auto [nameText, valueText] = SplitCaptions(Captions);

    TPanel& header = pane.Add<TPanel>(TEdge::None);
    HeaderBar = header;
    header.SetAlign(TAlign::Top);
    header.SetHeight(Px(HeaderHeight));
    header.SetColor(HeaderColor);
    header.SetDoubleBuffered(true);

    auto makeCaption = [&](const std::string& text) -> TLabel& {
        TLabel& caption = header.Add<TLabel>(text);
        caption.SetColor(HeaderColor);
        caption.SetVertAlign(TVertAlign::Center);
        caption.SetDoubleBuffered(true);
        if (GradientHeader)
            caption.OnPaint = [this](TControl& label, TCanvas& canvas) {
                PaintCaption(label, canvas);
            };
        return caption;
    };

    TLabel& name = makeCaption(nameText);
    NameCaption = name;
    name.SetAlign(TAlign::Left);
    name.OnResize = [this](TControl&) { SyncNameWidths(); };

    TSplitter& splitter = header.Add<TSplitter>(TAlign::Left);
    HeaderSplitter = splitter;
    splitter.SetWidth(Px(2));
    splitter.SetMinSizes(Px(80), Px(80));
    splitter.SetCursor(IDC_SIZEWE);
    splitter.SetDoubleBuffered(true);
    splitter.SetEnabled(Resizable);

    TLabel& value = makeCaption(valueText);
    ValueCaption = value;
    value.SetAlign(TAlign::Fill);
    header.SetVisible(ShowHeader);

    TPanel& help = pane.Add<TPanel>(TEdge::Sunken);
    HelpArea = help;
    help.SetAlign(TAlign::Bottom);
    help.SetHeight(Px(HelpHeight));
    help.SetColor(HelpColor);
    help.SetMargins(TMargins::All(Px(5)));

    TLabel& helpText = help.Add<TLabel>();
    HelpLabel = helpText;
    helpText.SetAlign(TAlign::Fill);
    helpText.SetColor(HelpColor);
    helpText.SetTextAlign(THorzAlign::Left);
    helpText.SetWordWrap(TWordWrap::On);
    helpText.SetDoubleBuffered(true);
    help.SetVisible(ShowHelp);

    // Created after the help area, so it stands on top of it.
    TSplitter& helpSplitter = pane.Add<TSplitter>(TAlign::Bottom);
    HelpSplitter = helpSplitter;
    helpSplitter.SetHeight(Px(1));
    helpSplitter.SetMinSizes(Px(20), Px(40));
    helpSplitter.SetCursor(IDC_SIZENS);
    helpSplitter.SetColor(LineColor);
    helpSplitter.SetVisible(ShowHelp);
}

// The window is made once the area has its place in the pane, already hidden when asked.
void THIPrefDeck::CreateRowsArea(TVisibility visibility) {
    TControl::TWindowBatch window(*RightPane);
    TScrollBox& box = RightPane->Add<TScrollBox>(TEdge::None);
    box.SetAlign(TAlign::Fill);
    box.SetVisible(visibility == TVisibility::Visible);
    // The rows stand where the section model puts them, less the scroll position.
    box.SetPlacedContent(0);
    box.OnPlace = [this](TControl&) { PlaceRows(); };
    box.OnScroll = [this](TControl&) { Extras.RowsScrolled(); };
    RowsArea = box;
    Keyboard.AreaCreated(box);
}

// The caption's resize event runs SyncNameWidths; a width that does not change raises none, so
// the rows are made to follow here then.
void THIPrefDeck::SetNameWidth(int width) {
    TLabel* caption = NameCaption.Get();
    if (!caption) return;
    const int before = caption->Width();
    caption->SetWidth(width);
    if (caption->Width() == before) SyncNameWidths();
}

void THIPrefDeck::SyncNameWidths() {
    if (!Ready || !NameCaption) return;
    const int width = NameCaption->Width() - Px(RowHeight);
    // Rows without windows take the caption's width when they get them.
    for (int index : MadeRows)
        if (TValueBox* row = RowObject(index))
            if (TPanel* cell = row->NameCell.Get()) cell->SetWidth(width);
}

// A dragged row splitter: the caption and every other row take the dragged cell's width. The
// handlers are unbound meanwhile, or the caption and the cells would resize each other.
void THIPrefDeck::RowNameResized(TControl& cell) {
    if (!Ready) return;
    const int width = cell.Width();
    if (TLabel* caption = NameCaption.Get()) {
        caption->OnResize = nullptr;
        caption->SetWidth(width + Px(RowHeight));
        caption->OnResize = [this](TControl&) { SyncNameWidths(); };
    }
    for (int index : MadeRows) {
        if (TValueBox* row = RowObject(index); row && row->NameCell) {
            row->NameCell->OnResize = nullptr;
            row->NameCell->SetWidth(width);
        }
    }
    for (int index : MadeRows)
        if (TValueBox* row = RowObject(index)) BindRowNameResize(*row);
}

void THIPrefDeck::BindRowNameResize(TValueBox& row) {
    if (TPanel* name = row.NameCell.Get())
        name->OnResize = [this](TControl& cell) { RowNameResized(cell); };
}

// Each pixel row 3 steps darker per channel than the one above, on the packed value; the text
// bold at (5, 5). Painted off-screen and copied in one piece.
void THIPrefDeck::PaintCaption(TControl& label, TCanvas& canvas) {
    const TRect client = label.ClientRect();
    const int width = std::max(client.Width(), 1);
    const int height = std::max(client.Height(), 1);
    TBitmap bitmap(width, height);
    TCanvas& image = bitmap.Canvas();
    image.SetFont(label.FontSpec());

    uint32_t color = ColorToRGB(Contrast ? clBtnFace : HeaderColor);
    for (int y = 0; y < client.Height(); ++y) {
        image.HorzLine(0, width, y, color);
        // High contrast paints the header flat, in the system colour.
        if (Contrast) continue;
        color -= 0x030303;
        if (static_cast<int32_t>(color) > 0xFFFFFF) color = 0xFFFFFF;
    }

    TFontSpec bold = label.FontSpec();
    bold.Rec.Style |= fsBold;
    image.SetFont(bold);
    RECT textRect{Px(5), Px(5), width, height};
    image.DrawText(label.Text(), textRect, 0);

    canvas.CopyFrom(bitmap.Dc(), 0, 0, width, height);
}

void THIPrefDeck::ShowHeaderBar(TData& data) {
    if (TPanel* header = HeaderBar.Get()) header->SetVisible(ShowsPart(data));
}

void THIPrefDeck::ShowHelpArea(TData& data) {
    if (TPanel* help = HelpArea.Get()) help->SetVisible(ShowsPart(data));
}

int THIPrefDeck::ScrollPos() const {
    TScrollBox* box = RowsArea.Get();
    return box ? box->ScrollPos() : 0;
}

// The scroll box clamps the position to its range and moves bar and content together.
void THIPrefDeck::ScrollTo(int position) {
    if (TScrollBox* box = RowsArea.Get()) box->ScrollTo(position);
}

void THIPrefDeck::ToggleGroup(TValueBox& row) {
    const int index = RowIndex(row);
    if (index == TSectionModel::kNoRow || !RowModel.Row(index).IsGroup) return;
    RowModel.Toggle(RowModel.Row(index).Group);
    SyncGroups(TSyncRows::GroupsOnly);
    NotifyAccess(EVENT_OBJECT_STATECHANGE, &row);
}

void THIPrefDeck::SetDpi(int dpi) {
    if (dpi <= 0 || dpi == PanelDpi) return;
    const int oldDpi = PanelDpi;
    PanelDpi = dpi;
    TControl* frame = Control();
    if (!frame) return;
    const int nameWidth = NameCaption ? MulDiv(NameCaption->Width(), dpi, oldDpi) : 0;
    const int position = MulDiv(ScrollPos(), dpi, oldDpi);
    {
        // Released before the groups follow: they hold a lock of their own, and a window's lock
        // ends every other.
        TUpdateLock lock(frame->Handle());
        TControl::TLayoutSuspension oneLayout(*frame);
        // Fonts first: the rows fit their cell fonts to the cells laid out below.
        frame->SetFontDpi(dpi);
        if (TListView* navigator = Navigator.Get()) {
            navigator->SetWidth(Px(SectionsWidth));
            navigator->SetColumnWidth(0, Px(SectionsWidth));
            Finder.DpiChanged();
        }
        if (TEdit* filter = FilterBox.Get()) filter->SetHeight(Px(RowHeight + 2));
        if (TPanel* header = HeaderBar.Get()) header->SetHeight(Px(HeaderHeight));
        if (TSplitter* splitter = HeaderSplitter.Get()) {
            splitter->SetWidth(Px(2));
            splitter->SetMinSizes(Px(80), Px(80));
        }
        if (TPanel* help = HelpArea.Get()) {
            help->SetHeight(Px(HelpHeight));
            help->SetMargins(TMargins::All(Px(5)));
        }
        if (TSplitter* splitter = HelpSplitter.Get()) {
            splitter->SetHeight(Px(1));
            splitter->SetMinSizes(Px(20), Px(40));
        }
        if (TLabel* nothing = NoMatchLabel.Get()) nothing->SetHeight(Px(RowHeight));
        if (TScrollBox* area = RowsArea.Get()) {
            TControl::TLayoutSuspension rowsLayout(*area);
            DropSpareRows();
            RowModel.SetRowHeight(Px(RowHeight));
            RowSetUp.RowHeight = Px(RowHeight);
            RowSetUp.Dpi = dpi;
            for (int index : MadeRows)
                Rows[static_cast<size_t>(index)]->SetRowHeight(Px(RowHeight), dpi);
        }
    }
    SyncGroups();
    Tooltips.DpiChanged(dpi);
    if (Navigator) Sections.DpiChanged();
    if (nameWidth > 0) SetNameWidth(nameWidth);
    ScrollTo(position);
    frame->InvalidateAll();
    // An open pop-up of an editor follows the rows to the new DPI.
    for (const TEditorKind kind : EditorKinds()) {
        const TEditorOps* ops = FindEditorOps(kind);
        if (std::unique_ptr<TRowEditor>& slot = EditorSlots()[kind]; slot && ops && ops->DpiChanged)
            ops->DpiChanged(*slot);
    }
}

void THIPrefDeck::GroupClick(TValueBox& row) {
    MakeCurrent(row);
    // The commit before may have made a receiver reload the rows.
    if (HasRow(row)) ToggleGroup(row);
}

}  // namespace prefdeck
