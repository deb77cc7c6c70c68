#include "model/FleetPlacement.h"
#include "model/SeededRandom.h"

#include "BoardPictures.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace model;
using testing_support::Drawn;
using testing_support::Picture;
using testing_support::RowMajorBoard;
using testing_support::ScriptedRandom;

// The letters of a row-major board, drawn like the pictures.
std::string LettersOf(const Board& board) {
    std::string drawn;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int column = 0; column < kBoardSize; ++column) {
            const char letter = board.RowMajor(row, column).Letter;
            drawn += letter == ' ' ? '.' : letter;
        }
        drawn += '\n';
    }
    return drawn;
}

std::vector<int> PlacementDraws(int attempts) {
    std::vector<int> asked;
    for (int i = 0; i < attempts; ++i) asked.insert(asked.end(), {101, 10, 10});
    return asked;
}

// The main window sets the sizes once, before any game is set up.
void GiveShipsTheirSizes(GameData& data) {
    for (int kind = 0; kind < kShipCount; ++kind) data.Fleet[kind].Size = kShipSizes[kind];
}

TEST(RunIsFree, LooksOnlyAtTheShipLettersOfTheRun) {
    Board board = RowMajorBoard(
        {
            "..........",
            "..........",
            "....C.....",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
        },
        {
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "..........",
            "......M...",
            "..........",
            "..........",
            "..........",
        });
    struct Case {
        int row, column;
        bool vertical;
        int length;
        bool free;
    };
    const Case cases[] = {
        {3, 1, false, 4, true},   // ends just west of the ship
        {3, 2, false, 4, false},  // its last cell is the ship
        {1, 5, true, 2, true},    // ends just north of the ship
        {1, 5, true, 3, false},
        {4, 5, true, 7, true},    // reaches row 10 exactly
        {3, 5, false, 0, true},   // no cells at all, even on a ship
        {3, 5, true, -1, true},
        {7, 7, false, 1, true},   // a shot mark is not a ship
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunIsFree(board, c.row, c.column, c.vertical, c.length), c.free)
            << "run from (" << c.row << "," << c.column << ") " << (c.vertical ? "south" : "east") << " for "
            << c.length;
    }
}

TEST(PlaceFleet, EachAttemptDrawsOrientationThenRowThenColumnAndAFailedAttemptDrawsAllThreeAgain) {
    GameData data;
    ScriptedRandom random{
        0, 4, 0,    // Carrier across, centre column 1: its west end would leave the board
        1, 1, 3,    // Carrier down, centre row 2: its north end would leave the board
        2, 0, 2,    // Carrier across row 1, columns 1..5
        3, 1, 0,    // Battleship down column 1 from row 1: crosses the Carrier
        3, 1, 9,    // Battleship down column 10, rows 1..4
        100, 9, 8,  // Cruiser across row 10, columns 8..10
        99, 8, 0,   // Submarine down column 1, rows 8..10
        51, 9, 8,   // Destroyer down column 9, rows 9..10: crosses the Cruiser
        50, 5, 9,   // Destroyer across row 6, columns 9..10
    };
    PlaceFleet(data, random);

    EXPECT_EQ(random.Asked(), PlacementDraws(9));
    EXPECT_EQ(random.Unused(), 0);
    EXPECT_EQ(LettersOf(data.Player2Board), Drawn({
                                                "CCCCC....B",
                                                ".........B",
                                                ".........B",
                                                ".........B",
                                                "..........",
                                                "........DD",
                                                "..........",
                                                "S.........",
                                                "S.........",
                                                "S......RRR",
                                            }));
    EXPECT_EQ(testing_support::MarksOf(data.Player2Board), Drawn(testing_support::kBlankPicture));
}

// Which centres each ship accepts, and where its cells then lie around the centre.
struct ShipRule {
    ShipKind kind;
    int behind, ahead;  // cells west (north) and east (south) of the centre
};
constexpr ShipRule kShipRules[] = {
    {Carrier, 2, 2}, {Battleship, 1, 2}, {Cruiser, 1, 1}, {Submarine, 1, 1}, {Destroyer, 1, 0},
};

