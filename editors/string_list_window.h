#pragma once
// TStringListWindow: the string editor's list window, "Редактор списка строк". A modeless
// top-level window of 400 by 400 pixels in the middle of the screen, holding one multi-line
// text area. A close request only hides it: the window stays for the next use.

#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"

namespace prefdeck {

class TEdit;
class TForm;

class TStringListWindow {
public:
    // The text area takes a copy of Font.
    explicit TStringListWindow(const TFontSpec& font);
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

    // A close request came (close box, Alt+F4, ...); the window is still shown and stays so
    // unless the handler hides it.
    std::function<void()> OnCloseRequest;

private:
    std::unique_ptr<TForm> Window_;
    TControlRef<TEdit> Area;
    // Set while a close request is being handled.
    std::shared_ptr<bool> Closing = std::make_shared<bool>(false);
};

}  // namespace prefdeck
