#pragma once
// Reading and writing numbers in the program's texts: lenient readers that never fail, a strict
// one with a fallback, and decimal writers. No locale is involved: the decimal separator is
// always '.'.

#include <cstdint>
#include <string>
#include <string_view>

namespace prefdeck {

// Lenient decimal: an optional sign, then digits up to the first other character, with 32-bit
// wrap-around. Nothing is skipped before the sign, so ' 5' reads as 0.
int32_t ReadInt(std::string_view text);

// Whether ReadInt reads the text without wrapping: the sign and the digits it reads stand for
// a value from -2^31 to 2^31 - 1.
bool ReadIntFits(std::string_view text);

// ReadInt, except that digits beyond 32 bits give the nearest 32-bit value instead of a wrapped
// one: what an Integer row too large for its type, as the file holds it, hands over.
int32_t ReadIntSaturated(std::string_view text);

// Lenient hexadecimal after one optional '$'; stops at the first non-hex character.
uint32_t ReadHex(std::string_view text);

// Strict conversion: leading spaces, an optional sign, an optional "$", "x", "X", "0x" or "0X"
// prefix for hexadecimal, then nothing but digits. Decimal must fit a signed 32-bit number;
// hexadecimal may go up to 0xFFFFFFFF, taken as two's complement. Anything else gives Def.
int32_t ReadIntDef(std::string_view text, int32_t def);

// Lenient real with '.' as the decimal separator whatever the locale; the exponent after 'e' or
// 'E' is read with ReadInt from the rest of the text. Overflow gives an infinity.
double ReadReal(std::string_view text);

// Decimal writing: 8-bit fields unsigned, 32-bit values (colours included) signed.
std::string WriteDecByte(uint8_t value);
std::string WriteDecInt32(int32_t value);

}  // namespace prefdeck
