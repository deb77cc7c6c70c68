// The battle on the virtual clock: turns, outcomes, the final stage, and whole games.

#include "BattleFixtures.h"
#include "dialogs/TWinnerDlg.h"
#include "model/ShipKind.h"
#include "toolkit/Cursors.h"
#include "toolkit/Timer.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using testing_support::ArmedGame;
using testing_support::GameRun;
using testing_support::kNames;
using testing_support::ProgramRun;

// ---------------------------------------------------------------------------------------------
// Starting a battle

TEST_F(ArmedGame, PlayGameHandsTheFirstTurnOverAtOnceWithSoundOff) {
    // ArmedGame's setup has already run PlayGame with sound off, so the left side holds the turn
    // and nothing has been fired yet.
    EXPECT_EQ(state().TurnOwner, 1);
    EXPECT_EQ(state().SunkCount, 0);
    EXPECT_EQ(state().ComputerTurns, 0);
    // The first kamikaze turn is drawn from 4 to 8 inclusive.
    EXPECT_GE(state().NextKamikazeTurn, 4);
    EXPECT_LE(state().NextKamikazeTurn, 8);
    EXPECT_EQ(form().Cursor(), toolkit::crDefault) << "the start button's hourglass is gone";
    EXPECT_FALSE(form().MainLabel.Visible());
    // One slot per ship kind: at the start the damage gauges are visible and empty, and the names
    // are hidden.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(form().Damages[slot]->Visible());
        EXPECT_EQ(form().Damages[slot]->Progress(), 0);
        EXPECT_FALSE(form().Names[slot]->Visible());
    }
    // The battle background is the window as it was: the grid, and both flags at their place.
    EXPECT_EQ(form().BackgroundBitmap.Width(), 640);
    EXPECT_EQ(form().BackgroundBitmap.Height(), 370);
    for (const auto& [flag, at] :
         {std::pair{&form().Flag1Bitmap, QPoint(35, 48)}, std::pair{&form().Flag2Bitmap, QPoint(480, 48)}}) {
        ASSERT_FALSE(flag->Empty());
        const QPoint middle(flag->Width() / 2, flag->Height() / 2);
        // OR-ing with 0xff000000 sets alpha to full on both pixels, so only colour is compared:
        // the flag's middle pixel against the background at the flag's place plus the same offset.
        EXPECT_EQ(form().BackgroundBitmap.Image().pixel(at + middle) | 0xff000000u,
                  flag->Image().pixel(middle) | 0xff000000u);
    }
    EXPECT_FALSE(state().Player2Info.Name.isEmpty());
    EXPECT_EQ(state().Player1Info.Country, QStringLiteral("United States"));
}

TEST(Battle, PlayGameWaitsForTheFanfareOnlyWithSoundOn) {
    // Time is read on the virtual clock: with sound off PlayGame returns within 100 ms, and with
    // sound on it holds for more than 3 s.
    for (const bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        ProgramRun run;
        run.form().Sound1->SetChecked(sound);
        run.form().New2Click();
        run.form().Memo1.SetText(kNames);
        run.form().DoItBtnClick();
        const toolkit::Tick before = run.toolkit().clock.TickCount();
        run.form().PlayGame();
        const toolkit::Tick took = run.toolkit().clock.TickCount() - before;
        if (sound)
            EXPECT_GT(took, 3000u);
        else
            EXPECT_LT(took, 100u);
    }
}

// ---------------------------------------------------------------------------------------------
// The left side's glide and shot

