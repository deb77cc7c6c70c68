/*
 * Tests a dialog that introduces five rows of players on a timed sequence, run on the harness's
 * virtual clock. The fixture wires the dialog to a shown main form, a media player and callbacks
 * that count picks and cancels. It also wraps the dialog's Timer1 and OnClose handlers to record
 * when each introduction starts and ends and which row controls were visible at closing. Operator
 * actions come from one-shot timers counted from the first introduction, and a polling timer notes
 * when controls appear and disappear. Show runs the modal loop and then destroys those timers, so
 * each showing starts with a fresh script.
 */
#include "ToolkitHarness.h"
#include "dialogs/TProfilesDlg.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Timer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ToolkitHarness;
using toolkit::Tick;

// The introduction starts on the dialog's timer, this long after the dialog is activated.
constexpr Tick kActivationToTick = 100;
// Every wait of the toolkit lasts a millisecond longer than asked, and the watcher looks every
// few milliseconds, so an event is seen a little after its nominal time, never before it.
constexpr Tick kPollMs = 5;
// Slack added to every nominal time in the assertions: an event seen up to 40 ms after its nominal
// time passes, but one seen before it fails, since the lower bound is always the nominal time
// itself.
constexpr Tick kLateness = 40;

// Short and long names side by side, so the name labels get different widths; the centring test
// relies on the fourth (index 3) being wider than the first.
const QStringList kNames{QStringLiteral("Al"), QStringLiteral("Bernadette Quill"), QStringLiteral("Cy"),
                         QStringLiteral("Dorothea Fenwick-Hall"), QStringLiteral("Ed")};

/** Makes a folder the current one for as long as it lives, as the program runs from its folder. */
class CurrentFolder {
public:
    // Records the current path before switching, so the destructor can put it back.
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    // Copying is deleted so that only one object restores the previous folder.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

// The 25 controls of the five rows, five per row, each paired with the name used as its key in
// sightings and in failure messages; a count of 25 in shownAtClose therefore means every row
// control was visible.
std::vector<std::pair<std::string, toolkit::Control*>> RowControls(dialogs::TProfilesDlg& dlg) {
    return {
        {"G1Smile", &dlg.G1Smile},   {"Name1", &dlg.Name1},       {"Ship1", &dlg.Ship1},     {"Bevel1", &dlg.Bevel1},
        {"Label1", &dlg.Label1},     {"G2Salute", &dlg.G2Salute}, {"Name2", &dlg.Name2},     {"Ship2", &dlg.Ship2},
        {"Bevel2", &dlg.Bevel2},     {"Label2", &dlg.Label2},     {"G3Growl", &dlg.G3Growl}, {"Name3", &dlg.Name3},
        {"Ship3", &dlg.Ship3},       {"Bevel3", &dlg.Bevel3},     {"Label3", &dlg.Label3},   {"G4Talk", &dlg.G4Talk},
        {"Name4", &dlg.Name4},       {"Ship4", &dlg.Ship4},       {"Bevel4", &dlg.Bevel4},   {"Label4", &dlg.Label4},
        {"G5Glance", &dlg.G5Glance}, {"Name5", &dlg.Name5},       {"Ship5", &dlg.Ship5},     {"Bevel5", &dlg.Bevel5},
        {"Label5", &dlg.Label5},
    };
}

// Same order as the frame counts {12, 9, 11, 14, 12} used by the tests, so index i matches in
// both.
std::vector<presentation::TAnimated*> Characters(dialogs::TProfilesDlg& dlg) {
    return {&dlg.G1Smile, &dlg.G2Salute, &dlg.G3Growl, &dlg.G4Talk, &dlg.G5Glance};
}

std::vector<toolkit::Label*> Names(dialogs::TProfilesDlg& dlg) {
    return {&dlg.Name1, &dlg.Name2, &dlg.Name3, &dlg.Name4, &dlg.Name5};
}

/** When each watched control was first seen shown, and first seen hidden again after that. */
struct Sighting {
    // Virtual-clock tick of the first poll that found the control visible.
    std::optional<Tick> shown;
    // Set only after shown is set, at the first later poll that finds the control hidden; later
    // showings or hidings are not recorded.
    std::optional<Tick> hiddenAgain;
};

/**
 * The dialog wired to a stand-in main window and a real music player, shown modally on the
 * virtual clock with operator actions timed from the moment of showing.
 */
class ProfilesDlgTest : public ::testing::Test {
protected:
    // Every callback captures this, so the recorded state lives in the fixture; OnPickPlayers
    // simulates a pick by handing the dialog newNames.
    ProfilesDlgTest() {
        dlg.Music = &music;
        dlg.MainWindow = &main;
        dlg.SoundOn = [this] { return soundOn; };
        dlg.OnPickPlayers = [this] {
            ++picks;
            dlg.SetNames(newNames);
        };
        dlg.OnCancelled = [this] { ++cancels; };
        dlg.SetNames(kNames);
        dlg.SetSaying(QStringLiteral("Mine, all mine!"));

        // The dialog's own introduction handler is copied before being replaced, and the wrapper
        // calls it between two timestamps. Because the introduction runs inside the timer call,
        // ticks counts the introductions started and introductionEnds holds when each one
        // returned.
        const auto introduction = dlg.Timer1.OnTimer;
        dlg.Timer1.OnTimer = [this, introduction] {
            ticks.push_back(Now());
            introduction();
            introductionEnds.push_back(Now());
        };
        // The row visibility is captured before the original close handler runs, because closing
        // hides the rows (see the test on the next showing); recording afterwards would always
        // find them hidden.
        const auto close = dlg.OnClose;
        dlg.OnClose = [this, close](toolkit::CloseAction& action) {
            closedAt = Now();
            for (const auto& [name, control] : RowControls(dlg))
                if (control->Visible()) shownAtClose.push_back(name);
            close(action);
        };
        // The main form needs a size and must be shown, because the dialog places itself relative
        // to it and is reactivated over it.
        main.SetClientSize(640, 445);
        main.Show();
    }

