/*
 * Tests the computer opponent's follow-up after a hit. It probes the neighbours north, east, south
 * and west, follows a line once a second hit gives a direction, and turns back once. Hits from
 * unfinished lines go into numbered pending slots for later. The FollowUp fixture drives the
 * opponent through GameData the way the turn engine does: Next lets NextTarget pick a cell, Result
 * stores the outcome in LastResult and calls RecordShot, and ShotAt sets the target first to stand
 * for a forced pick. Tests build each situation by writing Knowledge cells directly, then check
 * State, the Targeting fields and which pending slots are occupied.
 */
#include "model/ComputerOpponent.h"
#include "model/FleetPlacement.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace model {
// Readable failure messages for the state checks.
void PrintTo(FollowUpState state, std::ostream* out) {
    *out << (state == FollowUpState::Idle ? "Idle" : state == FollowUpState::Probing ? "Probing" : "Following");
}
}  // namespace model

namespace {

using namespace model;
using testing_support::ScriptedRandom;

using Cell = std::pair<int, int>;  // 1-based row, column
using Slots = std::map<int, Cell>;  // occupied pending slots by number

// The computer opponent past its opening shots, so that a fresh target comes from BestCell and
// draws nothing: any random draw fails the test.
class FollowUp : public testing::Test {
protected:
    // Every test starts from the same state; table-driven tests call Restart again before each
    // case so nothing carries over between cases.
    FollowUp() { Restart(); }

    void Restart() {
        data.Knowledge.Clear();
        ResetTargetingState(data.Targeting);
        // Freeing every slot empties the pending list, so Pending() reports only cells queued
        // during the test.
        for (auto& slot : data.Pending.Slots) slot.Free();
        // With the nine opening shots used up, the next fresh target is the tenth. FreshTargetTest
        // shows that the tenth goes to BestCell with no draw, so tests can predict it with
        // BestCell().
        data.Targeting.FreshCount = 9;
    }

    // Called the way the turn engine calls it: with the target fields themselves.
    Cell Next() {
        // The chosen cell is read back from the same fields that were handed in, so Target() shows
        // what NextTarget picked.
        opponent.NextTarget(data.Targeting.TargetRow, data.Targeting.TargetCol);
        return Target();
    }
    Cell Target() const { return {data.Targeting.TargetRow, data.Targeting.TargetCol}; }

    // Reports the result of a shot at the current target.
    void Result(char result) {
        // RecordShot takes the outcome from LastResult and the cell from the target fields, so
        // both must be set before it is called.
        data.Targeting.LastResult = result;
        opponent.RecordShot();
    }
    // A shot at a cell of the caller's choosing, as a forced pick makes it.
    void ShotAt(Cell cell, char result) {
        // No NextTarget call comes first, so the opponent records a shot at a cell it did not
        // choose. Tests use this to place a second hit off the line or a miss anywhere.
        data.Targeting.TargetRow = cell.first;
        data.Targeting.TargetCol = cell.second;
        Result(result);
    }

    // 'M' marks a shot cell that missed, 'H' a hit, and ' ' reopens a cell. A later Mark
    // overwrites an earlier one, which some tests rely on.
    void Mark(std::initializer_list<Cell> cells, char mark = 'M') {
        for (const auto& [row, column] : cells) data.Knowledge.At(row, column) = mark;
    }

    // The result maps slot number to cell, so a comparison checks both which cells are queued and
    // which slot holds each.
    Slots Pending() const {
        Slots occupied;
        for (int i = 1; i <= PendingList::kSlots; ++i)
            if (!data.Pending.Slot(i).IsFree()) occupied[i] = {data.Pending.Slot(i).Row, data.Pending.Slot(i).Col};
        return occupied;
    }

    // Called before Next so the expected fresh target is known while the grid still looks the way
    // the opponent will see it.
    Cell BestCell() const {
        Cell best{0, 0};
        ComputerOpponent::BestCell(data.Knowledge, best.first, best.second);
        return best;
    }

