#include "panel/filter_text.h"

namespace prefdeck {

namespace {

// The lower-case letter of a code page 1251 byte; other bytes stay.
unsigned char Lower1251(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x80: return 0x90;  // Ђ
    case 0x81: return 0x83;  // Ѓ
    case 0x8A: return 0x9A;  // Љ
    case 0x8C: return 0x9C;  // Њ
    case 0x8D: return 0x9D;  // Ќ
    case 0x8E: return 0x9E;  // Ћ
    case 0x8F: return 0x9F;  // Џ
    case 0xA1: return 0xA2;  // Ў
    case 0xA3: return 0xBC;  // Ј
    case 0xA5: return 0xB4;  // Ґ
    case 0xA8: return 0xB8;  // Ё
    case 0xAA: return 0xBA;  // Є
    case 0xAF: return 0xBF;  // Ї
    case 0xB2: return 0xB3;  // І
    case 0xBD: return 0xBE;  // Ѕ
    default: return c;
    }
}

}  // namespace

std::string FoldCase1251(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        c = static_cast<char>(Lower1251(static_cast<unsigned char>(c)));
    return folded;
}

bool ContainsFolded(const std::string& text, const std::string& needle) {
    return FoldCase1251(text).find(FoldCase1251(needle)) != std::string::npos;
}

}  // namespace prefdeck
