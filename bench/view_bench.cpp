// Sections of any size against the floor of what one screenful costs, in one run, repetitions
// interleaved:
//  - loads (doLoad) of 10 to 100,000 rows against reading and parsing the same lines plus a
//    plain Win32 build of the windows one screenful of the loaded rows area shows (floor_tree.h),
//    the old screenful destroyed with one call; and the same load with the message loop's pass
//    after it, which makes the band's margins;
//  - page-down steps and mouse-wheel notches through sections of 2,000 and 100,000 rows
//    against a plain Win32 window that moves the same screenful of child windows by the same
//    distance (the windows that leave at the top come in again at the bottom);
//  - the private memory a row costs, and the windows in the rows area after each load (and
//    after its margins);
//  - a section of 100,000 rows read right after its file was written, against one profile
//    call.
// A section the panel refuses to show is reported as refused.
// Usage under Wine: view_bench.exe [rows ...] [--reps N] [--scroll rows ...] [--read-only]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/floor_tree.h"
#include "panel/pref_deck.h"
#include "panel/row_plan.h"
#include "rows/prop_line.h"
#include "runtime/main_form.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"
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

// Committed private memory of the process, by walking its address space: Wine's process
// counters read 0.
size_t PrivateBytes() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION info{};
    for (char* p = nullptr;
         VirtualQuery(p, &info, sizeof info) == sizeof info;
         p = static_cast<char*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
        if (info.RegionSize == 0) break;
    }
    return total;
}

// Answers every dialog at once, so that the message of a refused section does not wait for a
// person.
class TNoDialogs : public TDialogs {
public:
    int Message(HWND, const std::string&, const std::string&, UINT) override { return IDOK; }
    std::optional<std::string> OpenFile(TFileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(TFileDialogOptions&) override { return std::nullopt; }
    std::optional<uint32_t> PickColor(TColorDialogOptions&) override { return std::nullopt; }
    bool PickFont(HWND, TFontRec&) override { return false; }
    std::optional<std::string> BrowseFolder(HWND, const std::string&) override {
        return std::nullopt;
    }
};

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
    std::printf("| %-26s | %7s | %10s | %10s | %10s | %10s | %6s | %6s |\n", "what", "windows",
                "best ms", "median ms", "floor best", "floor med", "best", "median");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|\n", "----------------------------", "---------",
                "------------", "------------", "------------", "------------", "--------",
                "--------");
}

void PrintLine(const std::string& what, int windows, const TSeries& own, const TSeries& floor) {
    std::printf("| %-26s | %7d | %10.2f | %10.2f | %10.2f | %10.2f | %5.2fx | %5.2fx |\n",
                what.c_str(), windows, own.Best(), own.Median(), floor.Best(), floor.Median(),
                own.Best() / floor.Best(), own.Median() / floor.Median());
    std::fflush(stdout);
}

void PrintRefused(const std::string& what) {
    std::printf("| %-26s | %7s | %10s | %10s | %10s | %10s | %6s | %6s |\n", what.c_str(), "-",
                "refused", "", "", "", "", "");
    std::fflush(stdout);
}

std::string TempFile(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name;
}

enum class TGroups { EveryTen, None };

// Short lines and a mix of value types; with groups, one every ten rows (folded, as a load
// leaves them).
std::string SectionText(const std::string& name, int rows, TGroups groups) {
    std::string text = "[" + name + "]\r\n";
    const char* values[] = {"|1|42", "|2|ab", "|4|1|a,b", "|7|3.5", "|8|clRed", "|14|0|Y,N"};
    for (int i = 0; i < rows; ++i) {
        if (groups == TGroups::EveryTen && i % 10 == 0) text += "##G" + std::to_string(i) + "=g\r\n";
        text += "P" + std::to_string(i) + "=h" + values[i % 6] + "\r\n";
        if (groups == TGroups::EveryTen && i % 10 == 9) text += "##\r\n";
    }
    return text;
}

void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// What any panel must do with a section before its windows: read it and parse its lines.
size_t ReadAndParse(const std::string& path, const std::string& section) {
    const TStrList lines = TIniFile(path).ReadSection(section);
    const TSectionPlan plan = PlanRows(lines.Lines());
    size_t bytes = 0;
    for (const TRowPlan& row : plan.Rows) {
        const std::string& line = lines[row.LineIndex];
        const TPropLine prop = row.IsGroup ? ParseGroupLine(line, TNameMode::Split)
                                           : ParsePropLine(line, TNameMode::Split, "");
        bytes += prop.Name.size() + prop.Value.size();
    }
    return bytes;
}

