#pragma once
// THIEdit: a single-line edit box. doText sets its text; every change of the text, typed or
// set, fires onChange with the new text, except the one its initialisation makes when it puts
// in the initial Text. CurrentText() is the source for other elements' data points.

#include <string>

#include "runtime/win_element.h"
#include "ui/edit.h"

namespace prefdeck {

class THIEdit : public THIWin {
public:
    explicit THIEdit(TControl* parent);

    // Properties.
    std::string Text;
    char PasswordChar = 0;  // 0: the text is shown
    int MaxLength = 0;      // 0: no limit

    // Work points.
    TWorkPoint doText{[this](TData& data, int) { SetText(data.ToText()); }};

    // Event points.
    TEventPoint onChange;  // string: the new text

    void Init() override;

    // The text in the box now (the Text property before initialisation).
    std::string CurrentText() const;
    void SetText(const std::string& text);
    // Source for a data point that reads the box's current text.
    TDataPoint::TSource TextSource() {
        return [this] { return TData::String(CurrentText()); };
    }

    TEdit* Edit() const { return ControlAs<TEdit>(); }

private:
};

}  // namespace prefdeck
