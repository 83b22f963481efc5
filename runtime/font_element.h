#pragma once
// THIFont: the standard font dialog as an element. Execute runs it (through the dialogs seam),
// owned by the application's main window, for screen fonts with effects and preset to Font.
// Afterwards Font holds the chosen face, size in whole points, style and colour, or stays the
// preset when the user cancelled; the character set stays the preset's either way.

#include "runtime/element.h"
#include "ui/font_rec.h"

namespace prefdeck {

class THIFont : public THIElement {
public:
    // Property: the preset, and the result after Execute.
    TFontRec Font;

    // True when the user confirmed.
    bool Execute();
};

}  // namespace prefdeck
