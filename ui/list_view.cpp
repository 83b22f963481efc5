/*
 * Drives the Windows list view control and its image lists through ANSI messages. The columns,
 * items and selection live in the control alone: a query sends a message and hands back the
 * answer, so nothing here can fall out of step with the window. Kept on this side are the small
 * image list, which must outlive its use by the window, and the background colour. Traffic the
 * other way arrives in HandleNotification, which turns notifications into events and lets
 * CustomDraw answer the paint stages.
 */
#include "ui/list_view.h"
#include "ui/events.h"

#include <windowsx.h>

namespace prefdeck {

// A failed ImageList_Create leaves List null; the other methods test for that, so such a list
// counts 0 images and AddIcon gives -1.
TImageList::TImageList(int width, int height, UINT flags, int initial, int grow)
    : List(ImageList_Create(width, height, flags, initial, grow)) {}

TImageList::~TImageList() {
    if (List) ImageList_Destroy(List);
}

int TImageList::Count() const { return List ? ImageList_GetImageCount(List) : 0; }

int TImageList::AddIcon(HICON icon) { return List ? ImageList_AddIcon(List, icon) : -1; }

void TImageList::SetBkColor(uint32_t color) {
    if (List) ImageList_SetBkColor(List, ColorToRGB(color));
}

// ---------------------------------------------------------------------------------------------

TListView::TListView(TControl* parent) : TControl(parent) {
    SetBounds(0, 0, 200, 150);
    SetColor(clWindow);
    // LVS_SHAREIMAGELISTS keeps the window from destroying the image list when it goes; without it
    // the list would be destroyed a second time by ~TImageList. LVS_SHOWSELALWAYS keeps the
    // selection drawn without the focus, the case CustomDraw colours.
    CreateHandle(WC_LISTVIEWA,
                 WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | LVS_REPORT | LVS_SINGLESEL |
                     LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                 WS_EX_CLIENTEDGE);
}

int TListView::AddColumn(const std::string& caption, int width, THorzAlign align) {
    if (!WindowForCall()) return -1;
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = align == THorzAlign::Right    ? LVCFMT_RIGHT
                 : align == THorzAlign::Center ? LVCFMT_CENTER
                                               : LVCFMT_LEFT;
    column.cx = width;
    // The cast only satisfies the structure, which also serves calls that write text; an insert
    // just reads it.
    column.pszText = const_cast<char*>(caption.c_str());
    // The present column count is the index behind the last column: with two columns (0 and 1) the
    // new one becomes 2.
    return static_cast<int>(SendMessageA(Handle(), LVM_INSERTCOLUMNA,
                                         static_cast<WPARAM>(ColumnCount()),
                                         reinterpret_cast<LPARAM>(&column)));
}

int TListView::ColumnCount() const {
    if (!Handle()) return 0;
    // The list view has no message for its number of columns, so its header control is asked.
    HWND header = reinterpret_cast<HWND>(SendMessageA(Handle(), LVM_GETHEADER, 0, 0));
    return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int TListView::ColumnWidth(int column) const {
    return Handle() ? static_cast<int>(SendMessageA(Handle(), LVM_GETCOLUMNWIDTH,
                                                    static_cast<WPARAM>(column), 0))
                    : 0;
}

void TListView::SetColumnWidth(int column, int width) {
    if (WindowForCall())
        SendMessageA(Handle(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                     MAKELPARAM(width, 0));
}

bool TListView::HeaderVisible() const { return (Style() & LVS_NOCOLUMNHEADER) == 0; }

// The style bit stands for a missing header, hence the reversed choice: showing the header takes
// the bit away.
void TListView::SetHeaderVisible(bool visible) {
    ChangeStyle(visible ? 0 : LVS_NOCOLUMNHEADER, visible ? LVS_NOCOLUMNHEADER : 0);
}

void TListView::SetFullRowSelect(bool on) {
    if (WindowForCall())
        SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                     on ? LVS_EX_FULLROWSELECT : 0);
}

int TListView::AddItem(const std::string& text, int image) {
    if (!WindowForCall()) return -1;
    LVITEMA item{};
    // With a negative image the flag is left out, and the list does not read the -1 in iImage.
    item.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
    // Appends: in a list of three items the new one asks for index 3.
    item.iItem = Count();
    item.pszText = const_cast<char*>(text.c_str());
    item.iImage = image;
    return static_cast<int>(
        SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int TListView::Count() const {
    return Handle() ? static_cast<int>(SendMessageA(Handle(), LVM_GETITEMCOUNT, 0, 0)) : 0;
}

void TListView::Clear() {
    if (WindowForCall()) SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0);
}

void TListView::DeleteItem(int index) {
    if (WindowForCall()) SendMessageA(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

std::string TListView::ItemText(int item, int subItem) const {
    if (!Handle()) return {};
    // Zeroed, so the result is empty if the list writes nothing. A longer text is cut to 1023
    // characters and the closing NUL.
    char buffer[1024] = {};
    LVITEMA lv{};
    lv.iSubItem = subItem;
    lv.pszText = buffer;
    lv.cchTextMax = sizeof buffer;
    SendMessageA(Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&lv));
    return buffer;
}

void TListView::SetItemText(int item, int subItem, const std::string& text) {
    if (!WindowForCall()) return;
    LVITEMA lv{};
    // The item goes in the message's first argument; the structure names only the column, 0 being
    // the item's own label.
    lv.iSubItem = subItem;
    lv.pszText = const_cast<char*>(text.c_str());
    SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&lv));
}

int TListView::ItemImage(int item) const {
    if (!Handle()) return -1;
    LVITEMA lv{};
    lv.mask = LVIF_IMAGE;
    lv.iItem = item;
    // The message fails for an index that is not in the list, which gives the same -1 as a missing
    // window.
    if (!SendMessageA(Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&lv))) return -1;
    return lv.iImage;
}

void TListView::SetItemImage(int item, int image) {
    if (!WindowForCall()) return;
    LVITEMA lv{};
    lv.mask = LVIF_IMAGE;
    lv.iItem = item;
    lv.iImage = image;
    SendMessageA(Handle(), LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&lv));
}

