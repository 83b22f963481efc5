#pragma once
// TDeckTips: the tooltips of a THIPrefDeck. One tooltip control per panel shows the whole text
// of a clipped name cell, value cell, navigator title or help text while the mouse rests on it.

#include <memory>
#include <string>

namespace prefdeck {

class TControl;
class THIPrefDeck;
class TToolTip;
class TValueBox;

class TDeckTips {
public:
    explicit TDeckTips(THIPrefDeck& deck);
    ~TDeckTips();
    TDeckTips(const TDeckTips&) = delete;
    TDeckTips& operator=(const TDeckTips&) = delete;

    // Makes the tooltip control for the panel's frame.
    void Create(TControl& frame);
    // Null until the panel is built.
    TToolTip* Control() const { return Tips.get(); }
    // The navigator's titles and the help text.
    void AttachNavigator();
    // After every build of the rows: the old rows' tips go, the new rows get theirs.
    void RowsBuilt();
    // A row that made its windows after the build.
    void RowRealised(TValueBox& row);
    // The tooltips' font for the panel's DPI.
    void DpiChanged(int dpi);

private:
    void TipFor(TControl& control, const std::string& text);
    void NavigatorTip(int x, int y);

    THIPrefDeck& Deck;
    std::unique_ptr<TToolTip> Tips;
};

}  // namespace prefdeck
