#pragma once
// GDI object handles whose type says who frees them: TOwnedGdi deletes its object, a plain
// handle only refers to one that someone else owns. Cached shared brushes
// serve the many controls that paint the same background colour.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace prefdeck {

// How many GDI objects the owning handles hold right now: what the code made and has not yet
// deleted. Wine does not implement GetGuiResources, so tests and benchmarks watch this count.
int HeldGdiObjects();
void CountHeldGdiObject(int change);

// Owns one GDI object (font, brush, pen, bitmap) and deletes it; move-only.
template <class H>
class TOwnedGdi {
public:
    TOwnedGdi() = default;
    explicit TOwnedGdi(H handle) : Handle_(handle) {
        if (Handle_) CountHeldGdiObject(1);
    }
    TOwnedGdi(const TOwnedGdi&) = delete;
    TOwnedGdi& operator=(const TOwnedGdi&) = delete;
    TOwnedGdi(TOwnedGdi&& other) noexcept : Handle_(std::exchange(other.Handle_, nullptr)) {}
    TOwnedGdi& operator=(TOwnedGdi&& other) noexcept {
        if (this != &other) {
            Reset();
            Handle_ = std::exchange(other.Handle_, nullptr);
        }
        return *this;
    }
    ~TOwnedGdi() { Reset(); }

    H Get() const { return Handle_; }
    explicit operator bool() const { return Handle_ != nullptr; }
    void Reset(H handle = nullptr) {
        if (Handle_) {
            DeleteObject(Handle_);
            CountHeldGdiObject(-1);
        }
        Handle_ = handle;
        if (Handle_) CountHeldGdiObject(1);
    }
    H Release() {
        if (Handle_) CountHeldGdiObject(-1);
        return std::exchange(Handle_, nullptr);
    }

private:
    H Handle_ = nullptr;
};

using TOwnedFont = TOwnedGdi<HFONT>;
using TOwnedBrush = TOwnedGdi<HBRUSH>;
using TOwnedPen = TOwnedGdi<HPEN>;
using TOwnedBitmap = TOwnedGdi<HBITMAP>;

// A solid brush of the colour (system colours resolved now), shared by everyone who asks for
// the same RGB value while any of them holds it.
std::shared_ptr<const TOwnedBrush> SharedSolidBrush(uint32_t color);

}  // namespace prefdeck
