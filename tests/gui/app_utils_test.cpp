// Program folder, file and folder tests, and the local clock.
#include "ui/app_utils.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "gui_support.h"

using namespace prefdeck;

namespace {

TEST(AppUtils, ProgramFolderHoldsTheRunningProgram) {
    char module[MAX_PATH]{};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    const std::string path = module;
    EXPECT_EQ(path.rfind(folder, 0), 0u);
    EXPECT_EQ(path.find('\\', folder.size()), std::string::npos);
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(FolderExists(folder));
}

TEST(AppUtils, FileAndFolderTests) {
    TTempFolder folder;
    const std::string file = folder.Write("Настройки.ini", {"[S]"});
    CreateDirectoryA(folder.File("sub").c_str(), nullptr);
    struct {
        std::string Path;
        bool File;
        bool Folder;
    } cases[] = {
        {file, true, false},
        {folder.File("sub"), false, true},
        {folder.File("sub\\"), false, true},
        {folder.Path(), false, true},
        {folder.File("missing.ini"), false, false},
        {folder.File("missing\\x.ini"), false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.Path), c.File) << c.Path;
        EXPECT_EQ(FolderExists(c.Path), c.Folder) << c.Path;
    }
    RemoveDirectoryA(folder.File("sub").c_str());
}

ULONGLONG Ticks(const SYSTEMTIME& time) {
    FILETIME file;
    SystemTimeToFileTime(&time, &file);
    return (static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

// Every field lands in its place: the reading lies between two readings of the system.
TEST(AppUtils, LocalNowIsTheLocalClock) {
    SYSTEMTIME before, after, now;
    GetLocalTime(&before);
    ToSystemTime(LocalNow(), now);
    GetLocalTime(&after);
    EXPECT_LE(Ticks(before), Ticks(now));
    EXPECT_LE(Ticks(now), Ticks(after));
}

}  // namespace
