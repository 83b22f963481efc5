// Section switches between two sections of 50 rows each, as the navigator runs them: the time
// per switch and whether the resources stay flat (windows of the thread, the GDI objects the
// code holds, the process's private bytes), printed every few hundred switches.
// Usage under Wine: switch_bench.exe [switches [rows]]   (default: 1000 50)
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "panel/pref_deck.h"
#include "runtime/main_form.h"
#include "ui/app_utils.h"
#include "ui/gdi.h"
#include "ui/list_view.h"

using namespace prefdeck;

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

// Two sections of a mix of value types with a group every ten rows.
std::string WriteSettings(int rows) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "pd_switch_bench.ini";
    const char* values[] = {"|1|42",
                            "|2|text",
                            "|4|1|a,b,c",
                            "|7|3.5",
                            "|8|clRed",
                            "|14|0|Yes,No",
                            "|15|Arial,10,1,255,204",
                            "|38|22.12.2026"};
    std::string text;
    for (const char* section : {"S1", "S2"}) {
        text += std::string("[") + section + "]\r\n";
        for (int i = 0; i < rows; ++i) {
            if (i % 10 == 0) text += "##G" + std::to_string(i) + "=Group\r\n";
            text += "P" + std::to_string(i) + ";Property " + std::to_string(i) + "=Help" +
                    values[i % 8] + "\r\n";
            if (i % 10 == 9) text += "##\r\n";
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

void Report(int done, double ms) {
    std::printf("%9d %10d %12d %14zu %12.1f\n", done, CountThreadWindows(), HeldGdiObjects(),
                PrivateBytes() / 1024, done ? ms / done : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    const int switches = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 50;
    const std::string path = WriteSettings(rows);

    THIMainForm form;
    form.Width = 800;
    form.Height = 600;
    form.Init();
    form.Form()->ShowNoActivate();
    THIPrefDeck panel(form.Control());
    panel.Width = 780;
    panel.Height = 560;
    panel.FileName = path;
    panel.SectionList = "One=First|1|S1\r\nTwo=Second|2|S2";
    panel.Init();
    TListView& navigator = *panel.Navigator;

    std::printf("%9s %10s %12s %14s %12s\n", "switches", "windows", "gdi objects", "private KB",
                "ms/switch");
    navigator.SetSelected(1);
    navigator.SetSelected(0);
    Report(0, 0);
    double spent = 0;
    for (int done = 1; done <= switches; ++done) {
        const double start = Now();
        navigator.SetSelected(done % 2);
        spent += Now() - start;
        if (done % 250 == 0 || done == switches) Report(done, spent);
    }
    DeleteFileA(path.c_str());
    return 0;
}