TEST(PlaceFleet, AcceptsACentreExactlyWhereTheWholeShipFitsOnTheBoard) {
    for (const ShipRule& rule : kShipRules) {
        const int lowest = 1 + rule.behind, highest = 10 - rule.ahead;
        for (const bool vertical : {false, true}) {
            for (const int centre : {lowest, highest}) {
                SCOPED_TRACE(testing::Message() << "ship " << LetterOfShipKind(rule.kind)
                                                << (vertical ? " down" : " across") << ", centre " << centre);
                // The other ships go to the west ends of rows 1..5, out of the way of row 10 and
                // column 10, where the ship under test is tried.
                ScriptedRandom random;
                Board expected;
                expected.Clear();
                int attempts = 0;
                for (const ShipRule& other : kShipRules) {
                    const char letter = LetterOfShipKind(other.kind);
                    if (other.kind != rule.kind) {
                        random.Then({0, other.kind, other.behind});
                        for (int i = 0; i < kShipSizes[other.kind]; ++i) expected.RowMajor(other.kind, i).Letter = letter;
                        ++attempts;
                        continue;
                    }
                    const int p = vertical ? 1 : 0;
                    auto attempt = [&](int centreTried) {
                        if (vertical) random.Then({p, centreTried - 1, 9});
                        else random.Then({p, 9, centreTried - 1});
                        ++attempts;
                    };
                    if (lowest - 1 >= 1) attempt(lowest - 1);
                    if (highest + 1 <= 10) attempt(highest + 1);
                    attempt(centre);
                    for (int i = -rule.behind; i <= rule.ahead; ++i) {
                        if (vertical) expected.RowMajor(centre + i - 1, 9).Letter = letter;
                        else expected.RowMajor(9, centre + i - 1).Letter = letter;
                    }
                }
                GameData data;
                PlaceFleet(data, random);
                EXPECT_EQ(LettersOf(data.Player2Board), LettersOf(expected));
                EXPECT_EQ(random.Asked(), PlacementDraws(attempts));
            }
        }
    }
}

TEST(PlaceFleet, GivesTheOpponentACleanSlateAndLeavesTheLeftFleetAlone) {
    GameData data;
    SeededRandom seeded(5);
    GiveShipsTheirSizes(data);
    SetUpGame(data, seeded);
    const Board leftFleet = data.Player1Board;
    data.Fleet[Cruiser].Hits = 2;
    const FleetTable table = data.Fleet;
    // Leftovers of a battle: marks, knowledge, a run, pending cells and a fresh count.
    for (auto& cell : data.Player2Board.Cells) cell = {'B', 'M'};
    data.Knowledge.Cells.fill('H');
    data.Targeting = TargetingState{3, 4, 5, 6, 7, 'W', 'H', 14, 4, true, true};
    for (auto& slot : data.Pending.Slots) slot = {2, 9};

    PlaceFleet(data, seeded);

    for (int i = 1; i <= PendingList::kSlots; ++i) {
        EXPECT_EQ(data.Pending.Slot(i).Row, kNoCell) << "slot " << i;
        EXPECT_EQ(data.Pending.Slot(i).Col, kNoCell) << "slot " << i;
    }
    EXPECT_TRUE(std::all_of(data.Knowledge.Cells.begin(), data.Knowledge.Cells.end(), [](char k) { return k == ' '; }));
    const TargetingState& t = data.Targeting;
    EXPECT_EQ(std::tie(t.FirstHitRow, t.FirstHitCol, t.TargetRow, t.TargetCol), std::make_tuple(15, 15, 15, 15));
    EXPECT_EQ(std::tie(t.ProbeIndex, t.FreshCount, t.RunHits), std::make_tuple(0, 0, 0));
    EXPECT_EQ(t.Direction, 'n');
    EXPECT_EQ(t.LastResult, 'M');
    EXPECT_FALSE(t.SunkInRun);
    EXPECT_FALSE(t.Reversed);
    int shipCells = 0;
    for (const BoardCell& cell : data.Player2Board.Cells) {
        EXPECT_EQ(cell.Mark, ' ');
        shipCells += cell.Letter != ' ';
    }
    EXPECT_EQ(shipCells, 17);
    EXPECT_EQ(data.Player1Board, leftFleet);
    EXPECT_EQ(std::memcmp(&data.Fleet, &table, sizeof table), 0);
}

// The cells of each ship letter on a board read through `at(row, column)`, 0-based.
template <typename At>
std::map<char, std::vector<std::pair<int, int>>> CellsByLetter(At at) {
    std::map<char, std::vector<std::pair<int, int>>> cells;
    for (int row = 0; row < kBoardSize; ++row)
        for (int column = 0; column < kBoardSize; ++column)
            if (const char letter = at(row, column); letter != ' ') cells[letter].push_back({row, column});
    return cells;
}

