// Entry of the GUI test program: common controls registered once, then GoogleTest.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "ui/contract.h"

namespace {

// A broken contract fails the test that broke it, and the test goes on.
void FailTest(const char* condition, const char* file, int line) {
    ADD_FAILURE_AT(file, line) << "contract broken: " << condition;
}

// A test that crashes ends its program with the test's name, instead of leaving it to the
// system's crash handling, which can wait for a person.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "\ncrash 0x%08lx in %s.%s\n",
                 static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                 test ? test->test_suite_name() : "?", test ? test->name() : "?");
    std::fflush(stderr);
    ExitProcess(3);
}

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(&ReportCrash);
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    prefdeck::SetContractHandler(FailTest);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