// A panel of the benchmark's size on one section of the file. Its window budget is the
// default one, plus what the floor's windows beside it take.
struct TBenchPanel {
    THIPrefDeck Panel;
    TBenchPanel(THIMainForm& form, const std::string& path, const std::string& section)
        : Panel(form.Control()) {
        Panel.Width = 780;
        Panel.Height = 560;
        Panel.ShowSections = false;
        Panel.FileName = path;
        Panel.Section = section;
        Panel.WindowBudget = kDefaultWindowBudget + 400;
        Panel.Init();
        Pump();
    }
    void Load() {
        TData none;
        Panel.doLoad.Call(none);
    }
    HWND Area() const { return Panel.RowsArea.Get()->Handle(); }
    int AreaWindows() const { return CountWindowsIn(Area()) - 1; }
    int ClientHeight() const {
        RECT r{};
        GetClientRect(Area(), &r);
        return r.bottom;
    }
};

void BenchLoad(THIMainForm& form, int rows, int reps) {
    const std::string path = TempFile("pd_view_bench.ini");
    WriteFile(path, SectionText("Main", rows, TGroups::EveryTen));
    TBenchPanel bench(form, path, "Main");
    const std::string what = "load " + std::to_string(rows) + " rows";
    bench.Load();
    Pump();
    if (bench.Panel.IsSectionRefused()) {
        PrintRefused(what);
        DeleteFileA(path.c_str());
        return;
    }
    const HWND pane = bench.Panel.RightPane.Get()->Handle();
    const TFloorWindow screenful = VisiblePart(SnapshotTree(bench.Area()), bench.ClientHeight());
    HWND floorRoot = BuildFloorTree(pane, screenful);
    ShowWindow(floorRoot, SW_HIDE);
    Pump();

    // The load makes the rows in view; the margins of the band come with the message loop,
    // timed as the load and the first pass of the loop after it.
    TSeries own, withMargins, floor;
    volatile size_t sink = 0;
    int loadWindows = 0;
    for (int rep = 0; rep < reps; ++rep) {
        const double load = TimeOf([&] { bench.Load(); });
        own.Ms.push_back(load);
        loadWindows = bench.AreaWindows();
        withMargins.Ms.push_back(load + TimeOf(Pump));
        floor.Ms.push_back(TimeOf([&] {
            sink = sink + ReadAndParse(path, "Main");
            DestroyWindow(floorRoot);
            floorRoot = BuildFloorTree(pane, screenful);
        }));
        ShowWindow(floorRoot, SW_HIDE);
        Pump();
    }
    PrintLine(what, loadWindows, own, floor);
    PrintLine(what + ", margins", bench.AreaWindows(), withMargins, floor);
    DestroyWindow(floorRoot);
    DeleteFileA(path.c_str());
}

