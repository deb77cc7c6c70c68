// The characters on the virtual clock, driven by the real battle loop: idling, reactions and
// elimination scenes, and what they hand back to the battle when they end.

#include "BattleFixtures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::ArmedGame;
using testing_support::ArmedProgram;

/** When things happened during a scene, as seen by a look every few milliseconds. */
struct SceneLog {
    // Watch ignores every look until this is set, so the times below are counted only after the
    // At(100) callback has set up the scene and started it.
    bool started = false;
    // Each time is set once, on the first look where its condition holds, so it is when the change
    // was first seen, late by up to one 5 ms look.
    std::optional<toolkit::Tick> nameShown;
    std::optional<toolkit::Tick> released;  // EliminationPending cleared
    std::optional<toolkit::Tick> turnBack;  // TurnOwner back at 1
    QStringList captions;                   // the name label's captions while it showed
};

// Adds a look every 5 ms on the run's clock that fills the log. The game and the log are captured
// by reference, so both must outlive the run loop. A caption is added only when it differs from
// the last one kept, so a label that keeps one caption leaves a single entry.
void Watch(ArmedProgram& game, int slot, SceneLog& log) {
    game.run.Every(5, [&game, slot, &log] {
        if (!log.started) return;
        const toolkit::Tick now = game.run.toolkit().clock.TickCount();
        const toolkit::Label& name = *game.form().Names[slot];
        if (name.Visible() && !log.nameShown) log.nameShown = now;
        if (name.Visible() && (log.captions.isEmpty() || log.captions.back() != name.Caption()))
            log.captions << name.Caption();
        if (!game.state().EliminationPending && !log.released) log.released = now;
        if (game.state().TurnOwner == 1 && !log.turnBack) log.turnBack = now;
    });
}

TEST(Characters, EveryEliminationSceneEndsWithTheNameAndThenHandsTheTurnBack) {
    struct Case {
        char letter;
        int slot;
        const char* prefix;
    };
    // The letter picks the scene for StartElimination, and the slot indexes Names, Damages and
    // drawn. The prefix comes before the drawn name in the final caption, and 'C' alone has none.
    const Case cases[] = {
        {'C', 0, ""}, {'B', 1, "RIP: "}, {'R', 2, "RIP: "}, {'S', 3, "RIP: "}, {'D', 4, "RIP: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        ArmedProgram game;
        game.form().Animations1->SetChecked(true);
        SceneLog log;
        // Sets the scene up as the battle would: an elimination pending, the turn with owner 2 so
        // that its return to 1 can be seen, and the slot's damage full.
        game.run.At(100, [&] {
            game.state().EliminationPending = true;
            game.state().TurnOwner = 2;
            game.form().Damages[c.slot]->SetProgress(100);
            log.started = true;
            game.form().StartElimination(c.letter);
        });
        Watch(game, c.slot, log);
        game.RunLoopWithoutShots(20000);

        // An ASSERT rather than an EXPECT, because the checks below dereference all three times.
        ASSERT_TRUE(log.nameShown && log.released && log.turnBack);
        const QString name = game.drawn[c.slot];
        EXPECT_EQ(game.form().Names[c.slot]->Caption(), QString::fromLatin1(c.prefix) + name);
        // The name shows and the final stage may follow at once; the next shot waits for the
        // tail's pause. (The deckhand's label shows early, under a cover of its own.)
        if (c.letter != 'D') {
            // Only 'D' is spared these two checks, because its label shows early under a caption
            // of its own.
            EXPECT_GT(*log.nameShown, 700u) << "the scene plays before the name shows";
            EXPECT_LE(*log.released - *log.nameShown, 5u);
        }
        // The hand-back waits about 1.5 s after the release. The upper bound allows a few 5 ms
        // looks beyond that.
        EXPECT_GE(*log.turnBack - *log.released, 1495u);
        EXPECT_LE(*log.turnBack - *log.released, 1510u);
    }
}

TEST(Characters, TheDeckhandSlidesAwayUnderCensoredAndComesBackNextBattle) {
    ArmedProgram game;
    game.form().Animations1->SetChecked(true);
    SceneLog log;
    int lowest = 0;
    game.run.At(100, [&] {
        game.state().EliminationPending = true;
        game.form().Damages[4]->SetProgress(100);
        log.started = true;
        game.form().StartElimination('D');
    });
    // Top grows downward, so the largest Top seen is the lowest point the character reached.
    game.run.Every(5, [&] { lowest = std::max(lowest, game.form().G5Blink->Top()); });
    Watch(game, 4, log);
    game.RunLoopWithoutShots(5000);
    // At least two captions: the cover shown first and the final name, checked at each end.
    ASSERT_GE(log.captions.size(), 2);
    EXPECT_EQ(log.captions.front(), QStringLiteral("CENSORED"));
    EXPECT_EQ(log.captions.back(), QStringLiteral("RIP: ") + game.drawn[4]);
    EXPECT_GT(lowest, 440) << "the character slid down out of sight";
    // After the scene the strip is back at its resting Top of 378 but hidden, and PlayGame shows
    // it again there.
    EXPECT_EQ(game.form().G5Blink->Top(), 378);
    EXPECT_FALSE(game.form().G5Blink->Visible());

    game.form().PlayGame();
    EXPECT_TRUE(game.form().G5Blink->Visible()) << "the next battle shows the deckhand in place";
    EXPECT_EQ(game.form().G5Blink->Top(), 378);
}

TEST(Characters, TheBattleshipsStaticRepeatsItsMiddleTwiceBeforeTheScreenGoesDark) {
    ArmedProgram game;
    std::vector<int> frames;
    // Records each frame the static strip changes to, in order, so that repeats of its middle show
    // in the list.
    game.form().G2Static->OnChangeFrame = [&frames](presentation::TAnimated& strip) {
        frames.push_back(strip.Frame());
    };
    game.run.At(100, [&] {
        game.state().EliminationPending = true;
        game.form().StartElimination('B');
    });
    game.RunLoopWithoutShots(10000);
    // Frames 1 to 10, then 4 to 10 twice more, then 11 and back to 0: the middle 4 to 10 plays
    // three times in all.
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 5, 6, 7, 8, 9, 10, 4, 5, 6, 7, 8, 9, 10, 11, 0};
    EXPECT_EQ(frames, expected);
}

