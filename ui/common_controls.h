#pragma once
// Which common controls the process runs with: version 6 (the controls in the system's visual
// style) when the program's manifest asks for it, version 5 otherwise. The two differ in a few
// structures and behaviours that the control library handles either way.

namespace prefdeck {

// The major version of the common controls the process's windows get: what the loaded
// comctl32's DllGetVersion reports, or the version of the common controls assembly that the
// program's manifest put into the activation context when that is higher; 0 when comctl32 is
// not loaded.
int CommonControlsVersion();

}  // namespace prefdeck
