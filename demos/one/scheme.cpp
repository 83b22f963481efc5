#include "demos/one/scheme.h"

#include "demos/shared/scheme_support.h"
#include "panel/pref_deck.h"
#include "runtime/application.h"
#include "runtime/as_event.h"
#include "runtime/button_element.h"
#include "runtime/check_box_element.h"
#include "runtime/debug_trace.h"
#include "runtime/edit_element.h"
#include "runtime/global_var.h"
#include "runtime/main_form.h"
#include "runtime/open_dialog_element.h"
#include "runtime/resources.h"
#include "runtime/str_list_element.h"

using namespace prefdeck;

TClassMainForm_5661CF0* ClassMainForm = nullptr;

TClassMainForm_5661CF0::TClassMainForm_5661CF0() {
    ClassMainForm = this;

    MainForm = std::make_unique<THIMainForm>();
    Place(*MainForm, 0, 0, 747, 327);
    MainForm->Caption = "PrefDeck demo test";
    MainForm->Border = TFormBorder::Fixed;
    MainForm->Icon = "ASMA";
    MainForm->Color = kSchemeBtnFace;
    MainForm->Visible = true;
    MainForm->Position = TFormPosition::ScreenCenter;
    MainForm->Init();
    TControl* form = MainForm->Control();

    LoadButton = std::make_unique<THIButton>(form);
    Place(*LoadButton, 555, 260, 80, 20);
    LoadButton->Caption = "Load setings";
    LoadButton->Init();

    SaveButton = std::make_unique<THIButton>(form);
    Place(*SaveButton, 640, 260, 80, 20);
    SaveButton->Caption = "Save setings";
    SaveButton->Init();

    Panel = std::make_unique<THIPrefDeck>(form);
    Place(*Panel, 10, 10, 710, 240);
    Panel->Color = kSchemeBtnFace;
    Panel->FileName = "Test.ini";
    Panel->Section = "";
    Panel->FlatMode = false;
    Panel->Captions = " Свойства для установки; Значения";
    Panel->NameWidth = 250;
    Panel->Resizable = true;
    Panel->HeaderColor = kSchemeBtnFace;
    Panel->GradientHeader = true;
    Panel->ShowHeader = true;
    Panel->HeaderHeight = 22;
    Panel->ShowHelp = true;
    Panel->HelpHeight = 40;
    Panel->HelpColor = 0xF0FBFF;
    Panel->PropertyList = "";
    Panel->SectionList = "";
    Panel->ShowSections = true;
    Panel->SectionsWidth = 300;
    Panel->LineColor = 0x808080;
    Panel->RowColor = kSchemeBtnFace;
    Panel->RowHeight = 20;
    Panel->GroupColor = 0xF0F0F0;
    Panel->GroupFontColor = 0x000080;
    Panel->SaveQuestion = kSchemeSaveQuestion;
    Panel->SetExtras(DemoExtras());
    Panel->Init();

    WidthVar = std::make_unique<THIGlobalVar>();
    WidthVar->Name = "Width";
    WidthVar->Init();

    HeaderCheck = std::make_unique<THICheckBox>(form);
    Place(*HeaderCheck, 110, 260, 85, 20);
    HeaderCheck->Caption = "ShowHeader";
    HeaderCheck->Color = kSchemeBtnFace;
    HeaderCheck->Checked = true;
    HeaderCheck->Init();

    HelpCheck = std::make_unique<THICheckBox>(form);
    Place(*HelpCheck, 205, 260, 70, 20);
    HelpCheck->Caption = "ShowHelp";
    HelpCheck->Color = kSchemeBtnFace;
    HelpCheck->Checked = true;
    HelpCheck->Init();

    PassAdminEvent = std::make_unique<THIASEvent>();
    PassAdminEvent->Name = "PassAdmin";
    PassAdminEvent->Init();

    FileEdit = std::make_unique<THIEdit>(form);
    Place(*FileEdit, 10, 260, 80, 20);
    FileEdit->Text = "Test.ini";
    FileEdit->Color = kSchemeWindow;
    FileEdit->PasswordChar = 0;
    FileEdit->MaxLength = 0;
    FileEdit->Init();

    DefFontEvent = std::make_unique<THIASEvent>();
    DefFontEvent->Name = "DefFont";
    DefFontEvent->Init();

    OpenDialog = std::make_unique<THIODialog>();
    ConfigureOpenDialog(*OpenDialog);

    SectionText = std::make_unique<THIStrList>();
    SectionText->Text = LoadTextResource("STR1", 100);
    SectionText->Init();

    DebugTrace = std::make_unique<THIDebug>();
    DebugTrace->WatchNames = {"DebugWEPoint", "DebugVDPoint"};
    DebugTrace->LineFormat = "%time Type = %type : %data";
    DebugTrace->HistoryLines = 0;
    DebugTrace->Init();

    LoadButton->onClick.Link(OpenDialog->doExecute);
    SaveButton->onClick.Link(Panel->doSave);
    HeaderCheck->onCheck.Link(Panel->doShowHeader);
    HelpCheck->onCheck.Link(Panel->doShowHelp);
    PassAdminEvent->onEvent.Link(DebugTrace->WorkPoint(DebugTrace->WatchIndex("DebugWEPoint")));
    OpenDialog->onExecute.Link(FileEdit->doText);
    Panel->DataPoints.FileName.Link(FileEdit->TextSource());
}

TClassMainForm_5661CF0::~TClassMainForm_5661CF0() {
    DebugTrace.reset();
    SectionText.reset();
    OpenDialog.reset();
    DefFontEvent.reset();
    FileEdit.reset();
    PassAdminEvent.reset();
    HelpCheck.reset();
    HeaderCheck.reset();
    WidthVar.reset();
    Panel.reset();
    SaveButton.reset();
    LoadButton.reset();
    MainForm.reset();
    if (ClassMainForm == this) ClassMainForm = nullptr;
}

int RunDemoOne(const char* commandLine) {
    if (ShowInfoIfAsked(commandLine)) return 0;
    ReadExtrasSwitch(commandLine);
    auto scheme = std::make_unique<TClassMainForm_5661CF0>();
    Application().Run();
    scheme.reset();
    return 0;
}
