// The Winner dialog over the running program, on the virtual clock, wired as the program wires
// it (the main window's voice player and its sound call): the name flashing until OK, the title
// bar's close button that does not end the show, where the dialog comes up, and the jungle music
// that goes round for as long as the dialog is up.

#include "../app/ProgramRun.h"
#include "dialogs/TWinnerDlg.h"
#include "toolkit/MediaPlayer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ProgramRun;
using toolkit::NotifyOutcome;
using toolkit::Tick;

// Long enough after the program's start for its window to be up and its loop running.
constexpr Tick kShowAt = 500;
// Each colour of the flashing lasts this long; the first red comes one timer period after the
// dialog is activated, which is the moment it is shown.
constexpr Tick kFlashMs = 100;
// Every wait of the toolkit lasts a millisecond longer than asked, and the watcher looks every
// few milliseconds, so a change is seen a little after its nominal time, never before it.
constexpr Tick kPollMs = 5;
constexpr Tick kLateness = 40;
// A flash runs to its end before the loop looks at the result again: red, then black.
constexpr Tick kFinishFlashing = 2 * kFlashMs + 2 * kPollMs;
// After closing, the program is watched this long for anything still flashing or playing.
constexpr Tick kWatchAfterClosing = 1000;
constexpr Tick kGiveUpAt = 10 * 60 * 1000;

const QColor kRed(Qt::red);
const QColor kBlack(Qt::black);

/** The name as the watcher saw it change. */
struct NameLook {
    Tick at;
    QColor colour;
    QRect bounds;
    int pixels;
};

/**
 * The real program, running from its folder with sound on, and the Winner dialog shown over it
 * from inside its loop, as the final stage shows it. Operator actions are timed from the moment
 * the dialog is shown.
 */
class WinnerDlgTest : public ::testing::Test {
protected:
    WinnerDlgTest() {
        form().Animations1->SetChecked(false);
        form().Sound1->SetChecked(true);
        dlg.WinnerName.SetCaption(QStringLiteral("Ann"));
        // Every completion notice of the music player is seen, and still handled as usual.
        const auto notify = form().MediaPlayer1.OnNotify;
        form().MediaPlayer1.OnNotify = [this, notify](NotifyOutcome outcome) {
            notices.emplace_back(Now(), outcome);
            notify(outcome);
        };
        const auto close = dlg.OnClose;
        dlg.OnClose = [this, close](toolkit::CloseAction& action) {
            closeHandlerRuns.push_back(Now());
            close(action);
        };
        run.At(kGiveUpAt, [this] { form().Close(); });
    }

    app::TMainForm& form() { return run.form(); }
    toolkit::MediaPlayer& music() { return form().MediaPlayer1; }
    Tick Now() { return run.toolkit().clock.TickCount(); }

    /** Does `action` `ms` milliseconds after the dialog is shown. */
    void AtShow(Tick ms, std::function<void()> action) { planned.emplace_back(ms, std::move(action)); }

    /**
     * Runs the program, shows the dialog over it `showings` times, each with the same script,
     * watches the name and the music from then until `watchAfterClosing` after the last closing,
     * and ends the program. The records are those of the last showing.
     */
    void ShowOverTheProgram(Tick watchAfterClosing = kWatchAfterClosing, int showings = 1) {
        run.At(kShowAt, [this, watchAfterClosing, showings] {
            for (int showing = 0; showing < showings; ++showing) {
                script.clear();
                for (const auto& [ms, action] : planned) script.push_back(OneShot(ms, action));
                Watch();
                shownAt = Now();
                result = dlg.ShowModal();
                closedAt = Now();
                visibleAfterClosing = dlg.Visible();
            }
            run.toolkit().app.WaitProcessing(watchAfterClosing);
            form().Close();
        });
        run.Run();
    }

    /** A moment of the showing, as milliseconds after the dialog was shown. */
    Tick Since(Tick at) const { return at - shownAt; }

    void PressCloseButton() {
        QCloseEvent close;
        QCoreApplication::sendEvent(dlg.Window(), &close);
    }

