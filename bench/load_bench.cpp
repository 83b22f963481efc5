// The panel against the floor of what it does, in one run, repetitions interleaved:
//  - loads (doLoad) of sections of 10 to 2,000 rows against a plain Win32 build of the very
//    same window tree (floor_tree.h), the old tree destroyed with one call;
//  - a section switch between two 50-row sections through the navigator, against the floor of
//    the windows the switch destroys and makes;
//  - the start-up of prefdeck_demo.exe (window shown and painted) against an empty Win32
//    program of the same window size (empty_program.exe), and against the same empty program
//    importing the system libraries the demo links (empty_program_cc.exe), and against its
//    floor (demo_floor.exe): the windows the demo shows, read from it once before the
//    repetitions (demo_tree.txt), shown by a plain Win32 program; all from beside this program.
// Usage under Wine: load_bench.exe [rows ...] [--reps N] [--no-startup | --startup-only]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/demo_tree.h"
#include "bench/floor_tree.h"
#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "runtime/main_form.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

using namespace prefdeck;

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

double TimeOf(const std::function<void()>& work) {
    const double start = Now();
    work();
    return Now() - start;
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct TSeries {
    std::vector<double> Ms;
    double Best() const { return *std::min_element(Ms.begin(), Ms.end()); }
    double Median() const {
        std::vector<double> v = Ms;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
};

void PrintHeader() {
    std::printf("| %-22s | %7s | %7s | %10s | %10s | %10s | %10s | %6s | %6s |\n", "what",
                "windows", "per row", "best ms", "median ms", "floor best", "floor med", "best",
                "median");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", "------------------------", "---------",
                "---------", "------------", "------------", "------------", "------------",
                "--------", "--------");
}

void PrintLine(const std::string& what, int windows, double perRow, const TSeries& own,
               const TSeries& floor) {
    char perRowText[16] = "";
    if (perRow > 0) std::snprintf(perRowText, sizeof perRowText, "%.2f", perRow);
    char windowsText[16] = "";
    if (windows > 0) std::snprintf(windowsText, sizeof windowsText, "%d", windows);
    std::printf("| %-22s | %7s | %7s | %10.1f | %10.1f | %10.1f | %10.1f | %5.2fx | %5.2fx |\n",
                what.c_str(), windowsText, perRowText, own.Best(), own.Median(), floor.Best(),
                floor.Median(), own.Best() / floor.Best(), own.Median() / floor.Median());
    std::fflush(stdout);
}

std::string TempFile(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name;
}

// Short lines, a group every ten rows and a mix of value types: 2,000 rows stay within the
// 32,767 bytes a section is read with.
std::string SectionText(const std::string& name, int rows) {
    std::string text = "[" + name + "]\r\n";
    const char* values[] = {"|1|42", "|2|ab", "|4|1|a,b", "|7|3.5", "|8|clRed", "|14|0|Y,N"};
    for (int i = 0; i < rows; ++i) {
        if (i % 10 == 0) text += "##G" + std::to_string(i) + "=g\r\n";
        text += "P" + std::to_string(i) + "=h" + values[i % 6] + "\r\n";
        if (i % 10 == 9) text += "##\r\n";
    }
    return text;
}

void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

int PropertyRows(const THIPrefDeck& panel) {
    int n = 0;
    for (int i = 0; i < panel.Model().RowCount(); ++i)
        n += panel.Model().Row(i).IsGroup ? 0 : 1;
    return n;
}

void BenchLoad(THIMainForm& form, int rows, int reps) {
    const std::string path = TempFile("pd_load_bench.ini");
    WriteFile(path, SectionText("Main", rows));
    THIPrefDeck panel(form.Control());
    panel.Width = 780;
    panel.Height = 560;
    panel.ShowSections = false;
    panel.FileName = path;
    panel.Section = "Main";
    // The floor's copy of the tree stands beside the panel's in this process: it is not the
    // panel's to count against its budget.
    panel.WindowBudget = 1 << 30;
    panel.Init();
    TData none;
    panel.doLoad.Call(none);
    Pump();
    if (PropertyRows(panel) != rows)
        std::printf("(the section was read with %d of %d rows)\n", PropertyRows(panel), rows);

    const HWND pane = panel.RightPane.Get()->Handle();
    const TFloorWindow tree = SnapshotTree(panel.RowsArea.Get()->Handle());
    HWND floorRoot = BuildFloorTree(pane, tree);
    ShowWindow(floorRoot, SW_HIDE);
    Pump();

    TSeries own, floor;
    for (int rep = 0; rep < reps; ++rep) {
        own.Ms.push_back(TimeOf([&] { panel.doLoad.Call(none); }));
        Pump();
        floor.Ms.push_back(TimeOf([&] {
            DestroyWindow(floorRoot);
            floorRoot = BuildFloorTree(pane, tree);
        }));
        ShowWindow(floorRoot, SW_HIDE);
        Pump();
    }

    const int windows = CountWindowsIn(panel.RowsArea.Get()->Handle()) - 1;
    PrintLine("load " + std::to_string(rows) + " rows", windows,
              static_cast<double>(windows) / static_cast<double>(rows), own, floor);
    DestroyWindow(floorRoot);
    DeleteFileA(path.c_str());
}

void BenchSwitch(THIMainForm& form, int rows, int reps) {
    const std::string path = TempFile("pd_switch_bench.ini");
    WriteFile(path, SectionText("A", rows) + SectionText("B", rows));
    THIPrefDeck panel(form.Control());
    panel.Width = 780;
    panel.Height = 560;
    panel.ShowSections = true;
    panel.SectionList = "Section A=first|1|A\r\nSection B=second|2|B";
    panel.FileName = path;
    panel.Section = "A";
    panel.Init();
    Pump();
    TListView& navigator = *panel.Navigator.Get();
    const HWND pane = panel.RightPane.Get()->Handle();

    TFloorWindow trees[2];
    for (int i : {1, 0}) {
        navigator.SetSelected(i);
        Pump();
        trees[i] = SnapshotTree(panel.RowsArea.Get()->Handle());
    }
    HWND floorRoot = BuildFloorTree(pane, trees[0]);
    ShowWindow(floorRoot, SW_HIDE);

    TSeries own, floor;
    for (int rep = 0; rep < reps; ++rep) {
        const int to = (rep + 1) % 2;
        own.Ms.push_back(TimeOf([&] { navigator.SetSelected(to); }));
        Pump();
        floor.Ms.push_back(TimeOf([&] {
            DestroyWindow(floorRoot);
            floorRoot = BuildFloorTree(pane, trees[to]);
        }));
        ShowWindow(floorRoot, SW_HIDE);
        Pump();
    }
    const int windows = WindowCount(trees[0]) - 1;
    PrintLine("switch " + std::to_string(rows) + " rows", windows,
              static_cast<double>(windows) / static_cast<double>(rows), own, floor);
    DestroyWindow(floorRoot);
    DeleteFileA(path.c_str());
}

struct TFindWindow {
    DWORD Process = 0;
    std::string Title;
    HWND Found = nullptr;
};

// The program's main window, by its title, once it is visible.
BOOL CALLBACK FindShown(HWND wnd, LPARAM param) {
    auto& find = *reinterpret_cast<TFindWindow*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    char title[256]{};
    GetWindowTextA(wnd, title, sizeof title);
    if (pid == find.Process && IsWindowVisible(wnd) && find.Title == title) {
        find.Found = wnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK NeedsPaint(HWND wnd, LPARAM param) {
    if (IsWindowVisible(wnd) && GetUpdateRect(wnd, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(param) = true;
        return FALSE;
    }
    return TRUE;
}

// Starts the program (from its own folder, with the given arguments) and waits for its main
// window, found by title, on the screen with nothing left to paint in it; then calls Painted
// with the process and that window, and closes the program. Returns the time from the process
// start to the painted window, or -1 when the window did not come within 30 s.
double RunUntilPainted(const std::string& exe, const std::string& arguments,
                       const std::string& title,
                       const std::function<void(DWORD, HWND)>& painted = nullptr) {
    STARTUPINFOA si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    std::string command = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    const std::string folder = exe.substr(0, exe.find_last_of('\\') + 1);
    const double start = Now();
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &si, &pi))
        return -1;
    TFindWindow find{pi.dwProcessId, title, nullptr};
    double ms = -1;
    for (;;) {
        if (Now() - start > 30000) break;
        if (!find.Found) {
            EnumWindows(&FindShown, reinterpret_cast<LPARAM>(&find));
            if (!find.Found) {
                Sleep(1);
                continue;
            }
        }
        WaitForInputIdle(pi.hProcess, 1000);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(find.Found, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &ignored);
        bool pending = GetUpdateRect(find.Found, nullptr, FALSE) != FALSE;
        if (!pending) EnumChildWindows(find.Found, &NeedsPaint, reinterpret_cast<LPARAM>(&pending));
        if (!pending) {
            ms = Now() - start;
            break;
        }
        Sleep(1);
    }
    if (ms >= 0 && painted) painted(pi.dwProcessId, find.Found);
    if (find.Found) PostMessageA(find.Found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ms;
}

double StartupMs(const std::string& exe, const std::string& title,
                 const std::string& arguments = "") {
    return RunUntilPainted(exe, arguments, title);
}

// The demo's shown windows, written to a file for demo_floor.exe; false when the demo did not
// show its window or the file could not be written.
bool WriteDemoSnapshot(const std::string& demo, const std::string& title, const std::string& path) {
    std::vector<TDemoWindow> windows;
    const double ms = RunUntilPainted(demo, "", title, [&](DWORD process, HWND main) {
        windows = SnapshotProcessWindows(process, main);
    });
    if (ms < 0 || windows.empty()) return false;
    int topLevel = 0;
    for (const TDemoWindow& w : windows)
        topLevel += w.Depth == 0 ? 1 : 0;
    std::printf("(demo floor: %d windows in %d top-level windows, from %s)\n",
                static_cast<int>(windows.size()), topLevel, path.c_str());
    return WriteDemoTree(path, windows);
}

void BenchStartup(int reps) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self);
    folder = folder.substr(0, folder.find_last_of('\\') + 1);
    const std::string demo = folder + "prefdeck_demo.exe";
    const std::string empty = folder + "empty_program.exe",
                      emptyCc = folder + "empty_program_cc.exe",
                      demoFloor = folder + "demo_floor.exe";
    for (const std::string& exe : {demo, empty, emptyCc, demoFloor}) {
        if (GetFileAttributesA(exe.c_str()) == INVALID_FILE_ATTRIBUTES) {
            std::printf("(start-up skipped: %s is not beside the benchmark)\n", exe.c_str());
            return;
        }
    }
    if (GetFileAttributesA((folder + "Test.ini").c_str()) == INVALID_FILE_ATTRIBUTES)
        std::printf("(no Test.ini beside the demo: it starts without rows)\n");
    const std::string title = "PrefDeck demo test";
    const std::string tree = folder + "demo_tree.txt";
    if (!WriteDemoSnapshot(demo, title, tree)) {
        std::printf("(start-up skipped: the demo's windows could not be read into %s)\n",
                    tree.c_str());
        return;
    }
    // The floor's main window has the demo's title; the path goes quoted for a folder with spaces.
    const std::string floorArguments = "\"" + tree + "\"";
    TSeries own, bare, common, floor;
    struct TRun {
        const std::string& Exe;
        const std::string& Title;
        const std::string Arguments;
        TSeries& Series;
    };
    const TRun runs[] = {{demo, title, "", own},
                         {empty, "PrefDeck empty program", "", bare},
                         {emptyCc, "PrefDeck empty program", "", common},
                         {demoFloor, title, floorArguments, floor}};
    for (int rep = 0; rep < reps; ++rep) {
        for (const TRun& run : runs) {
            const double ms = StartupMs(run.Exe, run.Title, run.Arguments);
            if (ms < 0) {
                std::printf("(start-up: %s did not show its window)\n", run.Exe.c_str());
                return;
            }
            run.Series.Ms.push_back(ms);
        }
    }
    PrintLine("start-up, empty", 0, 0, own, bare);
    PrintLine("start-up, empty+DLLs", 0, 0, own, common);
    PrintLine("start-up, demo floor", 0, 0, own, floor);
    PrintLine("demo floor vs empty", 0, 0, floor, bare);
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    std::vector<int> sizes;
    int reps = 5;
    bool startup = true, loads = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc)
            reps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-startup") == 0)
            startup = false;
        else if (std::strcmp(argv[i], "--startup-only") == 0)
            loads = false;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {10, 100, 1000, 2000};

    SYSTEM_INFO info;
    GetSystemInfo(&info);
    std::printf(
        "%lu processors; %d repetitions each, panel and floor interleaved; ratio = panel / "
        "floor\n\n",
        info.dwNumberOfProcessors, reps);

    THIMainForm form;
    form.Width = 800;
    form.Height = 600;
    form.Init();
    form.Form()->ShowNoActivate();

    PrintHeader();
    if (loads) {
        for (int rows : sizes)
            BenchLoad(form, rows, reps);
        BenchSwitch(form, 50, reps * 2);
    }
    if (startup) BenchStartup(reps);
    return 0;
}