    GameData data;
    ScriptedRandom random;
    // Declared after data and random because members are built in declaration order and the
    // opponent is constructed from both.
    ComputerOpponent opponent{data, random};
};

TEST_F(FollowUp, ProbesTheNeighboursOfAFirstHitNorthEastSouthWestWhileTheProbesMiss) {
    // Each case lists the probes in the order expected. Off-board neighbours drop out, so (1, 1)
    // has only east (1, 2) and then south (2, 1).
    struct Case {
        Cell firstHit;
        std::vector<Cell> alreadyShot;
        std::vector<Cell> probes;
    };
    const Case cases[] = {
        {{5, 5}, {}, {{4, 5}, {5, 6}, {6, 5}, {5, 4}}},
        {{1, 1}, {}, {{1, 2}, {2, 1}}},
        {{10, 10}, {}, {{9, 10}, {10, 9}}},
        {{1, 10}, {}, {{2, 10}, {1, 9}}},
        {{5, 5}, {{4, 5}, {6, 5}}, {{5, 6}, {5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first hit " << testing::PrintToString(c.firstHit));
        Restart();
        // Shot neighbours are skipped too: with (4, 5) and (6, 5) marked, the hit at (5, 5) probes
        // only east (5, 6) and then west (5, 4).
        for (const Cell& cell : c.alreadyShot) Mark({cell});
        ShotAt(c.firstHit, 'H');
        for (const Cell& probe : c.probes) {
            EXPECT_EQ(Next(), probe);
            EXPECT_EQ(opponent.State(), FollowUpState::Probing);
            Result('M');
        }
        // Nothing left to probe and no hit beside it: the run is given up for a fresh target.
        const Cell fresh = BestCell();
        EXPECT_EQ(Next(), fresh);
        EXPECT_EQ(opponent.State(), FollowUpState::Idle);
    }
}

TEST_F(FollowUp, AMissAfterTwoHitsNorthTurnsBackSouthOfTheFirstHit) {
    // The hit north at (4, 5) sets direction N. The miss at (3, 5) sends the target back to the
    // first hit (5, 5) with direction S, so the next shot is one step further south, (6, 5).
    ShotAt({5, 5}, 'H');
    EXPECT_EQ(Next(), Cell(4, 5));
    Result('H');
    EXPECT_EQ(opponent.State(), FollowUpState::Following);
    EXPECT_EQ(data.Targeting.Direction, 'N');
    EXPECT_EQ(Next(), Cell(3, 5));
    Result('M');
    EXPECT_EQ(Target(), Cell(5, 5));
    EXPECT_EQ(data.Targeting.Direction, 'S');
    EXPECT_TRUE(data.Targeting.Reversed);
    EXPECT_EQ(Next(), Cell(6, 5));
}

TEST_F(FollowUp, ARunStoppedByMissesBothWaysQueuesItsHitsNorthToSouthAndRestartsFromTheLowestSlot) {
    // Both ends of the line (5, 5)–(4, 5) end in misses, so its two hits are queued with the
    // northern cell in slot 1. Slot 1 is popped first and becomes the new first hit.
    ShotAt({5, 5}, 'H');
    Next();
    Result('H');  // (4, 5)
    Next();
    Result('M');  // (3, 5)
    EXPECT_EQ(Next(), Cell(6, 5));
    Result('M');

    EXPECT_EQ(opponent.State(), FollowUpState::Idle);
    EXPECT_EQ(Pending(), (Slots{{1, {4, 5}}, {2, {5, 5}}}));
    // North of (4, 5) is shot, so its east neighbour is probed first.
    EXPECT_EQ(Next(), Cell(4, 6));
    EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), Cell(4, 5));
    EXPECT_EQ(Pending(), (Slots{{2, {5, 5}}}));
    Result('M');
    EXPECT_EQ(Next(), Cell(4, 4)) << "south of (4, 5) is a hit, so the probes go on west";
}

TEST_F(FollowUp, ALineBlockedAtBothEndsIsQueuedWestToEastWhenTheNextTargetIsChosen) {
    // The misses block north and west of (5, 5) and the cell past (5, 7). After the second east
    // hit, the next choice finds (5, 8) shot and (5, 4) shot, so the run ends within that same
    // Next call.
    Mark({{4, 5}, {5, 4}, {5, 8}});
    ShotAt({5, 5}, 'H');
    EXPECT_EQ(Next(), Cell(5, 6));
    Result('H');
    EXPECT_EQ(Next(), Cell(5, 7));
    Result('H');
    // East of (5, 7) and west of the first hit are both shot: the run ends while choosing.
    EXPECT_EQ(Next(), Cell(6, 5)) << "(5, 5) is taken back first; north is shot, east a hit, south blank";
    EXPECT_EQ(opponent.LastNesting(), 2);
    EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), Cell(5, 5));
    // Slot 1 held (5, 5), the west end. It was popped at once to start probing, which leaves the
    // other two hits in slots 2 and 3.
    EXPECT_EQ(Pending(), (Slots{{2, {5, 6}}, {3, {5, 7}}}));
}

