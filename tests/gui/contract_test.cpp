// Contract checks: a call that can only be a bug reaches the contract handler (in the tests, a
// failure of the test), and the call still takes its quiet way out.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/gui/gui_support.h"
#include "ui/combo_box.h"
#include "ui/contract.h"
#include "ui/label.h"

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
