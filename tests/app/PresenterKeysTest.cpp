// The operator at the projector: the keys of a presenter's remote at each moment of the show, the
// black screen, and the slips (a stray right-click, the close button, Start) that must not end a
// draw unasked.
#include "BattleFixtures.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TWinnerDlg.h"
#include "evening/DrawRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

/** How far the battle has got: a shot more, or a ship more, moves it on. */
std::tuple<int, int, std::vector<int>> Progress(const app::BattleState& state) {
    // Compared whole with ==, two snapshots are equal only if neither shot count moved and no ship
    // joined SunkOrder, so any shot fired in between shows as a difference.
    return {state.Record.ComputerShots, state.Record.LeftShots, state.Record.SunkOrder};
}

using evening::DrawEnding;
using evening::DrawEntry;
using testing_support::kGiveUpAt;
using testing_support::kNames;
using testing_support::ProgramRun;

// Virtual milliseconds on the run's clock: the list is opened at 50, the key is pressed at 200 and
// the outcome is read at 700, so each step comes after the one before has had its turn in the
// program's loop.
constexpr toolkit::Tick kOpenAt = 50;
constexpr toolkit::Tick kPressAt = 200;
constexpr toolkit::Tick kLookAt = 700;

/** The first window the key goes to: the control with the focus, or the window itself. */
QWidget* KeyTarget(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }

/** A key pressed and let go, as a remote sends it, to whatever of `window` has the focus. */
void Press(QWidget* window, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // KeyTarget is asked again for the release because the press may have moved the focus or
    // closed a dialog; the release then goes wherever the focus is now.
    QCoreApplication::sendEvent(KeyTarget(window), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(KeyTarget(window), &release);
}

// Returns null when no top-level widget named BlackScreen is visible, so a hidden one counts as no
// cover; callers use null as "the screen is not black".
QWidget* BlackScreen() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("BlackScreen") && widget->isVisible()) return widget;
    return nullptr;
}

/** The program with the guests' list opened from a file and a record of draws; nothing started. */
class RemoteRun {
public:
    // Each draw's seed is the next count of `seeds` (1 for the first draw, 2 for the second), so
    // every run of a case replays the same battles.
    RemoteRun()
        : run(QStringLiteral(DARIVO_RUN_DIR), 3, [this] { return ++seeds; }),
          record(folder.filePath(QStringLiteral("draws.jsonl"))),
          listPath(folder.filePath(QStringLiteral("guests.txt"))) {
        // The guests' list goes to a real file because New1Click takes its path from the file
        // dialog's queued answer.
        QFile list(listPath);
        list.open(QIODevice::WriteOnly);
        list.write(kNames.toUtf8());
        list.close();
        app::TMainForm& form = run.form();
        form.Tonight.SetRecord(&record);
        // Animations and sound off.
        form.Animations1->SetChecked(false);
        form.Sound1->SetChecked(false);
        // Today's Players is left open for the keys under test; AcceptPlayers turns answering it
        // back on for tests that need a battle.
        run.acceptProfiles = false;
        run.At(kOpenAt, [this, &form] {
            // The answer is queued before New1Click so that the file dialog the click opens finds
            // listPath waiting.
            run.toolkit().fileDialogs.answers.push_back(listPath);
            form.New1Click();
        });
        // A backstop: at kGiveUpAt the form is closed, so a run whose own closing step never comes
        // still ends.
        run.At(kGiveUpAt, [&form] { form.Close(); });
    }

    app::TMainForm& form() { return run.form(); }
    dialogs::TProfilesDlg& players() { return run.program().ProfilesDlg(); }
    dialogs::TWinnerDlg& winner() { return run.program().WinnerDlg(); }

    /** Once the Winner dialog is up: `act` on it (once), then the program closes when it has gone. */
    void AtTheWinner(std::function<void()> act) {
        // The timer's handler is a copy each time it runs: what it remembers lives outside it.
        auto acted = std::make_shared<bool>(false);
        run.Every(50, [this, act = std::move(act), acted] {
            // Two phases share one flag: the first tick that finds the dialog modal acts, and
            // every later tick after it has closed calls Close until the run ends.
            if (!*acted && winner().IsModal()) {
                *acted = true;
                act();
            } else if (*acted && !winner().IsModal()) {
                form().Close();
            }
        });
    }

