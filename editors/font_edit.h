#pragma once
// TFontEdit: the editor of Font rows. Its editor panel lies over the row's value cell and shows
// the font caption in the font's face and style, with a square "..." button at the right. A
// click on the panel shows the face list (recent faces first, then "Default", then the installed
// faces); a pick changes the face only. The button opens the font dialog, a click on the row's
// glyph cell the colour dialog. Every change is written into the row font and reported at once;
// Commit reports nothing. The panel frees the editor after its commit, and freeing it destroys
// the editor panel with the button and the face list.

#include "editors/row_editor.h"
#include "ui/control.h"
#include "ui/font_rec.h"

namespace prefdeck {

class TButton;
class TComboBox;
class TPanel;

class TFontEdit : public TRowEditor {
public:
    explicit TFontEdit(TValueBox& row);
    // Destroys the editor panel (when it still exists) and gives the glyph cell its click back.
    ~TFontEdit() override;

    void Rebind(TValueBox& row);
    // Writes the working font into the row font, gives the value cell the editor panel's font
    // and caption, and hides the editor.
    void Commit(TValueBox& row);

    // Enter or F2 shows the face list with the focus in it, F4 or Alt+Down drops it, Space
    // opens the font dialog.
    bool OpenByKey(TEditorKey key);
    // Hides a shown face list without a pick; false when it was hidden.
    bool Dismiss();

    TPanel* EditorPanel() const { return Panel.Get(); }
    TButton* DotsButton() const { return Dots.Get(); }
    TComboBox* FaceList() const { return Faces.Get(); }
    int RecentCount() const { return Recent; }
    const TFontRec& WorkingFont() const { return Working; }

    static constexpr int kMaxRecent = 5;

private:
    void BuildControls(TPanel& cell);
    void FillFaceList();
    void ShowRowFont(TPanel& cell);
    void AttachGlyph(TValueBox& row);
    void PlaceFaceList();
    void HideFaceList();
    void ReportFont();

    void PanelClicked();
    void FacePicked();
    // The face list's pick with ListArrowsMove: a closed list takes the arrows' face at once,
    // a dropped one only at Enter or a click.
    void FaceSelChanged();
    void ApplyFace(const std::string& face);
    // A face not in the list stands at its top while the list is shown.
    void RemoveTypedFace();
    void FitFaceList();
    void DotsClicked();
    void GlyphClicked();

    TControlRef<TPanel> Panel;
    TControlRef<TButton> Dots;
    TControlRef<TComboBox> Faces;
    TFontRec Working;
    int Recent = 0;
    bool TypedFace = false;
    int IndexAtDrop = -1;
    TEventGuard<TControl, TNotifyEvent> GlyphClick;
};

}  // namespace prefdeck
