// THIEdit: the change event skips the change of its own initialisation and reports every later
// change, set or typed; its current text feeds other elements' data points.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/edit_element.h"
#include "tests/gui/runtime_fixture.h"

using namespace prefdeck;

namespace {

class EditElementTest : public RuntimeTest {
protected:
    void Make(const std::string& text) {
        Edit = std::make_unique<THIEdit>(Host());
        Edit->Left = 10;
        Edit->Top = 260;
        Edit->Width = 80;
        Edit->Height = 20;
        Edit->Text = text;
        Edit->onChange.Link({[this](TData& d, int) {
            Changes.push_back(d.ToText());
            Types.push_back(d.TypeCode());
        }});
        Edit->Init();
    }
    void TearDown() override {
        Edit.reset();
        RuntimeTest::TearDown();
    }

    std::unique_ptr<THIEdit> Edit;
    std::vector<std::string> Changes;
    std::vector<int> Types;
};

}  // namespace

TEST_F(EditElementTest, InitialTextIsNotReportedLaterChangesAre) {
    Make("Test.ini");
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Edit->CurrentText(), "Test.ini");

    TData d = TData::String("C:\\data\\a.ini");
    Edit->doText.Call(d);
    HWND wnd = Edit->Handle();
    SendMessageA(wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Настройки"));
    SendMessageA(wnd, EM_SETSEL, 9, 9);
    SendMessageA(wnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(".ini"));

    EXPECT_EQ(Changes, (std::vector<std::string>{"C:\\data\\a.ini", "Настройки", "Настройки.ini"}));
    EXPECT_EQ(Types, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(Edit->CurrentText(), "Настройки.ini");
}

TEST_F(EditElementTest, FirstTypedChangeAfterEmptyInitialTextIsReported) {
    Make("");
    SendMessageA(Edit->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("C"));
    EXPECT_EQ(Changes, std::vector<std::string>{"C"});
}

TEST_F(EditElementTest, DoTextTakesTheTextFormOfAnyValue) {
    Make("Edit");
    TData n = TData::Integer(42);
    Edit->doText.Call(n);
    TData r = TData::Real(0.5);
    Edit->doText.Call(r);
    EXPECT_EQ(Changes, (std::vector<std::string>{"42", "0.5"}));
}

TEST_F(EditElementTest, LinkedDataPointReadsTheCurrentText) {
    Make("Test.ini");
    TDataPoint fileName;
    TData none;
    EXPECT_EQ(ReadString(fileName, none, "Setings.ini"), "Setings.ini");

    fileName.Link(Edit->TextSource());
    TData incoming = TData::String("ignored");
    EXPECT_EQ(ReadString(fileName, incoming, "Setings.ini"), "Test.ini");
    EXPECT_EQ(incoming.AsStr(), "ignored");
    SendMessageA(Edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Other.ini"));
    EXPECT_EQ(ReadString(fileName, incoming, "Setings.ini"), "Other.ini");

    // Linked, an emptied box gives an empty name, not the property.
    SendMessageA(Edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(ReadString(fileName, incoming, "Setings.ini"), "");
}

TEST_F(EditElementTest, PasswordCharMaxLengthAndColour) {
    Edit = std::make_unique<THIEdit>(Host());
    EXPECT_EQ(Edit->Color, 0x80000005u);  // window colour unless the scheme sets another
    Edit->PasswordChar = '*';
    Edit->MaxLength = 5;
    Edit->Text = "abc";
    Edit->Init();
    EXPECT_EQ(SendMessageA(Edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), '*');
    EXPECT_EQ(SendMessageA(Edit->Handle(), EM_GETLIMITTEXT, 0, 0), 5);
    EXPECT_EQ(GetWindowLongA(Edit->Handle(), GWL_STYLE) & ES_MULTILINE, 0);
}
