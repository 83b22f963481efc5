#pragma once
// The scheme of prefdeck_demo: creates the program's elements, sets their properties, links
// their points and owns them until the program ends.

#include <memory>

namespace prefdeck { class THIButton; }
namespace prefdeck { class THIPrefDeck; }
namespace prefdeck { class THIMainForm; }
namespace prefdeck { class THIGlobalVar; }
namespace prefdeck { class THICheckBox; }
namespace prefdeck { class THIASEvent; }
namespace prefdeck { class THIEdit; }
namespace prefdeck { class THIODialog; }
namespace prefdeck { class THIStrList; }
namespace prefdeck { class THIDebug; }

using namespace prefdeck;

class TClassMainForm_5661CF0 {
public:
    // Builds, configures, initialises and links every element, in the program's order.
    TClassMainForm_5661CF0();
    // Destroys the elements in the reverse order of their creation.
    ~TClassMainForm_5661CF0();
    TClassMainForm_5661CF0(const TClassMainForm_5661CF0&) = delete;
    TClassMainForm_5661CF0& operator=(const TClassMainForm_5661CF0&) = delete;

    std::unique_ptr<THIButton> LoadButton;
    std::unique_ptr<THIButton> SaveButton;
    std::unique_ptr<THIPrefDeck> Panel;
    std::unique_ptr<THIMainForm> MainForm;
    std::unique_ptr<THIGlobalVar> WidthVar;
    std::unique_ptr<THICheckBox> HeaderCheck;
    std::unique_ptr<THICheckBox> HelpCheck;
    std::unique_ptr<THIASEvent> PassAdminEvent;
    std::unique_ptr<THIEdit> FileEdit;
    std::unique_ptr<THIASEvent> DefFontEvent;
    std::unique_ptr<THIODialog> OpenDialog;
    std::unique_ptr<THIStrList> SectionText;
    std::unique_ptr<THIDebug> DebugTrace;
};

// The program's scheme, set as soon as its construction starts.
extern TClassMainForm_5661CF0* ClassMainForm;

// The program: "/ih" as first argument shows the information box only; otherwise the scheme
// is built, the main window started and the message loop run until it closes. Returns the
// exit code.
int RunDemoOne(const char* commandLine);
