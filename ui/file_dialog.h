#pragma once
// TFileDialog: an open or save dialog object. It keeps its options between runs, so each run
// starts with the file name and the filter chosen last; it runs through the dialogs seam.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace prefdeck {

enum class TFileDialogKind : uint8_t { Open, Save };

class TFileDialog {
public:
    explicit TFileDialog(TFileDialogKind kind) : Kind_(kind) {}

    TFileDialogKind Kind() const { return Kind_; }
    // The chosen full path, or nothing when the user cancelled.
    std::optional<std::string> Execute();

    TFileDialogOptions Options;

private:
    TFileDialogKind Kind_;
};

}  // namespace prefdeck