    /** Once the battle has sunk `ships` ships and the next shot is on its way: `act` (once). */
    void OnceAShipIsSunk(std::function<void()> act, std::size_t ships = 1) {
        auto acted = std::make_shared<bool>(false);
        run.Every(5, [this, act = std::move(act), acted, ships] {
            // Waits for three things: not yet acted, at least `ships` entries in SunkOrder (ships
            // = 3 waits for the third sinking), and Timer1 enabled, so `act` lands while the
            // battle is running rather than in a pause.
            if (*acted || run.state().Record.SunkOrder.size() < ships || !form().Timer1.Enabled()) return;
            *acted = true;
            act();
        });
    }

    /** Today's Players is answered with OK as soon as it comes up. */
    void AcceptPlayers() {
        run.Every(20, [this] {
            // Clicks only while the modal result is still mrNone, so a tick that comes after OK or
            // Cancel but before the dialog closes does not click again.
            if (players().IsModal() && players().GetModalResult() == toolkit::mrNone) players().OKBtn.Click();
        });
    }

    // Reads the record file afresh on each call, so it sees every draw written up to now.
    std::vector<DrawEntry> Entries() { return record.Read().entries; }

    // Members are initialized in this order, which the constructor relies on: run's seed lambda
    // increments `seeds`, and record and listPath take their paths from `folder`.
    std::uint64_t seeds = 0;
    QTemporaryDir folder;
    ProgramRun run;
    evening::DrawRecord record;
    QString listPath;
};

// ---- The main window before a draw --------------------------------------------------------

