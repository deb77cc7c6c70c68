// The main window's three players: which sound plays where and when, the looping music, and
// the Sound option.

#include "BattleFixtures.h"
#include "toolkit/AudioMixer.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ArmedGame;
using toolkit::NotifyOutcome;

// Fixture on ArmedGame with Sound on that records every completion outcome the voice player
// reports, in order, so tests can tell a sound cut off from one that played to its end.
class Sound : public ArmedGame {
protected:
    Sound() {
        form().Sound1->SetChecked(true);
        // Every completion notice of the voice player is seen, and still handled as usual.
        form().MediaPlayer1.OnNotify = [this](NotifyOutcome outcome) {
            // Recorded first and then handed to the form's own handler, so the form reacts just as
            // it would without the fixture.
            outcomes.push_back(outcome);
            form().MediaPlayer1Notify(outcome);
        };
    }
    void Wait(toolkit::Tick ms) { run.toolkit().app.WaitProcessing(ms); }

    std::vector<NotifyOutcome> outcomes;
};

TEST_F(Sound, PlaySoundUsesTheVoicePlayerOnlyWhileSoundIsOn) {
    // Off first, then on: the same call must leave every player idle while Sound is off, and start
    // only the voice player while it is on.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        form().Sound1->SetChecked(on);
        form().PlaySound(QStringLiteral("sounds\\cong.wav"));
        EXPECT_EQ(form().MediaPlayer1.Playing(), on);
        EXPECT_EQ(form().MediaPlayer1.FileName() == QStringLiteral("sounds\\cong.wav"), on);
        EXPECT_FALSE(form().MediaPlayer3.Playing());
        EXPECT_FALSE(form().MediaPlayer6.Playing());
    }
}

TEST_F(Sound, ANewSoundCutsOffTheOneStillPlaying) {
    form().PlaySound(QStringLiteral("sounds\\fasttaps.wav"));
    // Waiting 20 ms lets the first sound get under way, so the second call has something playing
    // to interrupt.
    Wait(20);
    form().PlaySound(QStringLiteral("sounds\\click.wav"));
    Wait(5);
    // Only fasttaps' Aborted appears: after 5 ms the click is still playing and has reported
    // nothing yet.
    EXPECT_EQ(outcomes, std::vector<NotifyOutcome>{NotifyOutcome::Aborted});
    EXPECT_TRUE(form().MediaPlayer1.Playing());
    EXPECT_EQ(form().MediaPlayer1.FileName(), QStringLiteral("sounds\\click.wav"));
    // After a 5 ms wait, a position under 10 ms shows the click started from zero.
    EXPECT_LT(form().MediaPlayer1.PositionMs(), 10u) << "the new sound starts from its beginning";
}

TEST_F(Sound, SoundStopSilencesAllThreeAndRewindsTheHitAndMissSounds) {
    form().PlaySound(QStringLiteral("sounds\\kamakazi.wav"));
    form().MediaPlayer3.Play();
    form().MediaPlayer6.Play();
    // By 30 ms the hit and miss players have moved on from zero, so the zero positions checked
    // below show a rewind.
    Wait(30);
    form().SoundStop();
    EXPECT_FALSE(form().MediaPlayer1.Playing());
    EXPECT_FALSE(form().MediaPlayer3.Playing());
    EXPECT_FALSE(form().MediaPlayer6.Playing());
    EXPECT_EQ(form().MediaPlayer3.PositionMs(), 0u);
    EXPECT_EQ(form().MediaPlayer6.PositionMs(), 0u);
}

