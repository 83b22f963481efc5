// Measures how long the panel takes to load a section of N rows (doLoad: teardown of the
// previous rows and the build of the new ones) and how many windows a row costs.
// Usage under Wine: load_bench.exe [rows ...]   (default: 10 100 300 1000)
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "runtime/main_form.h"
#include "ui/scroll_box.h"

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

int CountWindows(HWND root) {
    int n = 0;
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        n += 1 + CountWindows(child);
    return n;
}

// A section with a group every ten rows and a mix of value types.
std::string WriteSettings(int rows) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "pd_load_bench.ini";
    std::string text = "[Main]\r\n";
    const char* values[] = {"|1|42", "|2|text", "|4|1|a,b,c", "|7|3.5", "|8|clRed", "|14|0|Yes,No"};
    for (int i = 0; i < rows; ++i) {
        if (i % 10 == 0)
            text += "##G" + std::to_string(i) + "=Group\r\n";
        text += "P" + std::to_string(i) + ";Property " + std::to_string(i) + "=Help" + values[i % 6] + "\r\n";
        if (i % 10 == 9)
            text += "##\r\n";
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10, 100, 300, 1000};

    THIMainForm form;
    form.Width = 800;
    form.Height = 600;
    form.Init();
    form.Form()->ShowNoActivate();

    std::printf("%8s %12s %12s %14s\n", "rows", "load ms", "ms per row", "windows/row");
    for (int rows : sizes) {
        std::string path = WriteSettings(rows);
        THIPrefDeck panel(form.Control());
        panel.Width = 780;
        panel.Height = 560;
        panel.ShowSections = false;
        panel.FileName = path;
        panel.Section = "Main";
        panel.Init();

        TData none;
        double best = 1e30;
        for (int run = 0; run < 3; ++run) {
            double start = Now();
            panel.doLoad.Call(none);
            double ms = Now() - start;
            if (ms < best)
                best = ms;
        }
        HWND area = panel.RowsArea.Get()->Handle();
        double perRow = static_cast<double>(CountWindows(area)) / static_cast<double>(panel.RowList().size());
        std::printf("%8d %12.1f %12.3f %14.2f\n", rows, best, best / rows, perRow);
        DeleteFileA(path.c_str());
    }
    return 0;
}
