// Entry of prefdeck_edit: prefdeck_edit.exe FILE opens the settings file FILE.
#include <windows.h>
#include <commctrl.h>

#include "examples/settings_editor/settings_editor.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    return RunSettingsEditor(GetCommandLineA());
}
