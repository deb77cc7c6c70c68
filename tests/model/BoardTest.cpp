/*
 * Checks the byte layout of boards and fleet tables. Each cell takes two bytes, letter then mark,
 * at an offset set by the storage order. TransposeBoard moves cells between row-major and
 * column-major order, in place as well as between two boards. The file also checks the conversions
 * between ship letters and kinds, and that a new GameData starts as zero bytes.
 */
#include "model/Board.h"
#include "model/FleetTable.h"
#include "model/GameData.h"
#include "model/ShipKind.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace model;

// A board whose every cell names its own (row, column) in row-major order, so any mix-up of
// rows and columns or of the two bytes of a cell shows.
Board NumberedRowMajorBoard() {
    // The row gives the letter '0'..'9' and the column gives the mark 'a'..'j', so cell (3,5)
    // holds {'3','f'} and no two cells are alike.
    Board board;
    for (int row = 0; row < kBoardSize; ++row)
        for (int column = 0; column < kBoardSize; ++column)
            board.RowMajor(row, column) = BoardCell{static_cast<char>('0' + row), static_cast<char>('a' + column)};
    return board;
}

TEST(BoardLayout, CellOffsetsInBothStorageOrders) {
    struct Case {
        int row, column, rowMajor, columnMajor;
    };
    // Offsets are in bytes, two per cell: row-major is 2*(row*10+column) and column-major is
    // 2*(column*10+row). For (2,7) these are 2*27=54 and 2*72=144, and the mirrored cell (7,2)
    // gives the same pair swapped.
    const Case cases[] = {
        {0, 0, 0, 0}, {2, 7, 54, 144}, {7, 2, 144, 54}, {9, 9, 198, 198}, {0, 9, 18, 180}, {9, 0, 180, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.column);
        EXPECT_EQ(RowMajorOffset(c.row, c.column), c.rowMajor);
        EXPECT_EQ(ColumnMajorOffset(c.row, c.column), c.columnMajor);

        Board board;
        board.RowMajor(c.row, c.column) = BoardCell{'C', 'H'};
        // The letter sits at the offset and the mark in the byte after it.
        EXPECT_EQ(board.Bytes()[c.rowMajor], 'C');
        EXPECT_EQ(board.Bytes()[c.rowMajor + 1], 'H');
        Board other;
        other.ColumnMajor(c.row, c.column) = BoardCell{'D', 'S'};
        EXPECT_EQ(other.Bytes()[c.columnMajor], 'D');
        EXPECT_EQ(other.Bytes()[c.columnMajor + 1], 'S');
    }
}

TEST(BoardLayout, EverythingStartsAsZeroBytes) {
    const GameData data;
    const char zeros[kBoardBytes] = {};
    // The whole left board is compared byte for byte; the pending list, fleet table and targeting
    // state are sampled by one field each.
    EXPECT_EQ(std::memcmp(data.Player1Board.Bytes(), zeros, kBoardBytes), 0);
    EXPECT_EQ(data.Pending.Slot(1).Row, 0);
    EXPECT_EQ(data.Fleet[Carrier].Size, 0);
    EXPECT_EQ(data.Targeting.FirstHitRow, 0);
}

TEST(TransposeBoard, GivesTheOtherStorageOrderOfTheSameCells) {
    const Board rowMajor = NumberedRowMajorBoard();
    Board columnMajor;
    TransposeBoard(rowMajor, columnMajor);
    for (int row = 0; row < kBoardSize; ++row)
        for (int column = 0; column < kBoardSize; ++column) {
            EXPECT_EQ(columnMajor.ColumnMajor(row, column).Letter, rowMajor.RowMajor(row, column).Letter);
            EXPECT_EQ(columnMajor.ColumnMajor(row, column).Mark, rowMajor.RowMajor(row, column).Mark);
        }
}

TEST(TransposeBoard, WorksInPlaceAndTwiceRestoresTheBoard) {
    const Board original = NumberedRowMajorBoard();
    Board board = original;
    TransposeBoard(board, board);
    // The numbered board is not symmetric, so a transposition that left it unchanged fails here.
    EXPECT_NE(board, original);
    Board expected;
    TransposeBoard(original, expected);
    EXPECT_EQ(board, expected) << "an in-place transposition must read every cell before overwriting it";
    TransposeBoard(board, board);
    EXPECT_EQ(board, original);
}

TEST(ShipKinds, LettersAndKindsConvertBothWays) {
    struct Case {
        char letter;
        int kind;
    };
    const Case pairs[] = {{'C', Carrier}, {'B', Battleship}, {'R', Cruiser}, {'S', Submarine}, {'D', Destroyer}};
    for (const auto& c : pairs) {
        EXPECT_EQ(ShipKindOfLetter(c.letter), c.kind) << c.letter;
        EXPECT_EQ(LetterOfShipKind(c.kind), c.letter) << c.kind;
    }
    // Anything that is not a ship letter is no ship; any kind out of 1..4 reads as the Carrier.
    for (const char other : {' ', 'c', 'H', 'M', '\0'}) EXPECT_EQ(ShipKindOfLetter(other), NoShip) << int(other);
    for (const int other : {0, 5, 7, -1}) EXPECT_EQ(LetterOfShipKind(other), 'C') << other;
}

TEST(FleetEntry, IsSevenIntegersInTheirOrder) {
    FleetTable fleet{};
    fleet[Battleship] = FleetEntry{9, 4, Vertical, 2, 4, 1, 0};
    const auto* fields = reinterpret_cast<const std::int32_t*>(&fleet[Battleship]);
    // Battleship's entry starts 28 bytes into the table, which is one entry of seven 4-byte
    // fields, and the fields are read back in the order they were given.
    EXPECT_EQ(reinterpret_cast<const char*>(fields) - reinterpret_cast<const char*>(fleet.data()), 28);
    const std::int32_t expected[] = {9, 4, Vertical, 2, 4, 1, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fields[i], expected[i]) << "field " << i;
}

}  // namespace