TEST_F(ArmedGame, TheGlideStepsTenPixelsPerAxisAndSnapsWithinEight) {
    struct Case {
        QPoint from;
        QPoint expected;
    };
    const QPoint target(500, 300);
    // Each axis moves 10 toward the target, or snaps to it when 8 or less away; 520 goes to 510,
    // 509 overshoots to 499, 508 snaps to 500, and (492, 292) snaps on both axes.
    const Case cases[] = {
        {{520, 300}, {510, 300}}, {{509, 300}, {499, 300}}, {{508, 300}, {500, 300}}, {{491, 300}, {501, 300}},
        {{492, 292}, {500, 300}}, {{400, 391}, {410, 381}}, {{500, 309}, {500, 299}},
    };
    state().GlideTarget = target;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y());
        run.toolkit().cursor.position = c.from;
        // Each call is one tick of the glide timer; none of these starting points is the target
        // itself, so no shot is fired.
        form().Timer1Timer();
        EXPECT_EQ(run.toolkit().cursor.position, c.expected);
        EXPECT_EQ(state().TurnOwner, 1) << "not there yet: no shot";
    }
}

TEST_F(ArmedGame, ArrivalMarksAMissOnTheChosenCellAndTheComputerAnswers) {
    // Player1Fire picks the cell and starts the glide; for column 3, row 2 the target is the
    // client point (282, 57), converted to screen coordinates.
    form().Player1Fire();
    EXPECT_TRUE(form().Timer1.Enabled());
    const int row = state().ShotRow;
    const int column = state().ShotColumn;
    EXPECT_EQ(state().GlideTarget, form().ClientToScreen(QPoint(25 * column + 207, 22 * row + 13)));

    // With the pointer already on the target, the next tick is the arrival.
    run.toolkit().cursor.position = state().GlideTarget;
    form().Timer1Timer();
    EXPECT_FALSE(form().Timer1.Enabled());
    EXPECT_EQ(data().Player2Board.RowMajor(row, column).Mark, 'M') << "whatever the cell holds";
    EXPECT_EQ(state().ComputerTurns, 1);
    EXPECT_EQ(state().Record.LeftShots, 1);
}

TEST_F(ArmedGame, AStopDuringTheGlideLetsTheShotLandButNoAnswerFollows) {
    form().Player1Fire();
    // A right-button press during the glide is the stop.
    form().FormMouseDown(toolkit::MouseButton::Right, 10, 10);
    run.toolkit().cursor.position = state().GlideTarget;
    form().Timer1Timer();
    EXPECT_EQ(data().Player2Board.RowMajor(state().ShotRow, state().ShotColumn).Mark, 'M');
    EXPECT_EQ(state().ComputerTurns, 0);
    EXPECT_EQ(state().Record.ComputerShots, 0);
    EXPECT_EQ(state().TurnOwner, 2) << "the turn ends where it stopped";
}

TEST_F(ArmedGame, AShotInTheLastRowPutsTheShipsBackOverItsMarker) {
    // Something stale over the first ship drawn; only a redraw of the ships covers it again.
    int first = 0;
    for (int kind = 0; kind < 5; ++kind)
        if (data().Fleet[kind].DrawOrder == 1) first = kind;
    const model::FleetEntry& ship = data().Fleet[first];
    const presentation::ShipPlace& place =
        form().Screen.Ships().At(first, ship.AnchorRow, ship.AnchorColumn, ship.Orientation);
    const QRect shipRect(place.x, place.y, form().ShipBitmaps[first].Width() + place.widthAdjust,
                         form().ShipBitmaps[first].Height() + place.heightAdjust);
    const QRgb magenta = qRgb(255, 0, 255);
    // The share of magenta pixels in the ship's rectangle: 1.0 means nothing redrew it.
    const auto staleShare = [&] {
        int stale = 0;
        for (int y = shipRect.top(); y <= shipRect.bottom(); ++y)
            for (int x = shipRect.left(); x <= shipRect.right(); ++x)
                stale += (form().WorkBitmap.Image().pixel(x, y) | 0xff000000u) == magenta;
        return double(stale) / (shipRect.width() * shipRect.height());
    };

    // A landing in row 8 leaves the stale fill whole; only a landing in row 9 redraws the ships
    // over it.
    for (const int row : {8, 9}) {
        SCOPED_TRACE(row);
        form().WorkBitmap.GetCanvas().SetBrushColor(QColor(magenta));
        form().WorkBitmap.GetCanvas().FillRect(shipRect);
        state().GamePhase = 0;  // the landing alone, no answer
        form().RandFire(4, row);
        if (row == 9)
            EXPECT_LT(staleShare(), 0.95) << "the ship is drawn over the stale area";
        else
            EXPECT_EQ(staleShare(), 1.0);
    }
}