    // Virtual time in milliseconds; it only moves while the toolkit waits or runs its loop.
    Tick Now() const { return toolkit.clock.TickCount(); }

    /** Does `action` `ms` milliseconds after the first introduction of the coming showing starts. */
    void AtIntro(Tick ms, std::function<void()> action) {
        // The interval is counted from enabling, which happens just before Show, so adding
        // kActivationToTick makes ms count from the introduction's start; AtIntro(-50) fires 50 ms
        // after showing, before any introduction.
        auto timer =
            std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), static_cast<int>(kActivationToTick + ms));
        // The raw pointer stays valid after the unique_ptr moves into script, because the Timer
        // object itself does not move.
        toolkit::Timer* raw = timer.get();
        timer->OnTimer = [raw, action = std::move(action)] {
            // Disabled before the action runs, so the timer fires only once even when the action
            // starts a nested loop that outlasts the interval.
            raw->SetEnabled(false);
            action();
        };
        timer->SetEnabled(true);
        script.push_back(std::move(timer));
    }

    /** Looks at the controls every few milliseconds of the coming showing. */
    void Watch(std::vector<std::pair<std::string, toolkit::Control*>> controls) {
        // Polls every 5 ms from enabling. Sightings are recorded in absolute ticks, and whether
        // the music was playing on any poll is noted too.
        auto timer = std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), static_cast<int>(kPollMs));
        timer->OnTimer = [this, controls = std::move(controls)] {
            for (const auto& [name, control] : controls) {
                Sighting& sighting = sightings[name];
                if (control->Visible() && !sighting.shown) sighting.shown = Now();
                if (!control->Visible() && sighting.shown && !sighting.hiddenAgain) sighting.hiddenAgain = Now();
            }
            if (music.Playing()) musicHeard = true;
        };
        timer->SetEnabled(true);
        script.push_back(std::move(timer));
    }

    /** Shows the dialog modally; the times recorded meanwhile count from its first introduction. */
    int Show() {
        // shownAt is the origin for Since; it must be taken before ShowModal, which only returns
        // when the dialog closes.
        shownAt = Now();
        const int result = dlg.ShowModal();
        // Destroying the timers once the showing ends keeps them from firing in a later showing of
        // the same fixture.
        script.clear();
        return result;
    }

    /** A moment of the showing, as milliseconds after its first introduction started. */
    Tick Since(Tick at) const { return at - (shownAt + kActivationToTick); }

    // operator[] inserts an empty Sighting for a control never polled, so the result is nullopt
    // rather than an error.
    std::optional<Tick> ShownSince(const std::string& name) {
        const Sighting& sighting = sightings[name];
        return sighting.shown ? std::optional<Tick>(Since(*sighting.shown)) : std::nullopt;
    }

    // The key press is delivered synchronously to the dialog's window, as though the operator had
    // pressed it.
    void PressKey(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.Window(), &press);
    }

    // A close event sent straight to the window stands for the title bar's close button.
    void PressCloseButton() {
        QCloseEvent close;
        QCoreApplication::sendEvent(dlg.Window(), &close);
    }

    // Declared first, so the current folder is set before the harness and the dialog are built and
    // restored only after they are destroyed; DARIVO_RUN_DIR comes from the build.
    CurrentFolder folder{QStringLiteral(DARIVO_RUN_DIR)};
    ToolkitHarness toolkit;
    toolkit::Form main{toolkit.app};
    toolkit::MediaPlayer music{toolkit.app};
    dialogs::TProfilesDlg dlg{toolkit.app};

    bool soundOn = true;
    QStringList newNames{QStringLiteral("Fay"), QStringLiteral("Gus"), QStringLiteral("Hildegard Brunswick"),
                         QStringLiteral("Ivo"), QStringLiteral("Jo")};
    int picks = 0;
    int cancels = 0;
    Tick shownAt = 0;
    std::vector<Tick> ticks;
    std::vector<Tick> introductionEnds;
    std::optional<Tick> closedAt;
    std::vector<std::string> shownAtClose;
    std::map<std::string, Sighting> sightings;
    bool musicHeard = false;
    // Owns the one-shot and polling timers of the coming showing until Show clears it.
    std::vector<std::unique_ptr<toolkit::Timer>> script;
};

