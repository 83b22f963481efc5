// Entry of prefdeck_iniview.
#include <windows.h>
#include <commctrl.h>

#include "demos/two/scheme.h"

using namespace prefdeck;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    return RunDemoTwo(GetCommandLineA());
}