// ---------------------------------------------------------------------------------------------
// The computer's answer

TEST_F(ArmedGame, ForcedPicksComeOnTheCadenceOfTheFollowUpCount) {
    // Aimed shots until the count passes 3; then a sure hit on a ship, and the count restarts.
    int forcedSeen = 0;
    // Each Player2Eval is one computer answer; the loop ends at four sinkings, before the last
    // ship would end the game.
    while (state().SunkCount < 4) {
        const int before = state().FollowUpCount;
        const int forcedBefore = state().Record.ForcedPicks;
        const int hitsBefore = state().Record.Hits;
        const int sunkBefore = state().SunkCount;
        form().Player2Eval();
        const bool forced = state().Record.ForcedPicks > forcedBefore;
        const bool hit = state().Record.Hits > hitsBefore;
        const bool sank = state().SunkCount > sunkBefore;
        SCOPED_TRACE(testing::Message() << "count before " << before << " forced " << forced);
        // An answer is forced exactly when the count was 3 or more before it.
        EXPECT_EQ(forced, before + 1 > 3);
        if (forced) {
            ++forcedSeen;
            EXPECT_TRUE(hit) << "a forced pick always lands on a ship";
        }
        // Branch order matters: any hit that does not sink sets the count to -1, forced or not; a
        // forced sinking sets it to 0; an aimed miss adds one; an aimed sinking is not checked.
        if (hit && !sank) {
            EXPECT_EQ(state().FollowUpCount, -1);
        } else if (forced) {
            EXPECT_EQ(state().FollowUpCount, 0);
        } else if (!hit) {
            EXPECT_EQ(state().FollowUpCount, before + 1) << "an aimed miss only counts";
        }
        EXPECT_EQ(state().TurnOwner, 1) << "with animations off every answer hands the turn back";
    }
    EXPECT_GT(forcedSeen, 0);
}

TEST_F(ArmedGame, AKamikazeTurnDestroysAShipInsteadOfAnAimedShot) {
    // Four turns already taken and the kamikaze due on the fifth make this answer the kamikaze
    // turn; a FollowUpCount of 2 shows that the turn leaves the count alone.
    state().FollowUpCount = 2;
    state().ComputerTurns = 4;
    state().NextKamikazeTurn = 5;
    form().Player2Turn();

    EXPECT_EQ(state().Record.ComputerShots, 0) << "no aimed shot";
    EXPECT_EQ(state().FollowUpCount, 2);
    EXPECT_EQ(state().Record.KamikazeTurns, std::vector<int>{5});
    // The next kamikaze turn is drawn 4 to 8 turns after this one: 9 to 13.
    EXPECT_GE(state().NextKamikazeTurn, 9);
    EXPECT_LE(state().NextKamikazeTurn, 13);
    ASSERT_EQ(state().SunkCount, 1);
    // SunkOrder holds 1-based kinds, so subtracting one gives the index into Fleet, Damages and
    // Names.
    const int kind = state().Record.SunkOrder.at(0) - 1;
    for (const auto& [row, column] : CellsOf(kind)) EXPECT_EQ(data().Player1Board.ColumnMajor(row, column).Mark, 'S');
    EXPECT_EQ(form().Damages[kind]->Progress(), 100);
    EXPECT_EQ(data().Fleet[kind].Hits, 1) << "a kamikaze sinking counts once";
    EXPECT_EQ(form().Names[kind]->Caption(), QStringLiteral("RIP: ") + drawn[kind]);
}