TEST(PresenterKeys, OnTheMainWindowEachKeyDoesWhatTheTableSays) {
    // One row per key: `inEditor` puts the focus in the guests' list first; the four results say
    // whether Today's Players opened, whether the screen went full or black, and whether the
    // list's text changed.
    struct Case {
        const char* what;
        int key;
        const char* text;
        bool inEditor;
        bool drawBegins;
        bool fullScreen;
        bool black;
        bool typed;
    };
    // The same Space, Enter, full stop and B that act on the window are typed into the list when
    // it has the focus; F5 fills the screen from either place.
    const Case cases[] = {
        {"Page Down starts", Qt::Key_PageDown, "", false, true, false, false, false},
        {"Right starts", Qt::Key_Right, "", false, true, false, false, false},
        {"Space starts", Qt::Key_Space, " ", false, true, false, false, false},
        {"Enter starts", Qt::Key_Return, "\r", false, true, false, false, false},
        {"F5 fills the screen", Qt::Key_F5, "", false, false, true, false, false},
        {"a full stop is the black screen", Qt::Key_Period, ".", false, false, false, true, false},
        {"B is the black screen", Qt::Key_B, "b", false, false, false, true, false},
        {"Page Up does nothing", Qt::Key_PageUp, "", false, false, false, false, false},
        {"Space in the editor is typed", Qt::Key_Space, " ", true, false, false, false, true},
        {"Enter in the editor is typed", Qt::Key_Return, "\r", true, false, false, false, true},
        {"a full stop in the editor is typed", Qt::Key_Period, ".", true, false, false, false, true},
        {"B in the editor is typed", Qt::Key_B, "b", true, false, false, false, true},
        {"F5 in the editor fills the screen", Qt::Key_F5, "", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteRun remote;
        app::TMainForm& form = remote.form();
        // Left empty if the look at kLookAt never ran, which the first assertion reports as the
        // program ending early.
        std::optional<bool> drawBegan, covered, fullScreen;
        QString text;
        remote.run.At(kPressAt, [&] {
            if (c.inEditor) form.Memo1.SetFocus();
            // Latin-1 suffices: every text in the table is a single ASCII character, or empty for
            // keys that type nothing.
            Press(form.Window(), c.key, QString::fromLatin1(c.text));
        });
        remote.run.At(kLookAt, [&] {
            drawBegan = remote.players().IsModal();
            covered = BlackScreen() != nullptr;
            fullScreen = form.FullScreen();
            text = form.Memo1.Text();
            // Page Down lifts the black screen and Cancel closes Today's Players before Close, so
            // neither is still open when the form closes; the last expectation depends on this.
            if (QWidget* black = BlackScreen()) Press(black, Qt::Key_PageDown);
            if (remote.players().IsModal()) remote.players().CancelBtn.Click();
            form.Close();
        });
        remote.run.Run();
        ASSERT_TRUE(drawBegan.has_value()) << "the program ended early";
        EXPECT_EQ(*drawBegan, c.drawBegins);
        EXPECT_EQ(*covered, c.black);
        EXPECT_EQ(*fullScreen, c.fullScreen);
        // Typing is detected as any difference from kNames, the text that was loaded from the
        // file.
        EXPECT_EQ(text != kNames, c.typed) << text.toStdString();
        EXPECT_FALSE(BlackScreen()) << "any key lifts the black screen";
    }
}

// ---- The dialogs the room reads -----------------------------------------------------------

TEST(PresenterKeys, InTodaysPlayersNextIsOkAndEscapeLeavesFullScreenBeforeItCancels) {
    struct Case {
        const char* what;
        bool fullScreen;
        int key;
        bool battleBegins;
        bool cancelled;
        bool stillFullScreen;
    };
    const Case cases[] = {
        {"Page Down is OK", false, Qt::Key_PageDown, true, false, false},
        {"Space is OK", false, Qt::Key_Space, true, false, false},
        {"Escape in a window is Cancel", false, Qt::Key_Escape, false, true, false},
        {"Escape on a full screen leaves it, the dialog stays", true, Qt::Key_Escape, false, false, false},
        {"Page Up does nothing", false, Qt::Key_PageUp, false, false, false},
        {"F5 fills the screen", false, Qt::Key_F5, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteRun remote;
        app::TMainForm& form = remote.form();
        bool stillAsked = false, fullScreenAfter = false;
        remote.run.At(kPressAt, [&] {
            // Full screen is set before Start so that Escape meets Today's Players over a full
            // screen.
            if (c.fullScreen) form.ShowFullScreen(true);
            form.DoItBtn.Click();
        });
        remote.run.At(kLookAt, [&] { Press(remote.players().Window(), c.key); });
        // Read 200 ms after the key; a dialog still up is then cancelled, so every case ends with
        // exactly one entry: Won if a battle began, otherwise Cancelled.
        remote.run.At(kLookAt + 200, [&] {
            stillAsked = remote.players().IsModal();
            fullScreenAfter = form.FullScreen();
            if (stillAsked) remote.players().CancelBtn.Click();
        });
        // Once a battle has begun, the room sees it to its winner.
        remote.AtTheWinner([&] { remote.winner().OKBtn.Click(); });
        // Closes the program when no draw is current; when a battle began, AtTheWinner closes it
        // after the winner.
        remote.run.At(kLookAt + 400, [&] {
            if (!remote.form().Tonight.Current()) form.Close();
        });
        remote.run.Run();
        const std::vector<DrawEntry> entries = remote.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].ending, c.battleBegins ? DrawEnding::Won : DrawEnding::Cancelled);
        // Still asked only where the key was neither OK nor Cancel: Escape on a full screen, Page
        // Up and F5.
        EXPECT_EQ(stillAsked, !c.battleBegins && !c.cancelled);
        EXPECT_EQ(fullScreenAfter, c.stillFullScreen);
        if (c.cancelled) {
            // As before Start: the list and its button, and the sea without the last battle.
            EXPECT_TRUE(form.Memo1.Visible());
            EXPECT_TRUE(form.DoItBtn.Visible());
            EXPECT_TRUE(form.MainLabel.Visible());
            // None of the guests' names is left on the sea.
            for (const auto& name : form.Names) EXPECT_FALSE(name->Visible());
        }
    }
}