TEST_F(ProfilesDlgTest, EveryPictureIsTheCompiledInOneAndNothingOfTheRowsShowsBeforeTheIntroduction) {
    const std::vector<int> frames{12, 9, 11, 14, 12};
    const auto characters = Characters(dlg);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Each frame is 65 px wide, so a 12-frame strip is 12 × 65 = 780 px wide.
        EXPECT_EQ(characters[i]->BitMap().Width(), frames[i] * 65) << "a whole strip, one frame per step";
        EXPECT_EQ(characters[i]->BitMap().Height(), 55);
    }
    for (toolkit::ImageControl* picture :
         {&dlg.Ship1, &dlg.Ship2, &dlg.Ship3, &dlg.Ship4, &dlg.Ship5, &dlg.SayingImg}) {
        EXPECT_FALSE(picture->GetPicture().Empty());
        EXPECT_TRUE(picture->GetPicture().Transparent());
    }
    // The glyph's second square is the disabled button's, with the key colour see-through.
    const QImage strip = QImage(QStringLiteral(":/profiles/NewPlayers.png")).convertToFormat(QImage::Format_ARGB32);
    const QIcon glyph = static_cast<QPushButton*>(dlg.NewPlayersBtn.Widget())->icon();
    const QImage ready = glyph.pixmap(QSize(18, 18), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage greyed = glyph.pixmap(QSize(18, 18), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ready.size(), QSize(18, 18));
    EXPECT_EQ(qAlpha(ready.pixel(0, 17)), 0);
    EXPECT_EQ(ready.pixel(9, 9), strip.pixel(9, 9));
    EXPECT_EQ(greyed.pixel(9, 9), strip.pixel(18 + 9, 9));

    // Before showing, only the title is visible and the introduction timer is off.
    for (const auto& [name, control] : RowControls(dlg)) EXPECT_FALSE(control->Visible()) << name;
    EXPECT_FALSE(dlg.SayingImg.Visible());
    EXPECT_FALSE(dlg.SayingLabel.Visible());
    EXPECT_TRUE(dlg.TodaysPlayers.Visible());
    EXPECT_FALSE(dlg.Timer1.Enabled()) << "the introduction waits for the dialog to be shown";
}

