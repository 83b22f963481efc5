#pragma once
// Bytes as text for test and fuzz messages: printable ASCII as it is, every other byte (and the
// backslash) as \xNN.

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}
