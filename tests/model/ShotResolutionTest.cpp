/*
 * Tests ResolveShot against small ten-by-ten fleet pictures. Each case marks some cells 'H'
 * beforehand, fires one shot, and compares both the result and the whole board with an expected
 * board built from the same picture. The expected board differs from the start only at the shot
 * cell, which becomes 'M' on water and 'H' on a ship, and, when the case names one, at the sunk
 * ship's anchor, which becomes 'S'. The cases put the anchor at the western end of a horizontal
 * ship and at the southern end of a vertical one.
 */
#include "model/ShotResolution.h"

#include "BoardPictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace model;
using testing_support::FleetOf;
using testing_support::MarksOf;
using testing_support::Picture;
using testing_support::RowMajorBoard;

using Cell = std::pair<int, int>;  // 1-based row, column

// Ships that touch: the Submarine lies against the Battleship's east end from the north and the
// Cruiser against its west end, so only the letter tells the ships apart.
const Picture kTouchingShips{
    "........DD",
    "......S...",
    "......S...",
    "..R...S...",
    "..RBBBB...",
    "C.R.......",
    "C.........",
    "C.........",
    "C.........",
    "C.........",
};

// Ships along the east and south edges of the board.
const Picture kEdgeShips{
    ".....CCCCC",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    ".........R",
    ".........R",
    "BBBB...DDR",
};

// The Destroyer lies alone in the bottom-right corner, and the other ships fill the top rows, so
// its sinking is checked at row 10 and column 10 with nothing beside it.
const Picture kEdgeDestroyerAcross{
    "CCCCC.....",
    "BBBB......",
    "RRR.......",
    "SSS.......",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "........DD",
};

// When computersShot is false, a sinking still returns Sunk but the case expects no 'S' anywhere,
// as the last case shows.
struct ShotCase {
    const char* rule;
    const Picture* fleet;
    std::vector<Cell> hitBefore;
    Cell shot;
    bool computersShot;
    ShotResult result;
    std::optional<Cell> sunkMarker;  // the anchor cell that should carry "S"
};

TEST(ResolveShot, MarksTheCellAndTellsMissHitAndSinkingFromTheMarksAlone) {
    // In the case of the touching ships, (5,3) belongs to the Cruiser and (4,7) to the Submarine.
    // They sit against the Battleship's cells (5,4) to (5,7), and (5,4) is still unhit, so only
    // the Battleship's own letter keeps those hits from counting.
    const ShotCase cases[] = {
        {"water is a miss", &kTouchingShips, {}, {3, 3}, true, ShotResult::Miss, {}},
        {"the second Destroyer cell sinks it", &kTouchingShips, {{1, 10}}, {1, 9}, true, ShotResult::Sunk, Cell{1, 9}},
        {"the Destroyer's partner cell may be the one hit last", &kTouchingShips, {{1, 9}}, {1, 10}, true,
         ShotResult::Sunk, Cell{1, 9}},
        {"one Destroyer cell is only a hit", &kTouchingShips, {}, {1, 9}, true, ShotResult::Hit, {}},
        {"the middle of a vertical Cruiser sinks it; the southern end is its anchor", &kTouchingShips,
         {{4, 3}, {6, 3}}, {5, 3}, true, ShotResult::Sunk, Cell{6, 3}},
        {"the anchor itself may be the last cell hit", &kTouchingShips, {{4, 3}, {5, 3}}, {6, 3}, true,
         ShotResult::Sunk, Cell{6, 3}},
        {"a ship lying against another ship's end finds its direction by its own letter", &kTouchingShips,
         {{5, 4}, {5, 5}, {5, 6}}, {5, 7}, true, ShotResult::Sunk, Cell{5, 4}},
        {"hits on the touching ships do not sink the Battleship", &kTouchingShips,
         {{5, 3}, {4, 7}, {5, 5}, {5, 6}}, {5, 7}, true, ShotResult::Hit, {}},
        {"a vertical Carrier down to row 10", &kTouchingShips, {{6, 1}, {7, 1}, {9, 1}, {10, 1}}, {8, 1}, true,
         ShotResult::Sunk, Cell{10, 1}},
        {"a Carrier with one cell unhit is only hit", &kTouchingShips, {{6, 1}, {7, 1}, {9, 1}}, {8, 1}, true,
         ShotResult::Hit, {}},
        {"a horizontal Carrier ending in column 10", &kEdgeShips, {{1, 6}, {1, 7}, {1, 8}, {1, 9}}, {1, 10}, true,
         ShotResult::Sunk, Cell{1, 6}},
        {"a hit cell of another ship beside the Destroyer does not sink it", &kEdgeShips, {{10, 10}}, {10, 9}, true,
         ShotResult::Hit, {}},
        {"a Cruiser in column 10 down to row 10", &kEdgeShips, {{8, 10}, {9, 10}}, {10, 10}, true, ShotResult::Sunk,
         Cell{10, 10}},
        {"a Destroyer in the corner, first cell", &kEdgeDestroyerAcross, {}, {10, 10}, true, ShotResult::Hit, {}},
        {"a Destroyer in the corner, second cell", &kEdgeDestroyerAcross, {{10, 9}}, {10, 10}, true,
         ShotResult::Sunk, Cell{10, 9}},
        {"the left side's sinking leaves no marker", &kTouchingShips, {{1, 10}}, {1, 9}, false, ShotResult::Sunk, {}},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.rule);
        Board board = RowMajorBoard(*c.fleet);
        // The fleet table is taken from the board before any earlier hit is marked.
        const FleetTable fleet = FleetOf(board);
        // Cases give 1-based cells but RowMajor takes 0-based indices, hence the -1 on both.
        for (const auto& [row, column] : c.hitBefore) board.RowMajor(row - 1, column - 1).Mark = 'H';
        // The expected board is copied after the earlier hits are set, so it shares them and may
        // differ only by the marks this shot adds.
        Board expected = board;
        const BoardCell target = board.RowMajor(c.shot.first - 1, c.shot.second - 1);
        // A blank letter means water. Any ship letter gives 'H', even on a sinking shot. In the
        // anchor-last case, (6,3) is set to 'H' here and then overwritten with 'S' by the next
        // line.
        expected.RowMajor(c.shot.first - 1, c.shot.second - 1).Mark = target.Letter == ' ' ? 'M' : 'H';
        if (c.sunkMarker) expected.RowMajor(c.sunkMarker->first - 1, c.sunkMarker->second - 1).Mark = 'S';

        const ShotResult result = ResolveShot(c.shot.first, c.shot.second, board, fleet, c.computersShot);

        EXPECT_EQ(static_cast<char>(result), static_cast<char>(c.result));
        // Comparing the marks alone gives a readable difference. The full comparison then catches
        // any change to a cell's other fields.
        EXPECT_EQ(MarksOf(board), MarksOf(expected));
        EXPECT_EQ(board, expected) << "only the marks may change";
    }
}

}  // namespace
