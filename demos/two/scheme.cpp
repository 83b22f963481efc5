#include "demos/two/scheme.h"

#include "demos/shared/scheme_support.h"
#include "panel/pref_deck.h"
#include "runtime/application.h"
#include "runtime/button_element.h"
#include "runtime/edit_element.h"
#include "runtime/main_form.h"
#include "runtime/open_dialog_element.h"

using namespace prefdeck;

TClassMainForm_5832300* ClassMainForm2 = nullptr;

TClassMainForm_5832300::TClassMainForm_5832300() {
    ClassMainForm2 = this;

    MainForm = std::make_unique<THIMainForm>();
    Place(*MainForm, 0, 0, 558, 353);
    MainForm->Caption = "Form";
    MainForm->Border = TFormBorder::Sizeable;
    MainForm->Icon = "ASMA";
    MainForm->Color = kSchemeBtnFace;
    MainForm->Visible = true;
    MainForm->Position = TFormPosition::Designed;
    MainForm->Init();
    TControl* form = MainForm->Control();

    Panel = std::make_unique<THIPrefDeck>(form);
    Place(*Panel, 15, 30, 520, 245);
    Panel->Color = kSchemeBtnFace;
    Panel->FileName = "Setings.ini";
    Panel->Section = "Property";
    Panel->FlatMode = true;
    Panel->Captions = "Name;Value";
    Panel->NameWidth = 0;
    Panel->Resizable = true;
    Panel->HeaderColor = kSchemeBtnFace;
    Panel->GradientHeader = true;
    Panel->ShowHeader = true;
    Panel->HeaderHeight = 24;
    Panel->ShowHelp = true;
    Panel->HelpHeight = 40;
    Panel->HelpColor = kSchemeBtnFace;
    Panel->PropertyList = "";
    Panel->SectionList = "Name=Help UserGroup section|170|UserGroup";
    Panel->ShowSections = false;
    Panel->SectionsWidth = 120;
    Panel->LineColor = 0x808080;
    Panel->RowColor = kSchemeBtnFace;
    Panel->RowHeight = 20;
    Panel->GroupColor = kSchemeBtnFace;
    Panel->GroupFontColor = 0x000080;
    Panel->SaveQuestion = kSchemeSaveQuestion;
    Panel->SetExtras(DemoExtras());
    Panel->Init();

    LoadButton = std::make_unique<THIButton>(form);
    Place(*LoadButton, 15, 285, 110, 20);
    LoadButton->Caption = "Load element ini file";
    LoadButton->Init();

    OpenDialog = std::make_unique<THIODialog>();
    ConfigureOpenDialog(*OpenDialog);

    FileEdit = std::make_unique<THIEdit>(form);
    Place(*FileEdit, 20, 5, 515, 20);
    FileEdit->Text = "Edit";
    FileEdit->Color = kSchemeWindow;
    FileEdit->PasswordChar = 0;
    FileEdit->MaxLength = 0;
    FileEdit->Init();

    LoadButton->onClick.Link(OpenDialog->doExecute);
    OpenDialog->onExecute.Link(FileEdit->doText);
    FileEdit->onChange.Link(Panel->doLoad);
    Panel->DataPoints.FileName.Link(FileEdit->TextSource());
}

TClassMainForm_5832300::~TClassMainForm_5832300() {
    FileEdit.reset();
    OpenDialog.reset();
    LoadButton.reset();
    Panel.reset();
    MainForm.reset();
    if (ClassMainForm2 == this) ClassMainForm2 = nullptr;
}

int RunDemoTwo(const char* commandLine) {
    if (ShowInfoIfAsked(commandLine)) return 0;
    ReadExtrasSwitch(commandLine);
    auto scheme = std::make_unique<TClassMainForm_5832300>();
    Application().Run();
    scheme.reset();
    return 0;
}
