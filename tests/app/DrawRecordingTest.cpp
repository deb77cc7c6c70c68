// The record of draws as the program writes it, and a draw that comes out the same from its seed
// however it is shown.
#include "BattleFixtures.h"
#include "app/OnScopeExit.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "dialogs/TProfilesDlg.h"
#include "evening/DrawRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace {

using evening::DrawEnding;
using evening::DrawEntry;
using testing_support::GameOptions;
using testing_support::GameRun;
using testing_support::kGiveUpAt;
using testing_support::kNames;
using testing_support::kStartAt;
using testing_support::ProgramRun;

/** The program with a name list opened from a file and a record of draws, Start pressed at kStartAt. */
class RecordedRun {
public:
    // Builds the program run with a seed source that returns 1, then 2, and so on, one value per
    // call, so the first draw of any RecordedRun is seeded 1 and the next 2; the tests check the
    // recorded seeds against exactly these values.
    explicit RecordedRun(bool animations = false, const QString& names = kNames,
                         evening::DrawRule rule = evening::kCurrentDrawRule)
        : run(QStringLiteral(DARIVO_RUN_DIR), 3, [this] { return ++seeds; }),
          record(folder.filePath(QStringLiteral("draws.jsonl"))),
          listPath(folder.filePath(QStringLiteral("guests.txt"))) {
        {
            // Scoped so the file is closed before the program opens it at kStartAt / 2; the names
            // are written as UTF-8, so a name such as kLongName keeps its non-ASCII letters.
            QFile list(listPath);
            list.open(QIODevice::WriteOnly);
            list.write(names.toUtf8());
        }
        app::TMainForm& form = run.form();
        form.RuleOfDraws = rule;
        // From here on every draw the evening makes is appended as a line of draws.jsonl in the
        // temporary folder, which Entries() reads back.
        form.Tonight.SetRecord(&record);
        form.Animations1->SetChecked(animations);
        form.Sound1->SetChecked(false);
        dialogs::TProfilesDlg& profiles = run.program().ProfilesDlg();
        // Keeps the dialog's earlier handler by value and calls it last. While the dialog is up
        // with no answer yet, it takes the five captions of form.Names and stores them only if
        // they differ from the last five stored, so a dialog activated twice for one draw adds one
        // entry to drawn. The test's inTheDialog hook then runs, if one is set.
        profiles.OnActivate = [this, &form, &profiles, activate = profiles.OnActivate] {
            if (profiles.IsModal() && profiles.GetModalResult() == toolkit::mrNone) {
                QStringList five;
                for (const auto& name : form.Names) five << name->Caption();
                if (drawn.empty() || drawn.back() != five) drawn.push_back(five);
                if (inTheDialog) inTheDialog(profiles);
            }
            if (activate) activate();
        };
        // Puts listPath in the file dialog's queue of answers before New1Click, so the list is
        // already open when Start is pressed at kStartAt.
        run.At(kStartAt / 2, [this, &form] {
            run.toolkit().fileDialogs.answers.push_back(listPath);
            form.New1Click();
        });
        run.At(kStartAt, [&form] { form.DoItBtnClick(); });
        // A last close, so a run whose test never closes the program still ends.
        run.At(kGiveUpAt, [&form] { form.Close(); });
    }

    /** Does `action` once the battle has sunk its first ship, and closes the program `closeAfterMs` later. */
    void OnceAShipIsSunk(std::function<void(app::TMainForm&)> action, toolkit::Tick closeAfterMs) {
        // Polls every 5 ticks. The first pass that finds a sunk ship stores the tick and a copy of
        // SunkOrder, then runs action; actedAt keeps it from running twice. Once closeAfterMs has
        // passed since then, each pass closes the form; with 0 the close comes on the next pass, 5
        // ticks later.
        run.Every(5, [this, action = std::move(action), closeAfterMs] {
            app::TMainForm& form = run.form();
            const toolkit::Tick now = run.toolkit().clock.TickCount();
            if (actedAt && now - *actedAt >= closeAfterMs) form.Close();
            if (actedAt || run.state().Record.SunkOrder.empty()) return;
            actedAt = now;
            sunkWhenActed = run.state().Record.SunkOrder;
            action(form);
        });
    }

