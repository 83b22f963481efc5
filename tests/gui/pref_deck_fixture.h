#pragma once
// A real settings panel without navigator inside a shown main form, its settings file in a
// private temporary folder, and the mouse gestures the panel tests drive it with.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panel/editor_slots.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/splitter.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace pref_deck_test {

inline POINT ClientOrigin(const TControl& control) {
    return control.ClientToScreenPoint(POINT{0, 0});
}

// Drags with the left button by (dx, dy) screen pixels in a few moves. Each message carries the
// cursor in the client coordinates of the window that gets it (the control's own, or its host's
// for a windowless part) at that moment, as a real mouse would while the control moves under it.
inline void Drag(const TControl& control, int dx, int dy) {
    const POINT start = ClientOrigin(control);
    const HWND target = control.HostHandle();
    auto at = [&](int step, int steps) {
        POINT p{start.x + dx * step / steps, start.y + dy * step / steps};
        ScreenToClient(target, &p);
        return Point(p.x, p.y);
    };
    SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at(0, 3));
    for (int step = 1; step <= 3; ++step)
        SendMessageA(target, WM_MOUSEMOVE, MK_LBUTTON, at(step, 3));
    SendMessageA(target, WM_LBUTTONUP, 0, at(3, 3));
}

inline void Wheel(HWND target, int delta) {
    SendMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                 Point(5, 5));
}

// A settings file holding one section.
inline std::vector<std::string> IniWith(const std::vector<std::string>& main,
                                        const std::string& section = "Main") {
    std::vector<std::string> file{"[" + section + "]"};
    file.insert(file.end(), main.begin(), main.end());
    return file;
}

class PrefDeckTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Installed = std::make_unique<TDialogsOverride>(Script);
        EditorSlots().EmptyAll();
        Form->Form()->ShowNoActivate();
    }
    void TearDown() override {
        Deck.reset();
        EditorSlots().EmptyAll();
        RuntimeTest::TearDown();
        Installed.reset();
    }

    std::string SettingsFile() const { return Folder.File("Test.ini"); }

    // Writes the settings file with Main as the section "Main", then makes the panel.
    THIPrefDeck& MakeDeck(const std::vector<std::string>& main,
                          const std::function<void(THIPrefDeck&)>& configure = {}) {
        Folder.Write("Test.ini", IniWith(main));
        return MakeDeckWithoutFile(configure);
    }

    THIPrefDeck& MakeDeckWithoutFile(const std::function<void(THIPrefDeck&)>& configure = {}) {
        Deck = std::make_unique<THIPrefDeck>(Host());
        THIPrefDeck& deck = *Deck;
        deck.Left = 0;
        deck.Top = 0;
        deck.Width = 380;
        deck.Height = 260;
        deck.ShowSections = false;
        deck.Captions = "Name;Value";
        deck.FileName = SettingsFile();
        deck.Section = "Main";
        deck.NameWidth = 150;
        deck.HeaderHeight = 22;
        deck.RowHeight = 20;
        deck.HelpHeight = 40;
        if (configure) configure(deck);
        deck.Init();
        return deck;
    }

    TRowList Rows() const { return Deck->RowList(); }
    TValueBox& Row(size_t index) const { return *Deck->RowList().at(index); }
    // The container a row's panel sits in (the rows area or a group container); for a row
    // without windows, the parent its record names.
    TControl* ContainerOf(const TValueBox& row) const {
        return row.RowPanel ? row.RowPanel->Parent() : row.Rec.Parent.Get();
    }

    TTempFolder Folder;
    std::unique_ptr<THIPrefDeck> Deck;
    // Every box and dialog of a panel test is answered from here; none ever waits for a person.
    TScriptedDialogs Script;
    std::unique_ptr<TDialogsOverride> Installed;
};

// Lines of N ungrouped integer rows named R0, R1, ...
inline std::vector<std::string> PlainRows(int count, int first = 0) {
    std::vector<std::string> lines;
    for (int i = first; i < first + count; ++i)
        lines.push_back("R" + std::to_string(i) + ";Row " + std::to_string(i) + "=Help|1|" +
                        std::to_string(i));
    return lines;
}

}  // namespace pref_deck_test
