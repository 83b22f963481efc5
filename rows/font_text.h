#pragma once
// The text form of a font value: face, size, style, colour and character set, separated by ','.

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/font_rec.h"

namespace prefdeck {

// Value texts shorter than this are not parsed; they stand for the default font.
inline constexpr size_t kMinFontTextLength = 11;

// Missing trailing fields repeat the last field present ('Arial,10' has size, style, colour and
// character set 10); the face is trimmed of control characters and blanks.
TFontRec ParseFontText(std::string_view text);

// 'Arial,10,1,255,204': size, style and character set unsigned, colour signed.
std::string FormatFontText(const TFontRec& font);

// The font text a settings line holds for Font: FormatFontText, with blanks after the face
// where it would be shorter than kMinFontTextLength (and so read back as the default font).
std::string WrittenFontText(const TFontRec& font);

// What a Font row holds for its value text: the parsed font, or the default font for a text
// shorter than kMinFontTextLength.
TFontRec FontFromValueText(std::string_view text);

// What a Font row's value cell shows: "[Face]-Size", "[MS Sans Serif]-8" for the default font.
std::string FontCaption(const TFontRec& font);

}  // namespace prefdeck
