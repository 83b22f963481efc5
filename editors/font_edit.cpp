#include "editors/font_edit.h"

#include <algorithm>
#include <string>

#include "editors/face_names.h"
#include "rows/font_text.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "runtime/font_element.h"
#include "ui/button.h"
#include "ui/colors.h"
#include "ui/combo_box.h"
#include "ui/common_controls.h"
#include "ui/dialogs.h"
#include "ui/dpi.h"
#include "ui/font_faces.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace prefdeck {

namespace {

// The editor panel's top margin while bound: the face list starts 2 pixels above its edge.
constexpr int kBoundTopMargin = -2;
// The room the dropped face list leaves right of its widest name.
constexpr int kDroppedWidthExtra = 8;
// The most names the dropped face list shows at once (KeyboardEditors).
constexpr int kFaceListRows = 12;

}  // namespace

TFontEdit::TFontEdit(TValueBox& row) {
    Bind(row);
    Working = Record->Prop.FontValue;
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    BuildControls(*cell);
    FillFaceList();
    Panel->Show();
    AttachGlyph(row);
}

TFontEdit::~TFontEdit() {
    GlyphClick.Restore();
    DestroyThroughParent(Panel);
}

void TFontEdit::BuildControls(TPanel& cell) {
    TPanel& panel = cell.Add<TPanel>(TEdge::None);
    Panel = panel;
    panel.Hide();
    panel.SetAlign(TAlign::Fill);
    panel.SetVertAlign(TVertAlign::Center);
    panel.SetColor(cell.Color());
    ShowRowFont(cell);
    panel.SetMarginTop(Scaled(kBoundTopMargin, Def->Dpi));
    panel.OnClick = [this](TControl&) { PanelClicked(); };
    panel.OnResize = [this](TControl&) { PlaceFaceList(); };

    TButton& dots = panel.Add<TButton>("...");
    Dots = dots;
    dots.SetAlign(TAlign::Right);
    dots.SetWidth(cell.Height());
    dots.SetTabStop(false);
    dots.OnClick = [this](TControl&) { DotsClicked(); };

    // Placed by hand (PlaceFaceList): a strip aligned to the top would take the button's
    // width too.
    TComboBox& faces = panel.Add<TComboBox>(TComboKind::DropDownList);
    Faces = faces;
    faces.Hide();
    TFontSpec plain = panel.FontSpec();
    plain.Rec.Style = 0;
    faces.SetFontSpec(plain);
    faces.OnSelChange = [this](TControl&) { FaceSelChanged(); };
    faces.OnDropDown = [this](TControl&) {
        if (TComboBox* list = Faces.Get()) IndexAtDrop = list->ItemIndex();
    };
    faces.OnSelEndOk = [this](TControl&) {
        if (Def && Def->Extras.ListArrowsMove) FacePicked();
    };
    faces.OnSelEndCancel = [this](TControl&) {
        if (!Def || !Def->Extras.ListArrowsMove) return;
        if (TComboBox* list = Faces.Get()) list->SetItemIndex(IndexAtDrop);
    };
}

void TFontEdit::FaceSelChanged() {
    TComboBox* faces = Faces.Get();
    if (!Def || !faces) return;
    if (!Def->Extras.ListArrowsMove) {
        FacePicked();
        return;
    }
    // A dropped list only moves its highlight; its pick comes with CBN_SELENDOK.
    if (faces->DroppedDown()) return;
    const int index = faces->ItemIndex();
    ApplyFace(index >= 0 ? faces->Item(index) : std::string());
    ReportFont();
}

void TFontEdit::ApplyFace(const std::string& name) {
    TPanel* panel = Panel.Get();
    if (!Def || !panel) return;
    std::string face = name;
    if (face.empty()) {
        Working = TFontRec{};
        face = Working.Name;
    }
    Working.Name = face;
    panel->SetFontName(face);
    panel->SetText(FontCaption(Working));
    Record->Prop.FontValue = Working;
    // The record's text follows at once, under the editor's panel.
    Row->SetValueText(FontCaption(Working));
}

