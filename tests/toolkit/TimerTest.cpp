/*
 * Tests the toolkit's Timer, run by the application's scheduler on the harness's counting clock,
 * which these tests take to start at 1000. Time passes only through WaitProcessing, Advance or a
 * modal loop, so each test can predict the exact ticks at which handlers run, how they nest, and
 * what happens when a handler deletes its timer or throws.
 */
#include "ToolkitHarness.h"
#include "toolkit/FileError.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::ToolkitHarness;

// The first call blocks for 100 ms. depth counts nesting, so deepest staying at 1 shows the
// scheduler skips this timer while its handler runs, yet still runs 'other'.
TEST(Timer, NeverFiresAgainWhileItsOwnHandlerRuns) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 10);
    toolkit::Timer other(toolkit.app.GetScheduler(), 10);
    int depth = 0, deepest = 0, calls = 0, otherCalls = 0;
    timer.OnTimer = [&] {
        ++calls;
        deepest = std::max(deepest, ++depth);
        if (calls == 1) toolkit.app.WaitProcessing(100);  // ten periods pass inside the handler
        --depth;
    };
    other.OnTimer = [&] { ++otherCalls; };
    timer.SetEnabled(true);
    other.SetEnabled(true);

    toolkit.app.WaitProcessing(150);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(calls, 2) << "the timer goes on once its handler has returned";
    EXPECT_GE(otherCalls, 10) << "other timers fire inside the long handler";
}

TEST(Timer, EnablingStartsAFullPeriodAndIntervalZeroNeverFires) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 20);
    std::vector<toolkit::Tick> firedAt;
    timer.OnTimer = [&] { firedAt.push_back(toolkit.clock.TickCount() - 1000); };
    timer.SetEnabled(true);
    toolkit.app.WaitProcessing(45);
    // Enabled at 1000 with a 20 ms period, it fires at 1020 and 1040. The 45 ms wait ends at 1046,
    // just after its time and before 1060.
    EXPECT_EQ(firedAt, (std::vector<toolkit::Tick>{20, 40}));

    timer.SetEnabled(false);
    timer.SetEnabled(true);  // at 46: the next tick is a full period later
    toolkit.app.WaitProcessing(25);
    // Re-enabled at 1046, it is next due at 1066, and the 25 ms wait ends at 1072.
    EXPECT_EQ(firedAt.back(), 66u);

    firedAt.clear();
    timer.SetInterval(0);
    toolkit.clock.Advance(100);
    toolkit.app.ProcessMessages();
    EXPECT_TRUE(firedAt.empty());
}

TEST(Timer, MayBeDestroyedInsideItsOwnHandler) {
    ToolkitHarness toolkit;
    auto timer = std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), 10);
    toolkit::Timer later(toolkit.app.GetScheduler(), 10);
    int laterCalls = 0;
    timer->OnTimer = [&] { timer.reset(); };
    later.OnTimer = [&] { ++laterCalls; };
    timer->SetEnabled(true);
    later.SetEnabled(true);
    toolkit.app.WaitProcessing(30);
    // The scheduler must survive a handler that deletes its own timer, and must keep running the
    // other timer.
    EXPECT_EQ(timer, nullptr);
    EXPECT_GE(laterCalls, 2);
}

TEST(Timer, FiresInsideAModalLoop) {
    ToolkitHarness toolkit;
    toolkit::Form dialog(toolkit.app);
    toolkit::Timer timer(toolkit.app.GetScheduler(), 50);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 3) dialog.SetModalResult(toolkit::mrOk);
    };
    timer.SetEnabled(true);
    EXPECT_EQ(dialog.ShowModal(), toolkit::mrOk);
    EXPECT_EQ(ticks, 3);
    // The ticks come at 1050, 1100 and 1150. The third sets the modal result, so ShowModal returns
    // at 1150 with no further wait.
    EXPECT_EQ(toolkit.clock.TickCount(), 1150u);
}

TEST(Timer, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    ToolkitHarness toolkit;
    toolkit::Timer timer(toolkit.app.GetScheduler(), 10);
    int calls = 0;
    timer.OnTimer = [&] {
        if (++calls == 1) throw toolkit::FileError(QStringLiteral("sounds\\gone.wav"), QStringLiteral("Not there."));
    };
    timer.SetEnabled(true);
    toolkit.app.WaitProcessing(35);
    ASSERT_EQ(toolkit.messages.errors.size(), 1);
    EXPECT_TRUE(toolkit.messages.errors[0].contains(QStringLiteral("sounds\\gone.wav")));
    EXPECT_EQ(toolkit.messages.lastTitle, QStringLiteral("Test"));
    // The handler runs at 1010, 1020 and 1030. Only the first throws, and its message is shown
    // once under the application's title.
    EXPECT_EQ(calls, 3);
}

}  // namespace
