#pragma once
// Password values as the settings file stores them: each byte XORed with the key, written as two
// lower-case hexadecimal digits. This keeps passwords from being read at a glance; it is no
// encryption.

#include <string>
#include <string_view>

namespace prefdeck {

// The panel's ScrambleKey setting starts with this value; files written with one key read back
// only with the same key.
inline constexpr std::string_view kDefaultScrambleKey = "PdK7q";

// Twice as long as Plain. An empty key only hex-encodes.
std::string Scramble(std::string_view plain, std::string_view key);

// Reads pairs of hex digits (either case); a pair that is not hex counts as 32 and an odd last
// character is dropped.
std::string Descramble(std::string_view stored, std::string_view key);

}  // namespace prefdeck
