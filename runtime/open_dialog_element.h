#pragma once
// THIODialog: the open-file dialog. doExecute runs it (through the dialogs seam); a chosen file
// fires onExecute with its full path, a cancel fires onCancel. The next run starts from the
// last chosen file.

#include <cstdint>
#include <string>

#include "runtime/element.h"
#include "runtime/points.h"
#include "ui/dialogs.h"

namespace prefdeck {

enum TOpenDialogFlags : uint8_t {
    odFileMustExist = 1,
    odPathMustExist = 2,
    odHideReadOnly = 4,
};

class THIODialog : public THIElement {
public:
    // Properties.
    std::string Title;
    std::string Filter;    // "ini|*.ini": description and pattern pairs separated by '|'
    std::string StartDir;  // initial folder
    std::string FileName;  // initial file name
    uint8_t Flags = 0;     // TOpenDialogFlags

    // Work points.
    TWorkPoint doExecute{[this](TData&, int) { Execute(); }};

    // Event points.
    TEventPoint onExecute;  // string: the chosen full path
    TEventPoint onCancel;

    // Runs the dialog, owned by the application's main window; true when a file was chosen.
    bool Execute();

    // The options as the next run passes them to the dialogs seam.
    TFileDialogOptions Options() const;

private:
    std::string LastPath;
    int LastFilterIndex = 1;
};

}  // namespace prefdeck
