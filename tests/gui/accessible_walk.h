#pragma once
// Reading a window's accessible tree as a screen reader does: AccessibleObjectFromWindow, then
// AccessibleChildren down the tree, each element read through its object and child id.

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace access_test {

// An owned reference to a COM interface.
template <class T>
class TComRef {
public:
    TComRef() = default;
    explicit TComRef(T* p) : P(p) {}
    TComRef(const TComRef& other) : P(other.P) {
        if (P) P->AddRef();
    }
    TComRef& operator=(TComRef other) {
        std::swap(P, other.P);
        return *this;
    }
    ~TComRef() {
        if (P) P->Release();
    }
    T* operator->() const { return P; }
    T* Get() const { return P; }
    T** Out() { return &P; }
    explicit operator bool() const { return P != nullptr; }

private:
    T* P = nullptr;
};

inline TComRef<IAccessible> ObjectOfWindow(HWND window) {
    TComRef<IAccessible> object;
    AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                               reinterpret_cast<void**>(object.Out()));
    return object;
}

inline VARIANT Id(LONG child) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

// The text in the ANSI code page, as the panel keeps its texts.
inline std::string Ansi(BSTR text) {
    if (!text) return {};
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, result.data(), length, nullptr, nullptr);
    SysFreeString(text);
    return result;
}

// One element: an object and a child id on it (CHILDID_SELF for the object itself).
struct TElement {
    TComRef<IAccessible> Object;
    LONG Child = CHILDID_SELF;
    int Depth = 0;

    std::string Name() const {
        BSTR text = nullptr;
        Object->get_accName(Id(Child), &text);
        return Ansi(text);
    }
    std::string Value() const {
        BSTR text = nullptr;
        Object->get_accValue(Id(Child), &text);
        return Ansi(text);
    }
    std::string Description() const {
        BSTR text = nullptr;
        Object->get_accDescription(Id(Child), &text);
        return Ansi(text);
    }
    std::string DefaultAction() const {
        BSTR text = nullptr;
        Object->get_accDefaultAction(Id(Child), &text);
        return Ansi(text);
    }
    LONG Role() const {
        VARIANT v{};
        Object->get_accRole(Id(Child), &v);
        return v.vt == VT_I4 ? v.lVal : -1;
    }
    LONG State() const {
        VARIANT v{};
        Object->get_accState(Id(Child), &v);
        return v.vt == VT_I4 ? v.lVal : -1;
    }
    RECT Location() const {
        LONG x = 0, y = 0, w = 0, h = 0;
        Object->accLocation(&x, &y, &w, &h, Id(Child));
        return RECT{x, y, x + w, y + h};
    }
    HRESULT DoDefaultAction() const { return Object->accDoDefaultAction(Id(Child)); }
};

// The element a VARIANT of AccessibleChildren, accNavigate or accHitTest names, seen from
// Parent; an empty object when it names none.
inline TElement ElementOf(const TComRef<IAccessible>& parent, VARIANT& v, int depth) {
    TElement element;
    element.Depth = depth;
    if (v.vt == VT_I4) {
        element.Object = parent;
        element.Child = v.lVal;
    } else if (v.vt == VT_DISPATCH && v.pdispVal) {
        v.pdispVal->QueryInterface(__uuidof(IAccessible),
                                   reinterpret_cast<void**>(element.Object.Out()));
        v.pdispVal->Release();
    }
    return element;
}

// Every element under the object, depth first, without the object itself.
inline void Walk(const TComRef<IAccessible>& object, std::vector<TElement>& out, int depth = 1) {
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object.Get(), 0, count, children.data(), &obtained))) return;
    for (LONG i = 0; i < obtained; ++i) {
        TElement element = ElementOf(object, children[static_cast<size_t>(i)], depth);
        if (!element.Object) continue;
        const bool isObject = element.Child == CHILDID_SELF;
        TComRef<IAccessible> inner = element.Object;
        out.push_back(std::move(element));
        if (isObject) Walk(inner, out, depth + 1);
    }
}

inline std::vector<TElement> WalkWindow(HWND window) {
    std::vector<TElement> elements;
    if (TComRef<IAccessible> root = ObjectOfWindow(window)) Walk(root, elements);
    return elements;
}

}  // namespace access_test