TEST(PresenterKeys, TheWinnerIsTakenWithNextNeverWithNotHereAndNextThenBeginsTheNextDraw) {
    RemoteRun remote;
    remote.AcceptPlayers();
    remote.run.At(kPressAt, [&] { remote.form().DoItBtn.Click(); });
    bool nextDrawAsked = false, pressed = false;
    remote.run.Every(50, [&] {
        if (!pressed && remote.winner().IsModal()) {
            pressed = true;
            // Even with Not Here under the operator's thumb, the remote's Space is OK.
            remote.winner().NotHereBtn.SetFocus();
            Press(remote.winner().Window(), Qt::Key_Space, QStringLiteral(" "));
            // Returns so that the dialog has a tick to close before the next step looks at it.
            return;
        }
        if (pressed && !remote.winner().IsModal() && !nextDrawAsked) {
            nextDrawAsked = true;
            // Page Down on the main window after the winner must start a second draw, which
            // appears as the record's second entry.
            Press(remote.form().Window(), Qt::Key_PageDown);
            remote.form().Close();
        }
    });
    remote.run.Run();
    const std::vector<DrawEntry> entries = remote.Entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].ending, DrawEnding::Won);
    EXPECT_EQ(entries[1].line, 2) << "after the winner, Next is Options > Play: the next draw";
}

// ---- A battle: no key stops or restarts it ------------------------------------------------

TEST(PresenterKeys, NoKeyStopsOrRestartsABattleAndTheBlackScreenHoldsIt) {
    RemoteRun remote;
    remote.AcceptPlayers();
    remote.run.At(kPressAt, [&] { remote.form().DoItBtn.Click(); });
    std::tuple<int, int, std::vector<int>> underTheCover, whenLifted;
    remote.OnceAShipIsSunk([&] {
        QWidget* window = remote.form().Window();
        // Every key the remote can send, while the battle runs; none may end it, restart it or ask
        // a question.
        for (const int key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                              Qt::Key_PageUp, Qt::Key_F5, Qt::Key_Escape})
            Press(window, key);
        // Show Names puts Start in reach: the remote's Next still does not press it.
        remote.form().ShowNames1Click();
        Press(window, Qt::Key_Space, QStringLiteral(" "));
        remote.form().HideNames1Click();
        // Snapshot taken before the full stop covers the screen, in the same call, so no shot can
        // fall between the two.
        underTheCover = Progress(remote.run.state());
        // Half a minute from now.
        remote.run.At(30000, [&] {
            whenLifted = Progress(remote.run.state());
            // This ASSERT ends only the lambda; the failure is still recorded for the test.
            ASSERT_NE(BlackScreen(), nullptr);
            Press(BlackScreen(), Qt::Key_B);
        });
        Press(window, Qt::Key_Period, QStringLiteral("."));
    });
    remote.AtTheWinner([&] { remote.winner().OKBtn.Click(); });
    remote.run.Run();

    // A non-empty sunk list proves the block ran, so the equality below is not between two empty
    // snapshots.
    ASSERT_FALSE(std::get<2>(underTheCover).empty());
    EXPECT_EQ(whenLifted, underTheCover) << "half a minute under the black screen, not a shot was fired";
    EXPECT_TRUE(remote.run.toolkit().messages.questions.isEmpty()) << "no key even asked";
    EXPECT_TRUE(remote.run.toolkit().messages.errors.isEmpty())
        << remote.run.toolkit().messages.errors.join('|').toStdString();
    const std::vector<DrawEntry> entries = remote.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ending, DrawEnding::Won) << "the battle went on to its winner";
    // All four sunk ships are in the winner's entry.
    EXPECT_EQ(entries[0].sunkOrder.size(), 4);
}

// ---- Slips ---------------------------------------------------------------------------------

