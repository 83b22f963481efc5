#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/points.h"

using namespace prefdeck;

TEST(DataPointRule, ReadString) {
    enum class Link { None, Text, Int, Empty };
    struct Case {
        const char* What;
        Link Linked;
        TData Incoming;
        std::string Property;
        std::string Result;
        bool Consumed;
    };
    const Case cases[] = {
        {"linked text wins over property and data", Link::Text, TData::String("in"), "prop",
         "linked", false},
        {"linked integer gives its decimal text", Link::Int, TData{}, "prop", "-5", false},
        {"linked empty value gives empty text", Link::Empty, TData::String("in"), "prop", "",
         false},
        {"property when not empty", Link::None, TData::String("in"), "prop", "prop", false},
        {"empty property without data", Link::None, TData{}, "", "", false},
        {"empty property takes string data", Link::None, TData::String("in"), "", "in", true},
        {"empty property takes integer data", Link::None, TData::Integer(3), "", "3", true},
        {"empty property takes real data", Link::None, TData::Real(2.5), "", "2.5", true},
        {"font data has no text but is consumed", Link::None, TData::Font(TFontRec{}), "", "",
         true},
    };
    for (const Case& c : cases) {
        TDataPoint point;
        if (c.Linked == Link::Text) point.Link([] { return TData::String("linked"); });
        if (c.Linked == Link::Int) point.Link([] { return TData::Integer(-5); });
        if (c.Linked == Link::Empty) point.Link([] { return TData{}; });
        TData incoming = c.Incoming;
        EXPECT_EQ(ReadString(point, incoming, c.Property), c.Result) << c.What;
        EXPECT_EQ(incoming.IsEmpty(), c.Consumed || c.Incoming.IsEmpty()) << c.What;
        if (!c.Consumed) {
            EXPECT_EQ(incoming, c.Incoming) << c.What;
        }
    }
}

TEST(DataPointRule, ReadInteger) {
    TDataPoint unlinked;
    TData none;
    EXPECT_EQ(ReadInteger(unlinked, none, 9), 9);

    TData incoming = TData::String("12");
    EXPECT_EQ(ReadInteger(unlinked, incoming, 9), 12);
    EXPECT_TRUE(incoming.IsEmpty());

    TDataPoint linked;
    linked.Link([] { return TData::String("77x"); });
    incoming = TData::Integer(4);
    EXPECT_EQ(ReadInteger(linked, incoming, 9), 77);
    EXPECT_EQ(incoming, TData::Integer(4));
}

TEST(DataPoint, SourceIsReadAtEachRead) {
    std::string text = "a";
    TDataPoint point;
    EXPECT_FALSE(point.IsLinked());
    EXPECT_TRUE(point.Read().IsEmpty());
    point.Link([&text] { return TData::String(text); });
    EXPECT_EQ(point.Read().AsStr(), "a");
    text = "b";
    EXPECT_EQ(point.Read().AsStr(), "b");
}

TEST(EventPoint, FiresEveryTargetInLinkOrderWithItsOwnCopy) {
    std::vector<std::string> log;
    TEventPoint ev;
    ev.Fire();  // unlinked: nothing happens
    ev.Link({[&log](TData& d, int index) {
                 log.push_back(std::to_string(index) + ":" + d.ToText());
                 d.Clear();  // consumes its copy only
             },
             3});
    ev.Link(
        {[&log](TData& d, int index) { log.push_back(std::to_string(index) + ":" + d.ToText()); },
         5});
    ev.Link({});  // a point without handler is not linked
    EXPECT_EQ(ev.LinkCount(), 2u);

    ev.FireStr("s");
    ev.FireInt(-1);
    ev.Fire(TData::Real(0.5));
    ev.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"3:s", "5:s", "3:-1", "5:-1", "3:0.5", "5:0.5",
                                             "3:", "5:"}));
}

TEST(EventPoint, ReceiverMayRelinkWhileFiring) {
    TEventPoint ev;
    int calls = 0;
    ev.Link({[&](TData&, int) {
        ++calls;
        ev.Unlink();
    }});
    ev.Link({[&](TData&, int) { ++calls; }});
    ev.Fire();
    EXPECT_EQ(calls, 2);
    ev.Fire();
    EXPECT_EQ(calls, 2);
}
