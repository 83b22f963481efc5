#pragma once
// TStringListWindow: the string editor's list window, "Редактор списка строк". A modeless
// top-level window of 400 by 400 pixels in the middle of the screen, holding one multi-line
// text area. A close request only hides it: the window stays for the next use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"

namespace prefdeck {

class TButton;
class TEdit;
class TForm;

// Whether the window has OK and Cancel below its text area (Ctrl+Enter is OK, Esc Cancel).
enum class TListButtons : uint8_t { None, OkCancel };

class TStringListWindow {
public:
    // The text area takes a copy of Font.
    explicit TStringListWindow(const TFontSpec& font,
                               const std::string& title = "Редактор списка строк",
                               TListButtons buttons = TListButtons::None,
                               const std::string& okText = "OK",
                               const std::string& cancelText = "Cancel");
    // A window whose close is being handled goes when the message loop next runs.
    ~TStringListWindow();
    TStringListWindow(const TStringListWindow&) = delete;
    TStringListWindow& operator=(const TStringListWindow&) = delete;

    // Fills the text area (CR LF line breaks), puts the caret at the end, shows the window and
    // gives the text area the focus.
    void Open(const std::string& text);
    void Hide();
    bool Visible() const;
    std::string Text() const;
    void SetText(const std::string& text);

    TForm* Window() const { return Window_.get(); }
    TEdit* TextArea() const { return Area.Get(); }

    // A close request came (close box, Alt+F4, OK, Ctrl+Enter); the window is still shown and
    // stays so unless the handler hides it.
    std::function<void()> OnCloseRequest;
    // Esc or Cancel: the text is to be thrown away. Without a handler Esc does nothing.
    std::function<void()> OnCancelRequest;

    TButton* OkButton() const { return Ok.Get(); }
    TButton* CancelButton() const { return Cancel.Get(); }
    TListButtons Buttons() const { return Buttons_; }

private:
    std::unique_ptr<TForm> Window_;
    void Request(const std::function<void()>& handler);
    void AreaKey(int key, bool& handled);

    TControlRef<TEdit> Area;
    TControlRef<TButton> Ok;
    TControlRef<TButton> Cancel;
    TListButtons Buttons_ = TListButtons::None;
    // Set while a close request is being handled.
    std::shared_ptr<bool> Closing = std::make_shared<bool>(false);
};

}  // namespace prefdeck
