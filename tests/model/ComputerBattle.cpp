/*
 * Plays a battle in which the computer opponent fires at a randomly placed left fleet, in the turn
 * engine's rhythm but with no user interface. Each turn copies the column-major left board into a
 * row-major work board. The opponent then picks a target, or a random unshot ship cell is forced.
 * The shot is resolved on the work board and copied back. With checks on, each target and outcome
 * is tested against the knowledge grid, fleet table and pending list, and the battle stops at the
 * first breach.
 */
#include "ComputerBattle.h"

#include "model/ComputerOpponent.h"
#include "model/FleetPlacement.h"
#include "model/GameData.h"
#include "model/ShotResolution.h"

#include <algorithm>
#include <sstream>

namespace testing_support {

namespace {

using namespace model;

// The loop stops after the shot that produced the first breach, so more than one is kept only when
// a single shot breaks several rules.
constexpr int kMostBreachesKept = 5;

class Battle {
public:
    Battle(RandomSource& random, BattleChecks checks) : random_(random), checks_(checks == BattleChecks::On) {}

    BattleRecord Play(int shotLimit) {
        SetUpLeftFleet();
        int followUpCount = 0;
        TargetingState& t = data_.Targeting;
        while (AnyShipCellUnshot() && record_.shots < shotLimit && record_.breaches.empty()) {
            TransposeBoard(data_.Player1Board, data_.WorkBoard);
            // Counts aimed shots since the last forced pick, and the fourth in a row is forced. A
            // hit sets the count to -1, so four aimed shots follow it: the count goes 0, 1, 2, 3,
            // and 4 forces a pick.
            ++followUpCount;
            bool forced = followUpCount > 3;
            if (!forced) {
                opponent_.NextTarget(t.TargetRow, t.TargetCol);
                record_.deepestNesting = std::max(record_.deepestNesting, opponent_.LastNesting());
                if (!OnBoard(t.TargetRow, t.TargetCol)) {
                    Breach("NextTarget chose ", Cell{t.TargetRow, t.TargetCol}, ", off the board");
                    break;
                }
                if (checks_) CheckTarget();
                // Only a kamikaze's destruction could make this happen; this battle has none.
                forced = Work(t.TargetRow, t.TargetCol).Mark != ' ';
            }
            if (forced) {
                // The forced pick always lands on an unmarked ship cell, so the count restarts
                // from zero.
                ForcedPick();
                followUpCount = 0;
            }
            const int row = t.TargetRow, column = t.TargetCol;  // RecordShot may move the target on
            const char letter = Work(row, column).Letter;
            // The shot is resolved on the row-major copy and copied back, so Player1Board stays
            // column-major between turns.
            const ShotResult result = ResolveShot(t.TargetRow, t.TargetCol, data_.WorkBoard, data_.Fleet, true);
            TransposeBoard(data_.WorkBoard, data_.Player1Board);
            ++record_.shots;
            t.LastResult = static_cast<char>(result);
            opponent_.RecordShot();
            if (result == ShotResult::Hit) followUpCount = -1;
            if (result == ShotResult::Sunk && letter != ' ') ++record_.timesSunk[ShipKindOfLetter(letter)];
            if (checks_) CheckShot(row, column, letter, result);
        }
        return record_;
    }

private:
    void SetUpLeftFleet() {
        // Sizes go into the table before SetUpGame places the ships. Draw positions 1..5 are then
        // prepared in order, then FinishSetUp runs, as in a new game's set-up.
        for (int kind = 0; kind < kShipCount; ++kind) data_.Fleet[kind].Size = kShipSizes[kind];
        SetUpGame(data_, random_);
        for (int n = 1; n <= kShipCount; ++n) PrepareShipPicture(data_, n);
        FinishSetUp(data_);
        PlaceFleet(data_, random_);  // the computer's own fleet, and its clean slate
    }

    static bool OnBoard(int row, int column) { return row >= 1 && row <= 10 && column >= 1 && column <= 10; }

    BoardCell& Work(int row, int column) { return data_.WorkBoard.RowMajor(row - 1, column - 1); }

    bool AnyShipCellUnshot() const {
        return std::any_of(data_.Player1Board.Cells.begin(), data_.Player1Board.Cells.end(),
                           [](const BoardCell& cell) { return cell.Letter != ' ' && cell.Mark == ' '; });
    }

    bool ShipHasUnshotCell(char letter) const {
        return std::any_of(data_.Player1Board.Cells.begin(), data_.Player1Board.Cells.end(),
                           [&](const BoardCell& cell) { return cell.Letter == letter && cell.Mark == ' '; });
    }

