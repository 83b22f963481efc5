// Reads the settings panel of a running program from outside, as a screen reader does: finds
// the window inside the top-level window TITLE whose accessible object is a table (the rows
// area), then prints its tree, one element a line:
//   depth|role|states|name|value|description|left,top,width,height
//
//   access_probe TITLE walk
//   access_probe TITLE action N     the default action of the Nth element of the walk (0 first)
//   access_probe TITLE select N     makes the Nth element current and focuses it (accSelect)
//   access_probe TITLE filter TEXT  sets the text of the filter box above the rows
// Every command but walk prints the tree after it. Texts are in the ANSI code page.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/accessible_walk.h"

using namespace access_test;

namespace {

struct TSearch {
    HWND Found = nullptr;
};

BOOL CALLBACK FindTable(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    TComRef<IAccessible> object = ObjectOfWindow(window);
    if (object) {
        TElement self{object, CHILDID_SELF, 0};
        if (self.Role() == ROLE_SYSTEM_TABLE) {
            search->Found = window;
            return FALSE;
        }
    }
    return TRUE;
}

std::string RoleName(LONG role) {
    switch (role) {
    case ROLE_SYSTEM_TABLE: return "table";
    case ROLE_SYSTEM_ROW: return "row";
    case ROLE_SYSTEM_OUTLINEITEM: return "outline item";
    default: return std::to_string(role);
    }
}

std::string StateNames(LONG state) {
    static const std::pair<LONG, const char*> names[]{
        {STATE_SYSTEM_SELECTED, "selected"},   {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_INVISIBLE, "invisible"}, {STATE_SYSTEM_OFFSCREEN, "offscreen"},
        {STATE_SYSTEM_EXPANDED, "expanded"},   {STATE_SYSTEM_COLLAPSED, "collapsed"},
    };
    std::string text;
    for (const auto& [bit, name] : names)
        if (state & bit) text += (text.empty() ? "" : " ") + std::string(name);
    return text;
}

void Print(const std::vector<TElement>& tree) {
    for (const TElement& e : tree) {
        const RECT r = e.Location();
        std::printf("%d|%s|%s|%s|%s|%s|%ld,%ld,%ld,%ld\n", e.Depth, RoleName(e.Role()).c_str(),
                    StateNames(e.State()).c_str(), e.Name().c_str(), e.Value().c_str(),
                    e.Description().c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    CoInitialize(nullptr);
    HWND top = FindWindowA(nullptr, argv[1]);
    if (!top) return 1;
    TSearch search;
    EnumChildWindows(top, FindTable, reinterpret_cast<LPARAM>(&search));
    if (!search.Found) return 3;
    const std::string command = argv[2];

    if (command == "action" || command == "select") {
        if (argc < 4) return 2;
        const std::vector<TElement> tree = WalkWindow(search.Found);
        const size_t index = std::strtoul(argv[3], nullptr, 10);
        if (index >= tree.size()) return 4;
        const TElement& e = tree[index];
        const HRESULT hr =
            command == "action"
                ? e.DoDefaultAction()
                : e.Object->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, Id(e.Child));
        if (FAILED(hr)) return 5;
    } else if (command == "filter") {
        if (argc < 4) return 2;
        HWND box = FindWindowExA(GetParent(search.Found), nullptr, "Edit", nullptr);
        if (!box) return 4;
        SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
    } else if (command != "walk") {
        return 2;
    }
    Print(WalkWindow(search.Found));
    std::fflush(stdout);
    return 0;
}
