// Contract checks: a call that can only be a bug reaches the contract handler (in the tests, a
// failure of the test), and the call still takes its quiet way out.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/contract.h"
#include "ui/date_time_picker.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/list_view.h"

using namespace prefdeck;

namespace {

std::vector<std::string> Broken;

void Record(const char* condition, const char*, int) { Broken.emplace_back(condition); }

// Records broken contracts instead of failing the test, while it lives.
class TRecordContracts {
public:
    TRecordContracts() : Previous(SetContractHandler(Record)) { Broken.clear(); }
    TRecordContracts(const TRecordContracts&) = delete;
    TRecordContracts& operator=(const TRecordContracts&) = delete;
    ~TRecordContracts() { SetContractHandler(Previous); }

private:
    TContractHandler Previous;
};

}  // namespace

TEST(Contract, CallsThatNeedAWindowBeforeItExists) {
    auto host = MakeHost();
    TRecordContracts recording;
    {
        TControl::TWindowBatch batch(*host);
        TComboBox& waiting = host->Add<TComboBox>();
        EXPECT_EQ(waiting.Add("item"), -1);
        EXPECT_EQ(waiting.Insert(0, "item"), -1);
    }
    ASSERT_EQ(Broken.size(), 2u);

    TLabel& part = host->Add<TLabel>("", TWindowKind::Windowless);
    part.SetFocus();
    EXPECT_EQ(Broken.size(), 3u);

    // With its window the box takes items and nothing is reported.
    TComboBox& box = host->Add<TComboBox>();
    EXPECT_EQ(box.Add("item"), 0);
    host->SetFocus();
    EXPECT_EQ(Broken.size(), 3u);
}

// Every call that only a window can take, on a control still waiting in a batch, is reported;
// the same calls once the windows exist are not, and take effect.
TEST(Contract, WindowOnlyCallsOnControlsWaitingInABatch) {
    auto host = MakeHost();
    struct TCase {
        const char* Name;
        std::function<void(TControl& host)> Make;  // adds the control and calls it
    };
    TComboBox* box = nullptr;
    TListView* list = nullptr;
    TEdit* edit = nullptr;
    TCheckBox* check = nullptr;
    TDateTimePicker* picker = nullptr;
    const TCase cases[] = {
        {"combo selection", [&](TControl& h) { (box = &h.Add<TComboBox>())->SetItemIndex(0); }},
        {"combo delete", [&](TControl& h) { h.Add<TComboBox>().Delete(0); }},
        {"combo clear", [&](TControl& h) { h.Add<TComboBox>().Clear(); }},
        {"combo item data", [&](TControl& h) { h.Add<TComboBox>().SetItemData(0, 1); }},
        {"combo dropped width", [&](TControl& h) { h.Add<TComboBox>().SetDroppedWidth(90); }},
        {"list column", [&](TControl& h) { (list = &h.Add<TListView>())->AddColumn("c", 50); }},
        {"list item", [&](TControl& h) { h.Add<TListView>().AddItem("i"); }},
        {"list selection", [&](TControl& h) { h.Add<TListView>().SetSelected(0); }},
        {"list item text", [&](TControl& h) { h.Add<TListView>().SetItemText(0, 0, "t"); }},
        {"edit read-only", [&](TControl& h) { (edit = &h.Add<TEdit>())->SetReadOnly(true); }},
        {"edit selection", [&](TControl& h) { h.Add<TEdit>().SetSelection(0, 1); }},
        {"check mark", [&](TControl& h) { (check = &h.Add<TCheckBox>())->SetChecked(true); }},
        {"picker value",
         [&](TControl& h) {
             (picker = &h.Add<TDateTimePicker>(TPickerFormat::ShortDate, TPickerArrows::Off))
                 ->SetValue(TDateTimeRec{2027, 2, 1, 0, 0, 0});
         }},
    };
    {
        TRecordContracts recording;
        for (const TCase& c : cases) {
            TControl::TWindowBatch batch(*host);
            c.Make(*host);
            EXPECT_EQ(Broken.size(), 1u) << c.Name;
            Broken.clear();
        }
    }
    // With their windows: no report, and the calls do what they say.
    box->Add("a");
    box->SetItemIndex(0);
    EXPECT_EQ(box->ItemIndex(), 0);
    list->AddItem("i");
    list->SetSelected(0);
    EXPECT_EQ(list->Selected(), 0);
    edit->SetReadOnly(true);
    EXPECT_NE(GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_READONLY, 0);
    check->SetChecked(true);
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(picker->SetValue(TDateTimeRec{2027, 2, 1, 0, 0, 0}));
}
