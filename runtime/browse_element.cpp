/*
 * Chooses between two folder dialogs by whether a start folder is set, and reports the same text
 * through the event and as the return value.
 */
#include "runtime/browse_element.h"

#include <optional>

#include "runtime/application.h"
#include "ui/dialogs.h"

namespace prefdeck {

std::string THIBrowse::Browse() {
    const std::optional<std::string> folder =
        StartFolder.empty()
            ? Dialogs().BrowseFolder(Application().MainWindow(), Title)
            : Dialogs().BrowseFolderAt(Application().MainWindow(), Title, StartFolder);
    std::string result = folder.value_or(std::string());
    onBrowse.FireStr(result);
    return result;
}

}  // namespace prefdeck