    /**
     * Says OK to the Winner dialog, does `then` once it has gone, and closes the program; the
     * winner shown is kept.
     */
    const QString& OnceTheWinnerIsShown(std::function<void(app::TMainForm&)> then) {
        // Works in two stages: first it waits for the Winner dialog to be modal, copies its
        // caption into shownWinner and clicks OK; later, once the dialog is no longer modal, it
        // runs then and closes the form, and the mutable done flag stops every pass after that.
        // The reference returned is to the member, which is still empty until run.Run() reaches
        // the winner, so callers read it only after Run.
        run.Every(50, [this, then = std::move(then), done = false]() mutable {
            dialogs::TWinnerDlg& dialog = run.program().WinnerDlg();
            if (done) return;
            if (shownWinner.isEmpty()) {
                if (!dialog.IsModal()) return;
                shownWinner = dialog.WinnerName.Caption();
                dialog.OKBtn.Click();
                return;
            }
            if (dialog.IsModal()) return;
            done = true;
            then(run.form());
            run.form().Close();
        });
        return shownWinner;
    }

    // Only an expectation on skipped lines, so a file with unreadable lines still hands its good
    // entries to the caller's asserts.
    std::vector<DrawEntry> Entries() {
        const evening::DrawRecord::Contents contents = record.Read();
        EXPECT_EQ(contents.skippedLines, 0);
        return contents.entries;
    }

    /** What every line of this run holds whatever its ending. */
    void ExpectDrawnFromTheList(const DrawEntry& entry, std::uint64_t seed, const QStringList& five) {
        EXPECT_EQ(entry.seed, seed);
        EXPECT_EQ(entry.listFile, listPath);
        EXPECT_EQ(entry.listSha256, evening::HashListText(kNames));
        EXPECT_EQ(entry.rule, evening::DrawRule::Names);
        EXPECT_EQ(entry.listNames, 8);
        EXPECT_EQ(entry.players, five);
        EXPECT_FALSE(entry.excludePastWinners);
        EXPECT_TRUE(entry.time.isValid());
    }

    // Declared first on purpose: members are built in this order, so seeds exists before run is
    // given the lambda that increments it, and folder exists before record and listPath take paths
    // inside it.
    std::uint64_t seeds = 0;
    QTemporaryDir folder;
    ProgramRun run;
    evening::DrawRecord record;
    QString listPath;
    // One entry per distinct five the Profiles dialog showed, in the order shown; a redraw adds a
    // second entry.
    std::vector<QStringList> drawn;
    // Called from the Profiles dialog's activation with the dialog up and unanswered; tests use it
    // to click OK, Cancel or New Players.
    std::function<void(dialogs::TProfilesDlg&)> inTheDialog;
    std::optional<toolkit::Tick> actedAt;
    // The SunkOrder as it was when OnceAShipIsSunk acted, which the recorded line of a draw ended
    // mid-battle must match.
    std::vector<int> sunkWhenActed;
    QString shownWinner;
};

// Turns the game's std::vector of slots into the QList type that DrawEntry::sunkOrder is compared
// as.
QList<int> AsList(const std::vector<int>& slots) { return QList<int>(slots.begin(), slots.end()); }

TEST(DrawRecording, AWonDrawRecordsTheFiveTheSunkOrderAndTheWinnerTheRoomSaw) {
    RecordedRun recorded;
    // The returned reference is filled only during Run below.
    const QString& shownWinner = recorded.OnceTheWinnerIsShown([](app::TMainForm&) {});
    recorded.run.Run();

    const std::vector<DrawEntry> entries = recorded.Entries();
    ASSERT_EQ(entries.size(), 1u) << "the close after the win ends no draw";
    ASSERT_EQ(recorded.drawn.size(), 1u);
    recorded.ExpectDrawnFromTheList(entries[0], 1, recorded.drawn[0]);
    EXPECT_EQ(entries[0].ending, DrawEnding::Won);
    EXPECT_FALSE(shownWinner.isEmpty());
    EXPECT_EQ(entries[0].winner, shownWinner);
    // The recorded order must equal the game's own SunkOrder, and a won draw must have four ships
    // sunk out of five.
    EXPECT_EQ(entries[0].sunkOrder, AsList(recorded.run.state().Record.SunkOrder));
    ASSERT_EQ(entries[0].sunkOrder.size(), 4);
    // The winner is the player whose ship is the one not sunk.
    int survivor = 1 + 2 + 3 + 4 + 5;
    // Slots run 1 to 5 and add up to 15; taking away the sunk four leaves the one not sunk. For a
    // sunk order of 2, 5, 1, 4 that is 15 - 12 = 3, so the winner must be players[2]. value()
    // gives an empty string for an index out of range, so a bad slot fails the comparison without
    // a crash.
    for (const int slot : entries[0].sunkOrder) survivor -= slot;
    EXPECT_EQ(entries[0].winner, entries[0].players.value(survivor - 1));
}

