/*
 * Checks that the first argument is found after the program name, quoted or not, with its own
 * quotes and surrounding blanks removed and its case kept; without arguments the result is empty.
 */
#include "runtime/command_line.h"

#include <gtest/gtest.h>

using namespace prefdeck;

TEST(CommandLine, FirstArgumentAsTheSystemSplitsIt) {
    struct Case {
        const char* line;
        const char* first;
    } cases[] = {
        {"prog.exe /ih", "/ih"},
        {"\"C:\\My Programs\\prog.exe\" /ih", "/ih"},
        {"prog.exe \"/ih\"", "/ih"},
        {"prog.exe /IH", "/IH"},
        {"prog.exe /ihx", "/ihx"},
        {"prog.exe x /ih", "x"},
        {"prog.exe", ""},
        {"prog.exe   \t /ih  ", "/ih"},
        {"prog.exe \"a b\" c", "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstArgument(c.line), c.first) << c.line;
}
