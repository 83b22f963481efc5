/*
 * Lets accessibility tools read and drive a window's rows through IAccessible, and gives a
 * standard window another name. A request for the client object reaches Answer, which hands out
 * the root TRowObject; from there group titles are objects of their own and other rows are child
 * ids. The objects share one TAccessibleState and ask the TAccessibleRowSource at each call,
 * caching only the grouping. When TAccessibleRows goes, the source pointer is cleared, and objects
 * still held by tools answer that they are disconnected. AnswerWithName instead wraps the system's
 * own object in a TNamedObject that differs in its name.
 */
#include "ui/accessible_rows.h"

#include <objbase.h>
#include <oleacc.h>
#include <oleidl.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/system_library.h"

namespace prefdeck {

namespace {

// The interface ids of the import libraries are addresses of data inside the DLLs: a program
// that does not import them would hand COM the bytes of a jump instead.
const IID& kIAccessible = __uuidof(IAccessible);
const IID& kIDispatch = __uuidof(IDispatch);
const IID& kIUnknown = __uuidof(IUnknown);
const IID& kIEnumVARIANT = __uuidof(IEnumVARIANT);
const IID& kIOleWindow = __uuidof(IOleWindow);

// Functions looked up in the DLLs at run time instead of being imported. Callers take a null
// pointer as a missing function and test for it before the call.
struct TAccessLibraries {
    decltype(&LresultFromObject) Lresult =
        SystemFunction<decltype(&LresultFromObject)>("oleacc.dll", "LresultFromObject");
    decltype(&CreateStdAccessibleObject) StdObject =
        SystemFunction<decltype(&CreateStdAccessibleObject)>("oleacc.dll",
                                                             "CreateStdAccessibleObject");
    decltype(&SysAllocStringLen) AllocString =
        SystemFunction<decltype(&SysAllocStringLen)>("oleaut32.dll", "SysAllocStringLen");
    decltype(&CoInitializeEx) InitializeCom =
        SystemFunction<decltype(&CoInitializeEx)>("ole32.dll", "CoInitializeEx");
};

const TAccessLibraries& Libraries() {
    static const TAccessLibraries libraries;
    return libraries;
}

// Marshalling the object to a tool needs COM on the window's thread; the thread keeps it.
void EnsureCom() {
    // COM is set up per thread, hence thread_local. The flag is set before the call and the result
    // isn't looked at, so a thread tries once, whatever comes of it.
    thread_local bool initialized = false;
    if (initialized) return;
    initialized = true;
    if (auto initialize = Libraries().InitializeCom) initialize(nullptr, COINIT_APARTMENTTHREADED);
}

// Texts are in the ANSI code page; an empty text is no text (S_FALSE).
HRESULT PutText(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    auto alloc = Libraries().AllocString;
    if (!alloc) return E_OUTOFMEMORY;
    // The first call only measures. As the size is passed without the terminator, length doesn't
    // count one either: four ASCII bytes give 4, and SysAllocStringLen adds the terminator itself.
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    *out = alloc(wide.data(), static_cast<UINT>(length));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT PutText(const wchar_t* text, BSTR* out) {
    if (!out) return E_POINTER;
    auto alloc = Libraries().AllocString;
    *out = alloc ? alloc(text, static_cast<UINT>(wcslen(text))) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

void PutEmpty(VARIANT* out) { out->vt = VT_EMPTY; }

void PutId(VARIANT* out, LONG id) {
    out->vt = VT_I4;
    out->lVal = id;
}

// Right and bottom are outside: a row from 10 to 20 holds y 10 to 19, so a point on the border of
// two adjoining rows belongs to just one of them.
bool Contains(const RECT& r, LONG x, LONG y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

RECT ClientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // The RECT is passed as its two corner points; for exactly two points MapWindowPoints also
    // keeps left and right in order in a mirrored window.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

}  // namespace

// What every object of one window's tree shares; Source is null once the rows are gone.
struct TAccessibleState {
    HWND Window = nullptr;
    TAccessibleRowSource* Source = nullptr;
    // A plain pointer: the reference Root starts with is released by ~TAccessibleRows, and Root in
    // turn keeps this state alive.
    IAccessible* Root = nullptr;

    bool TreeRead = false;
    std::vector<int> Top;
    std::unordered_map<int, std::vector<int>> Members;
    std::vector<int> Slot;  // each row's position among its siblings

    // Read once; the rows of one window are made once, or all again (then read again).
    void ReadTree() {
        const int count = Source ? Source->RowCount() : 0;
        // Slot has one entry per row, so its size tells for how many rows the cache was built.
        // TreeRead tells an unread tree from one read with no rows.
        if (TreeRead && Slot.size() == static_cast<size_t>(count)) return;
        TreeRead = true;
        Top.clear();
        Members.clear();
        Slot.assign(static_cast<size_t>(count), 0);
        // Rows with the groups -1, 0, 0, -1 give Top {0, 3}, Members[0] {1, 2} and Slot {0, 0, 1,
        // 1}. The slot must be taken before the push, while size() is still the row's own
        // position.
        for (int i = 0; i < count; ++i) {
            const int group = Source->RowGroup(i);
            std::vector<int>& siblings = group < 0 ? Top : Members[group];
            Slot[static_cast<size_t>(i)] = static_cast<int>(siblings.size());
            siblings.push_back(i);
        }
    }
    // The children of a row (-1: of the window's object).
    const std::vector<int>& ChildrenOf(int row) {
        // A reference is returned, so the empty answer needs a list that outlives the call; find,
        // unlike [], adds no entry for a row without members.
        static const std::vector<int> none;
        ReadTree();
        if (row < 0) return Top;
        auto found = Members.find(row);
        return found == Members.end() ? none : found->second;
    }
};

// One object of the tree: the window's own (Self -1) or a group title's (Self its row). Rows
// that are no group titles are simple elements, named by child id.
namespace {

// COM object behind both the root and the groups. It also acts as its own child enumerator, so
// everyone holding the same object shares its Cursor; Clone gives a separate position. It must be
// created with new, as the last Release deletes it.
class TRowObject final : public IAccessible, public IEnumVARIANT, public IOleWindow {
public:
    using TShared = std::shared_ptr<TAccessibleState>;

    TRowObject(TShared state, int self) : State(std::move(state)), Self(self) {}

    // ---- IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        // Each of the three bases brings its own IUnknown. COM compares objects by that pointer,
        // so IUnknown must come from the same base each time, here IAccessible, which also
        // includes IDispatch.
        if (iid == kIUnknown || iid == kIDispatch || iid == kIAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (iid == kIEnumVARIANT)
            *out = static_cast<IEnumVARIANT*>(this);
        else if (iid == kIOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++References); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = --References;
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // ---- IDispatch: the tools use the interface's own methods
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // ---- IOleWindow: the window the tree belongs to
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        if (!Live()) return RPC_E_DISCONNECTED;
        *window = State->Window;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // ---- IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        if (!Live()) return RPC_E_DISCONNECTED;
        // A group title's parent is the group it lies in, or else the root. Either way the caller
        // gets a reference of its own: NewObject starts with one, Root adds one.
        if (Self >= 0) {
            const int group = State->Source->RowGroup(Self);
            *parent = group >= 0 ? NewObject(group) : Root();
            return S_OK;
        }
        // The root stands for the client area, whose parent is the system's object for the whole
        // window.
        auto stdObject = Libraries().StdObject;
        if (!stdObject) return S_FALSE;
        return stdObject(State->Window, OBJID_WINDOW, kIDispatch, reinterpret_cast<void**>(parent));
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        if (!Live()) return RPC_E_DISCONNECTED;
        *count = static_cast<LONG>(State->ChildrenOf(Self).size());
        return S_OK;
    }

    // Hands back an object for itself and for group titles. For another row, S_FALSE with a null
    // object tells the caller to go on using the child id with this object.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        if (row == Self) {
            AddRef();
            *out = static_cast<IAccessible*>(this);
            return S_OK;
        }
        if (row < 0) {
            *out = Root();
            return S_OK;
        }
        if (!State->Source->RowIsGroup(row)) return S_FALSE;
        *out = NewObject(row);
        return S_OK;
    }

    // The out pointer is cleared before Resolve can fail, so an error leaves no stray pointer; a
    // null name passes through to PutText, which answers E_POINTER.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name) *name = nullptr;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        return PutText(row < 0 ? State->Source->AreaName() : State->Source->Row(row).Name, name);
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (value) *value = nullptr;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        if (row < 0) return S_FALSE;
        return PutText(State->Source->Row(row).Value, value);
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (text) *text = nullptr;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        if (row < 0) return S_FALSE;
        return PutText(State->Source->Row(row).Help, text);
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        PutEmpty(role);
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        PutId(role, row < 0 ? AreaRole(State->Source->AreaKind()) : RowRole(row));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        PutEmpty(state);
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        TAccessibleRowSource& source = *State->Source;
        const bool focused = GetFocus() == State->Window;
        const int current = source.CurrentRow();
        LONG value = STATE_SYSTEM_FOCUSABLE;
        if (row < 0) {
            // The window claims the focus only while no row is current; otherwise that row has it,
            // and two elements would report it at once.
            if (focused && current < 0) value |= STATE_SYSTEM_FOCUSED;
            if (!IsWindowVisible(State->Window)) value |= STATE_SYSTEM_INVISIBLE;
            PutId(state, value);
            return S_OK;
        }
        value |= STATE_SYSTEM_SELECTABLE;
        if (row == current) {
            value |= STATE_SYSTEM_SELECTED;
            if (focused) value |= STATE_SYSTEM_FOCUSED;
        }
        if (!source.RowShown(row)) {
            value |= STATE_SYSTEM_INVISIBLE;
        } else {
            RECT visible{};
            const RECT client = ClientOnScreen(State->Window);
            // RowRect is set against the client area on the screen, so the source must give screen
            // coordinates. A shown row that is scrolled out is offscreen, not invisible.
            const RECT rect = source.RowRect(row);
            if (!IntersectRect(&visible, &client, &rect)) value |= STATE_SYSTEM_OFFSCREEN;
        }
        if (source.RowIsGroup(row))
            value |= source.Row(row).Expanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
        PutId(state, value);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        if (help) *help = nullptr;
        return Live() ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return Live() ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* keys) override {
        if (keys) *keys = nullptr;
        return Live() ? S_FALSE : RPC_E_DISCONNECTED;
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        PutEmpty(focus);
        if (!Live()) return RPC_E_DISCONNECTED;
        // Without the keyboard focus in the window the answer stays empty, even when a row is
        // current; get_accSelection does name the row then.
        if (GetFocus() != State->Window) return S_FALSE;
        const int current = State->Source->CurrentRow();
        if (current < 0) {
            PutId(focus, CHILDID_SELF);
            return S_OK;
        }
        PutChild(focus, current);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        PutEmpty(selection);
        if (!Live()) return RPC_E_DISCONNECTED;
        const int current = State->Source->CurrentRow();
        if (current < 0) return S_FALSE;
        PutChild(selection, current);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (action) *action = nullptr;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        if (row < 0) return S_FALSE;
        if (!State->Source->RowIsGroup(row))
            return PutText(
                State->Source->ItemKind() == TAccessibleRowKind::Cell ? L"Click" : L"Select",
                action);
        return PutText(State->Source->Row(row).Expanded ? L"Collapse" : L"Expand", action);
    }

    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        // One current row: adding to or extending the selection has no meaning here.
        constexpr LONG kTakes = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION;
        // At least one of the two flags must be there and no other: SELFLAG_TAKEFOCUS with
        // SELFLAG_ADDSELECTION is refused, and so is 0. The window's own object can't be selected.
        if (row < 0 || (flags & ~kTakes) != 0 || (flags & kTakes) == 0) return E_INVALIDARG;
        // Copied before MakeCurrent, which runs the source's code and might even close the window;
        // after it State is not read again, and IsWindow is asked before the focus moves.
        HWND window = State->Window;
        State->Source->MakeCurrent(row);
        if ((flags & SELFLAG_TAKEFOCUS) && IsWindow(window)) SetFocus(window);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        const RECT r = row < 0 ? ClientOnScreen(State->Window) : State->Source->RowRect(row);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        PutEmpty(end);
        int row = 0;
        if (HRESULT hr = Resolve(start, row); hr != S_OK) return hr;
        switch (direction) {
        case NAVDIR_FIRSTCHILD:
        case NAVDIR_LASTCHILD: {
            const std::vector<int>& children = State->ChildrenOf(row);
            if (children.empty()) return S_FALSE;
            PutChild(end, direction == NAVDIR_FIRSTCHILD ? children.front() : children.back());
            return S_OK;
        }
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP: {
            // The window's own object has its siblings in its parent's tree.
            if (row < 0) return S_FALSE;
            // ChildrenOf must come first, since it fills Slot if needed. From row 3 in the
            // siblings {0, 3}, NAVDIR_PREVIOUS gives slot 1 - 1 = 0, thus row 0; NAVDIR_NEXT gives
            // 2, past the end, and S_FALSE.
            const std::vector<int>& siblings = State->ChildrenOf(State->Source->RowGroup(row));
            const int step = direction == NAVDIR_NEXT || direction == NAVDIR_DOWN ? 1 : -1;
            const int slot = State->Slot[static_cast<size_t>(row)] + step;
            if (slot < 0 || slot >= static_cast<int>(siblings.size())) return S_FALSE;
            PutChild(end, siblings[static_cast<size_t>(slot)]);
            return S_OK;
        }
        case NAVDIR_LEFT:
        case NAVDIR_RIGHT: return S_FALSE;
        default: return E_INVALIDARG;
        }
    }

    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
        if (!hit) return E_POINTER;
        PutEmpty(hit);
        if (!Live()) return RPC_E_DISCONNECTED;
        if (!Contains(ClientOnScreen(State->Window), x, y)) return S_FALSE;
        TAccessibleRowSource& source = *State->Source;
        int found = -1;
        // The first shown row under the point wins. Hidden rows are passed over before their
        // rectangle is asked for.
        for (int i = 0, count = source.RowCount(); i < count && found < 0; ++i)
            if (source.RowShown(i) && Contains(source.RowRect(i), x, y)) found = i;
        // A point on a group's member is inside the group: the window's object answers the
        // group, the group the member.
        if (Self < 0) {
            // Tools ask step by step. With row 1 in group 0, a point on row 1 makes the root
            // answer the object of row 0, and that object, asked in turn, answers row 1's child
            // id.
            const int group = found >= 0 ? source.RowGroup(found) : -1;
            if (group >= 0)
                PutChild(hit, group);
            else if (found >= 0)
                PutChild(hit, found);
            else
                PutId(hit, CHILDID_SELF);
            return S_OK;
        }
        if (found == Self) {
            PutId(hit, CHILDID_SELF);
            return S_OK;
        }
        if (found >= 0 && source.RowGroup(found) == Self) {
            PutId(hit, TAccessibleRows::ChildId(found));
            return S_OK;
        }
        return S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        int row = 0;
        if (HRESULT hr = Resolve(child, row); hr != S_OK) return hr;
        if (row < 0) return DISP_E_MEMBERNOTFOUND;
        State->Source->DefaultAction(row);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