TEST(DrawRecording, FileDrawHistoryListsTheDrawJustWon) {
    RecordedRun recorded;
    dialogs::TDrawHistoryDlg& history = recorded.run.program().DrawHistoryDlg();
    QStringList row;
    // The earlier handler runs first so the table is filled before it is read. The row is copied
    // only while the table holds exactly one draw; with any other count row stays empty and the
    // size check below fails.
    history.OnActivate = [&, activate = history.OnActivate] {
        if (activate) activate();
        if (!history.IsModal() || history.GetModalResult() != toolkit::mrNone) return;
        for (int column = 0; column < history.Draws.ColumnCount() && history.Draws.Count() == 1; ++column)
            row << history.Draws.Cell(0, column);
        history.CloseBtn.Click();
    };
    const QString& shownWinner =
        recorded.OnceTheWinnerIsShown([](app::TMainForm& shown) { shown.DrawHistory1->Click(); });
    recorded.run.Run();

    ASSERT_EQ(row.size(), 5) << "the draw is listed, alone";
    // The list column shows the file name alone, not the full path stored in the entry.
    EXPECT_EQ(row[1], QStringLiteral("guests.txt"));
    EXPECT_EQ(row[2], recorded.drawn.at(0).join(QStringLiteral(", ")));
    EXPECT_EQ(row[3], QString()) << "no prizes were set";
    EXPECT_EQ(row[4], shownWinner);
}

// One way of ending a draw while ships are still afloat: the action done at the first sinking, the
// ending the record must show, and whether that action starts a second draw.
struct MidBattleEnding {
    const char* name;
    std::function<void(app::TMainForm&)> action;
    DrawEnding ending;
    bool anotherDrawFollows;
};

class EndedMidBattle : public testing::TestWithParam<MidBattleEnding> {};

TEST_P(EndedMidBattle, TheLineSaysHowAndKeepsTheShipsSunkSoFar) {
    const MidBattleEnding& c = GetParam();
    RecordedRun recorded;
    // Acts at the first sinking and closes three seconds later, which gives a restarted draw time
    // to begin before the close ends it.
    recorded.OnceAShipIsSunk(c.action, 3000);
    recorded.run.Run();

    const std::vector<DrawEntry> entries = recorded.Entries();
    ASSERT_EQ(entries.size(), c.anotherDrawFollows ? 2u : 1u);
    // drawn can hold more fives than there are lines, so only the lower bound is asserted.
    ASSERT_GE(recorded.drawn.size(), entries.size());
    recorded.ExpectDrawnFromTheList(entries[0], 1, recorded.drawn[0]);
    EXPECT_EQ(entries[0].ending, c.ending);
    EXPECT_TRUE(entries[0].winner.isEmpty());
    // The line keeps the ships sunk up to the moment of the action, taken from the snapshot and
    // not from the game's state at the end.
    EXPECT_EQ(entries[0].sunkOrder, AsList(recorded.sunkWhenActed));
    if (c.anotherDrawFollows) {
        // Begun with a seed of its own, and closed three seconds in.
        recorded.ExpectDrawnFromTheList(entries[1], 2, recorded.drawn[1]);
        EXPECT_EQ(entries[1].ending, DrawEnding::Closed);
    }
}

// A right click at (5, 5) on the form stops the battle, New Player restarts it with a fresh draw,
// and Close ends the program; each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndedMidBattle,
    testing::Values(MidBattleEnding{"Stopped",
                                    [](app::TMainForm& form) { form.FormMouseDown(toolkit::MouseButton::Right, 5, 5); },
                                    DrawEnding::Stopped, false},
                    MidBattleEnding{"Restarted", [](app::TMainForm& form) { form.NewPlayer->Click(); },
                                    DrawEnding::Restarted, true},
                    MidBattleEnding{"Closed", [](app::TMainForm& form) { form.Close(); }, DrawEnding::Closed, false}),
    [](const testing::TestParamInfo<MidBattleEnding>& tested) { return std::string(tested.param.name); });

