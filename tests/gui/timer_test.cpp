// Timers of the user-interface thread, driven by a real message loop. Nothing here measures
// time: the loops wait for events, bounded only so that a fault cannot hang the run.
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui_support.h"

using namespace prefdeck;

namespace {

TEST(Timer, OneShotFiresOnceAndDisablesItself) {
    TTimer once(5, TTimerMode::OneShot);
    int fired = 0;
    bool enabledInHandler = true;
    once.OnTimer = [&] {
        ++fired;
        enabledInHandler = once.Enabled();
    };
    once.Start();
    ASSERT_TRUE(PumpUntil([&] { return fired > 0; }));
    EXPECT_FALSE(enabledInHandler);
    EXPECT_FALSE(once.Enabled());

    // A repeating timer of the same interval ticks several times meanwhile; the one-shot stays
    // quiet.
    TTimer probe(5);
    int ticks = 0;
    probe.OnTimer = [&] { ++ticks; };
    probe.Start();
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(fired, 1);
}

TEST(Timer, RepeatingTimerRunsUntilStoppedFromItsHandler) {
    TTimer timer(5);
    int fired = 0;
    timer.OnTimer = [&] {
        if (++fired == 3) timer.Stop();
    };
    timer.Start();
    ASSERT_TRUE(PumpUntil([&] { return fired >= 3; }));
    EXPECT_FALSE(timer.Enabled());

    TTimer probe(5);
    int ticks = 0;
    probe.OnTimer = [&] { ++ticks; };
    probe.Start();
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(fired, 3);

    // Stopped, it can be started again.
    timer.Start();
    ASSERT_TRUE(PumpUntil([&] { return fired >= 4; }));
}

// The handler below touches only these globals after it has destroyed its timer, so what it
// sees does not depend on reading a destroyed closure.
std::unique_ptr<TTimer> g_selfDestroying;
bool g_probeAlive = false;
bool g_probeAliveAfterReset = false;
int g_selfDestroyingFired = 0;

struct TProbe {
    ~TProbe() { g_probeAlive = false; }
};

// The publish timer of the panel destroys itself in its handler: the handler must be able to
// run to its end with everything it captured, and the dead timer must never tick again.
TEST(Timer, DestroyingTheTimerInsideItsHandlerIsSafe) {
    g_probeAlive = true;
    g_selfDestroying = std::make_unique<TTimer>(5);
    {
        auto probe = std::make_shared<TProbe>();
        g_selfDestroying->OnTimer = [probe] {
            ++g_selfDestroyingFired;
            g_selfDestroying.reset();
            g_probeAliveAfterReset = g_probeAlive;
        };
    }
    g_selfDestroying->Start();
    ASSERT_TRUE(PumpUntil([] { return g_selfDestroyingFired > 0; }));
    EXPECT_TRUE(g_probeAliveAfterReset);
    EXPECT_EQ(g_selfDestroying, nullptr);
    EXPECT_FALSE(g_probeAlive);  // the handler's copy went when the tick ended

    TTimer probe(5);
    int ticks = 0;
    probe.OnTimer = [&] { ++ticks; };
    probe.Start();
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(g_selfDestroyingFired, 1);
}

TEST(Timer, DestroyedOrDisabledTimerNeverCallsItsHandler) {
    int fired = 0;
    {
        TTimer gone(1);
        gone.OnTimer = [&] { ++fired; };
        gone.Start();
    }
    TTimer off(1);
    off.OnTimer = [&] { ++fired; };
    off.Start();
    off.SetEnabled(false);

    TTimer probe(5);
    int ticks = 0;
    probe.OnTimer = [&] { ++ticks; };
    probe.Start();
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(fired, 0);
}

}  // namespace
