// THIBrowse answered through the dialogs seam: the chosen folder or an empty text.
#include "runtime/browse_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/runtime_fixture.h"
#include "tests/gui/scripted_dialogs.h"
#include "ui/dialogs.h"

using namespace prefdeck;

class BrowseElementTest : public RuntimeTest {};

TEST_F(BrowseElementTest, BrowseFiresThePathOrAnEmptyText) {
    TScriptedDialogs script;
    TDialogsOverride installed(script);
    THIBrowse browse;
    browse.Title = "Pick";
    std::vector<std::string> got;
    browse.onBrowse.Link(TWorkPoint{[&](TData& d, int) { got.push_back(d.ToText()); }});

    script.Queue(TDialogAnswer::Choose(TDialogKind::Folder, "C:\\Archive"));
    script.Queue(TDialogAnswer::Cancel(TDialogKind::Folder));
    TData none;
    browse.doBrowse.Call(none);
    EXPECT_EQ(browse.Browse(), "");
    EXPECT_EQ(got, (std::vector<std::string>{"C:\\Archive", ""}));
    ASSERT_EQ(script.Calls.size(), 2u);
    EXPECT_EQ(script.Calls[0].Caption, "Pick");
    EXPECT_EQ(script.Calls[0].Owner, Application().MainWindow());
    EXPECT_TRUE(script.AllAnswered());
}
