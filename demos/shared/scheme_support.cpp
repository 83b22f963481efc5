#include "demos/shared/scheme_support.h"

#include "runtime/command_line.h"
#include "ui/dialogs.h"

bool ShowInfoIfAsked(const char* commandLine) {
    if (FirstArgument(commandLine) != "/ih")
        return false;
    Dialogs().Message(nullptr, "Сделано в PrefDeck.", "PrefDeck Info", MB_OK);
    return true;
}