TEST_F(ProfilesDlgTest, TheIntroductionKeepsItsTimelineAndTheDialogThenWaitsForTheOperator) {
    auto watched = RowControls(dlg);
    watched.emplace_back("SayingImg", &dlg.SayingImg);
    watched.emplace_back("SayingLabel", &dlg.SayingLabel);
    Watch(watched);
    // One list per character, filled by OnChangeFrame with every frame number the strip steps to.
    std::vector<std::vector<int>> framesSeen(5);
    const auto characters = Characters(dlg);
    for (std::size_t i = 0; i < characters.size(); ++i)
        characters[i]->OnChangeFrame = [&framesSeen, i](presentation::TAnimated& strip) {
            framesSeen[i].push_back(strip.Frame());
        };
    bool openAfterTheEnd = false;
    // 15000 ms is after the introduction's end at 12900, so this checks that the dialog is still
    // open and then closes it with OK.
    AtIntro(15000, [&] {
        openAfterTheEnd = dlg.Visible();
        dlg.OKBtn.Click();
    });

    EXPECT_EQ(Show(), toolkit::mrOk);

    // A single undisturbed showing fires the introduction timer exactly once, at exactly 100 ms
    // after showing.
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], shownAt + kActivationToTick);
    // Each row: the character first, then 100 ms later its name, ship, frame and ship's name.
    const std::vector<std::pair<std::string, Tick>> timeline{
        {"G1Smile", 1400},   {"Name1", 1500},       {"Ship1", 1500},     {"Bevel1", 1500}, {"Label1", 1500},
        {"G2Salute", 3500},  {"Name2", 3600},       {"Ship2", 3600},     {"Bevel2", 3600}, {"Label2", 3600},
        {"G3Growl", 5600},   {"Name3", 5700},       {"Ship3", 5700},     {"Bevel3", 5700}, {"Label3", 5700},
        {"G4Talk", 7700},    {"Name4", 7800},       {"Ship4", 7800},     {"Bevel4", 7800}, {"Label4", 7800},
        {"SayingImg", 7800}, {"SayingLabel", 7800}, {"G5Glance", 10800}, {"Name5", 10900}, {"Ship5", 10900},
        {"Bevel5", 10900},   {"Label5", 10900},
    };
    // Each control must first be seen within [nominal, nominal + 40] ms after the introduction
    // started.
    for (const auto& [name, nominal] : timeline) {
        const auto shown = ShownSince(name);
        ASSERT_TRUE(shown) << name << " never shown";
        EXPECT_GE(*shown, nominal) << name;
        EXPECT_LE(*shown, nominal + kLateness) << name;
    }
    // The saying appears with row 4 and must be gone again by 10300 ms, just before the fifth
    // character at 10800.
    for (const std::string name : {"SayingImg", "SayingLabel"}) {
        ASSERT_TRUE(sightings[name].hiddenAgain) << name;
        EXPECT_GE(Since(*sightings[name].hiddenAgain), 10300) << name;
        EXPECT_LE(Since(*sightings[name].hiddenAgain), 10300 + kLateness) << name;
    }
    ASSERT_EQ(introductionEnds.size(), 1u);
    EXPECT_GE(Since(introductionEnds[0]), 12900);
    EXPECT_LE(Since(introductionEnds[0]), 12900 + kLateness);
    EXPECT_TRUE(openAfterTheEnd) << "only the operator closes the dialog";
    // rfind(prefix, 0) == 0 is a prefix test, so only the two saying controls may disappear again.
    for (const auto& [name, sighting] : sightings) {
        if (name.rfind("Saying", 0) != 0) {
            EXPECT_FALSE(sighting.hiddenAgain) << name << " went away again";
        }
    }

    // Each character's strip plays once, from its first frame to its last, and rests there.
    const std::vector<int> frames{12, 9, 11, 14, 12};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The expected sequence is 0, 1, …, frames − 1: one call per frame, ending on the last
        // one.
        std::vector<int> wanted(static_cast<std::size_t>(frames[i]));
        for (int f = 0; f < frames[i]; ++f) wanted[static_cast<std::size_t>(f)] = f;
        EXPECT_EQ(framesSeen[i], wanted);
        // Play() false means the strip has stopped on its last frame rather than looping.
        EXPECT_FALSE(characters[i]->Play());
    }
}

// The introduction is part of the show: at a pace its first moment, its flashing, its pauses and
// its characters' steps all take the pace's share of the design's time.
TEST_F(ProfilesDlgTest, TheIntroductionPlaysAtTheShowsPace) {
    // Flashing 1400 ms, never quicker than designed, then the rows with their pauses, as the
    // timeline above has it.
    constexpr Tick kFlashingMs = 1400;
    // The rows take 12900 − 1400 = 11500 ms at the designed pace.
    constexpr Tick kRowsMs = 12900 - kFlashingMs;
    constexpr Tick kTalkStepMs = 150;  // the fourth character's strip
    // Each pace reuses the same dialog, so ticks and introductionEnds are reset here, while Show
    // clears the scripted timers.
    for (const presentation::Pace pace : presentation::kPaces) {
        SCOPED_TRACE(presentation::PaceName(pace).toStdString());
        // Takes effect for the coming showing: the first tick is expected Paced(pace, 100) after
        // showing.
        dlg.ShowPace = [pace] { return pace; };
        ticks.clear();
        introductionEnds.clear();
        std::vector<Tick> talkSteps;
        dlg.G4Talk.OnChangeFrame = [&](presentation::TAnimated&) { talkSteps.push_back(Now()); };
        AtIntro(30000, [&] { dlg.OKBtn.Click(); });

        EXPECT_EQ(Show(), toolkit::mrOk);

        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(ticks[0] - shownAt, presentation::Paced(pace, kActivationToTick));
        ASSERT_EQ(introductionEnds.size(), 1u);
        const Tick took = introductionEnds[0] - ticks[0];
        // The flashing never gets shorter than 1400 ms, but the rows follow the pace. If Paced
        // halved a time, this would be max(1400, 700) + 5750 = 7150 ms.
        const Tick expected =
            std::max(kFlashingMs, presentation::Paced(pace, kFlashingMs)) + presentation::Paced(pace, kRowsMs);
        EXPECT_GE(took, expected);
        EXPECT_LE(took, expected + kLateness);
        // From its rest on the last frame round to the last frame again: a step for each frame.
        ASSERT_EQ(talkSteps.size(), 14u);
        for (std::size_t i = 1; i < talkSteps.size(); ++i)
            EXPECT_EQ(talkSteps[i] - talkSteps[i - 1], presentation::Paced(pace, kTalkStepMs)) << "step " << i;
    }
}