TEST_F(Sound, TheMusicStartsOverOnlyAfterPlayingToItsEndWithNotifyOn) {
    struct Case {
        const char* what;
        bool notify;
        bool stopHalfway;
        bool playingAfterEnd;
    };
    // Looping music is playing again at length + 20 only because its Successful notice restarted
    // it; without notify it ends silent; stopped at half its length, it stays silent.
    const Case cases[] = {
        {"looping music", true, false, true},
        {"a single sound", false, false, false},
        {"music stopped by a closing dialog", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outcomes.clear();
        form().PlaySound(QStringLiteral("sounds\\click.wav"));
        form().MediaPlayer1.SetNotify(c.notify);
        const toolkit::Tick length = form().MediaPlayer1.LengthMs();
        if (c.stopHalfway) {
            Wait(length / 2);
            form().MediaPlayer1.Stop();
        }
        Wait(length + 20);
        EXPECT_EQ(form().MediaPlayer1.Playing(), c.playingAfterEnd);
        if (c.playingAfterEnd) {
            ASSERT_FALSE(outcomes.empty());
            EXPECT_EQ(outcomes.front(), NotifyOutcome::Successful);
        }
        // Notify off and every player stopped, so the next case starts from silence with no notice
        // pending.
        form().MediaPlayer1.SetNotify(false);
        form().SoundStop();
        Wait(5);
    }
}

TEST_F(Sound, TheFinalExplosionsAreHeardEvenWithSoundOff) {
    form().Sound1->SetChecked(false);
    for (const auto& gauge : form().Damages) gauge->SetProgress(100);  // no Winner dialog here
    int heard = 0;
    // Samples every 100 ms while FinalExplosion2 runs, because the call returns only when the
    // sequence is over; nine bangs half a second apart give about 45 samples, so more than 10
    // means the bangs were heard with Sound off.
    toolkit::Timer listen(run.toolkit().app.GetScheduler(), 100);
    listen.OnTimer = [&] { heard += form().MediaPlayer6.Playing() ? 1 : 0; };
    listen.SetEnabled(true);
    form().FinalExplosion2();
    listen.SetEnabled(false);
    EXPECT_GT(heard, 10) << "nine explosions, half a second apart, each with its bang";
    EXPECT_FALSE(form().MediaPlayer1.Playing()) << "but no other sound";
}

TEST_F(Sound, HitsAndMissesUseTheirOwnPlayers) {
    const auto hit = CellsOf(model::Carrier).front();
    // The cell is marked 'H' first, as the board holds it after a hit, before the hit handler
    // runs.
    data().Player1Board.ColumnMajor(hit.first, hit.second).Mark = 'H';
    form().P1ShipHit(hit.first, hit.second);
    EXPECT_TRUE(form().MediaPlayer6.Playing());
    EXPECT_EQ(form().MediaPlayer6.FileName(), QStringLiteral("sounds\\hit.wav"));

    // A 24 by 21 rectangle, the inside of one upright-grid cell.
    form().P2ShipMiss(QRect(196, 2, 24, 21));
    EXPECT_TRUE(form().MediaPlayer3.Playing());
    EXPECT_FALSE(form().MediaPlayer6.Playing()) << "each new sound stops the others first";
    EXPECT_EQ(form().MediaPlayer3.FileName(), QStringLiteral("sounds\\whoosh.wav"));
}

}  // namespace

namespace {

TEST(NoSound, TheOperatorIsWarnedOnceOverTheShownWindowAndTheShowGoesOn) {
    testing_support::CountingClock clock(1000);
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedFileDialogs fileDialogs;
    sim::ObedientCursor cursor;
    testing_support::RecordingAudio audio;
    // With no audio device, the program must warn exactly once, as a warning rather than an error,
    // and keep running.
    audio.available = false;
    toolkit::Application app({&clock, &messages, &fileDialogs, &cursor, &audio});
    const QString previousFolder = QDir::currentPath();
    // Run from the run folder so relative asset paths resolve; the old folder is restored
    // afterwards so later tests do not inherit it.
    QDir::setCurrent(QStringLiteral(DARIVO_RUN_DIR));
    model::SeededRandom random(1);
    app::Program program(app, random);
    bool windowShown = false;
    // Read while the warning box is open, proving the main window was already visible beneath it.
    messages.whileOpen = [&] { windowShown = program.MainForm().Visible(); };
    toolkit::Timer end(app.GetScheduler(), 2000);
    // Closing the main form after 2000 ticks ends program.Run(), so the checks below can run.
    end.OnTimer = [&] { program.MainForm().Close(); };
    end.SetEnabled(true);
    program.Run();
    QDir::setCurrent(previousFolder);

    EXPECT_EQ(messages.warnings, QStringList{QString::fromLatin1(toolkit::kNoSoundText)});
    EXPECT_TRUE(messages.errors.isEmpty()) << "not an error: the show goes on";
    EXPECT_TRUE(windowShown) << "the box comes over the window it concerns";
}

}  // namespace
