// Entry of the GUI test program: common controls registered once, then GoogleTest.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "ui/contract.h"

namespace {

// A broken contract fails the test that broke it, and the test goes on.
void FailTest(const char* condition, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "contract broken: " << condition;
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    prefdeck::SetContractHandler(FailTest);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