void TFontEdit::RemoveTypedFace() {
    TComboBox* faces = Faces.Get();
    if (!TypedFace || !faces) return;
    TypedFace = false;
    const int index = faces->ItemIndex();
    faces->Delete(0);
    faces->SetItemIndex(index > 0 ? index - 1 : -1);
}

// The dropped list is as wide as its widest name and shows whole items only.
void TFontEdit::FitFaceList() {
    TComboBox* faces = Faces.Get();
    if (!faces) return;
    faces->SetDroppedWidth(faces->WidestItem() + GetSystemMetrics(SM_CXVSCROLL) +
                           Scaled(kDroppedWidthExtra, Def ? Def->Dpi : kBaseDpi));
    const int itemHeight = std::max(1, faces->ItemHeight());
    const int shown = std::max(1, std::min(faces->Count(), kFaceListRows));
    // The list's frame, and with common controls 6 one pixel more: their list stands one pixel
    // lower than the dropped rectangle the box's height gives.
    const int frame = 2 + (CommonControlsVersion() >= 6 ? 1 : 0);
    faces->SetDropDownHeight(shown * itemHeight + frame);
}

void TFontEdit::FillFaceList() {
    TComboBox* faces = Faces.Get();
    if (!faces) return;
    faces->Add("Default");
    for (const std::string& name : InstalledFaceList(ScreenFontFaces()))
        faces->Add(name);
}

// The editor panel takes the value cell's font and caption, the row font as the row shows it.
void TFontEdit::ShowRowFont(TPanel& cell) {
    if (TPanel* panel = Panel.Get()) {
        panel->SetFontSpec(cell.FontSpec());
        if (Row) panel->SetText(Row->ValueText());
    }
}

void TFontEdit::AttachGlyph(TValueBox& row) {
    if (TLabel* glyph = row.GlyphCell.Get())
        GlyphClick =
            ReplaceEvent(*glyph, &TControl::OnClick, [this](TControl&) { GlyphClicked(); });
    else
        GlyphClick.Restore();
}

void TFontEdit::Rebind(TValueBox& row) {
    Bind(row);
    Working = Record->Prop.FontValue;
    TPanel* cell = row.ValueCell.Get();
    if (!cell) return;
    if (TPanel* panel = Panel.Get()) {
        panel->SetParent(*cell);
        ShowRowFont(*cell);
    } else {
        // The row that held the controls is gone (another panel reloaded): start anew.
        BuildControls(*cell);
        FillFaceList();
    }
    Panel->Show();
    AttachGlyph(row);
    Panel->SetMarginTop(Scaled(kBoundTopMargin, Def->Dpi));
}

void TFontEdit::Commit(TValueBox& row) {
    Bind(row);
    Record->Prop.FontValue = Working;
    TPanel* panel = Panel.Get();
    if (panel) {
        if (TPanel* cell = row.ValueCell.Get()) cell->SetFontSpec(panel->FontSpec());
        row.SetValueText(panel->Text());
        FocusHostIfInside(panel);
    }
    HideFaceList();
    if (panel) panel->Hide();
    GlyphClick.Restore();
    if (panel) panel->SetMarginTop(0);
}

// The face list fills the width left of the button, from the panel's top margin down.
void TFontEdit::PlaceFaceList() {
    TPanel* panel = Panel.Get();
    TComboBox* faces = Faces.Get();
    if (!panel || !faces) return;
    const int buttonWidth = Dots ? Dots->Width() : 0;
    faces->SetBounds(0, panel->Margins().Top, std::max(0, panel->Width() - buttonWidth),
                     faces->Height());
}

void TFontEdit::HideFaceList() {
    TComboBox* faces = Faces.Get();
    if (!faces) return;
    RemoveTypedFace();
    FocusHostIfInside(faces);
    if (faces->DroppedDown()) faces->ShowDropDown(false);
    faces->Hide();
}

