/*
 * Decides a shot's outcome from the letters and marks already on the board. ResolveShot marks the
 * target cell and finds which neighbour carries the same ship letter. It then asks the Destroyer
 * test or the long-ship test whether every cell of that ship now carries a hit. The helpers read
 * the board through 1-based coordinates.
 */
#include "model/ShotResolution.h"

#include "model/ShipKind.h"

namespace model {

namespace {

struct Cell1Board {
    Board& board;
    BoardCell& operator()(int row, int column) const { return board.RowMajor(row - 1, column - 1); }
};

char DirectionOf(const Cell1Board& cell, int row, int column, char letter) {
    if (row >= 2 && cell(row - 1, column).Letter == letter) return 'N';
    if (column <= 9 && cell(row, column + 1).Letter == letter) return 'E';
    if (row <= 9 && cell(row + 1, column).Letter == letter) return 'S';
    if (column >= 2 && cell(row, column - 1).Letter == letter) return 'W';
    return 'n';
}

bool HitShipPart(const BoardCell& cell, char letter) { return cell.Letter == letter && cell.Mark == 'H'; }

// A ship of three or more cells is sunk when every one of its cells, from its northern or
// western end, carries a hit.
bool LongShipSunk(const Cell1Board& cell, int row, int column, char letter, char direction) {
    // With no same-letter neighbour the ship's line is unknown, so the ship never counts as sunk.
    if (direction == 'n') return false;
    const int size = kShipSizes[ShipKindOfLetter(letter)];
    const bool vertical = direction == 'N' || direction == 'S';
    // For example, a three-cell ship in rows 4..6 that is hit at row 6 walks back to first = 4,
    // and then rows 4, 5 and 6 are checked.
    int first = vertical ? row : column;
    if (vertical) {
        while (first >= 2 && cell(first - 1, column).Letter == letter) --first;
    } else {
        while (first >= 2 && cell(row, first - 1).Letter == letter) --first;
    }
    for (int i = 0; i < size; ++i) {
        if (!HitShipPart(vertical ? cell(first + i, column) : cell(row, first + i), letter)) return false;
    }
    return true;
}

// The two-cell Destroyer is sunk when its other cell, whichever neighbour that is, was hit.
bool DestroyerSunk(const Cell1Board& cell, int row, int column) {
    return (row >= 2 && HitShipPart(cell(row - 1, column), 'D')) ||
           (column <= 9 && HitShipPart(cell(row, column + 1), 'D')) ||
           (row <= 9 && HitShipPart(cell(row + 1, column), 'D')) ||
           (column >= 2 && HitShipPart(cell(row, column - 1), 'D'));
}

}  // namespace

ShotResult ResolveShot(int row, int column, Board& board, const FleetTable& fleet, bool computersShot) {
    const Cell1Board cell{board};
    BoardCell& target = cell(row, column);
    const char letter = target.Letter;
    // A blank letter is water, and any mark that cell already has is kept.
    if (letter == ' ') {
        if (target.Mark == ' ') target.Mark = 'M';
        return ShotResult::Miss;
    }
    // The cell is marked before the sunk tests because they count this cell among the hits.
    target.Mark = 'H';
    const char direction = DirectionOf(cell, row, column, letter);
    const bool sunk = letter == 'D' ? DestroyerSunk(cell, row, column)
                                    : LongShipSunk(cell, row, column, letter, direction);
    if (!sunk) return ShotResult::Hit;
    if (computersShot) {
        const FleetEntry& ship = fleet[ShipKindOfLetter(letter)];
        // The anchor is used 0-based here, unlike row and column. Its 'H' mark is replaced by 'S'.
        board.RowMajor(ship.AnchorRow, ship.AnchorColumn).Mark = 'S';
    }
    return ShotResult::Sunk;
}

}  // namespace model
