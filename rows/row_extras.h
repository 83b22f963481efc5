#pragma once
// The behaviours of today's property grids that a panel turns on one by one (THIPrefDeck's
// extras), as the editors of a row read them, and the texts a panel shows in its rows and
// editors. The panel fills both into every row it builds.

#include <memory>
#include <string>

namespace prefdeck {

struct TRowExtras {
    bool EscapeCloses = false;       // Esc closes a pop-up, list window or dropped list unchanged
    bool ListArrowsMove = false;     // arrows in a dropped list move its highlight, Enter picks
    bool KeyboardEditors = false;    // every part of an editor can be reached by keyboard
    bool CaretStays = false;         // the number box leaves the caret where the user put it
    bool TypedPaths = false;         // file and folder boxes take a typed path
    bool ListWindowButtons = false;  // the list window has OK and Cancel
    bool FramedSwatches = false;     // colour swatches have a one-pixel frame
};

// The texts of the rows and editors, in the program's ANSI code page.
struct TRowTexts {
    std::string ListMark = "[Список]";
    std::string ListWindowTitle = "Редактор списка строк";
    std::string FileDialogTitle = "Выберите файл";
    std::string NumberRefused = "No";
    std::string ListWindowOk = "OK";
    std::string ListWindowCancel = "Cancel";
};

// Shared by the rows of a load: one copy of the texts, however many rows.
using TRowTextsRef = std::shared_ptr<const TRowTexts>;
const TRowTextsRef& DefaultRowTexts();

}  // namespace prefdeck
