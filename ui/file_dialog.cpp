#include "ui/file_dialog.h"

namespace prefdeck {

std::optional<std::string> TFileDialog::Execute() {
    return Kind_ == TFileDialogKind::Save ? Dialogs().SaveFile(Options)
                                          : Dialogs().OpenFile(Options);
}

}  // namespace prefdeck
