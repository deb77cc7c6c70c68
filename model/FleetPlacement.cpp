#include "model/FleetPlacement.h"

#include <array>

namespace model {

namespace {

// Where a ship lies around the centre (r, c) that an attempt draws: its first cell is `behind`
// cells west of (or north of) the centre, and the centre may only be drawn where the whole
// ship then fits on the board.
struct ShipShape {
    char letter;
    int size;
    int behind;
};
constexpr std::array<ShipShape, kShipCount> kShapes{{
    {'C', 5, 2},
    {'B', 4, 1},
    {'R', 3, 1},
    {'S', 3, 1},
    {'D', 2, 1},
}};

// The order in which each row is visited when ships are numbered: from the edges inwards.
constexpr std::array<int, kBoardSize> kOutsideIn{0, 9, 1, 8, 2, 7, 3, 6, 4, 5};

BoardCell& Cell1(Board& rowMajor, int row, int column) { return rowMajor.RowMajor(row - 1, column - 1); }

void BlankBoard(Board& board) { board.Clear(); }

bool TryToPlace(Board& board, const ShipShape& ship, bool checkFree, RandomSource& random) {
    const int p = random.Random(101);
    const int r = random.Random(10) + 1;
    const int c = random.Random(10) + 1;
    const bool vertical = p % 2 == 1;
    const int centre = vertical ? r : c;
    if (centre < ship.behind + 1 || centre > kBoardSize - (ship.size - 1 - ship.behind)) return false;
    const int firstRow = vertical ? r - ship.behind : r;
    const int firstColumn = vertical ? c : c - ship.behind;
    if (checkFree && !RunIsFree(board, firstRow, firstColumn, vertical, ship.size)) return false;
    for (int i = 0; i < ship.size; ++i) {
        Cell1(board, vertical ? firstRow + i : firstRow, vertical ? firstColumn : firstColumn + i).Letter = ship.letter;
    }
    return true;
}

}  // namespace

bool RunIsFree(const Board& player2Board, int row, int column, bool vertical, int length) {
    for (int i = 0; i < length; ++i) {
        const int r = vertical ? row + i : row;
        const int c = vertical ? column : column + i;
        if (player2Board.RowMajor(r - 1, c - 1).Letter != ' ') return false;
    }
    return true;
}

void ResetTargetingState(TargetingState& targeting) {
    targeting.ResetRun();
    targeting.FreshCount = 0;
}

void PlaceFleet(GameData& data, RandomSource& random) {
    for (auto& slot : data.Pending.Slots) slot.Free();
    BlankBoard(data.Player2Board);
    data.Knowledge.Clear();
    ResetTargetingState(data.Targeting);
    for (const ShipShape& ship : kShapes) {
        // The Carrier goes first onto an empty board, so it needs no free test.
        const bool checkFree = ship.letter != 'C';
        while (!TryToPlace(data.Player2Board, ship, checkFree, random)) {
        }
    }
}

void NumberShips(GameData& data) {
    int next = 1;
    for (int row = 0; row < kBoardSize; ++row) {
        for (const int column : kOutsideIn) {
            const char letter = data.Player1Board.ColumnMajor(row, column).Letter;
            if (letter == 0 || letter == ' ') continue;
            FleetEntry& entry = data.Fleet[ShipKindOfLetter(letter)];
            if (entry.DrawOrder == 0) entry.DrawOrder = next++;
        }
    }
}

void SetUpGame(GameData& data, RandomSource& random) {
    PlaceFleet(data, random);
    TransposeBoard(data.Player2Board, data.Player1Board);
    for (FleetEntry& entry : data.Fleet) {
        entry.Orientation = Unplaced;
        entry.DrawOrder = 0;
        entry.Hits = 0;
    }
    // The first cell met of every ship, scanning row by row, is its northern or western end.
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            const char letter = data.Player1Board.ColumnMajor(row, column).Letter;
            std::int32_t orientation = Unplaced;
            if (column < kBoardSize - 1 && data.Player1Board.ColumnMajor(row, column + 1).Letter == letter)
                orientation = Horizontal;
            if (row < kBoardSize - 1 && data.Player1Board.ColumnMajor(row + 1, column).Letter == letter)
                orientation = Vertical;
            const ShipKind kind = ShipKindOfLetter(letter);
            if (kind < NoShip && data.Fleet[kind].Orientation == Unplaced) {
                data.Fleet[kind].AnchorRow = row;
                data.Fleet[kind].AnchorColumn = column;
                data.Fleet[kind].Orientation = orientation;
            }
        }
    }
    NumberShips(data);
}

std::string ShipPictureFileName(int kind, bool vertical, int column) {
    std::string fileName = "ships\\";
    fileName += LetterOfShipKind(kind);
    if (vertical) {
        fileName += static_cast<char>('0' + column);
        fileName += 'v';
    } else {
        fileName += 'h';
    }
    return fileName + ".bmp";
}

ShipPicture PrepareShipPicture(GameData& data, int drawOrder) {
    for (int kind = 0; kind < kShipCount; ++kind) {
        FleetEntry& entry = data.Fleet[kind];
        if (entry.DrawOrder != drawOrder) continue;
        const bool vertical = entry.Orientation == Vertical;
        if (vertical) entry.AnchorRow += entry.Size - 1;
        return ShipPicture{static_cast<ShipKind>(kind), ShipPictureFileName(kind, vertical, entry.AnchorColumn)};
    }
    return ShipPicture{};
}

void FinishSetUp(GameData& data) {
    BlankBoard(data.Player2Board);
    data.Knowledge.Clear();
}

}  // namespace model
