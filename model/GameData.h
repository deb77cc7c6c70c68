#pragma once

#include "model/Board.h"
#include "model/FleetTable.h"
#include "model/KnowledgeGrid.h"
#include "model/PendingList.h"
#include "model/TargetingState.h"

namespace model {

/**
 * Everything the sea battle is played on. One instance lives as long as the program and is
 * read and written directly by the battle flow and the drawing code. It starts as zero bytes;
 * game set-up gives it meaning.
 */
struct GameData {
    Board Player1Board;  // the left fleet, stored column by column; the computer fires at it
    Board Player2Board;  // the computer opponent's board, row by row
    Board WorkBoard;     // row-by-row copy of Player1Board during one computer shot
    FleetTable Fleet{};
    KnowledgeGrid Knowledge;
    TargetingState Targeting;
    PendingList Pending;
};

}  // namespace model