TEST(DrawRecording, CancelInTheDialogEndsTheDrawBeforeAnyBattle) {
    RecordedRun recorded;
    // Auto-accept is turned off so the hook's Cancel answers the dialog, and no battle starts.
    recorded.run.acceptProfiles = false;
    recorded.inTheDialog = [](dialogs::TProfilesDlg& profiles) { profiles.CancelBtn.Click(); };
    // Nothing else closes this run, so the close comes at 5000 ticks.
    recorded.run.At(5000, [&] { recorded.run.form().Close(); });
    recorded.run.Run();

    const std::vector<DrawEntry> entries = recorded.Entries();
    ASSERT_EQ(entries.size(), 1u);
    recorded.ExpectDrawnFromTheList(entries[0], 1, recorded.drawn[0]);
    EXPECT_EQ(entries[0].ending, DrawEnding::Cancelled);
    EXPECT_TRUE(entries[0].sunkOrder.isEmpty()) << "an earlier game's sinkings are not this draw's";
}

TEST(DrawRecording, NewPlayersEndsOneDrawAndBeginsAnotherWithItsOwnSeed) {
    RecordedRun recorded;
    recorded.run.acceptProfiles = false;
    bool redrawn = false;
    // Only the first activation asks for new players; every activation then clicks OK, so the
    // second five goes on to a battle.
    recorded.inTheDialog = [&](dialogs::TProfilesDlg& profiles) {
        if (!redrawn) {
            redrawn = true;
            profiles.NewPlayersBtn.Click();
        }
        profiles.OKBtn.Click();
    };
    // A delay of 0 closes the program on the poll after the first sinking, ending the second draw
    // as Closed.
    recorded.OnceAShipIsSunk([](app::TMainForm& form) { form.Close(); }, 0);
    recorded.run.Run();

    const std::vector<DrawEntry> entries = recorded.Entries();
    ASSERT_EQ(entries.size(), 2u);
    recorded.ExpectDrawnFromTheList(entries[0], 1, recorded.drawn[0]);
    EXPECT_EQ(entries[0].ending, DrawEnding::Redrawn);
    QStringList afterRedraw;
    // The captions can carry a "RIP: " mark during the battle; it is removed so they compare with
    // the names recorded at the draw.
    for (const auto& name : recorded.run.form().Names)
        afterRedraw << QString(name->Caption()).remove(QStringLiteral("RIP: "));
    recorded.ExpectDrawnFromTheList(entries[1], 2, afterRedraw);
    EXPECT_EQ(entries[1].ending, DrawEnding::Closed);
    EXPECT_EQ(entries[1].sunkOrder, AsList(recorded.sunkWhenActed));
}

TEST(DrawRecording, TheDialogsShowTheNumberEachDrawTakesInTheRecord) {
    RecordedRun recorded;
    {
        // Two draws of an earlier hour, the second torn by a power cut: each still counts as a line.
        QFile file(recorded.record.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray line = evening::EntryToJsonLine(DrawEntry{});
        // A whole line of a default entry followed by the first 10 bytes of a second copy, leaving
        // a torn line with no line end.
        file.write(line + line.left(10));
    }
    recorded.run.acceptProfiles = false;
    QString shownFirst, shownAfterRedraw;
    recorded.inTheDialog = [&](dialogs::TProfilesDlg& profiles) {
        if (shownFirst.isEmpty()) {
            // Caught before and after New Players in the same activation, so the number shown for
            // the redraw is the one the dialog updates.
            shownFirst = profiles.DrawNumber.Caption();
            profiles.NewPlayersBtn.Click();
            shownAfterRedraw = profiles.DrawNumber.Caption();
        }
        EXPECT_TRUE(profiles.DrawNumber.Visible());
        profiles.OKBtn.Click();
    };
    QString shownWithWinner;
    // Polls for the Winner dialog so its draw number is read before OnceTheWinnerIsShown clicks
    // OK.
    recorded.run.Every(50, [&] {
        dialogs::TWinnerDlg& winner = recorded.run.program().WinnerDlg();
        if (winner.IsModal() && shownWithWinner.isEmpty()) shownWithWinner = winner.DrawNumber.Caption();
    });
    recorded.OnceTheWinnerIsShown([](app::TMainForm&) {});
    recorded.run.Run();

    EXPECT_EQ(shownFirst, QStringLiteral("Draw 3"));
    EXPECT_EQ(shownAfterRedraw, QStringLiteral("Draw 4")) << "the redrawn draw has a line of its own";
    EXPECT_EQ(shownWithWinner, QStringLiteral("Draw 4"));
    // Read directly rather than through Entries(), which expects no skipped lines; only the two
    // new draws are asserted, with their line numbers.
    const std::vector<DrawEntry> entries = recorded.record.Read().entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ending, DrawEnding::Redrawn);
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].ending, DrawEnding::Won);
    EXPECT_EQ(entries[1].line, 4) << "as darivo-sim --replay --draw 4 finds it";
}