TEST_F(ArmedGame, TheKamikazeOnlyTakesASunkShipWhenNoneAfloatIsDrawn) {
    // Four ships down: whichever is drawn, the plane must find the survivor.
    int survivor = -1;
    // Only the four gauges are set full; nothing else marks those ships as sunk, so the plane must
    // tell them apart by the gauge alone.
    for (int kind = 0; kind < 5; ++kind) {
        if (data().Fleet[kind].DrawOrder == 3) {
            survivor = kind;
            continue;
        }
        form().Damages[kind]->SetProgress(100);
    }
    form().KamikazeRun();
    EXPECT_EQ(form().Damages[survivor]->Progress(), 100);
    EXPECT_EQ(state().Record.SunkOrder, std::vector<int>{survivor + 1});
}

// ---------------------------------------------------------------------------------------------
// Effects

TEST_F(ArmedGame, ABombDropLeavesTheWindowAsItFoundItAndTheBattleAreaUntouched) {
    // The bottom-left corner, the top-right corner, and a cell near the middle.
    for (const auto& [row, column] : {std::pair{9, 0}, std::pair{0, 9}, std::pair{4, 5}}) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        const QImage window = form().WindowCanvas().Pixels().copy();
        const QImage work = form().WorkBitmap.Image().copy();
        bool bombSeen = false;
        const toolkit::Tick before = Now();
        // A 2 ms timer fires on the virtual clock during DropBomb's own waits and records whether
        // the window ever differed from its copy.
        toolkit::Timer look(run.toolkit().app.GetScheduler(), 2);
        look.OnTimer = [&] { bombSeen = bombSeen || form().WindowCanvas().Pixels() != window; };
        look.SetEnabled(true);
        form().DropBomb(row, column);
        look.SetEnabled(false);
        EXPECT_TRUE(bombSeen) << "the bomb was on the window while it fell";
        // Afterwards the window and the work picture are both exactly as they were before the
        // drop.
        EXPECT_EQ(form().WindowCanvas().Pixels(), window);
        EXPECT_EQ(form().WorkBitmap.Image(), work);
        // One pause of a millisecond and more per step, from 50 above the window to the marker.
        const int fall = row / 2 + 10;
        const int target = form().Screen.Cells().At(row, column, presentation::HitSlot).y;
        // The integer ceiling of (target + 50) / fall: row 9 has fall 14, so a target of 200 takes
        // 250 / 14 rounded up, 18 steps, which is 36 ms.
        const int steps = (target + 50 + fall - 1) / fall;
        EXPECT_EQ(Now() - before, static_cast<toolkit::Tick>(2 * steps));
    }
}

TEST_F(ArmedGame, ASinkingExplodesThreeFramesPerCellOfTheShip) {
    for (const int kind : {static_cast<int>(model::Destroyer), static_cast<int>(model::Carrier)}) {
        SCOPED_TRACE(kind);
        int frames = 0;
        QImage last = form().WindowCanvas().Pixels().copy();
        // Sampling every 50 ms, against explosion frames held about 100 ms each, counts every
        // change of the window as one frame.
        toolkit::Timer look(run.toolkit().app.GetScheduler(), 50);
        look.OnTimer = [&] {
            if (form().WindowCanvas().Pixels() == last) return;
            ++frames;
            last = form().WindowCanvas().Pixels().copy();
        };
        look.SetEnabled(true);
        form().ShipExplode(kind);
        look.SetEnabled(false);
        EXPECT_EQ(frames, 3 * data().Fleet[kind].Size);
    }
}

// ---------------------------------------------------------------------------------------------
// Outcomes, with animations off

