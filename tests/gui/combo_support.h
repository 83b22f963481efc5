#pragma once
// Picking an item of a drop-down list as a user does: drop the list, click the item.

#include <windows.h>

#include "tests/gui/gui_support.h"
#include "ui/combo_box.h"

using namespace prefdeck;

// Drops the list, scrolls the item into view and clicks it; false when the list has no window.
inline bool PickDroppedItem(TComboBox& combo, int index) {
    combo.ShowDropDown(true);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(combo.Handle(), &info) || !info.hwndList) return false;
    SendMessageA(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    RECT item{};
    SendMessageA(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(info.hwndList, WM_MOUSEMOVE, 0, at);
    SendMessageA(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(info.hwndList, WM_LBUTTONUP, 0, at);
    PumpFor(30);
    return true;
}
