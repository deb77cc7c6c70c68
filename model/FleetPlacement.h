#pragma once

#include "model/GameData.h"
#include "model/RandomSource.h"
#include "model/ShipKind.h"

#include <string>

namespace model {

/**
 * True when the ship letter of every cell of the run is blank on the opponent's board. The run
 * starts at (row, column), 1-based, and goes east, or south when `vertical`, for `length`
 * cells; a length of 0 or less is always free.
 */
bool RunIsFree(const Board& player2Board, int row, int column, bool vertical, int length);

/** Puts every cell of the computer opponent's memory back to "no lead, nothing fired at". */
void ResetTargetingState(TargetingState& targeting);

/**
 * Gives the computer opponent a clean slate (pending list, knowledge, follow-up state, fresh
 * count) and places a random fleet of five ships on Player2Board. Each attempt draws
 * Random(101) for the orientation, then the row, then the column.
 */
void PlaceFleet(GameData& data, RandomSource& random);

/** Gives each ship its DrawOrder: by its northernmost row, and in a row from the edges inwards. */
void NumberShips(GameData& data);

/**
 * The first part of a new game's set-up: places the left fleet, copies it into Player1Board,
 * fills the FleetTable (anchors at the first cell met, orientation, Hits 0) and numbers the
 * ships. The ships' pictures come next, one per drawing position (PrepareShipPicture), and
 * when all have loaded, FinishSetUp.
 */
void SetUpGame(GameData& data, RandomSource& random);

/** Which picture file a ship needs, named the program's way ("ships\R0v.bmp"). */
struct ShipPicture {
    ShipKind kind = NoShip;
    std::string fileName;
};

/**
 * The picture of ship `kind` as it stands: a vertical ship has one per column (0..9), since
 * on the floor a ship pointing into the view looks different in each; a horizontal ship has one.
 */
std::string ShipPictureFileName(int kind, bool vertical, int column);

/**
 * For the ship drawn in position `drawOrder` (1..5): moves a vertical ship's anchor to its
 * southernmost cell and names the picture file to load for it. Done one ship at a time, just
 * before that ship's picture is loaded, so that a picture that fails to load leaves the later
 * ships as they were.
 */
ShipPicture PrepareShipPicture(GameData& data, int drawOrder);

/** The end of set-up once every picture has loaded: the opponent's board and memory blank. */
void FinishSetUp(GameData& data);

}  // namespace model