    // ---- IEnumVARIANT: the children, group titles as objects and other rows as child ids
    HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* out, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (!out) return E_POINTER;
        if (!Live()) return RPC_E_DISCONNECTED;
        const std::vector<int>& children = State->ChildrenOf(Self);
        ULONG given = 0;
        while (given < wanted && Cursor < children.size()) {
            PutChild(&out[given], children[Cursor]);
            ++given;
            ++Cursor;
        }
        if (fetched) *fetched = given;
        return given == wanted ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        if (!Live()) return RPC_E_DISCONNECTED;
        const size_t size = State->ChildrenOf(Self).size();
        // Skipping too far stops at the end: with 2 children, Cursor 1 and count 5 give 6, which
        // is cut to 2 and answered with S_FALSE.
        Cursor += count;
        if (Cursor <= size) return S_OK;
        Cursor = size;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        Cursor = 0;
        return Live() ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!Live()) return RPC_E_DISCONNECTED;
        // The copy starts at the same position and then moves by itself; the reference it is born
        // with goes to the caller.
        auto* copy = new TRowObject(State, Self);
        copy->Cursor = Cursor;
        *out = static_cast<IEnumVARIANT*>(copy);
        return S_OK;
    }

private:
    // Private, so that code outside can't delete the object and has to go through Release.
    ~TRowObject() = default;

    // Has to be asked before Source is used, because a tool may keep an object longer than the
    // rows exist.
    bool Live() const { return State->Source != nullptr; }

    // The row a child id names (Self for CHILDID_SELF): every row of the window is named the
    // same way on every object.
    HRESULT Resolve(const VARIANT& child, int& row) const {
        if (!Live()) return RPC_E_DISCONNECTED;
        if (child.vt != VT_I4) return E_INVALIDARG;
        if (child.lVal == CHILDID_SELF) {
            row = Self;
            return S_OK;
        }
        const LONG index = child.lVal - 1;
        if (index < 0 || index >= State->Source->RowCount()) return E_INVALIDARG;
        row = static_cast<int>(index);
        return S_OK;
    }

    LONG RowRole(int row) const {
        if (State->Source->RowIsGroup(row)) return ROLE_SYSTEM_OUTLINEITEM;
        switch (State->Source->ItemKind()) {
        case TAccessibleRowKind::ListItem: return ROLE_SYSTEM_LISTITEM;
        case TAccessibleRowKind::Cell: return ROLE_SYSTEM_CELL;
        default: return ROLE_SYSTEM_ROW;
        }
    }
    static LONG AreaRole(TAccessibleAreaKind kind) {
        return kind == TAccessibleAreaKind::List ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_TABLE;
    }

    // No cache: asking twice for the same group gives two objects with equal State and Self. The
    // caller owns the one reference each starts with.
    IDispatch* NewObject(int row) const {
        return static_cast<IAccessible*>(new TRowObject(State, row));
    }
    IDispatch* Root() const {
        State->Root->AddRef();
        return State->Root;
    }
    // Group titles are objects of their own; other rows are child ids.
    void PutChild(VARIANT* out, int row) const {
        if (State->Source->RowIsGroup(row)) {
            out->vt = VT_DISPATCH;
            // The reference travels inside the VARIANT; its receiver releases it, for instance
            // with VariantClear.
            out->pdispVal = NewObject(row);
        } else {
            PutId(out, TAccessibleRows::ChildId(row));
        }
    }

    TShared State;
    int Self;
    // Starts at 1 for the creator. It is a plain LONG, so counting has to stay on the window's
    // thread; EnsureCom's apartment brings marshalled calls there.
    LONG References = 1;
    size_t Cursor = 0;
};

}  // namespace