TEST_F(ArmedGame, EachHitMovesTheGaugeByTheShipsStepAndASinkingFillsIt) {
    // The gauge step per hit by kind: a three-cell ship reads 33 and then 66, and the sinking sets
    // it to 100.
    const int steps[] = {20, 25, 33, 33, 50};
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        const auto cells = CellsOf(kind);
        // Every cell but the last is a hit; the last one sinks the ship.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            data().Player1Board.ColumnMajor(cells[i].first, cells[i].second).Mark = 'H';
            state().TurnOwner = 2;
            form().P1ShipHit(cells[i].first, cells[i].second);
            EXPECT_EQ(form().Damages[kind]->Progress(), steps[kind] * static_cast<int>(i + 1));
            EXPECT_EQ(state().TurnOwner, 1);
        }
        const auto [row, column] = cells.back();
        data().Player1Board.ColumnMajor(row, column).Mark = 'S';
        state().TurnOwner = 2;
        const toolkit::Tick before = Now();
        form().P1ShipSunk(row, column);
        const toolkit::Tick took = Now() - before;
        EXPECT_EQ(form().Damages[kind]->Progress(), 100);
        EXPECT_EQ(form().Names[kind]->Caption(), QStringLiteral("RIP: ") + drawn[kind]);
        EXPECT_TRUE(form().Names[kind]->Visible());
        EXPECT_EQ(state().TurnOwner, 1);
        EXPECT_EQ(state().SunkCount, kind + 1);
        // 300 before the explosion, 100 per explosion frame, 1000 after it, 1500 for the name.
        const toolkit::Tick expected = 300 + 3 * 100 * static_cast<toolkit::Tick>(cells.size()) + 1000 + 1500;
        EXPECT_GE(took, expected);
        EXPECT_LE(took, expected + 20);
    }
}

TEST_F(ArmedGame, AMissRedrawsTheAreaOnlyWhenAShipStandsJustInFront) {
    // A miss drawn straight into the picture stays; a rebuild from the background would take
    // the stale pixel away.
    int shipRow = -1, shipColumn = -1;
    // Searches each column for a ship cell whose row just before it is empty, and takes that empty
    // cell as the spot behind the ship.
    for (int column = 0; column < 10 && shipRow < 0; ++column)
        for (int row = 1; row < 10 && shipRow < 0; ++row)
            if (data().Player1Board.ColumnMajor(row, column).Letter != ' ' &&
                data().Player1Board.ColumnMajor(row - 1, column).Letter == ' ') {
                shipRow = row;
                shipColumn = column;
            }
    ASSERT_GE(shipRow, 1);
    int openRow = -1, openColumn = -1;
    for (int column = 0; column < 10 && openRow < 0; ++column)
        if (data().Player1Board.ColumnMajor(9, column).Letter == ' ') openRow = 9, openColumn = column;
    ASSERT_GE(openRow, 0);

    struct Case {
        const char* what;
        int row, column;
        bool rebuilt;
    };
    const Case cases[] = {
        {"behind a ship", shipRow - 1, shipColumn, true},
        {"in the nearest row", openRow, openColumn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form().WorkBitmap.GetCanvas().SetBrushColor(QColor(255, 0, 255));
        // One magenta pixel at (2, 2) marks the picture as stale; a rebuild from the background
        // removes it.
        form().WorkBitmap.GetCanvas().FillRect(QRect(2, 2, 1, 1));
        data().Player1Board.ColumnMajor(c.row, c.column).Mark = 'M';
        form().P1ShipMiss(c.row, c.column);
        const bool stale = (form().WorkBitmap.Image().pixel(2, 2) | 0xff000000u) == qRgb(255, 0, 255);
        EXPECT_EQ(!stale, c.rebuilt);
    }
}

TEST_F(ArmedGame, DestroyShipLeavesAnimationsOnWhateverTheyWere) {
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations);
        // A different kind on each pass, so the second call does not sink the ship the first one
        // already sank.
        const int kind = animations ? model::Destroyer : model::Cruiser;
        form().Animations1->SetChecked(animations);
        form().DestroyShip(kind);
        EXPECT_TRUE(form().Animations1->Checked());
        EXPECT_EQ(form().Names[kind]->Caption(), QStringLiteral("RIP: ") + drawn[kind])
            << "a kamikaze sinking is never animated";
    }
}

