#pragma once

#include "model/Board.h"
#include "model/FleetTable.h"

namespace model {

/** What a shot at the left fleet did. The values are the marks the opponent remembers. */
enum class ShotResult : char {
    Miss = 'M',
    Hit = 'H',
    Sunk = 'S',
};

/**
 * Fires at (row, column), 1-based, on a row-major board: marks the cell and decides from the
 * marks alone whether the shot missed, hit or sank a ship. When the computer fired
 * (`computersShot`), a sinking also marks the ship's anchor cell "S", which is how a ship is
 * drawn as sunk.
 */
ShotResult ResolveShot(int row, int column, Board& board, const FleetTable& fleet, bool computersShot);

}  // namespace model