// The names are read at the introduction's first moment and must be centred on x = 185. A 60-px
// label, for example, must start at 185 − 30 = 155.
TEST_F(ProfilesDlgTest, TheNamesAreCentredUnderTheTitleWhateverTheirLength) {
    std::vector<QRect> atTick;
    AtIntro(0, [&] {
        for (toolkit::Label* name : Names(dlg)) atTick.push_back(name->BoundsRect());
        dlg.OKBtn.Click();
    });
    Show();
    ASSERT_EQ(atTick.size(), 5u);
    for (std::size_t i = 0; i < atTick.size(); ++i) {
        SCOPED_TRACE(kNames[static_cast<qsizetype>(i)].toStdString());
        EXPECT_GT(atTick[i].width(), 0);
        EXPECT_EQ(atTick[i].left(), 185 - atTick[i].width() / 2);
    }
    EXPECT_GT(atTick[3].width(), atTick[0].width()) << "the labels are sized to their names";
}

// Moving the main form first checks that the placement follows the form rather than the screen.
TEST_F(ProfilesDlgTest, TheDialogOpensCentredOnTheMainWindowALittleLow) {
    main.Window()->move(200, 120);
    QRect placed;
    AtIntro(0, [&] {
        placed = dlg.Window()->frameGeometry();
        dlg.OKBtn.Click();
    });
    Show();
    const QRect mainFrame = main.Window()->frameGeometry();
    // Horizontally centred on the main form's frame, and vertically centred plus 10 px lower.
    EXPECT_EQ(placed.left(), mainFrame.left() + mainFrame.width() / 2 - placed.width() / 2);
    EXPECT_EQ(placed.top(), mainFrame.top() + mainFrame.height() / 2 - placed.height() / 2 + 10);
}

