// THIDebug: watch rows and the log line of each value that reaches it, in its real window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "runtime/as_event.h"
#include "runtime/debug_trace.h"
#include "runtime/named_events.h"
#include "tests/gui/runtime_fixture.h"

using namespace prefdeck;

namespace {

class DebugTraceTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Trace.WatchNames = {"DebugWEPoint", "DebugVDPoint"};
        Trace.LineFormat = "%time Type = %type : %data";
        Trace.HistoryLines = 0;
        Trace.Init();
    }

    // True when Text is "HH:mm:ss" followed by Rest.
    static bool HasClockThen(const std::string& text, const std::string& rest) {
        if (text.size() != 8 + rest.size() || text.substr(8) != rest) return false;
        for (int i : {0, 1, 3, 4, 6, 7})
            if (text[i] < '0' || text[i] > '9') return false;
        return text[2] == ':' && text[5] == ':';
    }

    THIDebug Trace;
};

}  // namespace

TEST_F(DebugTraceTest, WatchRowsShowValueTypeAndCount) {
    ASSERT_NE(Trace.Window(), nullptr);
    EXPECT_TRUE(Trace.Window()->IsTopLevel());
    EXPECT_EQ(GetParent(Trace.Window()->Handle()), nullptr);
    TListView* rows = Trace.WatchList();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Count(), 2);
    EXPECT_EQ(rows->ItemText(0, 0), "DebugWEPoint");
    EXPECT_EQ(rows->ItemText(1, 0), "DebugVDPoint");
    EXPECT_EQ(rows->ItemText(0, 3), "0");

    TWorkPoint we = Trace.WorkPoint(Trace.WatchIndex("DebugWEPoint"));
    TData s = TData::String("secret");
    we.Call(s);
    TData n = TData::Integer(-7);
    we.Call(n);

    const TDebugWatch& w = Trace.WatchRow(0);
    EXPECT_EQ(w.Text, "-7");
    EXPECT_EQ(w.TypeCode, 1);
    EXPECT_EQ(w.Count, 2);
    EXPECT_EQ(rows->ItemText(0, 1), "-7");
    EXPECT_EQ(rows->ItemText(0, 2), "1");
    EXPECT_EQ(rows->ItemText(0, 3), "2");
    EXPECT_EQ(Trace.WatchRow(1).Count, 0);
    EXPECT_EQ(n, TData::Integer(-7));  // the trace only looks at the value
}

TEST_F(DebugTraceTest, LogLineIsFormattedButNotKept) {
    TData r = TData::Real(2.5);
    Trace.WorkPoint(0).Call(r);
    EXPECT_TRUE(HasClockThen(Trace.LastLine(), " Type = 7 : 2.5")) << Trace.LastLine();
    TFontRec f;
    TData font = TData::Font(f);
    Trace.WorkPoint(0).Call(font);
    EXPECT_TRUE(HasClockThen(Trace.LastLine(), " Type = 15 : ")) << Trace.LastLine();
    EXPECT_TRUE(Trace.Log().empty());
    EXPECT_EQ(Trace.LogList(), nullptr);  // no log window either
}

TEST_F(DebugTraceTest, HistoryKeepsTheLastLines) {
    THIDebug trace;
    trace.WatchNames = {"DebugWEPoint"};
    trace.LineFormat = "%data";
    trace.HistoryLines = 2;
    trace.Init();
    for (int i = 1; i <= 3; ++i) {
        TData d = TData::Integer(i);
        trace.WorkPoint(0).Call(d);
    }
    ASSERT_EQ(trace.Log().size(), 2u);
    EXPECT_EQ(trace.Log()[0], "2");
    ASSERT_EQ(trace.LogList()->Count(), 2);
    EXPECT_EQ(trace.LogList()->ItemText(1), "3");
}

TEST_F(DebugTraceTest, NamedEventReachesTheWatchRow) {
    THIASEvent pass;
    pass.Name = "PassAdmin";
    pass.onEvent.Link(Trace.WorkPoint(0));
    Form->Visible = false;  // one shown window is enough here
    Application().Start();
    EXPECT_TRUE(IsWindowVisible(Trace.Window()->Handle()));

    for (TNamedEvent* e : NamedEvents().Find(LowerAscii("passadmin"))) {
        e->Store(TData::String("admin"));
        e->Send(TData::String("admin"));
    }
    EXPECT_EQ(Trace.WatchRow(0).Text, "admin");
    EXPECT_EQ(Trace.WatchRow(0).TypeCode, 2);
    EXPECT_EQ(Trace.WatchRow(0).Count, 1);
}

TEST_F(DebugTraceTest, DataWatchPassesTheValueThrough) {
    Trace.DataIn(1).Link([] { return TData::String("Test.ini"); });
    TDataPoint reader;
    reader.Link(Trace.ReadThrough(1));
    TData none;
    EXPECT_EQ(ReadString(reader, none, "fallback"), "Test.ini");
    EXPECT_EQ(Trace.WatchRow(1).Text, "Test.ini");
    EXPECT_EQ(Trace.WatchRow(1).Count, 1);
}
