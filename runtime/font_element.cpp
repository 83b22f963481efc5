/*
 * Lets the dialog work on a copy, so cancelling leaves Font untouched and confirming copies back
 * four fields.
 */
#include "runtime/font_element.h"

#include "runtime/application.h"
#include "ui/dialogs.h"

namespace prefdeck {

bool THIFont::Execute() {
    TFontRec chosen = Font;
    if (!Dialogs().PickFont(Application().MainWindow(), chosen)) return false;
    Font.Name = chosen.Name;
    Font.Size = chosen.Size;
    Font.Style = chosen.Style;
    Font.Color = chosen.Color;
    return true;
}

}  // namespace prefdeck
