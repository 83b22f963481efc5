// Text resources: a copy of this test program gets resources written into it (UpdateResource)
// and is loaded as a data file, so the exact bytes of each resource are known.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "runtime/resources.h"
#include "runtime/str_list_element.h"

using namespace prefdeck;

namespace {

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        char self[MAX_PATH]{};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        char dir[MAX_PATH]{};
        GetTempPathA(MAX_PATH, dir);
        Path = std::string(dir) + "pd_resources_" + std::to_string(GetCurrentProcessId()) + ".exe";
        ASSERT_TRUE(CopyFileA(self, Path.c_str(), FALSE));
        HANDLE update = BeginUpdateResourceA(Path.c_str(), FALSE);
        ASSERT_NE(update, nullptr);
        static constexpr char withNul[] = "Line one\r\nСтрока два\0tail after the NUL";
        Put(update, "STR1", 100, std::string(withNul, sizeof withNul - 1));
        Put(update, "NONUL", 100, "no terminator");
        Put(update, "STR1", 101, "other type");
        ASSERT_TRUE(EndUpdateResourceA(update, FALSE));
        Module = LoadLibraryExA(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(Module, nullptr);
    }
    void TearDown() override {
        if (Module) FreeLibrary(Module);
        DeleteFileA(Path.c_str());
    }
    static void Put(HANDLE update, const char* name, unsigned type, const std::string& bytes) {
        ASSERT_TRUE(UpdateResourceA(
            update, MAKEINTRESOURCEA(type), name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
            const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    }

    std::string Path;
    HMODULE Module = nullptr;
};

}  // namespace

TEST_F(ResourcesTest, TextEndsAtTheNulByte) {
    std::string text = LoadTextResource("STR1", 100, Module);
    EXPECT_EQ(text, "Line one\r\nСтрока два");
    EXPECT_EQ(LoadTextResource("str1", 100, Module), text);  // resource names ignore case

    THIStrList list;
    list.Text = text;
    list.Init();
    ASSERT_EQ(list.Lines.Count(), 2);
    EXPECT_EQ(list.Lines[1], "Строка два");
}

TEST_F(ResourcesTest, TypeSelectsTheResourceAndAMissingOneGivesNothing) {
    EXPECT_EQ(LoadTextResource("STR1", 101, Module), "other type");
    EXPECT_EQ(LoadTextResource("NONUL", 100, Module), "no terminator");
    EXPECT_EQ(LoadTextResource("NOSUCH", 100, Module), "");
    EXPECT_EQ(LoadTextResource("STR1", 102, Module), "");
}