TEST_F(FollowUp, AMissAfterTheSecondHitTurnsBackOnlyFromNorthOrEastAndOnlyWhereTheBoardAllows) {
    // A miss going south or west always ends the run. Going north or east, the run turns back
    // unless the first hit sits on the edge it would turn toward: (10, 5) has no south neighbour
    // and (5, 1) no west one. When the run ends, its hits are queued north to south or west to
    // east.
    struct Case {
        Cell first, second, miss;
        std::optional<char> turnedTo;  // the new direction, from the first hit; none: the run ends
        Slots queued;
    };
    const Case cases[] = {
        {{5, 5}, {4, 5}, {3, 5}, 'S', {}},
        {{5, 5}, {5, 6}, {5, 7}, 'W', {}},
        {{5, 5}, {3, 8}, {2, 8}, 'S', {}},  // after a forced pick off the line: back to the first hit itself
        {{10, 5}, {9, 5}, {8, 5}, {}, {{1, {9, 5}}, {2, {10, 5}}}},
        {{5, 1}, {5, 2}, {5, 3}, {}, {{1, {5, 1}}, {2, {5, 2}}}},
        {{5, 5}, {6, 5}, {7, 5}, {}, {{1, {5, 5}}, {2, {6, 5}}}},
        {{5, 5}, {5, 4}, {5, 3}, {}, {{1, {5, 4}}, {2, {5, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hits " << testing::PrintToString(c.first) << ", "
                                        << testing::PrintToString(c.second));
        Restart();
        ShotAt(c.first, 'H');
        ShotAt(c.second, 'H');
        // All three shots go through ShotAt, so RecordShot handles the miss directly with no
        // NextTarget call in between.
        ShotAt(c.miss, 'M');
        if (c.turnedTo) {
            EXPECT_EQ(opponent.State(), FollowUpState::Following);
            EXPECT_EQ(data.Targeting.Direction, *c.turnedTo);
            EXPECT_TRUE(data.Targeting.Reversed);
            EXPECT_EQ(Target(), c.first);
        } else {
            EXPECT_EQ(opponent.State(), FollowUpState::Idle);
        }
        EXPECT_EQ(Pending(), c.queued);
    }
}

TEST_F(FollowUp, ALineGoingNorthOrEastThatIsAlreadyBlockedTurnsBackWithoutWastingAShot) {
    // The blocked cell is found while the next target is chosen, so the same Next call turns back
    // and returns the cell one step past the first hit on the other side.
    struct Case {
        const char* situation;
        Cell first, second;
        std::vector<Cell> alreadyShot;
        Cell target;
        char direction;
    };
    // In the last case the first hit is (5, 5) and the second is (3, 8), giving direction N; with
    // (2, 8) shot the target becomes row 5 + 1 = 6 in the second hit's column 8.
    const Case cases[] = {
        {"north, at the board's edge", {2, 5}, {1, 5}, {}, {3, 5}, 'S'},
        {"north, onto a known miss", {5, 5}, {4, 5}, {{3, 5}}, {6, 5}, 'S'},
        {"east, at the board's edge", {5, 9}, {5, 10}, {}, {5, 8}, 'W'},
        {"east, onto a known miss", {5, 5}, {5, 6}, {{5, 7}}, {5, 4}, 'W'},
        // A forced pick off the line gave the direction; only the row comes from the first hit.
        {"north, after a hit off the line", {5, 5}, {3, 8}, {{2, 8}}, {6, 8}, 'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Restart();
        for (const Cell& cell : c.alreadyShot) Mark({cell});
        ShotAt(c.first, 'H');
        ShotAt(c.second, 'H');
        EXPECT_EQ(Next(), c.target);
        EXPECT_EQ(data.Targeting.Direction, c.direction);
        EXPECT_TRUE(data.Targeting.Reversed);
    }
}

TEST_F(FollowUp, FollowsItsDirectionOverCellsAlreadyHit) {
    // The miss at (4, 3) blocks north of the first hit (5, 3), so the probe goes east to (5, 4).
    // That hit sets direction E, and the known hits at (5, 5) and (5, 6) are passed over to reach
    // (5, 7).
    Mark({{5, 5}, {5, 6}}, 'H');
    Mark({{4, 3}});
    ShotAt({5, 3}, 'H');
    EXPECT_EQ(Next(), Cell(5, 4));
    Result('H');
    EXPECT_EQ(Next(), Cell(5, 7));
    EXPECT_EQ(opponent.LastNesting(), 3) << "one fresh choice for each hit stepped over";
}

TEST_F(FollowUp, ASinkingByARunGoingNorthRemovesTheFiveCellsSouthOfItFromThePendingList) {
    // These five cells fill slots 1 to 5 in order. The sinking at (4, 5) while going north frees
    // (8, 5) in slot 1 and (9, 5) in slot 2.
    for (const Cell& cell : {Cell{8, 5}, Cell{9, 5}, Cell{10, 5}, Cell{3, 3}, Cell{8, 6}})
        opponent.AddPending(cell.first, cell.second);
    ShotAt({6, 5}, 'H');
    EXPECT_EQ(Next(), Cell(5, 5));
    Result('H');
    EXPECT_EQ(Next(), Cell(4, 5));
    Result('S');

    EXPECT_EQ(data.Knowledge.At(4, 5), 'H') << "a sinking is remembered as a hit";
    EXPECT_TRUE(data.Targeting.SunkInRun);
    EXPECT_EQ(Pending(), (Slots{{3, {10, 5}}, {4, {3, 3}}, {5, {8, 6}}}))
        << "(5, 5) .. (9, 5) go; (10, 5), six cells back, and cells off the line stay";
}

TEST_F(FollowUp, ARunThatSankAShipQueuesNothingWhenItEnds) {
    // The sinking sets SunkInRun. When both ends later miss, the hits (6, 5) and (5, 5) are not
    // queued, unlike the run in the earlier test.
    ShotAt({6, 5}, 'H');
    ShotAt({5, 5}, 'H');
    ShotAt({4, 5}, 'S');
    EXPECT_EQ(Next(), Cell(3, 5));
    Result('M');
    EXPECT_EQ(Next(), Cell(7, 5));
    Result('M');
    EXPECT_EQ(opponent.State(), FollowUpState::Idle);
    EXPECT_EQ(Pending(), Slots{});
}

TEST_F(FollowUp, AHitAfterASinkingInTheRunStartsANewRunAtThatCell) {
    // After the sinking at (4, 5), the next cell north (3, 5) is a hit. It starts a new run, so
    // probing begins again from (3, 5) with north first, (2, 5).
    ShotAt({6, 5}, 'H');
    ShotAt({5, 5}, 'H');
    ShotAt({4, 5}, 'S');
    EXPECT_EQ(Next(), Cell(3, 5));
    Result('H');
    EXPECT_EQ(opponent.State(), FollowUpState::Probing);
    EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), Cell(3, 5));
    EXPECT_EQ(data.Targeting.RunHits, 1);
    EXPECT_FALSE(data.Targeting.SunkInRun);
    EXPECT_EQ(Next(), Cell(2, 5));
}

TEST_F(FollowUp, ASinkingWithNoRunProbesAroundTheSunkCellAndRemovesNothing) {
    // With no run under way, a sinking is treated like a first hit. The queued (6, 5) south of it
    // stays in slot 1.
    opponent.AddPending(6, 5);
    ShotAt({5, 5}, 'S');
    EXPECT_EQ(opponent.State(), FollowUpState::Probing);
    EXPECT_EQ(data.Knowledge.At(5, 5), 'H');
    EXPECT_EQ(Pending(), (Slots{{1, {6, 5}}}));
    EXPECT_EQ(Next(), Cell(4, 5));
}

TEST_F(FollowUp, TheSecondHitOfARunSetsTheDirectionEvenFarFromTheFirst) {
    // A forced pick may land anywhere; rows are compared before columns, north before south.
    const std::pair<Cell, char> cases[] = {
        {{3, 8}, 'N'}, {{7, 8}, 'E'}, {{5, 8}, 'E'}, {{7, 2}, 'S'}, {{5, 2}, 'W'}, {{3, 2}, 'N'},
    };
    for (const auto& [second, direction] : cases) {
        SCOPED_TRACE(testing::PrintToString(second));
        Restart();
        ShotAt({5, 5}, 'H');
        ShotAt(second, 'H');
        EXPECT_EQ(data.Targeting.Direction, direction);
        EXPECT_EQ(data.Targeting.RunHits, 2);
    }
}

TEST_F(FollowUp, SixHitsInALineGoingWestQueueTheCellFiveColumnsEastOfTheLastTarget) {
    // The first hit (5, 10) is on the east edge and its north and south neighbours are shot, so
    // the first probe is west, (5, 9), and that hit sets direction W.
    Mark({{4, 10}, {6, 10}});
    ShotAt({5, 10}, 'H');
    EXPECT_EQ(Next(), Cell(5, 9));
    Result('H');
    for (const int column : {8, 7, 6}) {
        EXPECT_EQ(Next(), Cell(5, column));
        Result('H');
        EXPECT_EQ(Pending(), Slots{}) << "only " << data.Targeting.RunHits << " hits";
    }
    // This is the sixth hit. Five columns back from (5, 5), opposite to W, is (5, 10), and it goes
    // into slot 1.
    EXPECT_EQ(Next(), Cell(5, 5));
    Result('H');
    EXPECT_EQ(Pending(), (Slots{{1, {5, 10}}}));
}

TEST_F(FollowUp, TheSixthHitOfARunAddsTheCellFiveBackWhenThatLiesOnTheBoard) {
    struct Case {
        char direction;
        int hitsBefore;
        Cell target;
        char result;
        std::optional<Cell> added;
    };
    // Each case sets the first hit, direction and hit count directly. The added cell is five steps
    // back from the target, opposite to the direction. Going N from (5, 5) adds (10, 5); from (6,
    // 5) five back would be row 11, so nothing is added. Going E from (5, 5) would reach column 0,
    // so nothing is added there either.
    const Case cases[] = {
        {'N', 5, {5, 5}, 'H', Cell{10, 5}}, {'N', 5, {6, 5}, 'H', {}},
        {'E', 5, {5, 6}, 'H', Cell{5, 1}},  {'E', 5, {5, 5}, 'H', {}},
        {'S', 5, {6, 5}, 'H', Cell{1, 5}},  {'S', 5, {5, 5}, 'H', {}},
        {'W', 5, {5, 5}, 'H', Cell{5, 10}}, {'W', 5, {5, 6}, 'H', {}},
        // A sinking counts too, and the cell it adds is not one of those it removes.
        {'N', 5, {5, 5}, 'S', Cell{10, 5}},
        // Five hits still fit a Carrier.
        {'N', 4, {5, 5}, 'H', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hit " << c.hitsBefore + 1 << " going " << c.direction << " at "
                                        << testing::PrintToString(c.target) << " " << c.result);
        Restart();
        data.Targeting.FirstHitRow = 3;
        data.Targeting.FirstHitCol = 3;
        data.Targeting.Direction = c.direction;
        data.Targeting.RunHits = c.hitsBefore;
        ShotAt(c.target, c.result);
        EXPECT_EQ(data.Targeting.RunHits, c.hitsBefore + 1);
        EXPECT_EQ(Pending(), (c.added ? Slots{{1, *c.added}} : Slots{}));
    }
}

TEST_F(FollowUp, AfterAGiveUpTheProbeIndexIsOneSoTheNextRunProbesEastFirst) {
    // All four neighbours of (5, 5) are already shot, so every probe fails and Next gives the run
    // up for the best cell.
    Mark({{4, 5}, {5, 6}, {6, 5}, {5, 4}});
    ShotAt({5, 5}, 'H');
    const Cell fresh = BestCell();
    EXPECT_EQ(Next(), fresh);
    EXPECT_EQ(opponent.State(), FollowUpState::Idle);
    EXPECT_EQ(data.Targeting.ProbeIndex, 1);
    EXPECT_EQ(opponent.LastNesting(), 2);

    Result('H');
    // North of the new hit is open, so choosing east next can only come from ProbeIndex, not from
    // north being blocked.
    ASSERT_EQ(data.Knowledge.At(fresh.first - 1, fresh.second), ' ') << "the north neighbour must be open";
    EXPECT_EQ(Next(), Cell(fresh.first, fresh.second + 1));
}

TEST_F(FollowUp, AGiveUpQueuesTheCellFiveAwayOnlyWhenTheFirstApplicableTestFindsItOpenAtBothSides) {
    struct Case {
        const char* situation;
        Cell firstHit;
        std::vector<Cell> hits, misses;
        std::optional<Cell> queued;
        Cell target;  // when a cell was queued: its first open neighbour
    };
    // Each case surrounds the first hit with misses and places a hit five cells away in one
    // direction. The "north" case needs (1, 4) and (1, 6) open beside (1, 5). A queued cell
    // becomes the new first hit at once and is probed north, east, south, west: (1, 5) has no
    // north neighbour, so its first open one is east, (1, 6).
    const Case cases[] = {
        {"north", {6, 5}, {{1, 5}}, {}, Cell{1, 5}, {1, 6}},
        {"south", {5, 5}, {{10, 5}}, {}, Cell{10, 5}, {9, 5}},
        {"west", {5, 6}, {{5, 1}}, {}, Cell{5, 1}, {4, 1}},
        {"east", {5, 5}, {{5, 10}}, {}, Cell{5, 10}, {4, 10}},
        {"north, one side shot", {6, 5}, {{1, 5}}, {{1, 6}}, {}, {}},
        {"north, against the west edge", {6, 1}, {{1, 1}}, {}, {}, {}},
        {"north applies first and fails, so west is not tried", {6, 6}, {{1, 6}, {6, 1}}, {{1, 5}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Restart();
        const auto [row, column] = c.firstHit;
        // Every neighbour shot and none of them a hit: all eight probes fail.
        for (const Cell& neighbour : {Cell{row - 1, column}, Cell{row, column + 1}, Cell{row + 1, column},
                                      Cell{row, column - 1}})
            if (neighbour.first >= 1 && neighbour.first <= 10 && neighbour.second >= 1 && neighbour.second <= 10)
                Mark({neighbour});
        for (const Cell& cell : c.hits) Mark({cell}, 'H');
        for (const Cell& cell : c.misses) Mark({cell});
        ShotAt(c.firstHit, 'H');
        // The fresh target is worked out before Next, because Next changes the targeting state and
        // then the grid is shot.
        const Cell fresh = BestCell();

        const Cell target = Next();

        EXPECT_EQ(data.Targeting.ProbeIndex, 1);
        // Whether or not a cell was queued, the pending list ends empty, because a queued cell is
        // popped straight away to start the new run.
        EXPECT_EQ(Pending(), Slots{}) << "a queued cell is taken at once";
        if (c.queued) {
            EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), *c.queued);
            EXPECT_EQ(opponent.State(), FollowUpState::Probing);
            EXPECT_EQ(target, c.target);
        } else {
            EXPECT_EQ(opponent.State(), FollowUpState::Idle);
            EXPECT_EQ(target, fresh);
        }
    }
}

TEST_F(FollowUp, AfterTheNeighboursTheProbesWalkOverHitsToTheFirstOpenCell) {
    struct Case {
        const char* direction;
        std::vector<Cell> hits;
        Cell target;
    };
    // All four neighbours are shot first. Marking the hits afterwards turns one neighbour back
    // into a hit, so the walk in that direction passes two hits and stops at the third cell out.
    const Case cases[] = {
        {"north", {{4, 5}, {3, 5}}, {2, 5}},
        {"east", {{5, 6}, {5, 7}}, {5, 8}},
        {"south", {{6, 5}, {7, 5}}, {8, 5}},
        {"west", {{5, 4}, {5, 3}}, {5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Restart();
        Mark({{4, 5}, {5, 6}, {6, 5}, {5, 4}});
        for (const Cell& cell : c.hits) Mark({cell}, 'H');
        ShotAt({5, 5}, 'H');
        EXPECT_EQ(Next(), c.target);
        EXPECT_EQ(opponent.State(), FollowUpState::Probing);
    }
}

TEST_F(FollowUp, AProbeWalkStopsAtTheBoardsEdgeAndFindsNothingWhenTheEdgeCellIsAHit) {
    struct Case {
        const char* direction;
        Cell firstHit;
        std::vector<Cell> hits;  // the walk, ending on the edge
    };
    const Case cases[] = {
        {"north", {4, 5}, {{3, 5}, {2, 5}, {1, 5}}},
        {"east", {5, 7}, {{5, 8}, {5, 9}, {5, 10}}},
        {"south", {7, 5}, {{8, 5}, {9, 5}, {10, 5}}},
        {"west", {5, 4}, {{5, 3}, {5, 2}, {5, 1}}},
    };
    for (const Case& c : cases) {
        for (const bool edgeHit : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.direction << (edgeHit ? ", edge cell hit" : ", edge cell open"));
            Restart();
            const auto [row, column] = c.firstHit;
            Mark({{row - 1, column}, {row, column + 1}, {row + 1, column}, {row, column - 1}});
            for (const Cell& cell : c.hits) Mark({cell}, 'H');
            const Cell edge = c.hits.back();
            // Reopening the edge cell after it was marked as a hit leaves it as the walk's first
            // open cell.
            if (!edgeHit) Mark({edge}, ' ');
            ShotAt(c.firstHit, 'H');
            const Cell fresh = BestCell();
            if (edgeHit) {
                // The walk reaches the edge on a hit and finds no open cell, and every other
                // neighbour is shot, so the run is given up.
                EXPECT_EQ(Next(), fresh);
                EXPECT_EQ(opponent.State(), FollowUpState::Idle);
            } else {
                EXPECT_EQ(Next(), edge);
            }
        }
    }
}

TEST_F(FollowUp, APendingCellLeadsToItsFirstOpenNeighbourNorthEastSouthWest) {
    struct Case {
        std::vector<Cell> shot;
        Cell target;
    };
    const Case cases[] = {
        {{}, {4, 5}},
        {{{4, 5}}, {5, 6}},
        {{{4, 5}, {5, 6}}, {6, 5}},
        {{{4, 5}, {5, 6}, {6, 5}}, {5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot.size() << " neighbours shot");
        Restart();
        for (const Cell& cell : c.shot) Mark({cell});
        // With no run under way, Next pops the cell, makes it the first hit and probes its first
        // unshot neighbour.
        opponent.AddPending(5, 5);
        EXPECT_EQ(Next(), c.target);
        EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), Cell(5, 5));
        EXPECT_EQ(opponent.State(), FollowUpState::Probing);
    }
}

TEST_F(FollowUp, WithNoRunThePendingCellsAreTriedInTurnUntilOneHasAnOpenNeighbour) {
    Mark({{4, 5}, {5, 6}, {6, 5}, {5, 4}});
    opponent.AddPending(5, 5);
    opponent.AddPending(2, 2);
    // Slot 1, (5, 5), is popped first but all its neighbours are shot. Slot 2, (2, 2), is tried
    // next: its north neighbour (1, 2) is open, so that is the target, and both slots end up
    // freed.
    EXPECT_EQ(Next(), Cell(1, 2));
    EXPECT_EQ(Cell(data.Targeting.FirstHitRow, data.Targeting.FirstHitCol), Cell(2, 2));
    EXPECT_EQ(Pending(), Slots{});

    Restart();
    Mark({{4, 5}, {5, 6}, {6, 5}, {5, 4}});
    opponent.AddPending(5, 5);
    const Cell fresh = BestCell();
    EXPECT_EQ(Next(), fresh) << "a pending cell with no open neighbour leads nowhere";
    EXPECT_EQ(opponent.State(), FollowUpState::Idle);
}

TEST_F(FollowUp, PendingCellsComeBackFromTheLowestSlotNotInTheOrderTheyWentIn) {
    // Popping an empty list returns kNoCell in both coordinates.
    EXPECT_EQ(opponent.PopPending(), Cell(kNoCell, kNoCell));
    opponent.AddPending(1, 1);
    opponent.AddPending(2, 2);
    opponent.AddPending(3, 3);
    EXPECT_EQ(opponent.PopPending(), Cell(1, 1));
    // AddPending fills the lowest free slot, so (4, 4) goes into slot 1, freed by the pop, and is
    // the next one out ahead of the older (2, 2).
    opponent.AddPending(4, 4);
    EXPECT_EQ(Pending(), (Slots{{1, {4, 4}}, {2, {2, 2}}, {3, {3, 3}}}));
    EXPECT_EQ(opponent.PopPending(), Cell(4, 4));
    EXPECT_EQ(opponent.PopPending(), Cell(2, 2));
    EXPECT_EQ(opponent.PopPending(), Cell(3, 3));
    EXPECT_EQ(opponent.PopPending(), Cell(kNoCell, kNoCell));
    EXPECT_EQ(data.Pending.Slot(1).Col, kNoCell) << "a freed slot has both bytes at 15";
}

TEST_F(FollowUp, AFullPendingListKeepsOverwritingItsLastSlot) {
    Slots expected;
    for (int i = 1; i <= 19; ++i) {
        // Slot i gets (1 + i / 10, 1 + i % 10): i = 1 gives (1, 2), i = 10 gives (2, 1) and i = 19
        // gives (2, 10). Every slot holds a different cell.
        opponent.AddPending(1 + i / 10, 1 + i % 10);
        expected[i] = {1 + i / 10, 1 + i % 10};
    }
    opponent.AddPending(7, 7);
    expected[20] = {7, 7};
    EXPECT_EQ(Pending(), expected) << "slot 20 is used once 1..19 are taken";
    opponent.AddPending(8, 8);
    expected[20] = {8, 8};
    EXPECT_EQ(Pending(), expected);

    // A finished line queued onto the full list goes the same way.
    data.Targeting.FirstHitRow = 5;
    data.Targeting.FirstHitCol = 9;
    data.Targeting.TargetRow = 5;
    data.Targeting.TargetCol = 10;
    data.Targeting.Direction = 'E';
    data.Targeting.LastResult = 'H';
    Mark({{5, 9}, {5, 10}}, 'H');
    opponent.QueueRun();
    expected[20] = {5, 10};
    EXPECT_EQ(Pending(), expected);
}

TEST_F(FollowUp, RemovingACellFreesEverySlotHoldingExactlyThatCell) {
    // (3, 4) sits in slots 1 and 3, and both are freed. Removing (9, 9), which is in no slot,
    // changes nothing.
    for (const Cell& cell : {Cell{3, 4}, Cell{3, 5}, Cell{3, 4}, Cell{4, 3}}) opponent.AddPending(cell.first, cell.second);
    opponent.RemovePending(3, 4);
    EXPECT_EQ(Pending(), (Slots{{2, {3, 5}}, {4, {4, 3}}}));
    opponent.RemovePending(9, 9);
    EXPECT_EQ(Pending(), (Slots{{2, {3, 5}}, {4, {4, 3}}}));
}

TEST_F(FollowUp, ARunWithoutADirectionQueuesNothing) {
    // After a single hit the direction is still unset. QueueRun then adds nothing, not even the
    // first hit.
    ShotAt({5, 5}, 'H');
    opponent.QueueRun();
    EXPECT_EQ(Pending(), Slots{});
}

}  // namespace
