/*
 * Follows named events from construction to use. Elements queue their start work when they are
 * built, and running the start queue enters each event in the registry under its lower-cased name.
 * Entries found there store a value or fire the element's event. Registry and queue are shared by
 * the whole process, so the fixture empties both around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/as_event.h"
#include "runtime/element.h"
#include "runtime/named_events.h"

using namespace prefdeck;

namespace {

// Each test starts with an empty registry and an empty start queue.
class NamedEventsTest : public testing::Test {
protected:
    void SetUp() override {
        NamedEvents().Clear();
        TStartQueue::Instance().Clear();
    }
    void TearDown() override {
        NamedEvents().Clear();
        TStartQueue::Instance().Clear();
    }
};

// Stands for an ordinary element with start work. The name is copied into the queued work but the
// log is held by reference, so the log must outlive the run.
class TOrderElement : public THIElement {
public:
    TOrderElement(std::vector<std::string>& log, std::string name) {
        QueueStart([&log, name] { log.push_back(name); });
    }
};

}  // namespace

// Bytes outside ASCII pass through unchanged, so the Cyrillic capital stays while the final "A" is
// lowered.
TEST(LowerAscii, LowersOnlyAsciiLetters) {
    EXPECT_EQ(LowerAscii("PassAdmin"), "passadmin");
    EXPECT_EQ(LowerAscii("Def_Font-2 Z"), "def_font-2 z");
    EXPECT_EQ(LowerAscii("ПарольA"), "Парольa");
}

TEST_F(NamedEventsTest, EventsEnterRegistryAtStartInCreationOrder) {
    std::vector<std::string> log;
    TOrderElement form(log, "form");
    THIASEvent pass;
    pass.Name = "PassAdmin";  // set after construction, as a scheme does
    TOrderElement other(log, "other");
    THIASEvent font;
    font.Name = "DefFont";

    // Building an event registers nothing yet. The name is read when the queue runs, which is why
    // it can be set after construction.
    EXPECT_EQ(NamedEvents().Size(), 0u);
    EXPECT_EQ(pass.Entry(), nullptr);

    TStartQueue::Instance().Run();
    EXPECT_EQ(log, (std::vector<std::string>{"form", "other"}));
    ASSERT_EQ(NamedEvents().Size(), 2u);
    EXPECT_EQ(NamedEvents().At(0).Name, "passadmin");
    EXPECT_EQ(NamedEvents().At(1).Name, "deffont");
    // The element points at the registry's own entry, not at a copy.
    EXPECT_EQ(pass.Entry(), &NamedEvents().At(0));
    EXPECT_EQ(TStartQueue::Instance().Size(), 0u);
}

// The registry compares with the lower-cased name as it stands, so callers must lower what they
// look up: "Width" finds nothing. Equal names do not replace each other, and both entries come
// back in the order they were registered.
TEST_F(NamedEventsTest, LookupIsExactLowerCaseAndFindsDuplicatesInOrder) {
    THIASEvent a, b, c;
    a.Name = "Width";
    b.Name = "Other";
    c.Name = "WIDTH";
    TStartQueue::Instance().Run();

    std::vector<TNamedEvent*> hits = NamedEvents().Find("width");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], a.Entry());
    EXPECT_EQ(hits[1], c.Entry());
    EXPECT_TRUE(NamedEvents().Find("Width").empty());
    EXPECT_TRUE(NamedEvents().Find("widt").empty());
}

TEST_F(NamedEventsTest, EntryStoresAndFiresThroughItsElement) {
    auto ev = std::make_unique<THIASEvent>();
    ev->Name = "PassAdmin";
    std::vector<std::string> got;
    ev->onEvent.Link({[&got](TData& d, int) { got.push_back(d.ToText()); }});
    TStartQueue::Instance().Run();

    for (TNamedEvent* e : NamedEvents().Find(LowerAscii("PASSADMIN"))) {
        TFontRec f;
        f.Name = "Arial";
        // Storing fires nothing, and sending leaves the stored value alone: the handler gets only
        // "secret", and the entry still holds the font afterwards.
        e->Store(TData::Font(f));
        e->Send(TData::String("secret"));
    }
    EXPECT_EQ(got, std::vector<std::string>{"secret"});
    ASSERT_NE(ev->Entry()->Value.AsFont(), nullptr);
    EXPECT_EQ(ev->Entry()->Value.AsFont()->Name, "Arial");

    ev.reset();  // the element takes its entry with it
    EXPECT_EQ(NamedEvents().Size(), 0u);
}

// The start work queued by an element must go with it, or the run would call into a destroyed
// object. The surviving event then takes index 0.
TEST_F(NamedEventsTest, ElementDestroyedBeforeStartNeverRegisters) {
    auto ev = std::make_unique<THIASEvent>();
    ev->Name = "Gone";
    THIASEvent kept;
    kept.Name = "Kept";
    ev.reset();
    TStartQueue::Instance().Run();
    ASSERT_EQ(NamedEvents().Size(), 1u);
    EXPECT_EQ(NamedEvents().At(0).Name, "kept");
}

// Work added during a run belongs to the same run but goes behind what already waits: 3 is queued
// while 1 runs, yet comes after 2.
TEST_F(NamedEventsTest, StartQueueRunsWorkQueuedWhileRunning) {
    std::vector<int> order;
    TStartQueue& q = TStartQueue::Instance();
    q.Add(nullptr, [&] {
        order.push_back(1);
        q.Add(nullptr, [&] { order.push_back(3); });
    });
    q.Add(nullptr, [&] { order.push_back(2); });
    q.Run();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
