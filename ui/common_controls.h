#pragma once
// Which common controls the process runs with: version 6 (the controls in the system's visual
// style) when the program's manifest asks for it, version 5 otherwise. The two differ in a few
// structures and behaviours that the control library handles either way.

namespace prefdeck {

// The major version of the comctl32 the process has loaded, as its DllGetVersion reports it;
// 0 when none is loaded or it does not say.
int CommonControlsVersion();

}  // namespace prefdeck