TEST(DrawRecording, ARecordThatCannotBeWrittenWarnsOnceAndTheDrawsGoOn) {
    RecordedRun recorded;
    // A file where the record's folder should be.
    const QString blocked = recorded.folder.filePath(QStringLiteral("blocked"));
    {
        // An empty file created where the record expects a folder, so appends to a path under it
        // fail.
        QFile file(blocked);
        file.open(QIODevice::WriteOnly);
    }
    evening::DrawRecord unwritable(blocked + QStringLiteral("/draws.jsonl"));
    // Replaces the record set by the constructor, so every draw of this run tries to write and
    // fails.
    recorded.run.form().Tonight.SetRecord(&unwritable);
    // Two draws stopped by Options > Play, then the third's winner.
    int restarts = 0;
    QString winner;
    // Polls every 5 ticks. When the Winner dialog is up it keeps the winner, clicks OK and closes.
    recorded.run.Every(5, [&] {
        app::TMainForm& form = recorded.run.form();
        dialogs::TWinnerDlg& dialog = recorded.run.program().WinnerDlg();
        if (dialog.IsModal() && winner.isEmpty()) {
            winner = dialog.WinnerName.Caption();
            dialog.OKBtn.Click();
            form.Close();
        }
        // Restarts at most twice, each time when exactly one ship is sunk; StartRequested being
        // false keeps a second click from landing before the restarted draw has started.
        if (restarts < 2 && recorded.run.state().Record.SunkOrder.size() == 1 && !recorded.run.state().StartRequested) {
            ++restarts;
            form.NewPlayer->Click();
        }
    });
    recorded.run.Run();

    EXPECT_EQ(restarts, 2);
    EXPECT_FALSE(winner.isEmpty()) << "the draws went on to a winner";
    // Three draws fail to be written, yet only one warning may appear; the joined warnings are
    // printed if the count differs.
    EXPECT_EQ(recorded.run.toolkit().messages.warnings.size(), 1)
        << recorded.run.toolkit().messages.warnings.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(recorded.run.toolkit().messages.warnings.value(0).contains(QStringLiteral("record of draws")));
}

// ---------------------------------------------------------------------------------------------
// The same seed, the same draw

struct Outcome {
    // Everything a draw decides, compared as a whole by the defaulted operator.
    QStringList players;
    std::vector<int> sunk;
    QString winner;
    bool operator==(const Outcome&) const = default;
};

struct ShowVariant {
    const char* name;
    bool animations;
    bool sound;
    int jitterMs;  ///< 0 for none, else the most a pass is held up by, at irregular moments
};

// Plays one whole draw with the draw's seed fixed and the program's own seed and way of showing
// varied, and returns the five, the order of sinking and the winner.
Outcome PlayDraw(std::uint64_t drawSeed, std::uint32_t programSeed, const ShowVariant& variant) {
    GameOptions options;
    options.animations = variant.animations;
    options.sound = variant.sound;
    GameRun game(programSeed, options, drawSeed);
    if (variant.jitterMs > 0) {
        // A slow, busy machine: passes of the loop held up by a few milliseconds at odd moments.
        auto jitter = std::make_shared<model::SeededRandom>(programSeed * 7 + 1);
        // Every 7 ticks the loop is held busy for a delay drawn from that generator and bounded by
        // jitterMs.
        game.run.Every(7, [&game, jitter, most = variant.jitterMs] {
            game.run.toolkit().app.WaitBusy(static_cast<toolkit::Tick>(jitter->Random(most + 1)));
        });
    }
    game.Play();
    return {game.players, game.run.state().Record.SunkOrder, game.winner};
}

