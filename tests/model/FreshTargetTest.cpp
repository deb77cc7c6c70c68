/*
 * Tests how the computer opponent picks a target when no run is under way. The first nine fresh
 * targets are drawn inside nine fixed regions, later ones mostly take BestCell with every fourth
 * drawn from the whole board, and BestCell scores the blank cells of a knowledge grid. The
 * FreshTarget fixture starts from a cleared grid, reset targeting state and an empty pending list.
 * ScriptedRandom returns the values queued with Then and records each range it is asked for, so
 * tests check both the chosen cell and the sequence of ranges.
 */
#include "model/ComputerOpponent.h"
#include "model/FleetPlacement.h"

#include "BoardPictures.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace model;
using testing_support::Knowledge;
using testing_support::Picture;
using testing_support::ScriptedRandom;

using Cell = std::pair<int, int>;  // 1-based row, column

// A battle's start: nothing known, no run, nothing pending.
class FreshTarget : public testing::Test {
protected:
    FreshTarget() {
        data.Knowledge.Clear();
        ResetTargetingState(data.Targeting);
        for (auto& slot : data.Pending.Slots) slot.Free();
    }

    Cell Fresh() {
        // Local copies are passed rather than the target fields themselves, and the result is read
        // back from the copies.
        int row = data.Targeting.TargetRow, column = data.Targeting.TargetCol;
        opponent.FreshTarget(row, column);
        return {row, column};
    }

    // Bounds are inclusive on both axes.
    void MarkShot(int firstRow, int firstColumn, int lastRow, int lastColumn) {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column) data.Knowledge.At(row, column) = 'M';
    }

    GameData data;
    ScriptedRandom random;
    ComputerOpponent opponent{data, random};
};

// Rows run from firstRow to firstRow + rowDraw - 1, so {4, 4, ...} covers rows 4 to 7. Together
// the regions split the board into rows and columns 1–3, 4–7 and 8–10.
struct Region {
    int firstRow, rowDraw, firstColumn, columnDraw;  // a draw is Random(n) + first
};
constexpr Region kOpening[9] = {
    {1, 3, 1, 3}, {1, 3, 4, 4}, {1, 3, 8, 3},  // top: left, middle, right
    {4, 4, 1, 3}, {4, 4, 4, 4}, {4, 4, 8, 3},  // middle
    {8, 3, 1, 3}, {8, 3, 4, 4}, {8, 3, 8, 3},  // bottom
};

TEST_F(FreshTarget, TheFirstNineGoIntoTheNineRegionsInReadingOrderRowDrawnFirst) {
    std::vector<int> asked;
    for (int s = 1; s <= 9; ++s) {
        SCOPED_TRACE(testing::Message() << "fresh target " << s);
        const Region& region = kOpening[s - 1];
        // Alternate between the last and the first value of each range to see both ends.
        const int rowValue = s % 2 ? region.rowDraw - 1 : 0;
        const int columnValue = s % 2 ? 0 : region.columnDraw - 1;
        random.Then({rowValue, columnValue});
        asked.insert(asked.end(), {region.rowDraw, region.columnDraw});

        const Cell target = Fresh();

        EXPECT_EQ(target, Cell(region.firstRow + rowValue, region.firstColumn + columnValue));
        EXPECT_EQ(data.Targeting.FreshCount, s);
        // Marking each target keeps the grid as play would leave it for the later regions.
        data.Knowledge.At(target.first, target.second) = 'M';
    }
    // For each target the row range is asked for before the column range.
    EXPECT_EQ(random.Asked(), asked);
}