// Empty when the cells form one straight unbroken line of `size`, else what is wrong.
std::string StraightShipProblem(const std::vector<std::pair<int, int>>& cells, int size) {
    if (static_cast<int>(cells.size()) != size) return "has " + std::to_string(cells.size()) + " cells";
    const bool oneRow = std::all_of(cells.begin(), cells.end(), [&](auto& c) { return c.first == cells[0].first; });
    const bool oneColumn = std::all_of(cells.begin(), cells.end(), [&](auto& c) { return c.second == cells[0].second; });
    if (!oneRow && !oneColumn) return "is not straight";
    // Cells come in scan order, so an unbroken line steps by one each time.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int step = oneRow ? cells[i].second - cells[i - 1].second : cells[i].first - cells[i - 1].first;
        if (step != 1) return "has a gap";
    }
    return "";
}

// The cells a finished FleetEntry says its ship covers, 0-based.
std::vector<std::pair<int, int>> CellsOfEntry(const FleetEntry& entry) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < entry.Size; ++i) {
        if (entry.Orientation == Vertical) cells.push_back({entry.AnchorRow - entry.Size + 1 + i, entry.AnchorColumn});
        else cells.push_back({entry.AnchorRow, entry.AnchorColumn + i});
    }
    return cells;
}

TEST(SetUpGame, OverManySeedsGivesAValidLeftFleetWithAMatchingTableAndReachesEveryPosition) {
    constexpr int kSeeds = 3000;
    GameData data;  // reused, so each game starts from the leftovers of the one before
    GiveShipsTheirSizes(data);
    std::set<std::tuple<int, int, int, int>> positionsSeen;  // kind, orientation, anchor row, anchor column
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        for (auto& entry : data.Fleet) entry.Hits = 3;
        SeededRandom random(seed);
        SetUpGame(data, random);

        const auto placed = CellsByLetter([&](int r, int c) { return data.Player2Board.RowMajor(r, c).Letter; });
        const auto left = CellsByLetter([&](int r, int c) { return data.Player1Board.ColumnMajor(r, c).Letter; });
        ASSERT_EQ(left, placed) << "the left fleet is the placed fleet, stored column by column";
        ASSERT_EQ(placed.size(), 5u) << LettersOf(data.Player2Board);
        std::set<int> drawOrders;
        for (int n = 1; n <= kShipCount; ++n) PrepareShipPicture(data, n);
        for (int kind = 0; kind < kShipCount; ++kind) {
            const char letter = LetterOfShipKind(kind);
            const FleetEntry& entry = data.Fleet[kind];
            ASSERT_TRUE(placed.count(letter)) << letter << " missing\n" << LettersOf(data.Player2Board);
            ASSERT_EQ(StraightShipProblem(placed.at(letter), kShipSizes[kind]), "")
                << letter << "\n" << LettersOf(data.Player2Board);
            EXPECT_EQ(CellsOfEntry(entry), placed.at(letter)) << "table entry of " << letter;
            EXPECT_EQ(entry.Hits, 0);
            drawOrders.insert(entry.DrawOrder);
            positionsSeen.insert({kind, entry.Orientation, entry.AnchorRow, entry.AnchorColumn});
        }
        EXPECT_EQ(drawOrders, (std::set<int>{1, 2, 3, 4, 5}));
        // Ships are drawn far rows first: a ship starting in a row further north comes earlier.
        for (int a = 0; a < kShipCount; ++a) {
            for (int b = 0; b < kShipCount; ++b) {
                if (placed.at(LetterOfShipKind(a)).front().first < placed.at(LetterOfShipKind(b)).front().first) {
                    EXPECT_LT(data.Fleet[a].DrawOrder, data.Fleet[b].DrawOrder)
                        << LetterOfShipKind(a) << " starts north of " << LetterOfShipKind(b);
                }
            }
        }

        FinishSetUp(data);
        for (const BoardCell& cell : data.Player2Board.Cells) ASSERT_EQ(cell, (BoardCell{' ', ' '}));
        ASSERT_TRUE(std::all_of(data.Knowledge.Cells.begin(), data.Knowledge.Cells.end(), [](char k) { return k == ' '; }));
    }
    for (int kind = 0; kind < kShipCount; ++kind) {
        const int size = kShipSizes[kind];
        for (int along = 0; along + size <= kBoardSize; ++along)
            for (int across = 0; across < kBoardSize; ++across) {
                EXPECT_TRUE(positionsSeen.count({kind, Horizontal, across, along}))
                    << LetterOfShipKind(kind) << " across row " << across << " from column " << along << " never placed";
                EXPECT_TRUE(positionsSeen.count({kind, Vertical, along + size - 1, across}))
                    << LetterOfShipKind(kind) << " down column " << across << " from row " << along << " never placed";
            }
    }
}