TEST(DrawReplay, TheSameSeedGivesTheSameFiveSunkOrderAndWinnerHoweverTheDrawIsShown) {
    const ShowVariant variants[] = {
        {"plain", false, false, 0},  {"animations", true, false, 0},
        {"sound", false, true, 0},   {"animations and sound", true, true, 0},
        {"jittered", true, true, 9},
    };
    // Each draw seed adds its (five, sunk order) pair; if two seeds gave the same game the set
    // would end with one pair and the last check fails.
    std::set<std::tuple<QStringList, std::vector<int>>> distinct;
    for (const std::uint64_t drawSeed : {0x5eedULL, 0xfeedfacecafebeefULL}) {
        // The program's own generator is seeded differently each time: only the draw's seed counts.
        std::uint32_t programSeed = 11;
        // The plain way of showing with program seed 11 is the reference; each variant after it,
        // plain included, uses program seeds 12 to 16.
        const Outcome first = PlayDraw(drawSeed, programSeed, variants[0]);
        ASSERT_FALSE(first.winner.isEmpty());
        ASSERT_EQ(first.sunk.size(), 4u);
        distinct.insert({first.players, first.sunk});
        for (const ShowVariant& variant : variants) {
            SCOPED_TRACE(std::string(variant.name) + ", draw seed " + std::to_string(drawSeed));
            const Outcome again = PlayDraw(drawSeed, ++programSeed, variant);
            EXPECT_EQ(again.players, first.players);
            EXPECT_EQ(again.sunk, first.sunk);
            EXPECT_EQ(again.winner, first.winner);
        }
    }
    EXPECT_EQ(distinct.size(), 2u) << "two seeds drew the same game: the seed is not what decides";
}

// ---------------------------------------------------------------------------------------------
// Past winners left out

