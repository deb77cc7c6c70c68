/*
 * Maps the board's ship letters to ShipKind values and back.
 */
#include "model/ShipKind.h"

namespace model {

ShipKind ShipKindOfLetter(char letter) {
    switch (letter) {
    case 'C': return Carrier;
    case 'B': return Battleship;
    case 'R': return Cruiser;
    case 'S': return Submarine;
    case 'D': return Destroyer;
    default: return NoShip;
    }
}

// NoShip also falls to the default, so converting it back gives the Carrier's letter.
char LetterOfShipKind(int kind) {
    switch (kind) {
    case 1: return 'B';
    case 2: return 'R';
    case 3: return 'S';
    case 4: return 'D';
    default: return 'C';
    }
}

}  // namespace model
