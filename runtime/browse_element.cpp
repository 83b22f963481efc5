#include "runtime/browse_element.h"

#include <optional>

#include "runtime/application.h"
#include "ui/dialogs.h"

namespace prefdeck {

std::string THIBrowse::Browse() {
    const std::optional<std::string> folder =
        Dialogs().BrowseFolder(Application().MainWindow(), Title);
    std::string result = folder.value_or(std::string());
    onBrowse.FireStr(result);
    return result;
}

}  // namespace prefdeck