TEST(Slips, TheRightButtonTheCloseButtonAndStartAskBeforeTheyEndADraw) {
    enum class Slip { RightButton, CloseButton, Start };
    struct Case {
        const char* what;
        Slip slip;
        bool answer;
        const char* question;
        DrawEnding ending;
    };
    const Case cases[] = {
        {"right button, No: the battle goes on", Slip::RightButton, false,
         "Stop this draw? It is kept in the record as stopped.", DrawEnding::Won},
        {"right button, Yes: stopped", Slip::RightButton, true, "Stop this draw? It is kept in the record as stopped.",
         DrawEnding::Stopped},
        {"close button, No: the battle goes on", Slip::CloseButton, false,
         "A draw is playing. Close the program anyway?", DrawEnding::Won},
        {"close button, Yes: closed", Slip::CloseButton, true, "A draw is playing. Close the program anyway?",
         DrawEnding::Closed},
        {"Start, No: the battle goes on", Slip::Start, false, "Are you sure you want to reset and start play over?",
         DrawEnding::Won},
        {"Start, Yes: started over", Slip::Start, true, "Are you sure you want to reset and start play over?",
         DrawEnding::Restarted},
    };
    // Early in the battle, and with two players left.
    for (const std::size_t sunk : {std::size_t{1}, std::size_t{3}})
    for (const Case& c : cases) {
        // Each row runs twice, after the first and after the third ship, and the two traces tell
        // which run failed.
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(testing::Message() << sunk << " sunk");
        RemoteRun remote;
        remote.AcceptPlayers();
        app::TMainForm& form = remote.form();
        remote.run.At(kPressAt, [&] { form.DoItBtn.Click(); });
        std::tuple<int, int, std::vector<int>> whileAsked, whenAsked;
        // Called while the question box is open: 60 000 virtual ms are processed between the two
        // snapshots, so a battle that went on would show a change.
        remote.run.toolkit().messages.whileOpen = [&] {
            // The operator reads the question for a minute; the battle waits.
            whenAsked = Progress(remote.run.state());
            remote.run.toolkit().app.WaitProcessing(60000);
            whileAsked = Progress(remote.run.state());
        };
        remote.OnceAShipIsSunk([&] {
            // The answer is queued just before the slip, so it goes to the one question the slip
            // raises.
            remote.run.toolkit().messages.answers = {c.answer};
            switch (c.slip) {
                case Slip::RightButton: {
                    // A right press at (300, 200) in the show's client widget, with its global
                    // position mapped from there, as a real click would carry.
                    const QPointF at(300, 200);
                    QMouseEvent click(QEvent::MouseButtonPress, at, form.ClientWidget()->mapToGlobal(at),
                                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(form.ClientWidget(), &click);
                    break;
                }
                case Slip::CloseButton: {
                    // Sent straight to the window, as the title bar's close button does.
                    QCloseEvent close;
                    QCoreApplication::sendEvent(form.Window(), &close);
                    break;
                }
                case Slip::Start:
                    // Show Names brings Start into reach, so DoItBtn can be clicked mid-battle.
                    form.ShowNames1Click();
                    form.DoItBtn.Click();
                    break;
            }
            // Cleared so that any later message box does not wait another minute.
            remote.run.toolkit().messages.whileOpen = {};
            // A draw stopped or started over leaves nothing for the room to wait for.
            if (!form.Tonight.BattleShowing() || c.ending == DrawEnding::Restarted) form.Close();
        }, sunk);
        remote.AtTheWinner([&] { remote.winner().OKBtn.Click(); });
        remote.run.Run();

        // Exactly one question; on failure, up to the first three are printed.
        ASSERT_EQ(remote.run.toolkit().messages.questions.size(), 1)
            << remote.run.toolkit().messages.questions.mid(0, 3).join('|').toStdString();
        EXPECT_EQ(remote.run.toolkit().messages.questions[0], QString::fromUtf8(c.question));
        // The question came right after the `sunk`-th ship, before another went down.
        EXPECT_EQ(std::get<2>(whenAsked).size(), sunk);
        EXPECT_EQ(whileAsked, whenAsked) << "not a shot was fired while the question was up";
        const std::vector<DrawEntry> entries = remote.Entries();
        ASSERT_FALSE(entries.empty());
        // After No, AtTheWinner takes the battle to its winner, so the first entry is Won.
        EXPECT_EQ(entries[0].ending, c.ending);
    }
}

}  // namespace