TEST_F(FreshTarget, AnOpeningShotRedrawsBothCoordinatesUntilItMeetsABlankCellOfItsRegion) {
    data.Knowledge.At(1, 1) = 'M';
    // The first draw gives (1, 1), which is already shot, so both coordinates are drawn again: 2
    // and 1 give (3, 2).
    random.Then({0, 0, 2, 1});
    EXPECT_EQ(Fresh(), Cell(3, 2));
    EXPECT_EQ(random.Asked(), (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(FreshTarget, AnOpeningShotIntoAFullyShotRegionGoesToAnyBlankCellOfTheBoard) {
    struct Case {
        const char* situation;
        int freshBefore;
        Cell blankLeft;  // the one blank cell left in the region, or (0, 0)
        std::vector<int> script;
        Cell expected;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {"top-left shot, first try on a shot cell", 0, {0, 0}, {1, 1, 9, 0}, {10, 1}, {10, 10, 10, 10}},
        {"bottom-right shot", 8, {0, 0}, {2, 3}, {3, 4}, {10, 10}},
        {"bottom-right with its far corner still blank", 8, {10, 10}, {2, 2}, {10, 10}, {3, 3}},
        {"centre with its first cell still blank", 4, {4, 4}, {0, 0}, {4, 4}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        data.Knowledge.Clear();
        const Region& region = kOpening[c.freshBefore];
        // The region is shot and its surroundings are not, so a region test that reaches one
        // cell too far sees a blank cell.
        MarkShot(region.firstRow, region.firstColumn, region.firstRow + region.rowDraw - 1,
                 region.firstColumn + region.columnDraw - 1);
        if (c.blankLeft.first) data.Knowledge.At(c.blankLeft.first, c.blankLeft.second) = ' ';
        data.Targeting.FreshCount = c.freshBefore;
        // Each case scripts its own values, so a fresh ScriptedRandom clears any leftover values
        // and recorded ranges.
        random = ScriptedRandom{};
        for (const int value : c.script) random.Then({value});

        EXPECT_EQ(Fresh(), c.expected);
        EXPECT_EQ(random.Asked(), c.asked);
    }
}

TEST_F(FreshTarget, EndsTheRunButKeepsTheRunHitCount) {
    data.Targeting = TargetingState{4, 6, 4, 7, 5, 'E', 'H', 3, 4, true, true};
    // The two scripted values serve the single opening draw this state leads to.
    random.Then({1, 2});
    Fresh();
    const TargetingState& t = data.Targeting;
    EXPECT_EQ(t.FirstHitRow, kNoCell);
    EXPECT_EQ(t.FirstHitCol, kNoCell);
    EXPECT_EQ(t.ProbeIndex, 0);
    EXPECT_EQ(t.Direction, 'n');
    EXPECT_EQ(t.LastResult, 'M');
    EXPECT_FALSE(t.Reversed);
    EXPECT_FALSE(t.SunkInRun);
    EXPECT_EQ(t.RunHits, 4);
    EXPECT_EQ(t.FreshCount, 4);
}

TEST_F(FreshTarget, AfterTheOpeningEveryFourthIsRandomAndTheOthersTakeTheBestCell) {
    for (const int s : {10, 11, 12, 13, 15, 16, 20}) {
        SCOPED_TRACE(testing::Message() << "fresh target " << s);
        data.Targeting.FreshCount = s - 1;
        random = ScriptedRandom{};
        // s = 12, 16 and 20 are the random picks. The draws 2 and 7 over 1–10 give (3, 8).
        const bool randomPick = s % 4 == 0;
        if (randomPick) random.Then({2, 7});

        const Cell target = Fresh();

        // The grid is empty, so the best cell is (5, 5) and the scripted random one (3, 8).
        EXPECT_EQ(target, randomPick ? Cell(3, 8) : Cell(5, 5));
        EXPECT_EQ(random.Asked(), randomPick ? std::vector<int>({10, 10}) : std::vector<int>());
        EXPECT_EQ(data.Targeting.FreshCount, s);
    }
}

const Picture kAllShot{
    "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
    "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
};

TEST(BestCell, TakesTheBlankCellWithTheLargestFreeCrossNearestItsCentre) {
    struct Case {
        const char* situation;
        Picture grid;
        Cell expected;
    };
    // A cell scores by the blank stretches through it in its row and column. For example, row 3 is
    // blank in columns 2–6, which puts the middle at column 4, so (3, 4) is chosen.
    const Case cases[] = {
        {"empty grid: four cells tie nearest (5.5, 5.5), the first scanned wins", testing_support::kBlankPicture, {5, 5}},
        {"a stretch across is taken at its middle",
         {"MMMMMMMMMM", "MMMMMMMMMM", "M.....MMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM"},
         {3, 4}},
        {"a stretch down is taken at its middle",
         {"MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MM.MMMMMMM", "MM.MMMMMMM",
          "MM.MMMMMMM", "MM.MMMMMMM", "MM.MMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM"},
         {6, 3}},
        {"where two stretches cross, both count",
         {"MMMMMMMMMM", "MMMMMM.MMM", "MMMMMM.MMM", "MMMMMM.MMM", "MM.......M",
          "MMMMMM.MMM", "MMMMMM.MMM", "MMMMMM.MMM", "MMMMMMMMMM", "MMMMMMMMMM"},
         {5, 7}},
        {"a larger cross later beats a smaller one, ties in distance go to the first scanned",
         {"MMMMMMMMMM", "...MMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMMMMMMMMM", "MMMMMMMMMM", "......MMMM", "MMMMMMMMMM", "MMMMMMMMMM"},
         {8, 3}},
        {"equal crosses: distance to each cell's own cross centre, not to the board's",
         {"MMMMMMMMMM", ".....MMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMM.....MM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM"},
         {2, 3}},
        {"a lone blank cell never beats a larger cross found before it",
         {"..MMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMM."},
         {1, 1}},
        {"among lone blank cells the last one scanned wins",
         {"M.M.M.M.M.", ".M.M.M.M.M", "M.M.M.M.M.", ".M.M.M.M.M", "M.M.M.M.M.",
          ".M.M.M.M.M", "M.M.M.M.M.", ".M.M.M.M.M", "M.M.M.M.M.", ".M.M.M.M.M"},
         {10, 9}},
        {"a cross after a lone blank cell wins",
         {".MMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM",
          "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMMMMMM", "MMMMMM..MM"},
         {10, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const KnowledgeGrid grid = Knowledge(c.grid);
        Cell chosen{0, 0};
        // BestCell is static and reads only the grid it is given.
        ComputerOpponent::BestCell(grid, chosen.first, chosen.second);
        EXPECT_EQ(chosen, c.expected);
    }
}

TEST(BestCell, LeavesItsOutputsAloneWhenNoCellIsBlank) {
    const KnowledgeGrid grid = Knowledge(kAllShot);
    // Both outputs are preset so the test can see they were not written.
    int row = 7, column = 3;
    ComputerOpponent::BestCell(grid, row, column);
    EXPECT_EQ(Cell(row, column), Cell(7, 3));
}

TEST(RegionAllShot, IsTrueOnlyWhenNoCellOfTheRectangleIsBlank) {
    GameData data;
    data.Knowledge = Knowledge(kAllShot);
    data.Knowledge.At(3, 3) = ' ';
    ScriptedRandom random;
    // RegionAllShot is called on a const opponent.
    const ComputerOpponent opponent(data, random);
    struct Case {
        int firstRow, firstColumn, lastRow, lastColumn;
        bool allShot;
    };
    // Bounds are inclusive. A rectangle whose last row or column comes before its first has no
    // cells and counts as all shot.
    const Case cases[] = {
        {1, 1, 3, 3, false},    // the blank cell is the last corner
        {3, 3, 10, 10, false},  // ... or the first
        {3, 3, 3, 3, false},
        {1, 1, 2, 10, true},    // stops one row short of it
        {1, 4, 10, 10, true},   // starts one column past it
        {4, 1, 10, 10, true},
        {1, 1, 10, 10, false},
        {5, 1, 4, 10, true},    // empty: the rows run backwards
        {1, 4, 10, 3, true},    // empty: the columns run backwards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opponent.RegionAllShot(c.firstRow, c.firstColumn, c.lastRow, c.lastColumn), c.allShot)
            << "rows " << c.firstRow << ".." << c.lastRow << ", columns " << c.firstColumn << ".." << c.lastColumn;
    }
}

}  // namespace