// ---------------------------------------------------------------------------------------------
// The final stage

TEST_F(ArmedGame, TheWinnerDialogNamesTheSurvivorOfTheSunkOrderAndNotHereDrawsAgain) {
    dialogs::TWinnerDlg& dialog = run.program().WinnerDlg();
    const QStringList five{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                           QStringLiteral("Zoë Ångström-Llewellyn"), QStringLiteral("Eve")};
    for (const bool notHere : {false, true}) {
        SCOPED_TRACE(notHere ? "not here" : "OK");
        // Five names are drawn and the sunk order 5, 1, 3, 2 leaves slot 4, which is index 3, the
        // long accented name.
        form().Tonight.Begin(evening::DrawStart{});
        form().Tonight.Drawn(five);
        form().Tonight.BattleBegan();
        form().Tonight.Decided({5, 1, 3, 2});
        // The gauges say nothing of who is left: only the battle's own order does.
        for (const int slot : {0, 1, 2, 3, 4}) form().Damages[slot]->SetProgress(100);
        run.state().DrawAgainRequested = false;

        QString shown;
        std::vector<bool> pictures;
        // Runs 50 ms in, while ShowWinner holds its modal dialog: it reads the caption and the
        // pictures, then closes the dialog with one of its buttons.
        run.At(50, [&] {
            shown = dialog.WinnerName.Caption();
            for (const auto& picture : dialog.PlayerImgs) pictures.push_back(picture->Visible());
            (notHere ? dialog.NotHereBtn : dialog.OKBtn).Click();
        });
        form().ShowWinner();
        EXPECT_EQ(shown, QStringLiteral("Zoë Ångström-Llewellyn"));
        // Only the survivor's picture is shown.
        EXPECT_EQ(pictures, (std::vector<bool>{false, false, false, true, false}));
        EXPECT_FALSE(dialog.PlayerImgs[3]->Visible()) << "the picture is hidden again";
        EXPECT_FALSE(form().Tonight.Current()) << "the draw has ended";
        EXPECT_EQ(run.state().DrawAgainRequested, notHere);
    }
    // Absent, the name is left out of the rest of tonight's draws, the option off or on.
    const evening::Eligibility left =
        form().Tonight.Eligible(five, evening::DrawRule::Names, /*excludePastWinners=*/false, 1);
    EXPECT_FALSE(left.candidates.contains(QStringLiteral("Zoë Ångström-Llewellyn")));
}

// ---------------------------------------------------------------------------------------------
// Whole games

TEST(Battle, AWholeGameEndsWithOneSurvivorWhoWasDrawn) {
    // Each seed plays one full game with animations and sound off, until the Winner dialog's OK.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        GameRun game(seed);
        game.Play();
        const app::BattleState& state = game.run.state();
        ASSERT_FALSE(game.winner.isEmpty()) << "the game reached the Winner dialog";
        EXPECT_TRUE(game.players.contains(game.winner)) << game.winner.toStdString();
        const std::vector<int>& sunk = state.Record.SunkOrder;
        // Four different ships sank, and the winner's slot is not among them.
        EXPECT_EQ(QSet<int>(sunk.begin(), sunk.end()).size(), 4);
        // indexOf is 0-based, while SunkOrder's slots are 1-based.
        const int winnerSlot = static_cast<int>(game.players.indexOf(game.winner)) + 1;
        EXPECT_EQ(std::count(sunk.begin(), sunk.end(), winnerSlot), 0);
        EXPECT_FALSE(game.run.form().WeaponXBtn.Visible());
        EXPECT_TRUE(game.run.toolkit().messages.errors.isEmpty())
            << game.run.toolkit().messages.errors.join('\n').toStdString();
    }
}

