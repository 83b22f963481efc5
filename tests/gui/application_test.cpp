// The start of a host: queued initialisations in creation order (the main form shows itself,
// then the named events enter the registry), and the message loop ending with the main window.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/as_event.h"
#include "runtime/button_element.h"
#include "runtime/main_form.h"
#include "runtime/named_events.h"

using namespace prefdeck;

namespace {

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        TStartQueue::Instance().Clear();
        NamedEvents().Clear();
    }
    void TearDown() override {
        TStartQueue::Instance().Clear();
        NamedEvents().Clear();
    }
};

}  // namespace

TEST_F(ApplicationTest, StartRunsQueuedInitialisationsInCreationOrder) {
    auto form = std::make_unique<THIMainForm>();
    form->Caption = "start order";
    form->Init();
    ASSERT_EQ(Application().MainForm(), form.get());
    EXPECT_FALSE(IsWindowVisible(form->Handle()));

    auto pass = std::make_unique<THIASEvent>();
    pass->Name = "PassAdmin";
    // Queued between the two named events: it sees the form shown and only "PassAdmin" in.
    bool shown = false;
    size_t registered = 0;
    TStartQueue::Instance().Add(nullptr, [&] {
        shown = IsWindowVisible(form->Handle()) != 0;
        registered = NamedEvents().Size();
    });
    auto button = std::make_unique<THIButton>(form->Control());
    button->Init();
    auto font = std::make_unique<THIASEvent>();
    font->Name = "DefFont";
    EXPECT_EQ(NamedEvents().Size(), 0u);

    Application().Start();

    EXPECT_TRUE(shown);
    EXPECT_EQ(registered, 1u);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    ASSERT_EQ(NamedEvents().Size(), 2u);
    EXPECT_EQ(NamedEvents().At(0).Name, "passadmin");
    EXPECT_EQ(NamedEvents().At(1).Name, "deffont");

    font.reset();
    button.reset();
    pass.reset();
    form.reset();
    EXPECT_EQ(Application().MainForm(), nullptr);
    EXPECT_EQ(NamedEvents().Size(), 0u);
}

TEST_F(ApplicationTest, HiddenMainFormStaysHiddenAtStart) {
    THIMainForm form;
    form.Visible = false;
    form.Init();
    Application().Start();
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

TEST_F(ApplicationTest, MessageLoopEndsWhenTheMainWindowCloses) {
    THIMainForm form;
    form.Caption = "loop";
    form.Init();
    Application().Start();
    PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Application().MessageLoop(), 0);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

TEST_F(ApplicationTest, SecondFormIsNotTheMainFormAndDoesNotEndTheLoop) {
    THIMainForm main;
    main.Visible = false;
    main.Init();
    THIMainForm other;
    other.Visible = false;
    other.Init();
    EXPECT_EQ(Application().MainForm(), &main);
    EXPECT_EQ(Application().MainWindow(), main.Handle());
    Application().Start();
    SendMessageA(other.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Application().ProcessMessages());
}
