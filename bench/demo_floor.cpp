// The floor of the demo's start-up: a plain Win32 program that shows the windows the demo shows
// (read from the file load_bench writes, given as the argument) and nothing else. Every window
// is made in one pass at its final rectangle and style inside its still hidden top-level window,
// its font set without a repaint, the list views given their items; then the top-level windows
// are shown in the demo's order and the message loop runs until the main window (the first in
// the file) is closed.
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "bench/demo_tree.h"


namespace {

HWND MainWindow = nullptr;

LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY && wnd == MainWindow) PostQuitMessage(0);
    return DefWindowProcA(wnd, msg, wp, lp);
}

// A class of the demo's own under the prefix "Floor": a system class the demo only renamed
// ("PDStatic") keeps the system's procedure, any other is a plain class on DefWindowProc.
// System classes are used as they are.
std::string FloorClass(const std::string& name) {
    if (!IsOwnClass(name)) return name;
    static std::map<std::string, std::string> registered;
    auto known = registered.find(name);
    if (known != registered.end()) return known->second;
    const std::string floorName = "Floor" + name;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    const std::string system = SystemClassOf(name);
    if (!system.empty() && GetClassInfoExA(nullptr, system.c_str(), &wc)) {
        wc.style |= CS_DBLCLKS;
    } else {
        wc = WNDCLASSEXA{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &Procedure;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    }
    wc.cbSize = sizeof(wc);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = floorName.c_str();
    RegisterClassExA(&wc);
    registered[name] = floorName;
    return floorName;
}

HFONT SansSerif8() {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
}

// Columns and items with short texts, no icons; an owner-data list only learns its count.
void FillListView(HWND list, const TDemoWindow& node) {
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(node.ListExStyle));
    char columnText[] = "Column";
    for (size_t i = 0; i < node.Columns.size(); ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = node.Columns[i];
        column.pszText = columnText;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&column));
    }
    SendMessageA(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(node.Items), 0);
    if (node.Style & LVS_OWNERDATA) return;
    for (int i = 0; i < node.Items; ++i) {
        std::string text = "Item " + std::to_string(i + 1);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = text.data();
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

// The windows of the file in one pass, top-level windows hidden; returns the top-level ones.
std::vector<HWND> Build(const std::vector<TDemoWindow>& windows, HFONT font) {
    std::vector<HWND> topLevel, parents;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const TDemoWindow& node : windows) {
        if (node.Depth > static_cast<int>(parents.size())) continue;
        parents.resize(static_cast<size_t>(node.Depth));
        HWND parent = parents.empty() ? nullptr : parents.back();
        const DWORD style = parent ? node.Style : node.Style & ~WS_VISIBLE;
        const std::string cls = FloorClass(node.ClassName);
        HWND wnd = CreateWindowExA(
            node.ExStyle, cls.c_str(), node.Text.c_str(), style, node.Bounds.left, node.Bounds.top,
            node.Bounds.right - node.Bounds.left, node.Bounds.bottom - node.Bounds.top, parent,
            nullptr, instance, nullptr);
        if (!wnd) continue;
        if (node.HasFont) SendMessageA(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (node.Items >= 0) FillListView(wnd, node);
        if (node.Check) SendMessageA(wnd, BM_SETCHECK, static_cast<WPARAM>(node.Check), 0);
        if (node.ScrollMax >= 0) {
            SCROLLINFO info{
                sizeof(info), SIF_RANGE | SIF_PAGE, 0, node.ScrollMax, node.ScrollPage, 0, 0};
            SetScrollInfo(wnd, SB_VERT, &info, FALSE);
        }
        if (!parent) topLevel.push_back(wnd);
        parents.push_back(wnd);
    }
    return topLevel;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    if (__argc < 2) return 2;
    const std::vector<TDemoWindow> windows = ReadDemoTree(__argv[1]);
    HFONT font = SansSerif8();
    const std::vector<HWND> topLevel = Build(windows, font);
    if (topLevel.empty()) return 1;
    MainWindow = topLevel.front();
    ShowWindow(MainWindow, SW_SHOW);
    for (size_t i = 1; i < topLevel.size(); ++i)
        ShowWindow(topLevel[i], SW_SHOWNOACTIVATE);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteObject(font);
    return 0;
}
