#pragma once
// Rows on a hidden host form, built from definition lines the way the panel builds them: one
// record reused for every row; selections and reported changes are recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/runtime_fixture.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"
#include "ui/panel.h"

using namespace prefdeck;

struct TReport {
    std::string Name;
    TData Value;
};

class TRowFixture : public testing::Test {
protected:
    static constexpr uint32_t kRowColor = 0xE0F0E0;
    static constexpr uint32_t kLineColor = 0x808080;
    static constexpr uint32_t kGroupColor = 0xF0E0D0;

    void SetUp() override {
        Form = MakeHost(400, 300);
        Area = &Form->Add<TPanel>();
        Area->SetAlign(TAlign::Fill);
        Rec.Parent = *Area;
        Rec.RowHeight = 20;
        Rec.LineColor = kLineColor;
        Rec.RowColor = kRowColor;
        Rec.CurrentColor = kRowColor;
        Rec.GroupColor = kGroupColor;
        Rec.OnSelect = [this](TValueBox&) { ++Selects; };
        Rec.OnChange = [this](const std::string& name, TData& value) {
            Reports.push_back({name, value});
        };
    }

    // A row the test owns (and may destroy).
    std::unique_ptr<TValueBox> Make(const std::string& line) {
        Rec.Line = line;
        return std::make_unique<TValueBox>(Rec);
    }
    std::unique_ptr<TValueBox> MakeGroup(const std::string& line) {
        Rec.IsGroup = true;
        auto row = Make(line);
        Rec.IsGroup = false;
        return row;
    }
    // A row the fixture keeps until the end of the test.
    TValueBox& Add(const std::string& line) {
        Rows.push_back(Make(line));
        return *Rows.back();
    }

    std::unique_ptr<TForm> Form;
    TPanel* Area = nullptr;
    TValRec Rec;  // reused for every row, as the panel does
    std::vector<std::unique_ptr<TValueBox>> Rows;
    int Selects = 0;
    std::vector<TReport> Reports;
};

// Rows inside the runtime's main form, for the editors whose dialogs and pop-ups belong to the
// program's main window; every dialog is answered by Script. The form is shown without being
// activated. A test class frees its editor in ReleaseEditor, before the rows go.
class TEditorRowFixture : public RuntimeTest {
protected:
    static constexpr uint32_t kRowColor = 0xE0F0E0;

    void SetUp() override {
        RuntimeTest::SetUp();
        Installed = std::make_unique<TDialogsOverride>(Script);
        Form->Form()->ShowNoActivate();
        Area = &Host()->Add<TPanel>();
        Area->SetAlign(TAlign::Fill);
        Rec.Parent = *Area;
        Rec.RowHeight = 20;
        Rec.RowColor = kRowColor;
        Rec.CurrentColor = kRowColor;
        Rec.OnSelect = [this](TValueBox&) { ++Selects; };
        Rec.OnChange = [this](const std::string& name, TData& value) {
            Reports.push_back({name, value});
            if (OnReport) OnReport();
        };
    }
    void TearDown() override {
        ReleaseEditor();
        Rows.clear();
        PumpMessages();
        Installed.reset();
        RuntimeTest::TearDown();
    }
    virtual void ReleaseEditor() {}

    // A row the fixture keeps until the end of the test, with the rows area as its host.
    TValueBox& Make(const std::string& line) {
        Rec.Line = line;
        Rows.push_back(std::make_unique<TValueBox>(Rec));
        TValueBox& row = *Rows.back();
        row.Host = TControlRef<TControl>(Area);
        return row;
    }

    TPanel* Area = nullptr;
    TValRec Rec;  // reused for every row, as the panel does
    std::vector<std::unique_ptr<TValueBox>> Rows;
    int Selects = 0;
    std::vector<TReport> Reports;
    std::function<void()> OnReport;  // runs after each report is recorded
    TScriptedDialogs Script;
    std::unique_ptr<TDialogsOverride> Installed;
};
