#include "bench/floor_tree.h"

#include <algorithm>
#include <set>


namespace {

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// The floor's own copy of a window class: the same procedure and class styles, under another
// name, so that none of the panel's handling runs for its windows.
std::string FloorClass(const std::string& name) {
    static std::set<std::string> registered;
    const std::string floorName = "Floor" + name;
    if (registered.insert(floorName).second) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        GetClassInfoExA(GetModuleHandleA(nullptr), name.c_str(), &wc) ||
            GetClassInfoExA(nullptr, name.c_str(), &wc);
        wc.cbSize = sizeof(wc);
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = floorName.c_str();
        RegisterClassExA(&wc);
    }
    return floorName;
}

HWND Build(HWND parent, const TFloorWindow& node, DWORD visibleBit) {
    const std::string cls = FloorClass(node.ClassName);
    const DWORD style = (node.Style & ~WS_VISIBLE) | visibleBit;
    HWND wnd = CreateWindowExA(
        node.ExStyle, cls.c_str(), node.Text.c_str(), style, node.Bounds.left, node.Bounds.top,
        node.Bounds.right - node.Bounds.left, node.Bounds.bottom - node.Bounds.top, parent, nullptr,
        GetModuleHandleA(nullptr), nullptr);
    if (!wnd) return nullptr;
    if (node.Font) SendMessageA(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(node.Font), FALSE);
    if (node.ScrollMax >= 0) {
        SCROLLINFO info{
            sizeof(info), SIF_RANGE | SIF_PAGE, 0, node.ScrollMax, node.ScrollPage, 0, 0};
        SetScrollInfo(wnd, SB_VERT, &info, FALSE);
    }
    for (const TFloorWindow& child : node.Children)
        Build(wnd, child, child.Style & WS_VISIBLE);
    return wnd;
}

}  // namespace

TFloorWindow SnapshotTree(HWND root) {
    TFloorWindow node;
    char cls[256]{};
    GetClassNameA(root, cls, sizeof cls);
    node.ClassName = cls;
    char text[512]{};
    GetWindowTextA(root, text, sizeof text);
    node.Text = text;
    node.Style = static_cast<DWORD>(GetWindowLongPtrA(root, GWL_STYLE));
    node.ExStyle = static_cast<DWORD>(GetWindowLongPtrA(root, GWL_EXSTYLE));
    GetWindowRect(root, &node.Bounds);
    MapWindowPoints(nullptr, GetParent(root), reinterpret_cast<POINT*>(&node.Bounds), 2);
    node.Font = reinterpret_cast<HFONT>(SendMessageA(root, WM_GETFONT, 0, 0));
    if (node.Style & WS_VSCROLL) {
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
        GetScrollInfo(root, SB_VERT, &info);
        node.ScrollMax = info.nMax;
        node.ScrollPage = info.nPage;
    }
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        node.Children.push_back(SnapshotTree(child));
    return node;
}

int WindowCount(const TFloorWindow& tree) {
    int n = 1;
    for (const TFloorWindow& child : tree.Children)
        n += WindowCount(child);
    return n;
}

namespace {

// Top is the node's top in the root's coordinates; a child shows only inside the part of its
// parent that shows, [ClipTop, ClipBottom).
void KeepVisible(TFloorWindow& node, int top, int clipTop, int clipBottom) {
    std::vector<TFloorWindow> kept;
    for (TFloorWindow& child : node.Children) {
        const int childTop = top + child.Bounds.top;
        const int childBottom = top + child.Bounds.bottom;
        if (!(child.Style & WS_VISIBLE) || childBottom <= clipTop || childTop >= clipBottom)
            continue;
        KeepVisible(child, childTop, std::max(clipTop, childTop), std::min(clipBottom, childBottom));
        kept.push_back(std::move(child));
    }
    node.Children = std::move(kept);
}

}  // namespace

TFloorWindow VisiblePart(const TFloorWindow& tree, int height) {
    TFloorWindow part = tree;
    KeepVisible(part, 0, 0, height);
    return part;
}

HWND BuildFloorTree(HWND parent, const TFloorWindow& tree) {
    HWND root = Build(parent, tree, 0);
    if (root) ShowWindow(root, SW_SHOWNA);
    return root;
}

int CountWindowsIn(HWND root) {
    int n = 1;
    EnumChildWindows(root, &CountOne, reinterpret_cast<LPARAM>(&n));
    return n;
}