void TFontEdit::ReportFont() {
    if (Def) Report(TData::Font(Record->Prop.FontValue));
}

void TFontEdit::PanelClicked() {
    TComboBox* faces = Faces.Get();
    if (!Def || !faces) return;
    Working = Record->Prop.FontValue;
    int found = -1;
    for (int i = 0, count = faces->Count(); i < count && found < 0; ++i)
        if (SameFaceName(faces->Item(i), Working.Name)) found = i;
    if (found < 0 && Def->Extras.KeyboardEditors && !Working.Name.empty() && !TypedFace) {
        faces->Insert(0, Working.Name);
        TypedFace = true;
        found = 0;
    }
    faces->SetItemIndex(found);
    if (Def->Extras.KeyboardEditors) FitFaceList();
    PlaceFaceList();
    faces->Show();
    faces->SetFocus();
}

bool TFontEdit::OpenByKey(TEditorKey key) {
    TComboBox* faces = Faces.Get();
    if (!Def || !faces || !Panel) return false;
    switch (key) {
    case TEditorKey::Open: PanelClicked(); return true;
    case TEditorKey::Drop:
        if (!faces->Visible()) PanelClicked();
        if ((faces = Faces.Get())) faces->ShowDropDown(true);
        return true;
    case TEditorKey::Action: DotsClicked(); return true;
    case TEditorKey::Tab: break;
    }
    return false;
}

bool TFontEdit::Dismiss() {
    TComboBox* faces = Faces.Get();
    if (!faces || !faces->Visible()) return false;
    HideFaceList();
    return true;
}

void TFontEdit::FacePicked() {
    TComboBox* faces = Faces.Get();
    TPanel* panel = Panel.Get();
    if (!Def || !faces || !panel) return;
    const int index = faces->ItemIndex();
    const std::string picked = index >= 0 ? faces->Item(index) : std::string();
    RemoveTypedFace();
    ApplyFace(picked);
    const std::string face = Working.Name;

    if (Recent == kMaxRecent) {
        faces->Delete(kMaxRecent - 1);
    } else {
        ++Recent;
    }
    faces->Insert(0, face);
    Record->Prop.FontValue = Working;

    HideFaceList();
    panel->SetMarginTop(0);
    ReportFont();
}

void TFontEdit::DotsClicked() {
    if (!Def) return;
    Working = Record->Prop.FontValue;
    THIFont dialog;
    dialog.Font = Working;
    // The dialog runs a message loop of its own; the editor may be gone when it returns.
    const std::weak_ptr<void> alive = Life.Watch();
    dialog.Execute();
    if (alive.expired() || !Def) return;

    Working.Name = dialog.Font.Name;
    Working.Color = dialog.Font.Color;
    Working.Size = dialog.Font.Size;
    Working.Style = dialog.Font.Style;
    if (Working.Name.empty()) Working = TFontRec{};
    Record->Prop.FontValue = Working;
    Row->SetValueText(FontCaption(Working));
    if (TLabel* glyph = Def->GlyphCell.Get()) glyph->SetFontColor(ColorToRGB(Working.Color));
    if (TPanel* panel = Panel.Get()) {
        panel->SetText(FontCaption(Working));
        panel->SetFontName(Working.Name);
        panel->SetFontStyle(Working.Style);
    }
    ReportFont();
}

void TFontEdit::GlyphClicked() {
    if (!Def) return;
    TColorDialogOptions options;
    options.Owner = Application().MainWindow();
    options.Color = ColorToRGB(Record->Prop.FontValue.Color);
    const std::weak_ptr<void> alive = Life.Watch();
    const std::optional<uint32_t> color = Dialogs().PickColor(options);
    if (alive.expired() || !Def || !color) return;

    Record->Prop.FontValue.Color = *color;
    if (TLabel* glyph = Def->GlyphCell.Get()) glyph->SetFontColor(*color);
    Working = Record->Prop.FontValue;
    ReportFont();
}

}  // namespace prefdeck
