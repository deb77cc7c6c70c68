/*
 * Tests the application's two waits on the counting clock. Both WaitProcessing and WaitBusy end
 * exactly one tick past their time, even across the counter's wrap. Only WaitProcessing runs due
 * timers while it waits. Both stop early or at once when the application is terminating.
 */
#include "ToolkitHarness.h"
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ToolkitHarness;
using toolkit::Tick;

// The waits are the pacing of every animation: they must end strictly after their time, across
// the tick counter's wrap-around, and hand the processor to timers while they wait.

TEST(WaitProcessing, EndsStrictlyAfterItsTimeEvenAcrossTheWrapAround) {
    struct Case {
        Tick start;
        Tick ms;
    };
    // The second case starts 100 ticks before the counter's top, so 501 ticks later the clock
    // reads 400. The unsigned difference in the check is still 501. The zero cases show that even
    // a zero wait advances one tick.
    const Case cases[] = {
        {1000, 500}, {0xFFFFFFFFu - 100, 500}, {0xFFFFFFFFu, 1}, {0, 0}, {0xFFFFFFF0u, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << ", " << c.ms << " ms");
        ToolkitHarness toolkit(c.start);
        toolkit.app.WaitProcessing(c.ms);
        EXPECT_EQ(toolkit.clock.TickCount() - c.start, c.ms + 1);
        ToolkitHarness busy(c.start);
        busy.app.WaitBusy(c.ms);
        EXPECT_EQ(busy.clock.TickCount() - c.start, c.ms + 1);
    }
}

TEST(WaitProcessing, FiresTimersWhileWaitingButWaitBusyDoesNot) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 100);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);

    toolkit.app.WaitBusy(450);
    EXPECT_EQ(ticks, 0);
    toolkit.app.WaitProcessing(0);
    // The timer was overdue by four periods after WaitBusy, yet it fires only once when processing
    // resumes.
    EXPECT_EQ(ticks, 1) << "a late timer fires once, not once per missed period";

    ticks = 0;
    toolkit.app.WaitProcessing(500);
    // Over the next 501 ticks the 100 ms timer fires five times.
    EXPECT_EQ(ticks, 5);
}

TEST(WaitProcessing, ReturnsAtOnceWhenTheApplicationIsTerminating) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 1);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);
    toolkit.clock.Advance(10);

    toolkit.app.Terminate();
    const Tick start = toolkit.clock.TickCount();
    toolkit.app.WaitProcessing(1000);
    toolkit.app.WaitBusy(1000);
    EXPECT_EQ(toolkit.clock.TickCount(), start);
    // Neither wait advances the clock, and the overdue 1 ms timer never runs.
    EXPECT_EQ(ticks, 0) << "a terminating wait tests the time and returns before processing anything";
}

TEST(WaitProcessing, EndsEarlyWhenAHandlerTerminatesTheApplication) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 200);
    timer.OnTimer = [&] { toolkit.app.Terminate(); };
    timer.SetEnabled(true);
    const Tick start = toolkit.clock.TickCount();
    toolkit.app.WaitProcessing(5000);
    // The handler terminates the application at the first tick, 200 ms in, and the 5000 ms wait
    // returns at that same tick.
    EXPECT_EQ(toolkit.clock.TickCount() - start, 200u);
}

}  // namespace
