#pragma once
// Push button and check box. OnClick runs when the user clicks (BN_CLICKED), not when the
// program sets the state.

#include <string>

#include "ui/control.h"

namespace prefdeck {

class TButton : public TControl {
public:
    explicit TButton(TControl* parent, const std::string& caption = "");

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl* parent, const std::string& caption = "");

    bool Checked() const;
    void SetChecked(bool checked);

protected:
    bool HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace prefdeck
