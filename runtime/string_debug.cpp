#include "runtime/string_debug.h"

#include "runtime/application.h"
#include "ui/dialogs.h"

void ShowStringDebug(const std::string& text) {
    Dialogs().Message(Application().MainWindow(), text, "String-Debug", MB_OK);
}