    // Draws a row, then a column, until the work-board cell holds a ship letter and no mark. Play
    // calls this only while an unshot ship cell remains, so a cell is always found.
    void ForcedPick() {
        TargetingState& t = data_.Targeting;
        do {
            t.TargetRow = random_.Random(10) + 1;
            t.TargetCol = random_.Random(10) + 1;
        } while (Work(t.TargetRow, t.TargetCol).Letter == ' ' || Work(t.TargetRow, t.TargetCol).Mark != ' ');
    }

    // The longest straight line of hits, across or down, that the opponent knows of.
    int LongestKnownHitLine() const {
        // Each pass reads the line as a row for the across count and as a column for the down
        // count. Any cell that is not 'H' resets the count, so hits at (4,3), (4,4) and (4,5) give
        // 3.
        int longest = 0;
        for (int line = 1; line <= 10; ++line) {
            int across = 0, down = 0;
            for (int i = 1; i <= 10; ++i) {
                across = data_.Knowledge.At(line, i) == 'H' ? across + 1 : 0;
                down = data_.Knowledge.At(i, line) == 'H' ? down + 1 : 0;
                longest = std::max({longest, across, down});
            }
        }
        return longest;
    }

    void CheckTarget() {
        const TargetingState& t = data_.Targeting;
        if (data_.Knowledge.At(t.TargetRow, t.TargetCol) != ' ')
            Breach("NextTarget chose ", Cell{t.TargetRow, t.TargetCol}, ", which it has already shot");
        // The opponent may nest at most two levels deeper than its longest known line of hits.
        const int bound = LongestKnownHitLine() + 2;
        if (opponent_.LastNesting() > bound)
            Breach("NextTarget nested ", opponent_.LastNesting(), " deep, more than ", bound);
    }

    void CheckShot(int row, int column, char letter, ShotResult result) {
        const char remembered = data_.Knowledge.At(row, column);
        // A sinking is also remembered as 'H', so only a miss expects 'M'.
        if (remembered != (result == ShotResult::Miss ? 'M' : 'H'))
            Breach("the shot at ", Cell{row, column}, " is remembered as '", remembered, "'");
        // Player1Board already carries this shot's mark. A sunk ship must therefore have no unshot
        // cell left, and a plain hit must leave at least one.
        if (result == ShotResult::Sunk && ShipHasUnshotCell(letter))
            Breach("a sinking of ", letter, " reported with a cell of it unshot");
        if (result == ShotResult::Hit && !ShipHasUnshotCell(letter))
            Breach("the last cell of ", letter, " reported as a hit, not a sinking");
        if (result == ShotResult::Sunk) {
            const FleetEntry& entry = data_.Fleet[ShipKindOfLetter(letter)];
            // The anchor is 0-based and read column-major, matching how the left board is stored.
            if (data_.Player1Board.ColumnMajor(entry.AnchorRow, entry.AnchorColumn).Mark != 'S')
                Breach("the anchor of the sunk ", letter, " is not marked sunk");
        }
        for (int i = 1; i <= PendingList::kSlots; ++i) {
            const PendingCell& slot = data_.Pending.Slot(i);
            // A free slot must hold kNoCell as its column, and a used slot must lie on the 1..10
            // board.
            if (slot.IsFree() ? slot.Col != kNoCell : !OnBoard(slot.Row, slot.Col))
                Breach("pending slot ", i, " holds ", Cell{slot.Row, slot.Col});
        }
    }

    struct Cell {
        int row, column;
        friend std::ostream& operator<<(std::ostream& out, const Cell& cell) {
            return out << "(" << cell.row << ", " << cell.column << ")";
        }
    };

    template <typename... Parts>
    void Breach(const Parts&... parts) {
        if (static_cast<int>(record_.breaches.size()) >= kMostBreachesKept) return;
        std::ostringstream text;
        // The message starts with record_.shots + 1, then streams every part in order through a
        // fold expression.
        text << "shot " << record_.shots + 1 << ": ";
        (text << ... << parts);
        record_.breaches.push_back(text.str());
    }

    RandomSource& random_;
    bool checks_;
    GameData data_;
    // Members are built in declaration order, so data_ exists before opponent_ is given it.
    ComputerOpponent opponent_{data_, random_};
    BattleRecord record_;
};

}  // namespace

// Each call builds a new Battle with a default-built GameData, so battles share only the random
// source.
BattleRecord PlayComputerBattle(RandomSource& random, BattleChecks checks, int shotLimit) {
    return Battle(random, checks).Play(shotLimit);
}

}  // namespace testing_support
