// Entry of prefdeck_edit: prefdeck_edit.exe FILE opens the settings file FILE.
#include <windows.h>

#include "examples/settings_editor/settings_editor.h"

using namespace prefdeck;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return RunSettingsEditor(GetCommandLineA());
}
