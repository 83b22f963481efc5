#include "editors/string_list_window.h"

#include <utility>

#include "ui/app_utils.h"
#include "ui/button.h"
#include "ui/colors.h"
#include "ui/dpi.h"
#include "ui/edit.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace prefdeck {

namespace {

constexpr int kSize = 400;
constexpr int kInnerMargin = 10;
constexpr int kButtonBarHeight = 32;
constexpr int kButtonWidth = 80;

}  // namespace

TStringListWindow::TStringListWindow(const TFontSpec& font, const std::string& title,
                                     TListButtons buttons, const std::string& okText,
                                     const std::string& cancelText)
    : Window_(std::make_unique<TForm>(nullptr, TFormBorder::Sizeable, title)), Buttons_(buttons) {
    TForm& form = *Window_;
    // A window of its own in the middle of the screen: sized for the screen's DPI.
    const int dpi = WindowDpi(nullptr);
    const int size = Scaled(kSize, dpi);
    form.SetBounds((ScreenWidth() - size) / 2, (ScreenHeight() - size) / 2, size, size);
    form.SetMargins(TMargins::All(Scaled(kInnerMargin, dpi)));
    form.OnClose = [this](TControl&, bool& accept) {
        accept = false;
        Request(OnCloseRequest);
    };
    form.OnKeyPreview = [this](TControl&, int key, bool& handled) { AreaKey(key, handled); };

    if (buttons == TListButtons::OkCancel) {
        TPanel& bar = form.Add<TPanel>(TEdge::None);
        bar.SetAlign(TAlign::Bottom);
        bar.SetHeight(Scaled(kButtonBarHeight, dpi));
        bar.SetMargins(TMargins{0, Scaled(8, dpi), 0, 0});
        bar.SetExStyle(bar.ExStyle() | WS_EX_CONTROLPARENT);
        TButton& cancel = bar.Add<TButton>(cancelText);
        Cancel = cancel;
        cancel.SetAlign(TAlign::Right);
        cancel.SetWidth(Scaled(kButtonWidth, dpi));
        cancel.OnClick = [this](TControl&) { Request(OnCancelRequest); };
        TButton& ok = bar.Add<TButton>(okText);
        Ok = ok;
        ok.SetAlign(TAlign::Right);
        ok.SetWidth(Scaled(kButtonWidth, dpi));
        ok.OnClick = [this](TControl&) { Request(OnCloseRequest); };
    }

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

// The request handler may free this object (its editor went): the flag outlives it.
void TStringListWindow::Request(const std::function<void()>& handler) {
    const std::shared_ptr<bool> closing = Closing;
    *closing = true;
    const std::function<void()> copy = handler;
    Fire(copy);
    *closing = false;
}

// Enter in the text area is a new line; Ctrl+Enter is OK and Esc Cancel.
void TStringListWindow::AreaKey(int key, bool& handled) {
    if (key == VK_ESCAPE && OnCancelRequest) {
        handled = true;
        Request(OnCancelRequest);
    } else if (key == VK_RETURN && Buttons_ == TListButtons::OkCancel &&
               GetKeyState(VK_CONTROL) < 0) {
        handled = true;
        Request(OnCloseRequest);
    }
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