TEST(Characters, AFirstHitsReactionHandsTheTurnBackAndTheCharacterRestsAgain) {
    struct Case {
        int kind;
        // Pointers to members let one loop reach each character's reaction strip and resting strip
        // on a fresh form.
        std::unique_ptr<presentation::TAnimated> app::TMainForm::*reaction;
        std::unique_ptr<presentation::TAnimated> app::TMainForm::*resting;
    };
    const Case cases[] = {
        {0, &app::TMainForm::G1Talk1, &app::TMainForm::G1Blink},
        {1, &app::TMainForm::G2Red, &app::TMainForm::G2Blink},
        {2, &app::TMainForm::G3Fear, &app::TMainForm::G3Look},
        {3, &app::TMainForm::G4Toilet, &app::TMainForm::G4Blink},
        {4, &app::TMainForm::G5Up, &app::TMainForm::G5Blink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ArmedProgram game;
        game.form().Animations1->SetChecked(true);
        const auto cell = game.CellsOf(c.kind).front();
        std::optional<toolkit::Tick> turnBack;
        bool reactionSeen = false;
        game.run.At(100, [&] {
            game.state().TurnOwner = 2;
            // The cell is marked as hit before P1ShipHit, as a shot would leave it.
            game.form().Data.Player1Board.ColumnMajor(cell.first, cell.second).Mark = 'H';
            game.form().P1ShipHit(cell.first, cell.second);
        });
        game.run.Every(5, [&] {
            reactionSeen = reactionSeen || (game.form().*c.reaction)->Visible();
            if (game.state().TurnOwner == 1 && !turnBack) turnBack = game.run.toolkit().clock.TickCount();
        });
        game.RunLoopWithoutShots(8000);
        ASSERT_TRUE(turnBack);
        // The turn comes back only after the reaction has played, so not in the first 600 ticks.
        EXPECT_GT(*turnBack, 600u) << "the turn waits for the reaction";
        EXPECT_TRUE(reactionSeen);
        EXPECT_FALSE((game.form().*c.reaction)->Visible());
        // The strip is rewound to frame 0 as well as hidden.
        EXPECT_EQ((game.form().*c.reaction)->Frame(), 0) << "ready to be caught once more";
        EXPECT_TRUE((game.form().*c.resting)->Visible());
    }
}

// The fixture leaves Animations1 unchecked, so the hit hands the turn back within the call itself
// and the reaction never plays.
TEST_F(ArmedGame, WithAnimationsOffAHitStartsNoReaction) {
    const auto cell = CellsOf(model::Battleship).front();
    state().TurnOwner = 2;
    data().Player1Board.ColumnMajor(cell.first, cell.second).Mark = 'H';
    form().P1ShipHit(cell.first, cell.second);
    EXPECT_EQ(state().TurnOwner, 1);
    EXPECT_FALSE(form().G2Red->Visible());
    EXPECT_FALSE(form().G2Red->Play());
}

TEST_F(ArmedGame, OnlyCharactersWhoseShipIsAfloatIdle) {
    const std::vector<presentation::TAnimated*> idlers{form().G1Blink.get(), form().G1Look.get(),  form().G2Blink.get(),
                                                       form().G3Look.get(),  form().G4Blink.get(), form().G5Blink.get(),
                                                       form().G5Look.get()};
    for (const bool afloat : {false, true}) {
        SCOPED_TRACE(afloat);
        // A progress of 100 marks every ship sunk and 0 marks every ship afloat, so each pass of
        // the outer loop tests one state for all five characters.
        for (int slot = 0; slot < 5; ++slot) form().Damages[slot]->SetProgress(afloat ? 0 : 100);
        bool played = false;
        // Thousands of passes of the loop: at these odds every character idles now and then.
        for (int pass = 0; pass < 20000 && !played; ++pass) {
            form().RandomAnim();
            for (presentation::TAnimated* strip : idlers) played = played || strip->Play();
        }
        EXPECT_EQ(played, afloat);
    }
}

}  // namespace