// The source is kept by address, not owned, and must live as long as this object. Root can be made
// only after State exists, since it shares it.
TAccessibleRows::TAccessibleRows(HWND window, TAccessibleRowSource& source)
    : State(std::make_shared<TAccessibleState>()) {
    State->Window = window;
    State->Source = &source;
    State->Root = new TRowObject(State, -1);
}

// Source is cleared first, so that objects still held by tools answer RPC_E_DISCONNECTED instead
// of reaching for rows. Release then gives up only the reference of this object; Root lives on
// while a tool holds it.
TAccessibleRows::~TAccessibleRows() {
    State->Source = nullptr;
    State->Root->Release();
}

// Only for WM_GETOBJECT: the message itself isn't checked here. False leaves result untouched, so
// the caller has to answer in its usual way.
bool TAccessibleRows::Answer(WPARAM wp, LPARAM lp, LRESULT& result) {
    // OBJID_CLIENT is negative, and a 64-bit lp may carry it without sign extension; keeping the
    // low 32 bits makes 0xFFFFFFFC and -4 equal.
    if (static_cast<LONG>(static_cast<DWORD>(lp)) != OBJID_CLIENT) return false;
    auto lresult = Libraries().Lresult;
    if (!lresult) return false;
    EnsureCom();
    // LresultFromObject takes the references it needs, so the first reference to Root stays with
    // this object.
    result = lresult(kIAccessible, wp, State->Root);
    return true;
}

