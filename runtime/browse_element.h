#pragma once
// THIBrowse: the shell's folder browser. doBrowse shows it (through the dialogs seam, owned by
// the application's main window) and fires onBrowse with the chosen folder's full path, or with
// an empty text when the user cancelled or picked something that is no file-system folder.

#include <string>

#include "runtime/element.h"
#include "runtime/points.h"

namespace prefdeck {

class THIBrowse : public THIElement {
public:
    // Properties.
    std::string Title;  // the text above the folder tree
    std::string StartFolder;  // the folder the browser opens at; empty: where the shell opens

    // Work points.
    TWorkPoint doBrowse{[this](TData&, int) { Browse(); }};

    // Event points.
    TEventPoint onBrowse;  // string: the folder's path as the shell gives it, or ""

    // Runs the browser; returns what onBrowse is fired with.
    std::string Browse();
};

}  // namespace prefdeck