    void PressKey(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.Window(), &press);
    }

    std::vector<NameLook> ChangesBetween(Tick from, Tick to) const {
        std::vector<NameLook> between;
        for (const NameLook& look : changes)
            if (Since(look.at) >= from && Since(look.at) <= to) between.push_back(look);
        return between;
    }

    /** The name went on alternating red and black, `flashMs` apart, from `from` to `to`. */
    void ExpectFlashingBetween(Tick from, Tick to, Tick flashMs = kFlashMs) const {
        const std::vector<NameLook> between = ChangesBetween(from, to);
        ASSERT_FALSE(between.empty()) << "no flashing from " << from << " to " << to;
        EXPECT_LE(Since(between.front().at), from + flashMs + kPollMs);
        EXPECT_GE(Since(between.back().at), to - flashMs - kPollMs);
        for (std::size_t i = 1; i < between.size(); ++i) {
            SCOPED_TRACE(Since(between[i].at));
            EXPECT_NE(between[i].colour, between[i - 1].colour);
            EXPECT_GE(between[i].at - between[i - 1].at, flashMs - kPollMs);
            EXPECT_LE(between[i].at - between[i - 1].at, flashMs + 2 * kPollMs);
        }
    }

    ProgramRun run;
    dialogs::TWinnerDlg& dlg = run.program().WinnerDlg();

    std::vector<std::pair<Tick, std::function<void()>>> planned;
    std::vector<std::unique_ptr<toolkit::Timer>> script;
    Tick shownAt = 0;
    std::optional<int> result;
    Tick closedAt = 0;
    bool visibleAfterClosing = true;
    std::vector<Tick> closeHandlerRuns;
    std::vector<std::pair<Tick, NotifyOutcome>> notices;
    // Every change of the name's colour, and the look of the name at the first sighting.
    std::vector<NameLook> changes;
    std::optional<Tick> musicFirstHeard;
    std::optional<Tick> musicLastHeard;

private:
    std::unique_ptr<toolkit::Timer> OneShot(Tick ms, std::function<void()> action) {
        auto timer = std::make_unique<toolkit::Timer>(run.toolkit().app.GetScheduler(), static_cast<int>(ms));
        toolkit::Timer* raw = timer.get();
        timer->OnTimer = [raw, action = std::move(action)] {
            raw->SetEnabled(false);
            action();
        };
        timer->SetEnabled(true);
        return timer;
    }

    void Watch() {
        changes.clear();
        auto timer = std::make_unique<toolkit::Timer>(run.toolkit().app.GetScheduler(), static_cast<int>(kPollMs));
        timer->OnTimer = [this] {
            const toolkit::Label& name = dlg.WinnerName;
            const QColor colour = name.GetFont().color;
            if (changes.empty() ? colour != kBlack : colour != changes.back().colour)
                changes.push_back({Now(), colour, name.BoundsRect(), name.GetFont().pixelSize});
            if (music().Playing()) {
                if (!musicFirstHeard) musicFirstHeard = Now();
                musicLastHeard = Now();
            }
        };
        timer->SetEnabled(true);
        script.push_back(std::move(timer));
    }
};

// ---------------------------------------------------------------------------------------------
// The flashing

