#pragma once
// The scheme of prefdeck_iniview: creates the program's elements, sets their properties, links
// their points and owns them until the program ends.

#include <memory>

namespace prefdeck { class THIMainForm; }
namespace prefdeck { class THIPrefDeck; }
namespace prefdeck { class THIButton; }
namespace prefdeck { class THIODialog; }
namespace prefdeck { class THIEdit; }

using namespace prefdeck;

class TClassMainForm_5832300 {
public:
    // Builds, configures, initialises and links every element, in the program's order.
    TClassMainForm_5832300();
    // Destroys the elements in the reverse order of their creation.
    ~TClassMainForm_5832300();
    TClassMainForm_5832300(const TClassMainForm_5832300&) = delete;
    TClassMainForm_5832300& operator=(const TClassMainForm_5832300&) = delete;

    std::unique_ptr<THIMainForm> MainForm;
    std::unique_ptr<THIPrefDeck> Panel;
    std::unique_ptr<THIButton> LoadButton;
    std::unique_ptr<THIODialog> OpenDialog;
    std::unique_ptr<THIEdit> FileEdit;
};

// The program's scheme, set as soon as its construction starts.
extern TClassMainForm_5832300* ClassMainForm2;

// The program, with the same entry as prefdeck_demo: "/ih" shows the information box only.
int RunDemoTwo(const char* commandLine);
