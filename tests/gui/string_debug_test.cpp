// The String-Debug box goes through the dialogs seam with its caption, OK button and the main
// window as owner.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/string_debug.h"
#include "tests/gui/runtime_fixture.h"
#include "ui/dialogs.h"
#include "tests/gui/scripted_dialogs.h"

using namespace prefdeck;

using StringDebugTest = RuntimeTest;

TEST_F(StringDebugTest, MessageBoxOwnedByTheMainWindow) {
    TScriptedDialogs script;
    // Declared after the script it is given, so it is destroyed before the script is.
    TDialogsOverride installed(script);
    script.Queue(TDialogAnswer::Press(IDOK));
    ShowStringDebug("The list of sections in the settings panel is incomplete");

    // Exactly one box must be recorded; a fatal check, because the next line indexes the first
    // call.
    ASSERT_EQ(script.Calls.size(), 1u);
    const TDialogCall& call = script.Calls[0];
    EXPECT_EQ(call.Kind, TDialogKind::Message);
    EXPECT_EQ(call.Caption, "String-Debug");
    EXPECT_EQ(call.Text, "The list of sections in the settings panel is incomplete");
    // MB_OK is zero, so equality also rules out any icon or modality bit.
    EXPECT_EQ(call.Flags, static_cast<UINT>(MB_OK));
    // Without this check the next comparison would also pass if both handles were null.
    EXPECT_NE(call.Owner, nullptr);
    EXPECT_EQ(call.Owner, Form->Handle());
    EXPECT_TRUE(script.AllAnswered());
}

TEST_F(StringDebugTest, WithoutMainFormTheBoxHasNoOwner) {
    // The form goes before the call, so the box has no main window to take as owner.
    Form.reset();
    TScriptedDialogs script;
    TDialogsOverride installed(script);
    script.Queue(TDialogAnswer::Press(IDOK));
    ShowStringDebug("Error");
    ASSERT_EQ(script.Calls.size(), 1u);
    EXPECT_EQ(script.Calls[0].Owner, nullptr);
}
