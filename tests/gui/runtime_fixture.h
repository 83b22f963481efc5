#pragma once
// A hidden main form as host window for element tests, with the program-wide start queue and
// named-event registry emptied before and after each test.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "runtime/application.h"
#include "runtime/element.h"
#include "runtime/main_form.h"
#include "runtime/named_events.h"

using namespace prefdeck;

class RuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        TStartQueue::Instance().Clear();
        NamedEvents().Clear();
        Form = std::make_unique<THIMainForm>();
        Form->Caption = "runtime test";
        Form->Left = 10;
        Form->Top = 10;
        Form->Width = 400;
        Form->Height = 300;
        Form->Init();
    }
    void TearDown() override {
        Form.reset();
        TStartQueue::Instance().Clear();
        NamedEvents().Clear();
    }

    TControl* Host() const { return Form->Control(); }

    std::unique_ptr<THIMainForm> Form;
};
