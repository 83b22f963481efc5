#include "bench/demo_tree.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>


namespace {

struct TProcessWindows {
    DWORD Process = 0;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectVisible(HWND wnd, LPARAM param) {
    auto& windows = *reinterpret_cast<TProcessWindows*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid == windows.Process && IsWindowVisible(wnd)) windows.Found.push_back(wnd);
    return TRUE;
}

// A message to another process's window, given up on after a second; false when the system
// did not deliver it.
bool Ask(HWND wnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& answer) {
    DWORD_PTR result = 0;
    answer = 0;
    if (!SendMessageTimeoutA(wnd, msg, wp, lp, SMTO_BLOCK, 1000, &result)) return false;
    answer = static_cast<LRESULT>(result);
    return true;
}

LRESULT Ask(HWND wnd, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    LRESULT answer = 0;
    Ask(wnd, msg, wp, lp, answer);
    return answer;
}

// Wine does not carry WM_GETFONT across processes: there, a window is taken to have a font when
// a system control's procedure runs it, since the demo gives every such window its font and
// its own classes on DefWindowProc have none.
bool HasFont(HWND wnd, const std::string& className) {
    LRESULT font = 0;
    if (Ask(wnd, WM_GETFONT, 0, 0, font)) return font != 0;
    return !SystemClassOf(className).empty();
}

// WM_GETTEXT is carried across processes by the system, unlike a list view's item texts.
std::string TextOf(HWND wnd) {
    const auto length = static_cast<size_t>(Ask(wnd, WM_GETTEXTLENGTH));
    if (length == 0) return {};
    std::string text(length + 1, '\0');
    const auto got = static_cast<size_t>(
        Ask(wnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(got, length));
    return text;
}

void Snapshot(HWND wnd, int depth, std::vector<TDemoWindow>& out) {
    TDemoWindow node;
    node.Depth = depth;
    char cls[256]{};
    GetClassNameA(wnd, cls, sizeof cls);
    node.ClassName = cls;
    node.Text = TextOf(wnd);
    node.Style = static_cast<DWORD>(GetWindowLongPtrA(wnd, GWL_STYLE));
    node.ExStyle = static_cast<DWORD>(GetWindowLongPtrA(wnd, GWL_EXSTYLE));
    GetWindowRect(wnd, &node.Bounds);
    if (depth > 0)
        MapWindowPoints(nullptr, GetParent(wnd), reinterpret_cast<POINT*>(&node.Bounds), 2);
    node.HasFont = HasFont(wnd, node.ClassName);
    if (node.ClassName == WC_LISTVIEWA) {
        node.Items = static_cast<int>(Ask(wnd, LVM_GETITEMCOUNT));
        node.ListExStyle = static_cast<DWORD>(Ask(wnd, LVM_GETEXTENDEDLISTVIEWSTYLE));
        const auto header = reinterpret_cast<HWND>(Ask(wnd, LVM_GETHEADER));
        const int columns = header ? static_cast<int>(Ask(header, HDM_GETITEMCOUNT)) : 0;
        for (int i = 0; i < columns; ++i)
            node.Columns.push_back(static_cast<int>(Ask(wnd, LVM_GETCOLUMNWIDTH, i)));
    } else if (node.ClassName == WC_BUTTONA) {
        node.Check = static_cast<int>(Ask(wnd, BM_GETCHECK));
    } else if (node.Style & WS_VSCROLL) {
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        if (GetScrollInfo(wnd, SB_VERT, &info)) {
            node.ScrollMax = info.nMax;
            node.ScrollPage = info.nPage;
        }
    }
    out.push_back(node);
    if (depth > 0 && !IsOwnClass(node.ClassName)) return;
    for (HWND child = GetWindow(wnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        Snapshot(child, depth + 1, out);
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        default: out += text[i];
        }
    }
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

bool IsOwnClass(const std::string& name) { return name.compare(0, 2, "PD") == 0; }

std::string SystemClassOf(const std::string& name) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    const std::string system = IsOwnClass(name) ? name.substr(2) : name;
    return GetClassInfoExA(nullptr, system.c_str(), &wc) ? system : std::string();
}

std::vector<TDemoWindow> SnapshotProcessWindows(DWORD process, HWND main) {
    TProcessWindows top{process, {}};
    EnumWindows(&CollectVisible, reinterpret_cast<LPARAM>(&top));
    std::vector<TDemoWindow> windows;
    if (main) Snapshot(main, 0, windows);
    for (HWND wnd : top.Found)
        if (wnd != main) Snapshot(wnd, 0, windows);
    return windows;
}

bool WriteDemoTree(const std::string& path, const std::vector<TDemoWindow>& windows) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f,
                 "# depth class style exstyle left,top,right,bottom font items listexstyle "
                 "columns scrollmax,page check text\n");
    for (const TDemoWindow& w : windows) {
        std::string columns;
        for (int width : w.Columns) {
            if (!columns.empty()) columns += ',';
            columns += std::to_string(width);
        }
        std::fprintf(f, "%d\t%s\t%08lx\t%08lx\t%ld,%ld,%ld,%ld\t%d\t%d\t%08lx\t%s\t%d,%u\t%d\t%s\n",
                     w.Depth, w.ClassName.c_str(), w.Style, w.ExStyle, w.Bounds.left, w.Bounds.top,
                     w.Bounds.right, w.Bounds.bottom, w.HasFont ? 1 : 0, w.Items, w.ListExStyle,
                     columns.empty() ? "-" : columns.c_str(), w.ScrollMax, w.ScrollPage, w.Check,
                     Escaped(w.Text).c_str());
    }
    return std::fclose(f) == 0;
}

std::vector<TDemoWindow> ReadDemoTree(const std::string& path) {
    std::vector<TDemoWindow> windows;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return windows;
    std::string content;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        content.append(buffer, n);
    std::fclose(f);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> field = Fields(line);
        if (field.size() != 12) continue;
        TDemoWindow w;
        w.Depth = std::atoi(field[0].c_str());
        w.ClassName = field[1];
        w.Style = static_cast<DWORD>(std::strtoul(field[2].c_str(), nullptr, 16));
        w.ExStyle = static_cast<DWORD>(std::strtoul(field[3].c_str(), nullptr, 16));
        std::sscanf(field[4].c_str(), "%ld,%ld,%ld,%ld", &w.Bounds.left, &w.Bounds.top,
                    &w.Bounds.right, &w.Bounds.bottom);
        w.HasFont = field[5] == "1";
        w.Items = std::atoi(field[6].c_str());
        w.ListExStyle = static_cast<DWORD>(std::strtoul(field[7].c_str(), nullptr, 16));
        if (field[8] != "-") {
            for (const char* p = field[8].c_str(); *p;) {
                char* next = nullptr;
                const long width = std::strtol(p, &next, 10);
                if (next == p) break;
                w.Columns.push_back(static_cast<int>(width));
                p = *next == ',' ? next + 1 : next;
            }
        }
        std::sscanf(field[9].c_str(), "%d,%u", &w.ScrollMax, &w.ScrollPage);
        w.Check = std::atoi(field[10].c_str());
        w.Text = Unescaped(field[11]);
        windows.push_back(w);
    }
    return windows;
}