RECT TListView::ItemRect(int item) const {
    RECT r{};
    // The message reads from left which part of the item is wanted, then overwrites the whole
    // rectangle with the answer.
    r.left = LVIR_BOUNDS;
    if (Handle())
        SendMessageA(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(&r));
    return r;
}

int TListView::ItemAt(int x, int y) const {
    if (!Handle()) return -1;
    LVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    return static_cast<int>(SendMessageA(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

bool TListView::ItemTextClipped(int item) const {
    if (!Handle() || item < 0 || item >= Count()) return false;
    // The label draws its text with a little room on both sides.
    constexpr int kLabelPadding = 6;
    RECT label{};
    label.left = LVIR_LABEL;
    SendMessageA(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&label));
    const std::string text = ItemText(item);
    const int width = static_cast<int>(
        SendMessageA(Handle(), LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
    RECT client{};
    GetClientRect(Handle(), &client);
    // A label from 20 to 100 with a text 78 wide needs 20 + 78 + 6 = 104 and is clipped; at 70
    // wide it ends at 96 and fits, unless the client area ends before that. The last test catches
    // a label scrolled out to the left.
    const int textRight = label.left + width + kLabelPadding;
    return textRight > label.right || textRight > client.right || label.left < client.left;
}

int TListView::Selected() const {
    if (!Handle()) return -1;
    return static_cast<int>(
        SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool TListView::IsSelected(int item) const {
    return Handle() &&
           (SendMessageA(Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED) &
            LVIS_SELECTED);
}

void TListView::SetSelected(int item) {
    if (!WindowForCall()) return;
    LVITEMA lv{};
    lv.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    lv.state = 0;
    // Item -1 addresses all items, and a zero state under this mask takes selection and focus from
    // each. This comes before the new selection, so OnSelChange may run in between, while
    // Selected() still gives -1.
    SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&lv));
    if (item < 0) return;
    lv.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&lv));
}

void TListView::SetSmallImages(std::unique_ptr<TImageList> images) {
    // The window gets the new list before the assignment below destroys the old one; in the other
    // order it would briefly hold a dead handle. Null images detach the list.
    if (Handle())
        SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL,
                     reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
    Small = std::move(images);
}

// A paint into a memory DC clipped to nothing runs the list's first-paint work and draws nothing.
void TListView::SettleMetrics() {
    if (!Handle()) return;
    // A fresh memory DC has a tiny bitmap of its own, so none needs to be selected or put back
    // before DeleteDC.
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    IntersectClipRect(dc, 0, 0, 0, 0);
    SendMessageA(Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    DeleteDC(dc);
}

void TListView::SetBkColor(uint32_t color) {
    // CustomDraw mixes its tint from Color(), so the stored colour must follow the one the list
    // paints with.
    SetColor(color);
    if (Handle()) SendMessageA(Handle(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(color)));
}

void TListView::SetTextBkColor(uint32_t color) {
    if (WindowForCall())
        SendMessageA(Handle(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(ColorToRGB(color)));
}

void TListView::SetTextColor(uint32_t color) {
    if (WindowForCall())
        SendMessageA(Handle(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ColorToRGB(color)));
}

// Without the focus the selection is drawn in a light tint of the highlight colour: the system's
// own colour for it, the button face, is all but invisible on a white list. Only the fields that
// every version's structure has are used: common controls 6 pass a longer one than 5 do, and
// the themed list of version 6 draws its own selection unless the item's state drops it.
LRESULT TListView::CustomDraw(NMLVCUSTOMDRAW& draw) {
    // Asks for a call per item; without this answer the item stage below would never come.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || GetFocus() == Handle()) return CDRF_DODEFAULT;
    const int item = static_cast<int>(draw.nmcd.dwItemSpec);
    // The list is asked for the state because CDIS_SELECTED is unreliable in a list with
    // LVS_SHOWSELALWAYS.
    if (!IsSelected(item)) return CDRF_DODEFAULT;
    const COLORREF highlight = ColorToRGB(clHighlight);
    const COLORREF back = ColorToRGB(Color());
    // One part highlight to two parts background, per channel: 0 over 255 gives 510 / 3 = 170. The
    // result stays between the two inputs, so it fits a byte.
    auto mix = [](int a, int b) { return static_cast<BYTE>((a + 2 * b) / 3); };
    draw.nmcd.uItemState &= ~CDIS_SELECTED;
    draw.clrTextBk =
        RGB(mix(GetRValue(highlight), GetRValue(back)), mix(GetGValue(highlight), GetGValue(back)),
            mix(GetBValue(highlight), GetBValue(back)));
    draw.clrText = ColorToRGB(clWindowText);
    // Makes the list take up the colours changed in the structure.
    return CDRF_NEWFONT;
}

bool TListView::HandleNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lp);
        switch (header->code) {
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lp);
            // Moving the selection reports the item that loses it and the one that gains it, so
            // one move can fire this more than once; a change of text or image alone does not.
            if (change->uChanged & LVIF_STATE) Fire(OnSelChange, *this);
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW:
            // The result goes back to the list as its drawing instructions, so it must not be
            // replaced by 0 as for the other codes.
            result = CustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lp));
            return true;
        case NM_CLICK:
            Fire(OnClick, *this);
            result = 0;
            return true;
        case NM_DBLCLK:
            if (const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(lp))
                Fire(OnDblClick, *this,
                     TMouseArgs{TMouseButton::Left, activate->ptAction.x, activate->ptAction.y, 0});
            result = 0;
            return true;
        default: break;
        }
    }
    // Other messages, and notification codes not handled above, are left to the base class.
    return TControl::HandleNotification(msg, wp, lp, result);
}

}  // namespace prefdeck
