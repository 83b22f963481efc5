#pragma once
// What every fuzz target shares: a property check that turns a broken property into a finding,
// and a reader that takes numbers and texts off the fuzzer's bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/shown_bytes.h"

namespace prefdeck {}
using namespace prefdeck;

// A broken property prints what broke and aborts; libFuzzer keeps the input as a finding.
inline void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// Takes values off the front of the input; past its end every value is zero or empty.
class TFuzzBytes {
public:
    TFuzzBytes(const uint8_t* data, size_t size) : Data_(data), Size_(size) {}

    uint8_t Byte() { return Pos_ < Size_ ? Data_[Pos_++] : 0; }

    int32_t Int() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

    // A text of at most MaxLength bytes, its length taken from the input.
    std::string Text(size_t maxLength) {
        size_t length = std::min<size_t>(Byte() % (maxLength + 1), Size_ - Pos_);
        std::string text(reinterpret_cast<const char*>(Data_ + Pos_), length);
        Pos_ += length;
        return text;
    }

    std::string_view Rest() {
        std::string_view rest(reinterpret_cast<const char*>(Data_ + Pos_), Size_ - Pos_);
        Pos_ = Size_;
        return rest;
    }

    bool Empty() const { return Pos_ >= Size_; }

private:
    const uint8_t* Data_;
    size_t Size_;
    size_t Pos_ = 0;
};
