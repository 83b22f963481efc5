// THIODialog through the scripted dialogs: the options it passes, success and cancel events,
// and the next run starting from the chosen file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/open_dialog_element.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/dialogs.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

namespace {

class OpenDialogElementTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Dialog.Title = "Open Dialog";
        Dialog.Filter = "ini|*.ini";
        Dialog.StartDir = std::string(".");  // a one-character literal trips GCC 12's -Wrestrict
        Dialog.FileName = "nul";
        Dialog.Flags = odFileMustExist | odPathMustExist | odHideReadOnly;
        // Both handlers write to one log, with a prefix naming the event and then the data as
        // text. Comparing the whole log thus checks which events fired, how often and with what.
        Dialog.onExecute.Link({[this](TData& d, int) { Log.push_back("execute:" + d.ToText()); }});
        Dialog.onCancel.Link({[this](TData& d, int) { Log.push_back("cancel:" + d.ToText()); }});
    }

    // Declaration order matters: Installed is built on Script, so Script has to come first.
    // Destruction runs in reverse, which removes the override before the script it uses.
    TScriptedDialogs Script;
    TDialogsOverride Installed{Script};
    THIODialog Dialog;
    std::vector<std::string> Log;
};

}  // namespace

TEST_F(OpenDialogElementTest, ChosenFileFiresSuccessWithItsPath) {
    // The answer has to be queued before the dialog runs, since the run takes it from the script.
    Script.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, "C:\\data\\Chosen.ini"));
    TData none;
    // Starts the dialog through its doExecute entry with empty data, while the cancel tests call
    // Execute directly.
    Dialog.doExecute.Call(none);

    EXPECT_EQ(Log, std::vector<std::string>{"execute:C:\\data\\Chosen.ini"});
    ASSERT_EQ(Script.Calls.size(), 1u);
    const TDialogCall& call = Script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::OpenFile);
    EXPECT_EQ(call.Owner, Form->Handle());
    EXPECT_EQ(call.File.Title, "Open Dialog");
    EXPECT_EQ(call.File.Filter, "ini|*.ini");
    EXPECT_EQ(call.File.InitialDir, ".");
    EXPECT_EQ(call.File.FileName, "nul");
    const DWORD wanted = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // Masking with the wanted bits checks that the three od flags arrive as their OFN counterparts
    // and lets the dialog pass further flags of its own.
    EXPECT_EQ(call.File.Flags & wanted, wanted);
    EXPECT_TRUE(Script.AllAnswered());
}

TEST_F(OpenDialogElementTest, CancelFiresCancelOnly) {
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::OpenFile));
    EXPECT_FALSE(Dialog.Execute());
    // The single entry shows that onExecute stayed silent, and nothing after the colon means that
    // the cancel event carried no text.
    EXPECT_EQ(Log, std::vector<std::string>{"cancel:"});
}

TEST_F(OpenDialogElementTest, NextRunStartsFromTheChosenFileButNotAfterCancel) {
    Script.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, "C:\\a\\One.ini"));
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::OpenFile));
    // A second cancel is needed because a run's effect on the file name shows only in the next
    // call: call 1 shows what the choice left behind, call 2 what the first cancel left.
    Script.Queue(TDialogAnswer::Cancel(TDialogKind::OpenFile));
    Dialog.Execute();
    Dialog.Execute();
    Dialog.Execute();
    // An ASSERT, so that a missing call ends the test before Calls is indexed out of range.
    ASSERT_EQ(Script.Calls.size(), 3u);
    EXPECT_EQ(Script.Calls[1].File.FileName, "C:\\a\\One.ini");
    EXPECT_EQ(Script.Calls[2].File.FileName, "C:\\a\\One.ini");
}

TEST_F(OpenDialogElementTest, WithoutFlagsNoneIsAsked) {
    Dialog.Flags = 0;
    // Options is read without running the dialog, so no answer is queued. Only these three bits
    // are tested, as others may be set regardless of Flags.
    EXPECT_EQ(Dialog.Options().Flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY),
              0u);
}
