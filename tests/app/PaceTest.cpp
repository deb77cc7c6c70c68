// Options > Pace: the menu, and every part of the battle and its scenes at the chosen pace's
// share of the design's time, on the virtual clock; the sounds at their own length whatever the pace.

#include "BattleFixtures.h"
#include "dialogs/TWinnerDlg.h"
#include "model/ShipKind.h"
#include "presentation/Pace.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using presentation::Pace;
using testing_support::ArmedProgram;
using testing_support::kNames;
using testing_support::ProgramRun;
using toolkit::Tick;

// Checks the three Pace items and their single check mark, and that OnPaceChosen reports only
// choices made through the menu.
TEST(Pace, OptionsPaceOffersEachPaceWithACheckOnTheOneInUseAndTellsTheChoice) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    std::vector<Pace> told;
    // Each menu choice is reported through this callback; the test records them to tell clicks
    // apart from SetPace.
    form.OnPaceChosen = [&told](Pace pace) { told.push_back(pace); };
    const auto checks = [&form] {
        std::vector<bool> marks;
        for (const auto& item : form.Pace1->Items()) marks.push_back(item->Checked());
        return marks;
    };

    EXPECT_EQ(form.Pace1->Caption(), QStringLiteral("Pa&ce"));
    ASSERT_EQ(form.Pace1->Items().size(), 3u);
    EXPECT_EQ(form.Pace1->Items()[0]->Caption(), QStringLiteral("&Full"));
    EXPECT_EQ(form.Pace1->Items()[1]->Caption(), QStringLiteral("&Brisk"));
    EXPECT_EQ(form.Pace1->Items()[2]->Caption(), QStringLiteral("&Leisurely"));
    EXPECT_EQ(form.ShowPace(), Pace::Full) << "the design's timing until chosen otherwise";
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));

    form.Pace1->Items()[1]->Click();
    EXPECT_EQ(form.ShowPace(), Pace::Brisk);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
    form.Pace1->Items()[2]->Click();
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(told, (std::vector<Pace>{Pace::Brisk, Pace::Leisurely})) << "each choice, to be kept";

    // The pace kept from the last run is set without a choice to tell of.
    form.SetPace(Pace::Full);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(told.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Every part of the battle and its scenes at the pace's share of its time

/** A game set up and begun at the design's timing, then set to `pace`; its loop not running. */
class PacedGame : public ArmedProgram {
public:
    // The pace is set after ArmedProgram has already set up and begun the game at Full.
    explicit PacedGame(Pace pace) { form().SetPace(pace); }
};

/** Plays one part of a battle on `game`, and says how long it took in virtual milliseconds. */
using Part = std::function<Tick(PacedGame& game)>;

/** Runs the loop from a moment after its start until `done` says when the part ended. */
Tick LoopUntil(PacedGame& game, const std::function<void()>& begin, const std::function<bool()>& done,
               bool animations = false) {
    // Animations are off unless a part asks for them, so timing does not depend on the animations
    // setting.
    game.form().Animations1->SetChecked(animations);
    std::optional<Tick> began;
    std::optional<Tick> ended;
    // The part begins 100 ms into the loop, and its start time is taken on the virtual clock just
    // before.
    game.run.At(100, [&] {
        began = game.Now();
        begin();
    });
    // Polls every millisecond; the first time done() holds, the end time is taken and the window
    // is closed so the loop returns.
    game.run.Every(1, [&] {
        if (!began || ended || !done()) return;
        ended = game.Now();
        game.form().Close();
    });
    game.RunLoopWithoutShots(60000);
    // Returns 0 when the part never began or never ended; the caller's check that the Full time is
    // above 0 turns that into a failure.
    return began && ended ? *ended - *began : 0;
}

// For parts that run to the end inside one call; their time is the virtual clock's advance across
// it.
Tick Timed(PacedGame& game, const std::function<void()>& part) {
    const Tick before = game.Now();
    part();
    return game.Now() - before;
}

struct PartCase {
    std::string what;
    Part part;
};

std::vector<PartCase> Parts() {
    std::vector<PartCase> parts{
        {"the grids drawn line by line",
         [](PacedGame& game) { return Timed(game, [&] { game.form().MakeGrid(0, 100); }); }},
        {"a bomb's fall to the nearest row",
         [](PacedGame& game) { return Timed(game, [&] { game.form().DropBomb(9, 4); }); }},
        {"a bomb's fall to the farthest row",
         [](PacedGame& game) { return Timed(game, [&] { game.form().DropBomb(0, 4); }); }},
        {"a kamikaze's dive and the sinking that follows",
         [](PacedGame& game) { return Timed(game, [&] { game.form().KamikazeRun(); }); }},
        {"the left side's hold and glide until its shot lands",
         [](PacedGame& game) {
             return LoopUntil(
                 game, [&] { game.form().Player1Turn(); },
                 [&] {
                     // The shot has landed once the opponent's cell at the shot's row and column
                     // is marked 'M'.
                     return game.data().Player2Board.RowMajor(game.state().ShotRow, game.state().ShotColumn).Mark ==
                            'M';
                 });
         }},
        {"the final stage, from Weapon X to the Winner dialog",
         [](PacedGame& game) {
             game.form().Tonight.Decided({1, 2, 3, 4});
             dialogs::TWinnerDlg& winner = game.run.program().WinnerDlg();
             return LoopUntil(
                 game, [&] { game.form().ClickWeaponX(); },
                 [&] {
                     // Ends the part the first time the Winner dialog is modal, and clicks OK so
                     // the dialog closes and the loop can stop.
                     if (!winner.IsModal()) return false;
                     winner.OKBtn.Click();
                     return true;
                 });
         }},
    };
    for (const int kind : {0, 1, 2, 3, 4}) {
        parts.push_back({"the reaction to a first hit of ship " + std::to_string(kind + 1), [kind](PacedGame& game) {
                             // Takes the first cell of ship kind `kind` from the armed game.
                             const auto cell = game.CellsOf(kind).front();
                             return LoopUntil(
                                 game,
                                 [&game, cell] {
                                     game.state().TurnOwner = 2;
                                     // Marks the cell as hit and hands the turn to player 2 before
                                     // P1ShipHit, as a landed shot would; the part ends once the
                                     // turn is back with player 1.
                                     game.data().Player1Board.ColumnMajor(cell.first, cell.second).Mark = 'H';
                                     game.form().P1ShipHit(cell.first, cell.second);
                                 },
                                 [&game] { return game.state().TurnOwner == 1; }, /*animations=*/true);
                         }});
    }
    for (const char letter : {'C', 'B', 'R', 'S', 'D'}) {
        parts.push_back({std::string("the elimination scene of ship ") + letter, [letter](PacedGame& game) {
                             // Turns the ship's letter into its slot index for the damage gauges.
                             const int slot = model::ShipKindOfLetter(letter);
                             return LoopUntil(
                                 game,
                                 [&game, letter, slot] {
                                     game.state().TurnOwner = 2;
                                     game.state().EliminationPending = true;
                                     // The gauge is filled to 100 and the elimination flagged
                                     // pending before the scene starts.
                                     game.form().Damages[slot]->SetProgress(100);
                                     game.form().StartElimination(letter);
                                 },
                                 [&game] { return game.state().TurnOwner == 1; }, /*animations=*/true);
                         }});
    }
    return parts;
}

// Brisk is two thirds of the design's time and Leisurely one and a half times; a whole
// millisecond is the finest any wait can be, and a strip steps no faster than the toolkit's timer.
TEST(Pace, EveryPartOfTheBattleAndItsScenesTakesThePacesShareOfItsTime) {
    struct Share {
        Pace pace;
        double least;
        double most;
    };
    // Brisk targets 2/3 of the Full time and Leisurely 1.5 times it, each with a margin for
    // rounding; for a 3000 ms part, Brisk must take 1860 to 2160 ms.
    const Share shares[] = {{Pace::Brisk, 0.62, 0.72}, {Pace::Leisurely, 1.42, 1.58}};
    for (const PartCase& c : Parts()) {
        SCOPED_TRACE(c.what);
        // A fresh game per pace, since running a part changes the game's state.
        PacedGame full(Pace::Full);
        const Tick designed = c.part(full);
        ASSERT_GT(designed, 0u) << "the part never ended";
        for (const Share& share : shares) {
            SCOPED_TRACE(presentation::PaceName(share.pace).toStdString());
            PacedGame game(share.pace);
            const Tick took = c.part(game);
            EXPECT_GE(took, designed * share.least) << "took " << took << " of " << designed << " ms";
            EXPECT_LE(took, designed * share.most) << "took " << took << " of " << designed << " ms";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The sounds

TEST(Pace, TheFanfareRunsOnPastItsShortenedWaitAtItsOwnLength) {
    struct Heard {
        Tick waited = 0;
        QString file;
        bool playing = false;
        Tick length = 0;
        Tick position = 0;
    };
    const auto fanfareAt = [](Pace pace) {
        ProgramRun run;
        app::TMainForm& form = run.form();
        form.Sound1->SetChecked(true);
        form.SetPace(pace);
        form.New2Click();
        form.Memo1.SetText(kNames);
        form.DoItBtnClick();
        Heard heard;
        // PlayGame blocks for its wait, so the clock's advance across the call is the wait itself.
        const Tick before = run.toolkit().clock.TickCount();
        form.PlayGame();
        heard.waited = run.toolkit().clock.TickCount() - before;
        heard.file = form.MediaPlayer1.FileName();
        heard.playing = form.MediaPlayer1.Playing();
        heard.length = form.MediaPlayer1.LengthMs();
        heard.position = form.MediaPlayer1.PositionMs();
        return heard;
    };
    const Heard full = fanfareAt(Pace::Full);
    const Heard brisk = fanfareAt(Pace::Brisk);
    ASSERT_TRUE(full.file.contains(QStringLiteral("bugle")) || full.file.contains(QStringLiteral("battcall")))
        << full.file.toStdString();
    EXPECT_EQ(brisk.file, full.file) << "the same fanfare: the show's choices do not follow the pace";
    EXPECT_EQ(brisk.length, full.length) << "the sound keeps its length";
    // The sound must outlast the Brisk wait of about 2000 ms, so it is still playing when the turn
    // is handed over.
    EXPECT_GT(brisk.length, 2500u);
    EXPECT_GE(brisk.waited, 2000u);
    EXPECT_LT(brisk.waited, 2100u) << "the turn is handed over after two thirds of the wait";
    EXPECT_TRUE(brisk.playing) << "and the fanfare goes on";
    // A position within 20 ms of the time waited shows the sound played at normal speed, not
    // scaled by the pace.
    EXPECT_NEAR(static_cast<double>(brisk.position), static_cast<double>(brisk.waited), 20.0) << "at its own speed";
}

}  // namespace
