// The simulator's camera rides on its clock: it must take a picture at every multiple of its
// interval that time reaches, whether the program idles or waits busily, at the very moment of
// the picture, and without changing when anything else in the program happens.
#include "sim/FilmingClock.h"

#include "ScriptedOperator.h"
#include "toolkit/Application.h"
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using sim::FilmingClock;
using toolkit::Tick;

// One way of letting time pass, as far as the clock is concerned.
struct Passage {
    enum Kind { Busy, IdleUntil, IdleForever } kind;
    Tick after;  // the deadline, in ms after the clock's start
};

struct Shot {
    Tick sinceStart;
    Tick clockReads;  // what the clock said while the camera was looking
    bool operator==(const Shot&) const = default;
};

TEST(FilmingClock, ShootsAtEveryMultipleOfItsIntervalThatTimeReaches) {
    struct Case {
        const char* name;
        Tick start;
        Tick every;
        std::vector<Passage> passages;
        std::vector<Tick> shots;
        Tick endsAfter;
    };
    const Case cases[] = {
        {"a busy wait is filmed all through", 1000, 16, {{Passage::Busy, 50}}, {16, 32, 48}, 50},
        {"idle and busy waits make one series", 1000, 20,
         {{Passage::IdleUntil, 25}, {Passage::Busy, 70}, {Passage::IdleUntil, 100}}, {20, 40, 60, 80, 100}, 100},
        {"a passage ending on a shot takes it once", 1000, 16,
         {{Passage::Busy, 32}, {Passage::IdleUntil, 40}, {Passage::Busy, 64}}, {16, 32, 48, 64}, 64},
        {"short passages between shots take none", 5, 100,
         {{Passage::Busy, 30}, {Passage::IdleUntil, 60}, {Passage::Busy, 99}}, {}, 99},
        {"an endless idle lets no time pass", 1000, 10, {{Passage::IdleForever, 0}}, {}, 0},
        {"a deadline already gone lets no time pass", 1000, 10,
         {{Passage::Busy, 15}, {Passage::Busy, 5}, {Passage::IdleUntil, 12}}, {10}, 15},
        {"the tick counter's wrap-around", 0xFFFFFFF0u, 10, {{Passage::Busy, 35}}, {10, 20, 30}, 35},
        {"an interval of one shoots every millisecond", 7, 1, {{Passage::Busy, 3}}, {1, 2, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilmingClock clock(c.start);
        std::vector<Shot> shots;
        clock.Film(c.every, [&](Tick sinceStart) { shots.push_back({sinceStart, clock.TickCount()}); });
        for (const Passage& passage : c.passages) {
            const Tick deadline = c.start + passage.after;
            if (passage.kind == Passage::Busy) clock.Sleep(deadline);
            if (passage.kind == Passage::IdleUntil) clock.Idle(deadline);
            if (passage.kind == Passage::IdleForever) clock.Idle(std::nullopt);
        }
        std::vector<Shot> expected;
        for (const Tick at : c.shots) expected.push_back({at, c.start + at});
        EXPECT_EQ(shots, expected);
        EXPECT_EQ(clock.TickCount(), c.start + c.endsAfter);
    }
}

TEST(FilmingClock, StopsFilmingWhenTheCameraIsTakenAway) {
    FilmingClock clock(0);
    int shots = 0;
    clock.Film(10, [&](Tick) { ++shots; });
    clock.Sleep(25);
    clock.Film(0, nullptr);
    clock.Sleep(100);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(clock.TickCount(), 100u);
}

// The program on this clock: frames keep their rhythm through a busy wait, where the program's
// own timers stand still, and the program's timers fire at the same moments whether or not the
// camera is on (so a filmed game is the game that was played).
TEST(FilmingClock, FilmsAProgramThroughItsBusyWaitsWithoutChangingItsTiming) {
    constexpr Tick kStart = 1000;
    constexpr Tick kEvery = 16;
    struct Run {
        std::vector<Tick> shots;
        std::vector<Tick> timerTicks;
        Tick ended = 0;
    };
    const auto play = [&](bool filming) {
        FilmingClock clock(kStart);
        testing_support::ScriptedMessages messages;
        testing_support::ScriptedFileDialogs fileDialogs;
        sim::ObedientCursor cursor;
        sim::SilentAudioDevice audio;
        toolkit::Application app({&clock, &messages, &fileDialogs, &cursor, &audio});
        Run run;
        if (filming) clock.Film(kEvery, [&](Tick sinceStart) { run.shots.push_back(sinceStart); });
        toolkit::Timer timer(app.GetScheduler(), 100);
        timer.OnTimer = [&] { run.timerTicks.push_back(clock.TickCount() - kStart); };
        timer.SetEnabled(true);
        app.WaitProcessing(250);
        app.WaitBusy(1000);
        app.WaitProcessing(250);
        run.ended = clock.TickCount() - kStart;
        return run;
    };

    const Run filmed = play(true);
    const Run unfilmed = play(false);
    EXPECT_EQ(filmed.timerTicks, unfilmed.timerTicks);
    EXPECT_EQ(filmed.ended, unfilmed.ended);
    EXPECT_TRUE(unfilmed.shots.empty());

    std::vector<Tick> regular;
    for (Tick at = kEvery; at <= filmed.ended; at += kEvery) regular.push_back(at);
    EXPECT_EQ(filmed.shots, regular);
}

}  // namespace
