#pragma once
// Between the library's own value types and those of its public headers. Internal.

#include <string>

#include "prefdeck/prefdeck_value.h"
#include "runtime/data.h"
#include "ui/font_rec.h"
#include "ui/save_result.h"

namespace prefdeck {

TPrefDeckFont PublicFont(const TFontRec& font);
TFontRec LibraryFont(const TPrefDeckFont& font);
TPrefDeckData PublicData(const TData& value);
TPrefDeckSaveResult PublicSaveResult(const TSaveResult& result);
// The text of a reported value: a number in decimal, a text as it is, a font as the panel
// writes it into the settings file.
std::string ChangeText(const TData& value);

}  // namespace prefdeck
