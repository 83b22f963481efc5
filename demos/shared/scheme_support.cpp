#include "demos/shared/scheme_support.h"

#include <string_view>

#include "runtime/command_line.h"
#include "runtime/open_dialog_element.h"
#include "ui/dialogs.h"

using namespace prefdeck;

bool ShowInfoIfAsked(const char* commandLine) {
    if (FirstArgument(commandLine) != "/ih") return false;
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

namespace {

bool g_Extras = false;

}  // namespace

void ReadExtrasSwitch(const char* commandLine) {
    const std::string_view line = commandLine ? commandLine : "";
    constexpr std::string_view kSwitch = " /extras";
    for (size_t at = line.find(kSwitch); at != std::string_view::npos;
         at = line.find(kSwitch, at + 1)) {
        const size_t end = at + kSwitch.size();
        if (end == line.size() || line[end] == ' ') {
            g_Extras = true;
            return;
        }
    }
    g_Extras = false;
}

bool DemoExtras() { return g_Extras; }
