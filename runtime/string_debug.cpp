/*
 * Looks up the dialogs seam and the main window anew at each call.
 */
#include "runtime/string_debug.h"

#include "runtime/application.h"
#include "ui/dialogs.h"

namespace prefdeck {

void ShowStringDebug(const std::string& text) {
    Dialogs().Message(Application().MainWindow(), text, "String-Debug", MB_OK);
}

}  // namespace prefdeck
