#include "demos/shared/scheme_support.h"

#include "runtime/command_line.h"
#include "runtime/open_dialog_element.h"
#include "ui/dialogs.h"

bool ShowInfoIfAsked(const char* commandLine) {
    if (FirstArgument(commandLine) != "/ih")
        return false;
    Dialogs().Message(nullptr, "Сделано в PrefDeck.", "PrefDeck Info", MB_OK);
    return true;
}

void ConfigureOpenDialog(THIODialog& dialog) {
    dialog.Title = "Open Dialog";
    dialog.Filter = "ini|*.ini";
    dialog.StartDir = ".";
    dialog.FileName = "nul";
    dialog.Flags = odFileMustExist | odPathMustExist | odHideReadOnly;
    dialog.Init();
}
