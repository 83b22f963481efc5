#include "editors/string_list_window.h"

#include <utility>

#include "ui/app_utils.h"
#include "ui/colors.h"
#include "ui/edit.h"
#include "ui/events.h"
#include "ui/form.h"

namespace prefdeck {

namespace {

constexpr int kSize = 400;
constexpr int kInnerMargin = 10;

}  // namespace

TStringListWindow::TStringListWindow(const TFontSpec& font)
    : Window_(std::make_unique<TForm>(nullptr, TFormBorder::Sizeable, "Редактор списка строк")) {
    TForm& form = *Window_;
    form.SetBounds((ScreenWidth() - kSize) / 2, (ScreenHeight() - kSize) / 2, kSize, kSize);
    form.SetMargins(TMargins::All(kInnerMargin));
    // The request handler may free this object (its editor went): the flag outlives it.
    form.OnClose = [this, closing = Closing](TControl&, bool& accept) {
        accept = false;
        *closing = true;
        Fire(OnCloseRequest);
        *closing = false;
    };

    TEdit& area = form.Add<TEdit>(TEditKind::MultiLine);
    Area = area;
    area.SetAlign(TAlign::Fill);
    area.SetColor(clWindow);
    area.SetFontSpec(font);
}

TStringListWindow::~TStringListWindow() {
    if (!Window_) return;
    Window_->OnClose = nullptr;
    if (*Closing) DestroyLater(std::move(Window_));
}

void TStringListWindow::Open(const std::string& text) {
    TEdit* area = Area.Get();
    if (!area) return;
    area->SetText(text);
    area->CaretToEnd();
    Window_->Show();
    area->SetFocus();
}

void TStringListWindow::Hide() { Window_->Hide(); }

bool TStringListWindow::Visible() const { return Window_->Visible(); }

std::string TStringListWindow::Text() const {
    TEdit* area = Area.Get();
    return area ? area->Text() : std::string();
}

void TStringListWindow::SetText(const std::string& text) {
    if (TEdit* area = Area.Get()) area->SetText(text);
}

}  // namespace prefdeck
