/*
 * Runs the open-file dialog and remembers the confirmed path and filter for the next run.
 */
#include "runtime/open_dialog_element.h"

#include "runtime/application.h"

namespace prefdeck {

TFileDialogOptions THIODialog::Options() const {
    TFileDialogOptions o;
    o.Owner = Application().MainWindow();
    o.Title = Title;
    o.Filter = Filter;
    o.FilterIndex = LastFilterIndex;
    o.InitialDir = StartDir;
    // The last confirmed path takes precedence over the FileName property, which presets only
    // until a first confirmation.
    o.FileName = LastPath.empty() ? FileName : LastPath;
    o.Flags = OFN_EXPLORER | OFN_ENABLESIZING;
    if (Flags & odFileMustExist) o.Flags |= OFN_FILEMUSTEXIST;
    if (Flags & odPathMustExist) o.Flags |= OFN_PATHMUSTEXIST;
    if (Flags & odHideReadOnly) o.Flags |= OFN_HIDEREADONLY;
    return o;
}

bool THIODialog::Execute() {
    TFileDialogOptions o = Options();
    std::optional<std::string> path = Dialogs().OpenFile(o);
    if (!path) {
        onCancel.Fire();
        return false;
    }
    // Stored before onExecute fires, so its receivers already find the new path; a cancelled run
    // keeps the old one.
    LastPath = *path;
    LastFilterIndex = o.FilterIndex;
    onExecute.FireStr(*path);
    return true;
}

}  // namespace prefdeck