// A tool can follow such an event by asking the window for its object and passing on the child id,
// so the index has to use the numbering of Resolve.
void TAccessibleRows::Notify(HWND window, DWORD event, int index) {
    NotifyWinEvent(event, window, OBJID_CLIENT, index < 0 ? CHILDID_SELF : ChildId(index));
}

namespace {

// The system's object for a window with another name; everything else is the system's.
class TNamedObject final : public IAccessible {
public:
    // Takes over the caller's reference to inner, which the last Release gives back.
    TNamedObject(IAccessible* inner, std::string name) : Inner(inner), Name(std::move(name)) {}

    // Ids other than these three are refused rather than passed to Inner, whose own pointers would
    // lead the tool to the object with the system's name.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid != kIUnknown && iid != kIDispatch && iid != kIAccessible) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++References); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = --References;
        if (left == 0) {
            // Must come before delete, while Inner can still be read.
            Inner->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }
    // From here on calls go straight to Inner and return its result codes; get_accName for the
    // window itself is the exception.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return Inner->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return Inner->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        return Inner->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v,
                                     EXCEPINFO* e, UINT* a) override {
        return Inner->Invoke(d, r, l, f, p, v, e, a);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return Inner->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* c) override {
        return Inner->get_accChildCount(c);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT v, IDispatch** p) override {
        return Inner->get_accChild(v, p);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the window itself is renamed; the id of a child, such as an item in a list, is
        // still answered by Inner. An empty Name gives S_FALSE and no text.
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) return PutText(Name, name);
        return Inner->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT v, BSTR* b) override {
        return Inner->get_accValue(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT v, BSTR* b) override {
        return Inner->get_accDescription(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* r) override {
        return Inner->get_accRole(v, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT v, VARIANT* s) override {
        return Inner->get_accState(v, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT v, BSTR* b) override {
        return Inner->get_accHelp(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* b, VARIANT v, LONG* t) override {
        return Inner->get_accHelpTopic(b, v, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT v, BSTR* b) override {
        return Inner->get_accKeyboardShortcut(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override { return Inner->get_accFocus(v); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override {
        return Inner->get_accSelection(v);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT v, BSTR* b) override {
        return Inner->get_accDefaultAction(v, b);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT v) override {
        return Inner->accSelect(f, v);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* w, LONG* h, VARIANT v) override {
        return Inner->accLocation(x, y, w, h, v);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT s, VARIANT* e) override {
        return Inner->accNavigate(d, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* v) override {
        return Inner->accHitTest(x, y, v);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT v) override {
        return Inner->accDoDefaultAction(v);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR b) override {
        return Inner->put_accName(v, b);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR b) override {
        return Inner->put_accValue(v, b);
    }

private:
    ~TNamedObject() = default;

    IAccessible* Inner;
    std::string Name;
    LONG References = 1;
};

}  // namespace

bool AnswerWithName(HWND window, const std::string& name, UINT msg, WPARAM wp, LPARAM lp,
                    LRESULT& result) {
    // Other messages are turned down here, so a window procedure can call this for each message it
    // gets.
    if (msg != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lp)) != OBJID_CLIENT)
        return false;
    const TAccessLibraries& libraries = Libraries();
    if (!libraries.Lresult || !libraries.StdObject) return false;
    IAccessible* inner = nullptr;
    if (FAILED(libraries.StdObject(window, OBJID_CLIENT, kIAccessible,
                                   reinterpret_cast<void**>(&inner))) ||
        !inner)
        return false;
    EnsureCom();
    auto* named = new TNamedObject(inner, name);
    result = libraries.Lresult(kIAccessible, wp, static_cast<IAccessible*>(named));
    // Gives up the creator's reference. LresultFromObject holds its own until the tool is done;
    // had it failed, this would free named and inner at once.
    named->Release();
    return true;
}

}  // namespace prefdeck