// How the operator ends the showing, and when: during the title's flashing the dialog goes at
// once with nothing introduced; during a wait the current wait runs out and the rest appears in
// an instant; the title bar's close button is no Cancel and lets the introduction finish.
struct ClosingCase {
    // Used as the test's name suffix and by PrintTo.
    const char* name;
    // Calls one of ProfilesDlgClosing's press helpers on the running fixture.
    std::function<void(ProfilesDlgTest&)> press;
    // Milliseconds after the first introduction started.
    Tick pressedAt;
    int result;
    int cancels;
    // The window, in milliseconds since the introduction started, in which OnClose must run.
    Tick closesFrom, closesBy;
    // True when all 25 row controls must be visible at closing; false when none may ever have been
    // seen.
    bool everyRowShown;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ProfilesDlgClosing : public ProfilesDlgTest, public ::testing::WithParamInterface<ClosingCase> {
public:
    void ClickOK() { dlg.OKBtn.Click(); }
    void ClickCancel() { dlg.CancelBtn.Click(); }
    void Enter() { PressKey(Qt::Key_Return); }
    void Escape() { PressKey(Qt::Key_Escape); }
    void CloseButton() { PressCloseButton(); }
};

TEST_P(ProfilesDlgClosing, ClosesWhenItsRulesSay) {
    const ClosingCase& c = GetParam();
    Watch(RowControls(dlg));
    // c is captured by reference; it stays valid because GetParam's value outlives the showing.
    AtIntro(c.pressedAt, [&] { c.press(*this); });

    EXPECT_EQ(Show(), c.result);

    ASSERT_TRUE(closedAt);
    EXPECT_GE(Since(*closedAt), c.closesFrom);
    EXPECT_LE(Since(*closedAt), c.closesBy);
    EXPECT_EQ(cancels, c.cancels);
    if (c.everyRowShown) {
        EXPECT_EQ(shownAtClose.size(), 25u) << "the rest of the introduction is shown before closing";
    } else {
        EXPECT_TRUE(shownAtClose.empty());
        for (const auto& [name, sighting] : sightings) EXPECT_FALSE(sighting.shown) << name;
    }
    EXPECT_FALSE(dlg.Visible());
}

// Turns a pointer to a member of ProfilesDlgClosing into a function on the base fixture. The
// downcast holds because these cases only ever run in a ProfilesDlgClosing test.
ClosingCase Case(const char* name, void (ProfilesDlgClosing::*press)(), Tick pressedAt, int result, int cancels,
                 Tick closesFrom, Tick closesBy, bool everyRowShown) {
    ClosingCase closing{name, {}, pressedAt, result, cancels, closesFrom, closesBy, everyRowShown};
    closing.press = [press](ProfilesDlgTest& test) { (static_cast<ProfilesDlgClosing&>(test).*press)(); };
    return closing;
}

// Presses at 500 fall within the flashing and close within 200 ms. Presses at 2000 wait for row
// 1's wait to end at 3500. The close button at 2000 lets the whole introduction run to 12900. OK
// after the introduction closes within one poll.
INSTANTIATE_TEST_SUITE_P(
    ByHowAndWhen, ProfilesDlgClosing,
    ::testing::Values(
        Case("OKWhileTheTitleFlashes", &ProfilesDlgClosing::ClickOK, 500, toolkit::mrOk, 0, 500, 700, false),
        Case("EnterWhileTheTitleFlashes", &ProfilesDlgClosing::Enter, 500, toolkit::mrOk, 0, 500, 700, false),
        Case("EscapeWhileTheTitleFlashes", &ProfilesDlgClosing::Escape, 500, toolkit::mrCancel, 1, 500, 700, false),
        Case("CloseButtonWhileTheTitleFlashes", &ProfilesDlgClosing::CloseButton, 500, toolkit::mrCancel, 0, 500, 700,
             false),
        // Row 1's long wait runs from 1 500 to 3 500.
        Case("OKDuringAWait", &ProfilesDlgClosing::ClickOK, 2000, toolkit::mrOk, 0, 3500, 3500 + kLateness, true),
        Case("CancelDuringAWait", &ProfilesDlgClosing::ClickCancel, 2000, toolkit::mrCancel, 1, 3500, 3500 + kLateness,
             true),
        Case("EscapeDuringAWait", &ProfilesDlgClosing::Escape, 2000, toolkit::mrCancel, 1, 3500, 3500 + kLateness,
             true),
        Case("CloseButtonDuringAWait", &ProfilesDlgClosing::CloseButton, 2000, toolkit::mrCancel, 0, 12900,
             12900 + kLateness, true),
        Case("OKAfterTheIntroduction", &ProfilesDlgClosing::ClickOK, 14000, toolkit::mrOk, 0, 14000, 14000 + kPollMs,
             true)),
    [](const ::testing::TestParamInfo<ClosingCase>& param) { return std::string(param.param.name); });

// New Players asks first. Either answer brings the dialog back to the front, which starts the
// introduction over: the title flashes again over the rows already shown. Only Yes draws anew.
struct NewPlayersCase {
    const char* name;
    bool yes;
};

void PrintTo(const NewPlayersCase& c, std::ostream* os) { *os << c.name; }

class ProfilesDlgNewPlayers : public ProfilesDlgTest, public ::testing::WithParamInterface<NewPlayersCase> {};

TEST_P(ProfilesDlgNewPlayers, AsksThenStartsTheIntroductionOver) {
    // The harness answers the next question with this value.
    toolkit.messages.answers = {GetParam().yes};
    constexpr Tick kPressedAt = 13000;
    std::vector<Tick> titleBlackAt;
    bool rowsStayedDuringFlashing = true;
    auto watcher = std::make_unique<toolkit::Timer>(toolkit.app.GetScheduler(), static_cast<int>(kPollMs));
    watcher->OnTimer = [&] {
        // A black title is taken as a moment of the flashing.
        if (dlg.TodaysPlayers.Visible() && dlg.TodaysPlayers.GetFont().color == QColor(Qt::black)) {
            titleBlackAt.push_back(Since(Now()));
            // Moments from the press onward belong to the restarted flashing, when rows 1 and 5
            // must still be visible.
            const bool again = titleBlackAt.back() >= kPressedAt;
            if (again && (!dlg.G1Smile.Visible() || !dlg.Name5.Visible())) rowsStayedDuringFlashing = false;
        }
    };
    watcher->SetEnabled(true);
    QStringList namesAfterAnswer;
    std::vector<QRect> boundsAfterAnswer;
    // The names are read right after the click returns, once the question has been answered and
    // any new names set.
    AtIntro(kPressedAt, [&] {
        dlg.NewPlayersBtn.Click();
        for (toolkit::Label* name : Names(dlg)) {
            namesAfterAnswer << name->Caption();
            boundsAfterAnswer.push_back(name->BoundsRect());
        }
    });
    // Closes the dialog during the restarted introduction, one second after the press.
    AtIntro(kPressedAt + 1000, [&] { dlg.OKBtn.Click(); });

    EXPECT_EQ(Show(), toolkit::mrOk);
    watcher.reset();

    EXPECT_EQ(toolkit.messages.questions, QStringList{QStringLiteral("Are you sure you want to select new players?")});
    EXPECT_EQ(picks, GetParam().yes ? 1 : 0);
    EXPECT_EQ(namesAfterAnswer, GetParam().yes ? newNames : kNames);
    // Whichever names are now shown, they are re-centred on x = 185.
    for (const QRect& bounds : boundsAfterAnswer) EXPECT_EQ(bounds.left(), 185 - bounds.width() / 2);

    ASSERT_EQ(ticks.size(), 2u) << "the introduction starts over";
    // The question box reactivates the dialog, so the second introduction starts 100 ms after the
    // press: 13000 + 100.
    EXPECT_EQ(Since(ticks[1]), kPressedAt + kActivationToTick);
    ASSERT_FALSE(titleBlackAt.empty());
    EXPECT_LT(titleBlackAt.front(), 1400) << "the first showing flashed";
    EXPECT_GE(titleBlackAt.back(), kPressedAt + kActivationToTick) << "and the title flashes again";
    EXPECT_TRUE(rowsStayedDuringFlashing) << "the rows already shown stay";
    EXPECT_EQ(cancels, 0);
}

INSTANTIATE_TEST_SUITE_P(ByAnswer, ProfilesDlgNewPlayers,
                         ::testing::Values(NewPlayersCase{"Yes", true}, NewPlayersCase{"No", false}),
                         [](const ::testing::TestParamInfo<NewPlayersCase>& param) {
                             return std::string(param.param.name);
                         });

// Closing at 13000, after the whole introduction, must leave every row hidden and only the title
// visible.
TEST_F(ProfilesDlgTest, ClosingHidesTheRowsSoTheNextShowingStartsFromAnEmptyFrame) {
    AtIntro(13000, [&] { dlg.OKBtn.Click(); });
    Show();
    for (const auto& [name, control] : RowControls(dlg)) EXPECT_FALSE(control->Visible()) << name;
    EXPECT_TRUE(dlg.TodaysPlayers.Visible());

    // Old sightings are dropped, so the second showing is judged on its own polls.
    sightings.clear();
    Watch(RowControls(dlg));
    bool titleShown = false;
    // 1300 ms is just before row 1's character is due at 1400, so nothing may have shown yet.
    AtIntro(1300, [&] {
        titleShown = dlg.TodaysPlayers.Visible();
        dlg.OKBtn.Click();
    });
    Show();
    EXPECT_TRUE(titleShown);
    for (const auto& [name, sighting] : sightings) EXPECT_FALSE(sighting.shown) << name;
}

TEST_F(ProfilesDlgTest, AnIntroductionDueWhenTheDialogClosesNeverStarts) {
    // Fires 50 ms after showing, 50 ms before the introduction's timer would.
    AtIntro(-50, [&] { dlg.OKBtn.Click(); });
    Show();
    const Tick closed = Now();
    // Runs the loop a further second, so a pending introduction timer would have had time to fire.
    toolkit.app.WaitProcessing(1000);
    EXPECT_TRUE(ticks.empty()) << "the title would flash behind the main window, holding up its loop";
    EXPECT_LT(closed, shownAt + kActivationToTick);
}

// The jungle music is opened at every activation and starts when the flashing ends; it is set
// to go round again until the dialog closes, and it is heard only with sound on.
TEST_F(ProfilesDlgTest, ABoxDuringTheIntroductionStartsItOverALittleLaterWithItsMusicAndTheFirstRunGoesOn) {
    // Any box re-activates the dialog: the introduction runs again 100 ms later, inside the
    // running one's wait, the music opened afresh and played after the new flashing; then the
    // first run goes on to its end.
    soundOn = true;
    // An empty watch list only polls whether the music is playing.
    Watch({});
    constexpr Tick kBoxAt = 4000;
    struct Moment {
        bool playing = false;
    };
    Moment beforeBox, flashingAgain, introducingAgain;
    AtIntro(kBoxAt - 10, [&] { beforeBox.playing = music.Playing(); });
    // The box appears during row 2's wait; its closing reactivates the dialog.
    AtIntro(kBoxAt, [&] { toolkit.app.ShowError(QStringLiteral("Something to tell")); });
    // 4000 + 100 + 700 = 4800 ms falls in the new run's flashing, and 4000 + 100 + 1450 = 5550 ms
    // just after it.
    AtIntro(kBoxAt + kActivationToTick + 700, [&] { flashingAgain.playing = music.Playing(); });
    AtIntro(kBoxAt + kActivationToTick + 1450, [&] { introducingAgain.playing = music.Playing(); });
    AtIntro(30000, [&] { dlg.OKBtn.Click(); });

    EXPECT_EQ(Show(), toolkit::mrOk);

    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(Since(ticks[1]), kBoxAt + kActivationToTick) << "not after the first run ends";
    ASSERT_EQ(introductionEnds.size(), 2u);
    // The new run is nested inside the first one's wait, so it ends first and the first run then
    // finishes.
    EXPECT_LT(introductionEnds[0], introductionEnds[1]) << "the new run ends inside the first one";
    EXPECT_TRUE(beforeBox.playing);
    EXPECT_FALSE(flashingAgain.playing) << "the music starts over with the new run";
    EXPECT_TRUE(introducingAgain.playing);
}

class ProfilesDlgMusic : public ProfilesDlgTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProfilesDlgMusic, PlaysFromTheEndOfTheFlashingUntilClosing) {
    soundOn = GetParam();
    Watch({});
    struct Moment {
        bool open = false, notify = false, playing = false;
    };
    Moment flashing, introducing;
    // Takes one snapshot of whether the player is open, set to notify and playing.
    const auto look = [this](Moment& moment) { moment = {music.IsOpen(), music.Notify(), music.Playing()}; };
    // 700 ms is within the 1400-ms flashing, and 1450 ms is just after it.
    AtIntro(700, [&] { look(flashing); });
    AtIntro(1450, [&] { look(introducing); });
    AtIntro(3000, [&] { dlg.OKBtn.Click(); });