void RedrawNow(HWND wnd) { RedrawWindow(wnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// Moves the root's children up by Distance, the ones that leave at the top in again at the
// bottom of Span, all in one deferred move, and paints what that left to paint.
void FloorScroll(HWND root, int distance, int span) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    HDWP moves = BeginDeferWindowPos(static_cast<int>(children.size()));
    for (HWND child : children) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, root, reinterpret_cast<POINT*>(&r), 2);
        int top = r.top - distance;
        while (top + (r.bottom - r.top) <= 0)
            top += span;
        moves = DeferWindowPos(moves, child, nullptr, r.left, top, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    EndDeferWindowPos(moves);
    RedrawNow(root);
}

enum class TScrollKind { PageDown, Wheel };

void BenchScroll(THIMainForm& form, int rows, TScrollKind kind, int steps, int reps) {
    const std::string path = TempFile("pd_view_scroll.ini");
    WriteFile(path, SectionText("Main", rows, TGroups::None));
    TBenchPanel bench(form, path, "Main");
    const std::string what = (kind == TScrollKind::PageDown ? "page down, " : "wheel notch, ") +
                             std::to_string(rows) + " rows";
    bench.Load();
    Pump();
    if (bench.Panel.IsSectionRefused()) {
        PrintRefused(what);
        DeleteFileA(path.c_str());
        return;
    }
    THIPrefDeck& panel = bench.Panel;
    const HWND area = bench.Area();
    const HWND pane = panel.RightPane.Get()->Handle();
    const int height = bench.ClientHeight();
    const TFloorWindow screenful = VisiblePart(SnapshotTree(area), height);
    int span = 0;
    for (const TFloorWindow& child : screenful.Children)
        span = std::max<int>(span, child.Bounds.bottom);
    span = std::max(span, height) + panel.RowHeight;
    const int distance = kind == TScrollKind::PageDown ? height : panel.RowHeight;

    POINT centre{100, 100};
    ClientToScreen(panel.Handle(), &centre);
    auto step = [&] {
        if (kind == TScrollKind::PageDown)
            SendMessageA(area, WM_VSCROLL, SB_PAGEDOWN, 0);
        else
            SendMessageA(panel.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
                         MAKELPARAM(centre.x, centre.y));
        RedrawNow(area);
    };

    TSeries own, floor;
    for (int rep = 0; rep < reps; ++rep) {
        panel.ScrollTo(0);
        RedrawNow(area);
        Pump();
        for (int i = 0; i < steps; ++i)
            own.Ms.push_back(TimeOf(step));
        Pump();
        HWND floorRoot = BuildFloorTree(pane, screenful);
        SetWindowPos(floorRoot, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawNow(floorRoot);
        Pump();
        for (int i = 0; i < steps; ++i)
            floor.Ms.push_back(TimeOf([&] { FloorScroll(floorRoot, distance, span); }));
        DestroyWindow(floorRoot);
        Pump();
    }
    PrintLine(what, bench.AreaWindows(), own, floor);
    DeleteFileA(path.c_str());
}

// A big section read right after its file was written, as a reload after a save reads it,
// against one profile call with a buffer large enough from the start.
void BenchFreshRead(int rows, int reps) {
    const std::string path = TempFile("pd_view_read.ini");
    const std::string text = SectionText("Main", rows, TGroups::EveryTen);
    std::vector<char> buffer(text.size() + 16);
    TSeries own, floor;
    for (int rep = 0; rep < reps; ++rep) {
        WriteFile(path, text);
        own.Ms.push_back(TimeOf([&] { (void)TIniFile(path).ReadSection("Main"); }));
        WriteFile(path, text);
        floor.Ms.push_back(TimeOf([&] {
            GetPrivateProfileSectionA("Main", buffer.data(), static_cast<DWORD>(buffer.size()),
                                      path.c_str());
        }));
    }
    PrintLine("read " + std::to_string(rows) + " rows, new file", 0, own, floor);
    DeleteFileA(path.c_str());
}

void PrintMemory(const std::string& what, int rows, size_t before, size_t after, int windows,
                 int objects) {
    const size_t grown = after - std::min(after, before);
    std::printf("memory, %d rows%s: %.2f KiB per row (%zu KiB in all), %d windows in the rows "
                "area, %d row objects\n",
                rows, what.c_str(), static_cast<double>(grown) / 1024.0 / rows, grown / 1024,
                windows, objects);
    std::fflush(stdout);
}

// Page-down steps from the top to the end of the section, then back to the top, as a user who
// pages through it all: every row passes through the band once.
void PageThrough(TBenchPanel& bench) {
    const HWND area = bench.Area();
    for (int last = -1; bench.Panel.ScrollPos() != last;) {
        last = bench.Panel.ScrollPos();
        SendMessageA(area, WM_VSCROLL, SB_PAGEDOWN, 0);
        Pump();
    }
    SendMessageA(area, WM_VSCROLL, SB_TOP, 0);
    Pump();
}

// Private memory per property row: the panel on an empty section, then on the section right
// after its load. Without groups (a folded group keeps its rows out of view), again once the
// section was paged through to its end and back.
void BenchMemory(THIMainForm& form, int rows, TGroups groups) {
    const std::string path = TempFile("pd_view_memory.ini");
    WriteFile(path, SectionText("Main", rows, groups) + "[Empty]\r\n");
    TBenchPanel bench(form, path, "Empty");
    bench.Load();
    Pump();
    const size_t before = PrivateBytes();
    bench.Panel.Section = "Main";
    bench.Load();
    Pump();
    const size_t after = PrivateBytes();
    const std::string what = groups == TGroups::None ? ", no groups" : "";
    if (bench.Panel.IsSectionRefused()) {
        std::printf("memory, %d rows%s: refused\n", rows, what.c_str());
    } else {
        PrintMemory(what, rows, before, after, bench.AreaWindows(), bench.Panel.RowObjectCount());
        if (groups == TGroups::None) {
            PageThrough(bench);
            PrintMemory(what + ", paged to the end and back", rows, before, PrivateBytes(),
                        bench.AreaWindows(), bench.Panel.RowObjectCount());
        }
    }
    std::fflush(stdout);
    DeleteFileA(path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    TNoDialogs noDialogs;
    TDialogsOverride answered(noDialogs);
    std::vector<int> sizes, scrolls;
    int reps = 5;
    std::vector<int>* into = &sizes;
    bool readOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--read-only") == 0)
            readOnly = true;
        else if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc)
            reps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--scroll") == 0)
            into = &scrolls;
        else
            into->push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {10, 100, 1000, 10000, 100000};
    if (scrolls.empty()) scrolls = {2000, 100000};

    SYSTEM_INFO info;
    GetSystemInfo(&info);
    std::printf(
        "%lu processors; %d repetitions each, panel and floor interleaved; ratio = panel / "
        "floor; scrolling: ms per step\n\n",
        info.dwNumberOfProcessors, reps);

    if (readOnly) {
        PrintHeader();
        BenchFreshRead(100000, reps);
        return 0;
    }
    THIMainForm form;
    form.Width = 800;
    form.Height = 600;
    form.Init();
    form.Form()->ShowNoActivate();
    Pump();

    for (int rows : {2000, 100000})
        for (TGroups groups : {TGroups::EveryTen, TGroups::None})
            BenchMemory(form, rows, groups);
    std::printf("\n");
    PrintHeader();
    BenchFreshRead(100000, reps);
    for (int rows : sizes)
        BenchLoad(form, rows, reps);
    for (int rows : scrolls) {
        BenchScroll(form, rows, TScrollKind::PageDown, 20, reps);
        BenchScroll(form, rows, TScrollKind::Wheel, 50, reps);
    }
    return 0;
}