Board ColumnMajorFleet(const Picture& rowMajorPicture, bool zeroWater) {
    Board rowMajor = RowMajorBoard(rowMajorPicture);
    if (zeroWater)
        for (auto& cell : rowMajor.Cells)
            if (cell.Letter == ' ') cell = {0, 0};
    Board columnMajor;
    TransposeBoard(rowMajor, columnMajor);
    return columnMajor;
}

TEST(NumberShips, NumbersByNorthernmostRowAndWithinARowFromTheEdgesInwards) {
    const Picture fleet{
        "..CCCCC.DD",  // row 0: the Destroyer is met at column 9 before the Carrier at column 2
        "..........",
        "..........",
        "SSS..B....",  // row 3: the Submarine at column 0, the vertical Battleship at column 5
        ".....B....",
        ".....B....",
        ".....B....",
        "......RRR.",  // row 7: the Cruiser, met at column 8
        "..........",
        "..........",
    };
    // Water is blank after a set-up and zero bytes before the first one.
    for (const bool zeroWater : {false, true}) {
        SCOPED_TRACE(zeroWater ? "zero-byte water" : "blank water");
        GameData data;
        data.Player1Board = ColumnMajorFleet(fleet, zeroWater);
        NumberShips(data);
        EXPECT_EQ(data.Fleet[Destroyer].DrawOrder, 1);
        EXPECT_EQ(data.Fleet[Carrier].DrawOrder, 2);
        EXPECT_EQ(data.Fleet[Submarine].DrawOrder, 3);
        EXPECT_EQ(data.Fleet[Battleship].DrawOrder, 4);
        EXPECT_EQ(data.Fleet[Cruiser].DrawOrder, 5);
    }
}

TEST(PrepareShipPicture, MovesAVerticalAnchorSouthAndNamesThePictureOneShipAtATime) {
    GameData data;
    GiveShipsTheirSizes(data);
    struct Ship {
        ShipKind kind;
        Orientation orientation;
        int northRow, column, drawOrder;
        int finalRow;
        const char* fileName;
    };
    const Ship ships[] = {
        {Submarine, Vertical, 2, 7, 1, 4, "ships\\S7v.bmp"},
        {Battleship, Vertical, 3, 0, 2, 6, "ships\\B0v.bmp"},
        {Cruiser, Horizontal, 5, 2, 3, 5, "ships\\Rh.bmp"},
        {Carrier, Vertical, 5, 9, 4, 9, "ships\\C9v.bmp"},
        {Destroyer, Horizontal, 0, 8, 5, 0, "ships\\Dh.bmp"},
    };
    for (const Ship& ship : ships) {
        FleetEntry& entry = data.Fleet[ship.kind];
        entry.AnchorRow = ship.northRow;
        entry.AnchorColumn = ship.column;
        entry.Orientation = ship.orientation;
        entry.DrawOrder = ship.drawOrder;
    }
    for (const Ship& ship : ships) {
        SCOPED_TRACE(testing::Message() << "drawing position " << ship.drawOrder);
        const ShipPicture picture = PrepareShipPicture(data, ship.drawOrder);
        EXPECT_EQ(picture.kind, ship.kind);
        EXPECT_EQ(picture.fileName, ship.fileName);
        EXPECT_EQ(data.Fleet[ship.kind].AnchorRow, ship.finalRow);
        EXPECT_EQ(data.Fleet[ship.kind].AnchorColumn, ship.column);
        // A picture that fails to load stops the set-up here: the later ships must be untouched.
        for (const Ship& later : ships) {
            if (later.drawOrder > ship.drawOrder) {
                EXPECT_EQ(data.Fleet[later.kind].AnchorRow, later.northRow) << LetterOfShipKind(later.kind);
            }
        }
    }
}

}  // namespace