TEST(Battle, WhereThePointerCannotBeMovedTheCursorIsDrawnAlongTheSamePath) {
    // The same game twice: once with a pointer that follows, once with one the window system
    // keeps still. Once drawn (after a few missed moves), the gliding cursor must take the
    // same path either way.
    std::vector<QPoint> paths[2];
    QString winners[2];
    bool cornerChecked = false;
    for (const bool frozen : {false, true}) {
        // Seed 7 in both passes makes the same game; the pointer starts at (3, 4) either way.
        GameRun game(7);
        game.run.toolkit().cursor.frozen = frozen;
        game.run.toolkit().cursor.position = QPoint(3, 4);
        app::TMainForm& form = game.run.form();
        std::vector<QPoint>& path = paths[frozen];
        game.run.Every(20, [&] {
            if (!form.Timer1.Enabled()) return;
            if (!frozen) {
                path.push_back(game.run.toolkit().cursor.position);
            } else if (form.GlideCursor.Visible()) {
                // The drawn cursor's hot spot is 16 pixels in on each axis from its bounds; it is
                // moved to screen coordinates to compare with the real pointer's path.
                const QPoint hotSpot = form.GlideCursor.BoundsRect().topLeft() + QPoint(16, 16);
                path.push_back(hotSpot + form.ClientToScreen(QPoint(0, 0)));
                // Checked once, the first time the cursor's bounds lie inside the 640 by 445
                // client area.
                if (!cornerChecked && QRect(0, 0, 640, 445).contains(form.GlideCursor.BoundsRect())) {
                    // The sights are drawn over the battle, not in a box of their own.
                    cornerChecked = true;
                    const QRect cursorArea = form.GlideCursor.BoundsRect();
                    const QPoint corner(1, 1);
                    const QImage withCursor = form.CaptureClient(cursorArea);
                    form.GlideCursor.SetVisible(false);
                    const QImage without = form.CaptureClient(cursorArea);
                    form.GlideCursor.SetVisible(true);
                    // An unchanged corner pixel shows that the cursor is not an opaque box;
                    // between 41 and 511 changed pixels means the sights show without filling the
                    // 32 by 32 area.
                    EXPECT_EQ(withCursor.pixel(corner), without.pixel(corner));
                    int changed = 0;
                    for (int y = 0; y < withCursor.height(); ++y)
                        for (int x = 0; x < withCursor.width(); ++x)
                            changed += withCursor.pixel(x, y) != without.pixel(x, y);
                    EXPECT_GT(changed, 40) << "the sights themselves show";
                    EXPECT_LT(changed, 32 * 32 / 2) << "and only they";
                }
            }
        });
        game.Play();
        winners[frozen] = game.winner;
        if (frozen) {
            EXPECT_EQ(game.run.toolkit().cursor.position, QPoint(3, 4)) << "the pointer itself never moved";
        }
    }
    EXPECT_FALSE(winners[1].isEmpty()) << "the show goes on with a drawn cursor";
    EXPECT_TRUE(cornerChecked);
    EXPECT_EQ(winners[0], winners[1]);
    EXPECT_GT(paths[0].size(), 50u);
    // The first moves are missed before the cursor is drawn; from then on the paths agree.
    ASSERT_LE(paths[1].size(), paths[0].size());
    EXPECT_LE(paths[0].size() - paths[1].size(), 3u);
    // Compared from the end, the drawn path must match the last points of the real path.
    EXPECT_TRUE(std::equal(paths[1].rbegin(), paths[1].rend(), paths[0].rbegin()));
}