TEST(ExcludePastWinners, APastWinnerIsNeverDrawnAgainWhileTheOptionIsOn) {
    // Three of the list's names, recorded below as past winners.
    const QStringList pastWinners{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    // Run once with the option on and once with it off, with the same past winners in the record.
    for (const bool exclude : {true, false}) {
        SCOPED_TRACE(exclude ? "excluded" : "not excluded");
        RecordedRun recorded;
        for (const QString& name : pastWinners) {
            DrawEntry won;
            won.time = QDateTime::currentDateTime();
            won.players = {name, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
            won.ending = DrawEnding::Won;
            // Typed differently the year before.
            won.winner = name.toUpper() + QLatin1Char(' ');
            // Append returns an empty string when the line was written.
            ASSERT_EQ(recorded.record.Append(won), QString());
        }
        app::TMainForm& form = recorded.run.form();
        form.ExcludePastWinners1->SetChecked(exclude);
        recorded.run.acceptProfiles = false;
        // Each draw is sent away at once with Cancel, and the next begun.
        recorded.inTheDialog = [](dialogs::TProfilesDlg& profiles) { profiles.CancelBtn.Click(); };
        int draws = 0;
        int pastWinnersDrawn = 0;
        bool drawing = false;
        // Every 20 ticks, once the list has had time to open and the first Start has passed, it
        // presses Start for a new draw; the drawing flag, cleared by OnScopeExit on every return,
        // keeps a pass that comes in during DoItBtnClick from starting another. After 100 draws it
        // closes.
        recorded.run.Every(20, [&] {
            // The dialog's own loop lets this timer in again while a draw is still on.
            if (drawing || recorded.run.toolkit().clock.TickCount() < 2 * kStartAt + 1000) return;
            drawing = true;
            const app::OnScopeExit done([&drawing] { drawing = false; });
            if (draws == 100) {
                form.Close();
                return;
            }
            ++draws;
            form.DoItBtnClick();
            // Each of the five captions that is a past winner's name adds one; the count has to
            // stay 0 while the option is on.
            for (const auto& name : form.Names) pastWinnersDrawn += pastWinners.contains(name->Caption());
        });
        recorded.run.Run();
        EXPECT_EQ(draws, 100);
        EXPECT_TRUE(recorded.run.toolkit().messages.errors.isEmpty())
            << recorded.run.toolkit().messages.errors.join(QStringLiteral(" | ")).toStdString();
        if (exclude) {
            EXPECT_EQ(pastWinnersDrawn, 0);
        } else {
            // Three of eight names in five-name draws: about 190 of 500 picks.
            EXPECT_GT(pastWinnersDrawn, 100) << "the test would not notice a past winner drawn";
        }
        const std::vector<DrawEntry> entries = recorded.Entries();
        // More than the three appended wins, so at least one draw of this run was recorded, and
        // the last one must carry the option's setting.
        ASSERT_GT(entries.size(), 3u);
        EXPECT_EQ(entries.back().excludePastWinners, exclude);
    }
}

TEST(ExcludePastWinners, TooFewNamesLeftIsRefusedWithItsOwnReasonAndNothingIsDrawn) {
    RecordedRun recorded;
    // Four past winners leave four of the eight listed names, one fewer than a draw of five needs.
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
        DrawEntry won;
        won.time = QDateTime::currentDateTime();
        won.players = {QString::fromLatin1(name), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d")};
        won.ending = DrawEnding::Won;
        won.winner = QString::fromLatin1(name);
        ASSERT_EQ(recorded.record.Append(won), QString());
    }
    app::TMainForm& form = recorded.run.form();
    form.ExcludePastWinners1->SetChecked(true);
    // Closes two seconds after Start, which is to be refused.
    recorded.run.At(kStartAt + 2000, [&form] { form.Close(); });
    recorded.run.Run();

    const QStringList& errors = recorded.run.toolkit().messages.errors;
    // Exactly one error, from Start, whose wording must name the past winners and not the list's
    // length.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Only 4 of the names have not won before")))
        << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("at least 5 names"))) << "that would send the operator to the list";
    EXPECT_TRUE(recorded.drawn.empty()) << "no dialog, no draw";
    // The record still holds only the four lines appended above.
    EXPECT_EQ(recorded.Entries().size(), 4u) << "a refusal is not a draw";
    EXPECT_EQ(recorded.run.state().GamePhase, 0) << "nothing of a game was set up";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One person, one chance: the draw over whole names, and the old draws replayed by their rule

namespace {
// Five names: one too long for a line of the editor, with blank lines and a line of spaces between.
const QString kLongName =
    QStringLiteral("Maximiliana Konstantinopoulou-Brzęczyszczykiewicz von Hohenzollern-Sigmaringen the Third of Many");
// Ann, kLongName, Bob, Cy and Di: five names spread over more lines than five, with a line of
// spaces and empty lines between them.
const QString kFiveAmongBlanks = QStringLiteral("Ann\n") + kLongName + QStringLiteral("\n   \n\nBob\n\nCy\nDi\n");
}  // namespace

TEST(DrawByNames, EachNameIsOneCandidateWholeHoweverTheEditorShowsIt) {
    RecordedRun recorded(false, kFiveAmongBlanks);
    recorded.OnceTheWinnerIsShown([](app::TMainForm&) {});
    recorded.run.Run();

    // More than eight displayed lines means the long name is wrapped, so a draw by displayed lines
    // would see different candidates from a draw by names.
    ASSERT_GT(recorded.run.form().Memo1.DisplayedLineCount(), 8) << "the long name is wrapped in the editor";
    ASSERT_EQ(recorded.drawn.size(), 1u);
    QStringList five = recorded.drawn[0];
    // Both lists are sorted, so the order of drawing does not count, only which five were drawn.
    five.sort();
    QStringList names{QStringLiteral("Ann"), kLongName, QStringLiteral("Bob"), QStringLiteral("Cy"),
                      QStringLiteral("Di")};
    names.sort();
    EXPECT_EQ(five, names) << "exactly five names: each drawn once, the long one whole";
    const std::vector<DrawEntry> entries = recorded.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].rule, evening::DrawRule::Names);
    EXPECT_EQ(entries[0].listNames, 5);
    EXPECT_TRUE(recorded.run.toolkit().messages.errors.isEmpty())
        << recorded.run.toolkit().messages.errors.join('\n').toStdString();
}

TEST(DrawByNames, FewerThanFiveNamesAreRefusedHoweverManyLinesTheyTake) {
    // Four names, one of them wrapped over several displayed lines, and lines of spaces.
    RecordedRun recorded(false, QStringLiteral("Ann\n") + kLongName + QStringLiteral("\n   \n   \nBob\nCy\n"));
    recorded.run.Run();

    const QString tooFew = QStringLiteral("There must be at least 5 names to choose from.");
    // The same refusal twice, and nothing else, is expected.
    EXPECT_EQ(recorded.run.toolkit().messages.errors, (QStringList{tooFew, tooFew}))
        << "once when the list opened, once at Start";
    EXPECT_TRUE(recorded.drawn.empty());
    EXPECT_TRUE(recorded.Entries().empty()) << "no draw began";
}

