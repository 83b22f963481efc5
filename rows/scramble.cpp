#include "rows/scramble.h"

#include <cstdint>

#include "rows/value_text.h"

namespace prefdeck {

namespace {

uint8_t KeyByte(std::string_view key, size_t i) {
    return key.empty() ? 0 : static_cast<uint8_t>(key[i % key.size()]);
}

}  // namespace

std::string Scramble(std::string_view plain, std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(plain.size() * 2);
    for (size_t i = 0; i < plain.size(); ++i) {
        uint8_t code = static_cast<uint8_t>(plain[i]) ^ KeyByte(key, i);
        out += kHex[code >> 4];
        out += kHex[code & 0x0F];
    }
    return out;
}

std::string Descramble(std::string_view stored, std::string_view key) {
    std::string out;
    out.reserve(stored.size() / 2);
    for (size_t i = 0; i < stored.size() / 2; ++i) {
        std::string pair = "$";
        pair.append(stored.substr(i * 2, 2));
        uint32_t code = static_cast<uint32_t>(ReadIntDef(pair, 32)) ^ KeyByte(key, i);
        out += static_cast<char>(static_cast<uint8_t>(code & 0xFFu));
    }
    return out;
}

}  // namespace prefdeck