// The flashing changes the colour and nothing else: a name, short and grown to its band or long
// and shrunk to fit it, keeps its size and place at every flash.
class WinnerDlgFlashing : public WinnerDlgTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WinnerDlgFlashing, TheNameAlternatesRedAndBlackUntilOKThenStaysBlack) {
    dlg.WinnerName.SetCaption(QString::fromUtf8(GetParam()));
    constexpr Tick kOkAt = 3000;
    std::optional<QRect> boundsAtFirstFlash;
    AtShow(kFlashMs / 2, [&] { boundsAtFirstFlash = dlg.WinnerName.BoundsRect(); });
    AtShow(kOkAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram();

    EXPECT_EQ(result, toolkit::mrOk);
    ASSERT_FALSE(changes.empty()) << "the name never flashed";
    EXPECT_EQ(changes.front().colour, kRed) << "it starts red";
    EXPECT_GE(Since(changes.front().at), kFlashMs);
    EXPECT_LE(Since(changes.front().at), kFlashMs + kLateness);
    for (const NameLook& look : changes) {
        SCOPED_TRACE(Since(look.at));
        EXPECT_TRUE(look.colour == kRed || look.colour == kBlack) << look.colour.name().toStdString();
        EXPECT_EQ(look.bounds, changes.front().bounds);
        EXPECT_EQ(look.pixels, changes.front().pixels);
    }
    ASSERT_TRUE(boundsAtFirstFlash);
    EXPECT_EQ(changes.front().bounds, *boundsAtFirstFlash) << "the name flashes where it was put";
    ExpectFlashingBetween(kFlashMs, kOkAt);

    // OK lets the flash under way finish, black, and the dialog closes with it.
    EXPECT_GE(Since(closedAt), kOkAt);
    EXPECT_LE(Since(closedAt), kOkAt + kFinishFlashing);
    EXPECT_EQ(changes.back().colour, kBlack) << "the name is not left red";
    EXPECT_EQ(dlg.WinnerName.GetFont().color, kBlack);
    EXPECT_LE(changes.back().at, closedAt) << "nothing flashes once the dialog is closed";
    EXPECT_FALSE(visibleAfterClosing);
    EXPECT_FALSE(dlg.Timer1.Enabled());
    EXPECT_EQ(closeHandlerRuns.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ByName, WinnerDlgFlashing,
                         ::testing::Values("Ann", "Bartholomew Fenwick-Hallorann of Upper Brimvale Quay"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.index == 0 ? "ShortName" : "LongName");
                         });

// The flashing is the last of the show's timed steps, and keeps the show's pace; OK still waits
// for the operator.
class WinnerDlgPaced : public WinnerDlgTest, public ::testing::WithParamInterface<presentation::Pace> {};

TEST_P(WinnerDlgPaced, TheFlashingSlowsWithTheShowButNeverQuickensUntilOK) {
    const presentation::Pace pace = GetParam();
    const Tick flashMs = std::max(kFlashMs, presentation::Paced(pace, kFlashMs));
    form().SetPace(pace);
    constexpr Tick kOkAt = 3000;
    AtShow(kOkAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram();

    EXPECT_EQ(result, toolkit::mrOk);
    ASSERT_FALSE(changes.empty()) << "the name never flashed";
    EXPECT_GE(Since(changes.front().at), flashMs);
    EXPECT_LE(Since(changes.front().at), flashMs + kLateness);
    ExpectFlashingBetween(flashMs, kOkAt, flashMs);
    EXPECT_GE(Since(closedAt), kOkAt) << "only OK ends it, at any pace";
    EXPECT_LE(Since(closedAt), kOkAt + 2 * flashMs + 2 * kPollMs);
}

INSTANTIATE_TEST_SUITE_P(ByPace, WinnerDlgPaced, ::testing::ValuesIn(presentation::kPaces),
                         [](const ::testing::TestParamInfo<presentation::Pace>& param) {
                             return presentation::PaceName(param.param).toStdString();
                         });

TEST_F(WinnerDlgTest, ShownAgainForTheNextDrawItFlashesAgain) {
    // The dialog is made once and reused for every draw of the evening.
    constexpr Tick kOkAt = 1000;
    AtShow(kOkAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram(kWatchAfterClosing, 2);

    EXPECT_EQ(result, toolkit::mrOk);
    EXPECT_EQ(closeHandlerRuns.size(), 2u);
    ASSERT_FALSE(changes.empty()) << "the second showing never flashed";
    EXPECT_EQ(changes.front().colour, kRed);
    EXPECT_GE(Since(changes.front().at), kFlashMs);
    EXPECT_LE(Since(changes.front().at), kFlashMs + kLateness);
    ExpectFlashingBetween(kFlashMs, kOkAt);
    EXPECT_LE(Since(closedAt), kOkAt + kFinishFlashing);
    EXPECT_LE(changes.back().at, closedAt);
}

// ---------------------------------------------------------------------------------------------
// Ending the showing

// Only OK (or Enter, its key) ends the show. The title bar's close button asks for Cancel, which
// the flashing ignores: the name goes on flashing, the music goes on, and OK still ends it.
// The dialog has no cancel button, so Escape does nothing at all.
struct EndingCase {
    const char* name;
    std::function<void(WinnerDlgTest&)> press;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class WinnerDlgEnding : public WinnerDlgTest, public ::testing::WithParamInterface<EndingCase> {
public:
    void CloseButton() { PressCloseButton(); }
    void Escape() { PressKey(Qt::Key_Escape); }
};

TEST_P(WinnerDlgEnding, OnlyOKEndsTheShow) {
    constexpr Tick kPressAt = 1000;
    constexpr Tick kOkAt = 2500;
    bool openBeforeOK = false;
    bool musicBeforeOK = false;
    AtShow(kPressAt, [&] { GetParam().press(*this); });
    AtShow(kOkAt - kPollMs, [&] {
        openBeforeOK = dlg.Visible() && dlg.IsModal();
        musicBeforeOK = music().Playing();
    });
    AtShow(kOkAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram();

    EXPECT_TRUE(openBeforeOK) << "the dialog stayed up";
    EXPECT_TRUE(musicBeforeOK) << "the music went on";
    ExpectFlashingBetween(kFlashMs, kOkAt);
    EXPECT_GE(Since(closedAt), kOkAt);
    EXPECT_LE(Since(closedAt), kOkAt + kFinishFlashing);
    EXPECT_EQ(result, toolkit::mrOk);
    EXPECT_EQ(closeHandlerRuns.size(), 1u) << "the close handler ran once, for OK";
    EXPECT_FALSE(visibleAfterClosing);
    ASSERT_FALSE(changes.empty());
    EXPECT_LE(changes.back().at, closedAt);
}

EndingCase Ending(const char* name, void (WinnerDlgEnding::*press)()) {
    return {name, [press](WinnerDlgTest& test) { (static_cast<WinnerDlgEnding&>(test).*press)(); }};
}

INSTANTIATE_TEST_SUITE_P(ByHow, WinnerDlgEnding,
                         ::testing::Values(Ending("CloseButton", &WinnerDlgEnding::CloseButton),
                                           Ending("Escape", &WinnerDlgEnding::Escape)),
                         [](const ::testing::TestParamInfo<EndingCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(WinnerDlgTest, TheCloseButtonBeforeTheFlashingBeginsNeitherClosesItNorLeavesItFlashingBehind) {
    // Pressed before the first flash, the close button once closed the dialog with Cancel, and
    // the flashing then started behind it with nothing that could ever end it.
    constexpr Tick kPressAt = 50;
    constexpr Tick kOkAt = 2500;
    bool openBeforeOK = false;
    AtShow(kPressAt, [&] { PressCloseButton(); });
    AtShow(kOkAt - kPollMs, [&] { openBeforeOK = dlg.Visible() && dlg.IsModal(); });
    AtShow(kOkAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram();

    EXPECT_TRUE(openBeforeOK);
    EXPECT_EQ(result, toolkit::mrOk);
    ExpectFlashingBetween(kFlashMs, kOkAt);
    EXPECT_GE(Since(closedAt), kOkAt);
    ASSERT_FALSE(changes.empty());
    EXPECT_LE(changes.back().at, closedAt) << "nothing flashes once it is closed";
}

TEST_F(WinnerDlgTest, EnterIsOK) {
    constexpr Tick kEnterAt = 700;
    AtShow(kEnterAt, [&] { PressKey(Qt::Key_Return); });
    ShowOverTheProgram();
    EXPECT_EQ(result, toolkit::mrOk);
    EXPECT_GE(Since(closedAt), kEnterAt);
    EXPECT_LE(Since(closedAt), kEnterAt + kFinishFlashing);
}

TEST_F(WinnerDlgTest, ClosingTheProgramEndsTheFlashing) {
    // The main window closing (the operator, or the machine shutting down) must not leave the
    // flashing spinning: the program ends with the dialog still up.
    constexpr Tick kCloseAt = 800;
    AtShow(kCloseAt, [&] { form().Close(); });
    ShowOverTheProgram(0);
    EXPECT_TRUE(run.toolkit().app.Terminated());
    EXPECT_EQ(result, toolkit::mrCancel);
    EXPECT_GE(Since(closedAt), kCloseAt);
    EXPECT_LE(Since(closedAt), kCloseAt + kFinishFlashing);
}

// ---------------------------------------------------------------------------------------------
// Where it comes up

// The dialog comes up in the middle of the screen of the show (the main window's), wherever
// the main window stands; on a full screen it is as much larger as the show is, and still in
// the middle, over the show.
struct PlaceCase {
    const char* name;
    bool fullScreen;
    bool backFromFullScreen;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WinnerDlgPlace : public WinnerDlgTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WinnerDlgPlace, ComesUpInTheMiddleOfTheShowsScreen) {
    const PlaceCase& c = GetParam();
    QRect frame;
    QRect inner;
    QSize client;
    double scale = 0;
    run.At(kShowAt / 2, [&] {
        form().Window()->move(37, 23);
        if (c.fullScreen || c.backFromFullScreen) form().ShowFullScreen(true);
        if (c.backFromFullScreen) form().ShowFullScreen(false);
    });
    AtShow(50, [&] {
        frame = dlg.Window()->frameGeometry();
        inner = dlg.Window()->geometry();
        client = dlg.ClientWidget()->size();
        scale = dlg.ViewScale();
        dlg.OKBtn.Click();
    });

    ShowOverTheProgram(0);

    QScreen* screen = form().Window()->screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_EQ(scale, form().ViewScale());
    if (c.fullScreen) {
        EXPECT_GT(scale, 1.0) << "the offscreen screen is larger than the window";
    } else {
        EXPECT_EQ(scale, 1.0);
    }
    EXPECT_NEAR(client.width(), dlg.ClientWidth() * scale, 1);
    EXPECT_NEAR(client.height(), dlg.ClientHeight() * scale, 1);
    EXPECT_TRUE(area.contains(frame)) << "on the screen, whole";
    // The dialog is placed before it is first shown, when the window system has not yet said
    // how wide its frame will be: it may be off the middle by up to half of that frame.
    const double slackX = (frame.width() - inner.width()) / 2.0 + 0.5;
    const double slackY = (frame.height() - inner.height()) / 2.0 + 0.5;
    EXPECT_NEAR(frame.x() + frame.width() / 2.0, area.x() + area.width() / 2.0, slackX) << "centred across";
    EXPECT_NEAR(frame.y() + frame.height() / 2.0, area.y() + area.height() / 2.0, slackY) << "centred down";
}

INSTANTIATE_TEST_SUITE_P(ByScreen, WinnerDlgPlace,
                         ::testing::Values(PlaceCase{"Window", false, false}, PlaceCase{"FullScreen", true, false},
                                           PlaceCase{"BackFromFullScreen", false, true}),
                         [](const ::testing::TestParamInfo<PlaceCase>& param) {
                             return std::string(param.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The music

TEST_F(WinnerDlgTest, TheJungleTuneStartsWithTheDialogGoesRoundUntilOKAndStopsThere) {
    // The tune's length, from the file itself.
    toolkit::MediaPlayer probe(run.toolkit().app);
    probe.SetFileName(QStringLiteral("sounds\\jungle.wav"));
    probe.Open();
    const Tick length = probe.LengthMs();
    ASSERT_GT(length, kLateness);

    struct Look {
        QString file;
        bool playing = false;
        bool notify = false;
        Tick position = 0;
    };
    const auto look = [this] {
        return Look{music().FileName(), music().Playing(), music().Notify(), music().PositionMs()};
    };
    std::optional<Look> atShow, afterFirstRound, afterSecondRound;
    const Tick okAt = 2 * length + length / 2;
    AtShow(kPollMs, [&] { atShow = look(); });
    AtShow(length + kLateness, [&] { afterFirstRound = look(); });
    AtShow(2 * length + kLateness, [&] { afterSecondRound = look(); });
    AtShow(okAt, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram(length + kLateness);

    ASSERT_TRUE(atShow);
    EXPECT_EQ(atShow->file, QStringLiteral("sounds\\jungle.wav"));
    EXPECT_TRUE(atShow->playing) << "it starts with the dialog";
    EXPECT_TRUE(atShow->notify) << "and is set to go round";
    EXPECT_LE(atShow->position, kPollMs + 1) << "from its beginning";

    // Each time it plays to its end it starts over, from its beginning.
    for (const auto& [round, seen] : {std::pair{1, afterFirstRound}, std::pair{2, afterSecondRound}}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->file, QStringLiteral("sounds\\jungle.wav"));
        EXPECT_TRUE(seen->playing);
        EXPECT_LE(seen->position, kLateness);
    }
    // Up to a round after closing: two rounds played to their end, the third stopped by OK, and
    // no round after it.
    std::vector<NotifyOutcome> outcomes;
    for (const auto& [at, outcome] : notices) outcomes.push_back(outcome);
    EXPECT_EQ(outcomes, (std::vector<NotifyOutcome>{NotifyOutcome::Successful, NotifyOutcome::Successful,
                                                    NotifyOutcome::Aborted}));

    // OK stops it, and nothing starts it again, for longer than a round: it would otherwise
    // play on over the next draw.
    EXPECT_EQ(result, toolkit::mrOk);
    EXPECT_GE(Since(closedAt), okAt);
    EXPECT_LE(Since(closedAt), okAt + kFinishFlashing);
    EXPECT_FALSE(music().Notify());
    EXPECT_FALSE(music().Playing());
    ASSERT_TRUE(musicFirstHeard);
    EXPECT_LE(Since(*musicFirstHeard), kPollMs + 1);
    ASSERT_TRUE(musicLastHeard);
    EXPECT_LE(*musicLastHeard, closedAt);
}

TEST_F(WinnerDlgTest, WithSoundOffNothingIsHeard) {
    form().Sound1->SetChecked(false);
    AtShow(kPollMs, [&] { EXPECT_FALSE(music().Playing()); });
    AtShow(3000, [&] { dlg.OKBtn.Click(); });

    ShowOverTheProgram();

    EXPECT_EQ(result, toolkit::mrOk);
    EXPECT_FALSE(musicFirstHeard) << "heard " << (musicFirstHeard ? Since(*musicFirstHeard) : Tick{0}) << " ms in";
    EXPECT_NE(music().FileName(), QStringLiteral("sounds\\jungle.wav")) << "not even opened";
    EXPECT_FALSE(music().Notify()) << "closing leaves nothing set to go round";
    ExpectFlashingBetween(kFlashMs, 3000);
}

}  // namespace