TEST(DrawByLines, ADrawRecordedByTheFirstRuleReplaysByItFromItsRecord) {
    // A record written before the draw went by names: its draw is played again by displayed lines.
    RecordedRun first(false, kFiveAmongBlanks, evening::DrawRule::Lines);
    first.OnceTheWinnerIsShown([](app::TMainForm&) {});
    first.run.Run();
    const std::vector<DrawEntry> entries = first.Entries();
    ASSERT_EQ(entries.size(), 1u);
    const DrawEntry& recorded = entries[0];
    EXPECT_EQ(recorded.rule, evening::DrawRule::Lines);
    // A Lines record keeps how many displayed lines there were, and each player is one of those
    // lines, possibly part of a wrapped name.
    EXPECT_EQ(recorded.listLines, first.run.form().Memo1.DisplayedLineCount());
    // The rule is left out of the line, so a Lines entry is written in the older format.
    EXPECT_FALSE(evening::EntryToJsonLine(recorded).contains("\"rule\"")) << "written as the first program wrote it";
    for (const QString& player : recorded.players)
        EXPECT_TRUE(first.run.form().Memo1.DisplayedLines().contains(player)) << "a displayed line, as then";

    // A second run with the same list and the recorded rule; its seed counter again starts at 1,
    // so it matches the recorded seed and the whole draw must come out the same.
    RecordedRun again(false, kFiveAmongBlanks, recorded.rule);
    again.OnceTheWinnerIsShown([](app::TMainForm&) {});
    again.run.Run();
    const std::vector<DrawEntry> replayed = again.Entries();
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(replayed[0].seed, recorded.seed);
    EXPECT_EQ(replayed[0].players, recorded.players);
    EXPECT_EQ(replayed[0].sunkOrder, recorded.sunkOrder);
    EXPECT_EQ(replayed[0].winner, recorded.winner);
}

TEST(DrawByLines, AReplayTakesTheLinesAsWrittenWhereTheRecordSaysNoneWasWrapped) {
    // Five lines, the long name among them: an editor that wraps it shows more lines than five.
    const QString list = QStringLiteral("Ann\nBob\nCy\nDi\n") + kLongName + QStringLiteral("\n");
    struct Case {
        const char* what;
        int linesWhenRecorded;
        bool longNameWhole;
    };
    // Two records of the same five lines: one counted 5 lines, as an editor that did not wrap
    // would; one counted as many lines as this editor displays.
    for (const Case& c : {Case{"recorded unwrapped, on a wider editor", 5, true},
                          Case{"recorded wrapped, as this editor shows it", 0, false}}) {
        SCOPED_TRACE(c.what);
        RecordedRun replay(false, list, evening::DrawRule::Lines);
        app::TMainForm& form = replay.run.form();
        // Sets the text here only to measure how many lines this editor displays before the run
        // starts.
        const int displayed = [&] {
            form.Memo1.SetText(list);
            return form.Memo1.DisplayedLineCount();
        }();
        ASSERT_GT(displayed, 5) << "this editor wraps the long name";
        // With 5 the replay takes the lines as written, so kLongName can be drawn whole; with the
        // displayed count it draws from the wrapped lines, and no candidate is the whole long
        // name.
        form.LinesWhenRecorded = c.linesWhenRecorded > 0 ? c.linesWhenRecorded : displayed;
        replay.OnceTheWinnerIsShown([](app::TMainForm&) {});
        replay.run.Run();

        ASSERT_EQ(replay.drawn.size(), 1u);
        EXPECT_EQ(replay.drawn[0].contains(kLongName), c.longNameWhole) << replay.drawn[0].join('|').toStdString();
        const std::vector<DrawEntry> entries = replay.Entries();
        ASSERT_EQ(entries.size(), 1u);
        // The record must keep the line count the replay was told to use, not the count this
        // editor shows.
        EXPECT_EQ(entries[0].listLines, *form.LinesWhenRecorded) << "the lines it drew from, as the record had them";
    }
}
