// The string list's split and join: the text of a list splits into the same lines again (a
// last empty line excepted, which a text cannot end with), and no index breaks it.
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "ui/str_list.h"

using namespace prefdeck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzBytes in(data, size);
    const int index = in.Int() % 64;
    const std::string item = in.Text(16);
    TStrList list;
    list.SetText(in.Rest());
    for (const std::string& line : list)
        Require(line.find('\r') == std::string::npos, "CR inside a line");

    TStrList again;
    again.SetText(list.Text());
    std::vector<std::string> expected = list.Lines();
    if (!expected.empty() && expected.back().empty()) expected.pop_back();
    Require(again.Lines() == expected, "split of the joined text");

    TStrList edited = list;
    edited.Insert(index, item);
    edited.SetItem(index, item);
    (void)edited.Item(index);
    edited.Delete(index);
    if (index >= 0 && index <= list.Count())
        Require(edited.Count() == list.Count(), "insert and delete");
    return 0;
}
