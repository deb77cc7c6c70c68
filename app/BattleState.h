#pragma once

#include "toolkit/Clock.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace app {

/** A side's record: the name it is shown by and its country. `Spare` is never used. */
struct PlayerType2 {
    QString Name;
    QString Spare;
    QString Country;
};

/**
 * What happened in the current game. Reset when a battle starts; the record of draws takes the
 * sunk order from it when a draw ends, and the simulator's report and the tests read the rest.
 */
struct BattleRecord {
    // Player slots (1..5) in the order their ships sank.
    std::vector<int> SunkOrder;
    // The ComputerTurns values at which a kamikaze run replaced the aimed shot.
    std::vector<int> KamikazeTurns;
    int ComputerShots = 0;  // aimed shots, forced picks included
    int ForcedPicks = 0;    // shots forced by FollowUpCount, not the targeting's fallback
    int Hits = 0;           // results 'H' and 'S' of aimed shots
    int Misses = 0;         // results 'M'
    int LeftShots = 0;      // the left side's shots that landed
};

/**
 * The state of the battle shared by the turn engine, outcome handling, drawing and dialogs.
 * The program-wide values and the main window's fields live together here; which is which
 * only mattered for their lifetime, and both live as long as the program.
 */
struct BattleState {
    // 5 while a game is set up and its turns may run; 0 stops every turn.
    std::int32_t GamePhase = 0;
    // 1: the left side fires next; 2: the computer's answer is under way.
    std::int32_t TurnOwner = 0;
    // Ships of the left fleet sunk; 5 once the final stage has begun.
    std::int32_t SunkCount = 0;
    bool StartRequested = false;
    // The winner was not there: the next pass of the loop draws again for the same prize.
    bool DrawAgainRequested = false;
    bool QuitFlag = false;
    bool LoopRunning = false;
    bool EliminationPending = false;
    // The computer's shots since its last hit or forced pick; carries over between games.
    std::int32_t FollowUpCount = 0;
    // Counts the games set up. A handler that finds it moved on after a nested wait belongs to
    // a game that was started over meanwhile, and must not touch the new one.
    std::int32_t GameNumber = 0;
    std::int32_t ComputerTurns = 0;
    std::int32_t NextKamikazeTurn = 0;
    // The cell of the opponent's board the left side's shot aims at (0..9 each).
    std::int32_t ShotColumn = 0;
    std::int32_t ShotRow = 0;
    // Where the mouse cursor glides to, in desktop coordinates.
    QPoint GlideTarget;
    PlayerType2 Player1Info;
    PlayerType2 Player2Info;
    BattleRecord Record;
};

}  // namespace app