    Show();

    // The file name is relative, so it is looked up in the current folder the fixture sets.
    EXPECT_EQ(music.FileName(), QStringLiteral("sounds\\jungle.wav"));
    EXPECT_TRUE(flashing.open) << "opened whether or not sound is on";
    EXPECT_FALSE(flashing.notify);
    EXPECT_FALSE(flashing.playing);
    EXPECT_TRUE(introducing.notify);
    EXPECT_EQ(introducing.playing, soundOn);
    EXPECT_EQ(musicHeard, soundOn);
    EXPECT_FALSE(music.Notify()) << "closing ends the going round";
    EXPECT_FALSE(music.Playing());
}

INSTANTIATE_TEST_SUITE_P(BySound, ProfilesDlgMusic, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& param) {
    return std::string(param.param ? "SoundOn" : "SoundOff");
});

// Runs from an empty temporary folder, so the relative jungle.wav cannot be found there.
TEST(ProfilesDlgWithoutItsFolder, AMissingJungleTuneIsReportedOnceAndTheIntroductionGoesOn) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    CurrentFolder folder(empty.path());
    ToolkitHarness toolkit;
    toolkit::MediaPlayer music(toolkit.app);
    dialogs::TProfilesDlg dlg(toolkit.app);
    dlg.Music = &music;
    dlg.SoundOn = [] { return true; };
    bool fifthRowShown = false;
    // 13100 ms after enabling is 13000 ms after the introduction started, past its end at 12900.
    toolkit::Timer closer(toolkit.app.GetScheduler(), 13100);
    closer.OnTimer = [&] {
        closer.SetEnabled(false);
        fifthRowShown = dlg.G5Glance.Visible();
        dlg.OKBtn.Click();
    };
    closer.SetEnabled(true);

    EXPECT_EQ(dlg.ShowModal(), toolkit::mrOk);

    // Exactly one error, despite the failed opening, and it names the file.
    ASSERT_EQ(toolkit.messages.errors.size(), 1);
    EXPECT_TRUE(toolkit.messages.errors[0].contains(QStringLiteral("jungle.wav")))
        << toolkit.messages.errors[0].toStdString();
    EXPECT_TRUE(fifthRowShown);
    EXPECT_FALSE(music.IsOpen());
}

// Only the application is given: no music, main window, sound setting or callbacks are wired.
TEST(ProfilesDlgUnwired, IntroducesThePlayersWithNothingConnected) {
    ToolkitHarness toolkit;
    dialogs::TProfilesDlg dlg(toolkit.app);
    bool fifthRowShown = false;
    // Fires at the same point as above, after the introduction, then presses New Players and
    // Cancel.
    toolkit::Timer newPlayers(toolkit.app.GetScheduler(), 13100);
    newPlayers.OnTimer = [&] {
        newPlayers.SetEnabled(false);
        fifthRowShown = dlg.G5Glance.Visible();
        dlg.NewPlayersBtn.Click();
        dlg.CancelBtn.Click();
    };
    newPlayers.SetEnabled(true);

    EXPECT_EQ(dlg.ShowModal(), toolkit::mrCancel);
    EXPECT_TRUE(fifthRowShown);
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

}  // namespace
