#include "ui/combo_box.h"

#include <algorithm>

#include "ui/canvas.h"
#include "ui/contract.h"
#include "ui/events.h"

namespace prefdeck {

TComboBox::TComboBox(TControl* parent, TComboKind kind, TOwnerDraw ownerDraw) : TControl(parent) {
    SetBounds(0, 0, 100, 22);
    SetColor(clWindow);
    DWORD style =
        WS_CHILD | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | CBS_NOINTEGRALHEIGHT |
        (kind == TComboKind::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
    if (ownerDraw == TOwnerDraw::Fixed) style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    if (ownerDraw == TOwnerDraw::Variable) style |= CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    CreateHandle("COMBOBOX", style, 0);
}

void TComboBox::ApplyBounds(const TRect& bounds) {
    // The window height of a combo box includes its list; the closed box keeps the height the
    // system gives its selection field.
    SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width(),
                 bounds.Height() + ListHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A box still waiting for its window (in a TWindowBatch) has no list to add to yet.
int TComboBox::Add(const std::string& item) {
    PD_ASSERT(Handle());
    if (!Handle()) return -1;
    return static_cast<int>(
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int TComboBox::Insert(int index, const std::string& item) {
    PD_ASSERT(Handle());
    if (!Handle()) return -1;
    return static_cast<int>(SendMessageA(Handle(), CB_INSERTSTRING, static_cast<WPARAM>(index),
                                         reinterpret_cast<LPARAM>(item.c_str())));
}

void TComboBox::Delete(int index) {
    if (WindowForCall()) SendMessageA(Handle(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void TComboBox::Clear() {
    if (WindowForCall()) SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
}

int TComboBox::Count() const {
    return Handle() ? static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)) : 0;
}

std::string TComboBox::Item(int index) const {
    if (!Handle()) return {};
    LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void TComboBox::SetItemData(int index, intptr_t data) {
    if (WindowForCall())
        SendMessageA(Handle(), CB_SETITEMDATA, static_cast<WPARAM>(index),
                     static_cast<LPARAM>(data));
}

intptr_t TComboBox::ItemData(int index) const {
    return Handle() ? static_cast<intptr_t>(
                          SendMessageA(Handle(), CB_GETITEMDATA, static_cast<WPARAM>(index), 0))
                    : 0;
}

int TComboBox::ItemIndex() const {
    return Handle() ? static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)) : -1;
}

void TComboBox::SetItemIndex(int index) {
    if (WindowForCall()) SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TComboBox::ItemHeight() const {
    return Handle() ? static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, 0, 0)) : 0;
}

void TComboBox::SetItemHeight(int pixels) {
    if (WindowForCall()) SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, pixels);
}

void TComboBox::SetDropDownHeight(int pixels) {
    ListHeight = pixels;
    if (Handle()) ApplyBounds(Bounds());
}

void TComboBox::ShowDropDown(bool show) {
    if (WindowForCall()) SendMessageA(Handle(), CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0);
}

void TComboBox::SetDroppedWidth(int pixels) {
    if (WindowForCall()) SendMessageA(Handle(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(pixels), 0);
}

int TComboBox::WidestItem() const {
    if (!Handle()) return 0;
    const HDC dc = GetDC(Handle());
    int widest = 0;
    {
        TCanvas canvas(dc);
        canvas.SetFont(FontSpec());
        for (int i = 0, count = Count(); i < count; ++i)
            widest = std::max(widest, static_cast<int>(canvas.TextExtent(Item(i)).cx));
    }
    ReleaseDC(Handle(), dc);
    return widest;
}

bool TComboBox::DroppedDown() const {
    return Handle() && SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool TComboBox::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_COMMAND:
        switch (HIWORD(wp)) {
        case CBN_SELCHANGE: Fire(OnSelChange, *this); return true;
        case CBN_EDITCHANGE: Fire(OnChange, *this); return true;
        case CBN_DROPDOWN: Fire(OnDropDown, *this); return true;
        case CBN_CLOSEUP: Fire(OnCloseUp, *this); return true;
        case CBN_SELENDOK: Fire(OnSelEndOk, *this); return true;
        case CBN_SELENDCANCEL: Fire(OnSelEndCancel, *this); return true;
        default: break;
        }
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (!Fire(OnDrawItem, *this, item)) {
            // Plain text in the list colours when nobody draws the items.
            const bool selected = (item.itemState & ODS_SELECTED) != 0;
            TCanvas canvas(item.hDC);
            canvas.FillRect(item.rcItem, selected ? clHighlight : Color());
            canvas.SetFont(FontSpec());
            canvas.SetTextColor(selected ? clHighlightText : Font().Color);
            RECT r = item.rcItem;
            r.left += 2;
            if (item.itemID != static_cast<UINT>(-1))
                canvas.DrawText(Item(static_cast<int>(item.itemID)), r,
                                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        result = TRUE;
        return true;
    }
    case WM_MEASUREITEM:
        if (!Fire(OnMeasureItem, *this, *reinterpret_cast<MEASUREITEMSTRUCT*>(lp))) return false;
        result = TRUE;
        return true;
    default: break;
    }
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
