#include "ui/file_dialog.h"

std::optional<std::string> TFileDialog::Execute() {
    return Kind_ == TFileDialogKind::Save ? Dialogs().SaveFile(Options)
                                          : Dialogs().OpenFile(Options);
}