TEST(Battle, AHandOnTheMouseForAMomentDoesNotSwitchToTheDrawnCursor) {
    // The pointer is held for one tick of a glide, then let go: the glide carries on with
    // the real pointer, and the drawn cursor never shows. Held for longer, the drawn cursor
    // takes over, and it goes away again as soon as the pointer follows.
    for (const int heldTicks : {1, 6}) {
        SCOPED_TRACE(heldTicks);
        GameRun game(7);
        app::TMainForm& form = game.run.form();
        auto& cursor = game.run.toolkit().cursor;
        int glideTicks = 0;
        bool drawnSeen = false;
        bool drawnAfterRelease = false;
        game.run.Every(20, [&] {
            // Glide ticks are counted up to 41; the pointer is held from the fifth tick for
            // heldTicks ticks.
            if (!form.Timer1.Enabled() || glideTicks > 40) return;
            ++glideTicks;
            cursor.frozen = glideTicks >= 5 && glideTicks < 5 + heldTicks;
            drawnSeen = drawnSeen || form.GlideCursor.Visible();
            // Two ticks after the pointer is let go, the drawn cursor must already be hidden.
            if (glideTicks == 5 + heldTicks + 2) drawnAfterRelease = form.GlideCursor.Visible();
        });
        game.Play();
        EXPECT_FALSE(game.winner.isEmpty());
        // A one-tick hold never shows the drawn cursor, while a six-tick hold does.
        EXPECT_EQ(drawnSeen, heldTicks > 2);
        EXPECT_FALSE(drawnAfterRelease) << "the real pointer is used again once it follows";
    }
}

TEST(Battle, PlayInTheMiddleOfABattleStartsOverAndTheNewGameEndsWithAWinner) {
    // Options > Play needs a list opened from a file.
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("list.txt"));
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNames.toUtf8());
    }
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations);
        GameRun game(3, animations);
        app::TMainForm& form = game.run.form();
        int restartedWithSunk = -1;
        // At 50 ms, before the start button runs at 100 ms, the file dialog's answer is queued and
        // the list is opened from it.
        game.run.At(testing_support::kStartAt - 50, [&] {
            game.run.toolkit().fileDialogs.answers.push_back(list);
            form.New1Click();
        });
        // At 30 s the battle is under way; the restart asks its question, and GameRun's own
        // watcher then plays the new game through to its winner.
        game.run.At(30000, [&] {
            restartedWithSunk = game.run.state().SunkCount;
            form.NewPlayer->Click();  // the question is answered Yes
        });
        game.Play();
        EXPECT_GE(restartedWithSunk, 0) << "the restart came during the battle";
        EXPECT_EQ(game.run.toolkit().messages.questions,
                  QStringList{QStringLiteral("Are you sure you want to reset and start play over?")});
        ASSERT_FALSE(game.winner.isEmpty()) << "the second game reached its winner";
        EXPECT_EQ(game.run.state().Record.SunkOrder.size(), 4u);
        EXPECT_TRUE(game.run.toolkit().messages.errors.isEmpty())
            << game.run.toolkit().messages.errors.join('\n').toStdString();
    }
}

TEST(Battle, ClosingTheWindowAtAnyMomentOfAGameEndsTheProgram) {
    // Whatever runs when the window closes (the introduction, a glide, a bomb, a scene, the
    // final explosions, the Winner dialog), every wait returns at once and the program ends.
    for (const bool showOn : {false, true}) {
        // Close times of 1000, 4700 and so on up to 89800 ms: 25 moments for each setting.
        for (toolkit::Tick at = 1000; at <= 90000; at += 3700) {
            SCOPED_TRACE(testing::Message() << "animations and sound " << showOn << ", closed at " << at);
            GameRun game(5, testing_support::GameOptions{showOn, showOn});
            game.run.At(at, [&] { game.run.form().Close(); });
            const toolkit::Tick started = game.run.toolkit().clock.TickCount();
            game.Play();
            EXPECT_TRUE(game.run.toolkit().app.Terminated());
            EXPECT_FALSE(game.run.state().LoopRunning);
            // The program must end within 5 s of the close.
            EXPECT_LT(game.run.toolkit().clock.TickCount() - started, at + 5000) << "it ended soon after";
        }
    }
}

}  // namespace
