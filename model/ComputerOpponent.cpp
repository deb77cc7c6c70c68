/*
 * Chooses where the computer fires next at the left fleet, reading only its KnowledgeGrid, and
 * updates that memory after each shot. NextTarget derives a FollowUpState from TargetingState and
 * hands off to one of three strategies: take a pending lead or a fresh cell, probe around a first
 * hit, or follow a known line. RecordShot must run after each shot, with LastResult set, before
 * the next NextTarget call, because it writes the grid and moves the run forward. A strategy that
 * runs out of options resets the run and calls NextTarget again. The pending list carries cells
 * that later runs should revisit.
 */
#include "model/ComputerOpponent.h"

#include <cmath>
#include <tuple>

namespace model {

namespace {

// 1-based bounds, the same addressing the KnowledgeGrid uses.
constexpr int kFirst = 1;
constexpr int kLast = kBoardSize;

bool OnBoard(int row, int column) { return row >= kFirst && row <= kLast && column >= kFirst && column <= kLast; }

// One step in a direction, and the step back against it.
struct Step {
    int dRow;
    int dColumn;
};
// North lowers the row number and east raises the column number. Any other character, such as the
// 'n' of a run with no direction, gives a zero step.
Step Forward(char direction) {
    switch (direction) {
    case 'N': return {-1, 0};
    case 'E': return {0, 1};
    case 'S': return {1, 0};
    case 'W': return {0, -1};
    default: return {0, 0};
    }
}
Step Backward(char direction) {
    const Step forward = Forward(direction);
    return {-forward.dRow, -forward.dColumn};
}

// The opening pattern: the first nine fresh targets go one into each of the nine regions of a
// three-by-three division of the board, row by row.
struct Span {
    int first;
    int count;
};
// Row or column bands 1-3, 4-7 and 8-10. The middle band is four wide so that the three bands
// cover all ten lines.
constexpr Span kThirds[3] = {{1, 3}, {4, 4}, {8, 3}};

}  // namespace

// The lowercase 'n' means the run has no direction yet, which is different from 'N' for north.
FollowUpState ComputerOpponent::State() const {
    const TargetingState& t = data_.Targeting;
    if (t.FirstHitRow == kNoCell) return FollowUpState::Idle;
    if (t.Direction == 'n') return FollowUpState::Probing;
    return FollowUpState::Following;
}

// nesting_ is 0 only on the outermost call, so deepestNesting_ is measured afresh for each
// top-level call. It goes up each time GiveUpOnFirstHit, FollowTheLine or EndTheRun calls
// NextTarget again.
void ComputerOpponent::NextTarget(int& row, int& column) {
    if (nesting_ == 0) deepestNesting_ = 0;
    ++nesting_;
    if (nesting_ > deepestNesting_) deepestNesting_ = nesting_;
    ChooseTarget();
    --nesting_;
    // Read only after ChooseTarget returns, so any nested call has already left its target in
    // TargetRow / TargetCol.
    row = data_.Targeting.TargetRow;
    column = data_.Targeting.TargetCol;
}

void ComputerOpponent::ChooseTarget() {
    switch (State()) {
    case FollowUpState::Idle: TakeNextPendingLead(); break;
    case FollowUpState::Probing: ProbeAroundFirstHit(); break;
    case FollowUpState::Following: FollowTheLine(); break;
    }
}

// Each popped cell becomes a new first hit, and the target is its first blank neighbour in the
// order north, east, south, west. A cell with no blank neighbour is dropped and the next one is
// popped. Fresh targeting is used once the list is empty.
void ComputerOpponent::TakeNextPendingLead() {
    TargetingState& t = data_.Targeting;
    auto [pendingRow, pendingColumn] = PopPending();
    if (pendingRow == kNoCell) {
        FreshTarget(t.TargetRow, t.TargetCol);
        return;
    }
    for (;;) {
        t.FirstHitRow = t.TargetRow = pendingRow;
        t.FirstHitCol = t.TargetCol = pendingColumn;
        const int fr = t.FirstHitRow, fc = t.FirstHitCol;
        bool found = true;
        if (fr >= 2 && Blank(fr - 1, fc)) {
            t.TargetRow = fr - 1;
        } else if (fc <= 9 && Blank(fr, fc + 1)) {
            t.TargetCol = fc + 1;
        } else if (fr <= 9 && Blank(fr + 1, fc)) {
            t.TargetRow = fr + 1;
        } else if (fc >= 2 && Blank(fr, fc - 1)) {
            t.TargetCol = fc - 1;
        } else {
            found = false;
            std::tie(pendingRow, pendingColumn) = PopPending();
        }
        // Runs in both branches, so a lead that is found starts in the Probing state at probe 0.
        // Its probed neighbour is no longer blank after RecordShot, so probe 0 then moves past it.
        t.Direction = 'n';
        t.ProbeIndex = 0;
        t.Reversed = false;
        t.SunkInRun = false;
        t.LastResult = 'M';
        if (found) return;
        if (pendingRow == kNoCell) {
            FreshTarget(t.TargetRow, t.TargetCol);
            return;
        }
    }
}

// Each call resumes at ProbeIndex and advances it past the probe it uses. Successive calls
// therefore try each direction in turn, not the same cell again.
void ComputerOpponent::ProbeAroundFirstHit() {
    TargetingState& t = data_.Targeting;
    const int fr = t.FirstHitRow, fc = t.FirstHitCol;
    // Probes 4..7 walk over hits away from the first hit and try the blank cell beyond.
    const auto walk = [&](bool startsOnHit, int row, int column, Step step, auto keepGoing) {
        if (!startsOnHit) return false;
        t.TargetRow = row;
        t.TargetCol = column;
        // Example: first hit (5,5) with hits at (4,5) and (3,5). Probe 4 starts at (4,5) and steps
        // to (2,5). (2,5) is not a hit, so the walk stops there and it becomes the target if
        // blank. At a board edge the walk can stop on a hit, and the probe then fails.
        while (keepGoing() && Hit(t.TargetRow, t.TargetCol)) {
            t.TargetRow += step.dRow;
            t.TargetCol += step.dColumn;
        }
        return Blank(t.TargetRow, t.TargetCol);
    };
    // Probes 0..3 try the first hit's blank neighbours, north, east, south and west.
    const auto aim = [&](bool blankThere, int row, int column) {
        if (blankThere) {
            t.TargetRow = row;
            t.TargetCol = column;
        }
        return blankThere;
    };
    // The increment also runs after a successful probe, which is why the next call starts at the
    // following probe.
    for (bool found = false; !found; ++t.ProbeIndex) {
        switch (t.ProbeIndex) {
        case 0: found = aim(fr >= 2 && Blank(fr - 1, fc), fr - 1, fc); break;
        case 1: found = aim(fc <= 9 && Blank(fr, fc + 1), fr, fc + 1); break;
        case 2: found = aim(fr <= 9 && Blank(fr + 1, fc), fr + 1, fc); break;
        case 3: found = aim(fc >= 2 && Blank(fr, fc - 1), fr, fc - 1); break;
        case 4:
            found = walk(fr >= 2 && Hit(fr - 1, fc), fr - 1, fc, Step{-1, 0}, [&] { return t.TargetRow >= 2; });
            break;
        case 5:
            found = walk(fc <= 9 && Hit(fr, fc + 1), fr, fc + 1, Step{0, 1}, [&] { return t.TargetCol <= 9; });
            break;
        case 6:
            found = walk(fr <= 9 && Hit(fr + 1, fc), fr + 1, fc, Step{1, 0}, [&] { return t.TargetRow <= 9; });
            break;
        case 7:
            found = walk(fc >= 2 && Hit(fr, fc - 1), fr, fc - 1, Step{0, -1}, [&] { return t.TargetCol >= 2; });
            break;
        // All eight probes failed. GiveUpOnFirstHit chooses the target through a nested
        // NextTarget, so the loop only needs to end.
        default:
            GiveUpOnFirstHit();
            found = true;
            break;
        }
    }
}

void ComputerOpponent::GiveUpOnFirstHit() {
    const TargetingState& t = data_.Targeting;
    const int fr = t.FirstHitRow, fc = t.FirstHitCol;
    // A hit five cells away in a line may belong to another ship worth coming back to, when
    // both of its sides across the line are still unexplored.
    if (fr >= 6 && Hit(fr - 5, fc)) {
        // Only the first of the four directions with a hit five cells away is checked. If its two
        // side cells are not both blank, the other directions are not tried. Example: first hit
        // (8,3), hit (3,3), blank (3,2) and (3,4): (3,3) is queued.
        if (fc >= 2 && Blank(fr - 5, fc - 1) && fc <= 9 && Blank(fr - 5, fc + 1)) AddPending(fr - 5, fc);
    } else if (fr <= 5 && Hit(fr + 5, fc)) {
        if (fc >= 2 && Blank(fr + 5, fc - 1) && fc <= 9 && Blank(fr + 5, fc + 1)) AddPending(fr + 5, fc);
    } else if (fc >= 6 && Hit(fr, fc - 5)) {
        if (fr >= 2 && Blank(fr - 1, fc - 5) && fr <= 9 && Blank(fr + 1, fc - 5)) AddPending(fr, fc - 5);
    } else if (fc <= 5 && Hit(fr, fc + 5)) {
        if (fr >= 2 && Blank(fr - 1, fc + 5) && fr <= 9 && Blank(fr + 1, fc + 5)) AddPending(fr, fc + 5);
    }
    // The run is dropped before the nested call, so that call sees Idle and takes the next lead or
    // a fresh cell.
    ResetFollowUp();
    int row = 0, column = 0;
    NextTarget(row, column);
}

// Extends the line one cell past the current target in the run's direction.
void ComputerOpponent::FollowTheLine() {
    TargetingState& t = data_.Targeting;
    const Step step = Forward(t.Direction);
    const int nextRow = t.TargetRow + step.dRow;
    const int nextColumn = t.TargetCol + step.dColumn;
    if (OnBoard(nextRow, nextColumn) && Blank(nextRow, nextColumn)) {
        t.TargetRow = nextRow;
        t.TargetCol = nextColumn;
        return;
    }
    // A known hit on the line is stepped onto, and the choice is made again from there. Each hit
    // in a row of hits adds one nesting level.
    if (OnBoard(nextRow, nextColumn) && Hit(nextRow, nextColumn)) {
        t.TargetRow = nextRow;
        t.TargetCol = nextColumn;
        int row = 0, column = 0;
        NextTarget(row, column);
        return;
    }
    // A line going north or east turns back once, to the far side of its first hit.
    if (!t.Reversed && t.Direction == 'N' && t.FirstHitRow <= 9 && Blank(t.FirstHitRow + 1, t.FirstHitCol)) {
        // The column already equals the first hit's column on a north-south line, so only the row
        // moves. South and west lines never turn back here.
        t.TargetRow = t.FirstHitRow + 1;
        t.Direction = 'S';
        t.Reversed = true;
        return;
    }
    if (!t.Reversed && t.Direction == 'E' && t.FirstHitCol >= 2 && Blank(t.FirstHitRow, t.FirstHitCol - 1)) {
        t.TargetCol = t.FirstHitCol - 1;
        t.Direction = 'W';
        t.Reversed = true;
        return;
    }
    // Blocked in both directions: the line is finished.
    EndTheRun();
}

// A run that sank a ship is not queued. Its hits are taken to be that ship's.
void ComputerOpponent::EndTheRun() {
    if (!data_.Targeting.SunkInRun) QueueRun();
    ResetFollowUp();
    int row = 0, column = 0;
    NextTarget(row, column);
}

// The branches are tested in order, so a hit lands in the first branch that fits. When no
// direction is known yet, a miss changes nothing but the grid.
void ComputerOpponent::RecordShot() {
    TargetingState& t = data_.Targeting;
    const char result = t.LastResult;
    data_.Knowledge.At(t.TargetRow, t.TargetCol) = result;

    const auto directionFromFirstHit = [&] {
        // The checks run north, east, south, west. With the target in line with the first hit,
        // exactly one of them matches.
        if (t.TargetRow < t.FirstHitRow) return 'N';
        if (t.TargetCol > t.FirstHitCol) return 'E';
        if (t.TargetRow > t.FirstHitRow) return 'S';
        if (t.TargetCol < t.FirstHitCol) return 'W';
        return 'n';
    };

    if (result == 'H' && t.FirstHitRow == kNoCell) {
        // A new run begins at this hit.
        t.RunHits = 1;
        t.FirstHitRow = t.TargetRow;
        t.FirstHitCol = t.TargetCol;
    } else if (result == 'H' && t.Direction == 'n') {
        // The second hit of a run gives it its direction.
        ++t.RunHits;
        t.Direction = directionFromFirstHit();
    } else if (result == 'H' && t.SunkInRun) {
        // A hit after a sinking belongs to another ship: start over from it.
        t.RunHits = 1;
        t.SunkInRun = false;
        t.FirstHitRow = t.TargetRow;
        t.FirstHitCol = t.TargetCol;
        t.Direction = 'n';
        t.ProbeIndex = 0;
        t.Reversed = false;
    } else if (result == 'M' && t.Direction != 'n') {
        // A miss going north or east sends the target back to the first hit. FollowTheLine's next
        // step from there lands on the far side: for example (FirstHitRow+1, FirstHitCol) for a
        // line turned south.
        if (!t.Reversed && t.Direction == 'N' && t.FirstHitRow <= 9) {
            t.TargetRow = t.FirstHitRow;
            t.TargetCol = t.FirstHitCol;
            t.Direction = 'S';
            t.Reversed = true;
        } else if (!t.Reversed && t.Direction == 'E' && t.FirstHitCol >= 2) {
            t.TargetRow = t.FirstHitRow;
            t.TargetCol = t.FirstHitCol;
            t.Direction = 'W';
            t.Reversed = true;
        } else {
            // Reached after the reversal, or for a south or west line, or when the far side lies
            // off the board.
            if (!t.SunkInRun) QueueRun();
            ResetFollowUp();
        }
    } else if (result == 'S') {
        // 'S' is a sinking hit. It counts toward the run like 'H', and a sinking shot with no run
        // open starts the run at itself.
        ++t.RunHits;
        t.SunkInRun = true;
        // The grid keeps only " ", "H" and "M". The 'S' written above becomes a hit.
        data_.Knowledge.At(t.TargetRow, t.TargetCol) = 'H';
        if (t.FirstHitRow == kNoCell) {
            t.FirstHitRow = t.TargetRow;
            t.FirstHitCol = t.TargetCol;
            t.ProbeIndex = 0;
            t.Reversed = false;
        }
        if (t.Direction == 'n') t.Direction = directionFromFirstHit();
        // The cells behind the sinking shot were this ship's: no need to come back to them.
        if (t.Direction != 'n') {
            const Step back = Backward(t.Direction);
            // Example: direction E, target (4,7). The back step is west, so leads at (4,6) down to
            // (4,2) are removed.
            for (int i = 1; i <= 5; ++i) {
                const int row = t.TargetRow + i * back.dRow, column = t.TargetCol + i * back.dColumn;
                if (OnBoard(row, column)) RemovePending(row, column);
            }
        }
    } else if (result == 'H') {
        ++t.RunHits;
    }

    // Six hits in one line are longer than any ship: two ships lie end to end, so the far end
    // is worth a visit later.
    if ((result == 'H' || result == 'S') && t.Direction != 'n' && t.RunHits >= 6) {
        // Example: direction S, target (9,4), RunHits 6. The back step is north, so (4,4), five
        // cells back, is added.
        const Step back = Backward(t.Direction);
        const int row = t.TargetRow + 5 * back.dRow, column = t.TargetCol + 5 * back.dColumn;
        if (OnBoard(row, column)) AddPending(row, column);
    }
}

void ComputerOpponent::ResetFollowUp() { data_.Targeting.ResetRun(); }

// Clears the run so that State() reports Idle, then counts this fresh shot. FreshCount survives
// ResetFollowUp, so the opening pattern is used only once per game.
void ComputerOpponent::FreshTarget(int& row, int& column) {
    TargetingState& t = data_.Targeting;
    t.FirstHitRow = t.FirstHitCol = kNoCell;
    t.ProbeIndex = 0;
    t.Reversed = false;
    t.SunkInRun = false;
    t.Direction = 'n';
    t.LastResult = 'M';
    const int s = ++t.FreshCount;

    // Draws until it lands on a blank cell, so the span must still hold one.
    const auto randomBlankCell = [&](Span rows, Span columns) {
        do {
            row = random_.Random(rows.count) + rows.first;
            column = random_.Random(columns.count) + columns.first;
        } while (!Blank(row, column));
    };
    const Span wholeBoard{kFirst, kBoardSize};

    // Example: s = 5 picks row band kThirds[1] and column band kThirds[1], which is rows 4-7 and
    // columns 4-7. A band with no blank cell left falls back to the whole board.
    if (s <= 9) {
        const Span rows = kThirds[(s - 1) / 3];
        const Span columns = kThirds[(s - 1) % 3];
        if (RegionAllShot(rows.first, columns.first, rows.first + rows.count - 1, columns.first + columns.count - 1))
            randomBlankCell(wholeBoard, wholeBoard);
        else
            randomBlankCell(rows, columns);
    } else if (s % 4 == 0) {
        randomBlankCell(wholeBoard, wholeBoard);
    } else {
        BestCell(data_.Knowledge, row, column);
    }
}

// Scores each blank cell by the length of its blank horizontal run plus the length of its blank
// vertical run through it. Higher scores win. On equal scores the cell nearer the middle of its
// own cross wins, and the earlier cell in the scan is kept on an exact tie.
void ComputerOpponent::BestCell(const KnowledgeGrid& grid, int& row, int& column) {
    const auto blank = [&](int r, int c) { return grid.At(r, c) == ' '; };
    int bestScore = 0;
    double bestDistance = 0.0;
    for (int r = kFirst; r <= kLast; ++r) {
        for (int c = kFirst; c <= kLast; ++c) {
            if (!blank(r, c)) continue;
            int left = c, right = c, top = r, bottom = r;
            while (left > kFirst && blank(r, left - 1)) --left;
            while (right < kLast && blank(r, right + 1)) ++right;
            while (top > kFirst && blank(top - 1, c)) --top;
            while (bottom < kLast && blank(bottom + 1, c)) ++bottom;
            const int h = right - left + 1;
            const int v = bottom - top + 1;
            const int score = h + v;
            if (score < bestScore) continue;
            // Reached only while bestScore is still 0 or 2, because lower scores were skipped
            // above. Distance plays no part here.
            if (score == 2) {
                // Isolated cells: the last one scanned wins.
                row = r;
                column = c;
                bestScore = 2;
                bestDistance = 0.0;
                continue;
            }
            // Example: cell (3,5) in a blank row spanning columns 1-10, with blocked cells above
            // and below. Then h = 10 and v = 1, so score 11. The centre is (3, 5.5), so the
            // distance is 0.5.
            const double distance = CellDistance(r, c, top + (v - 1) / 2.0, left + (h - 1) / 2.0);
            if (score > bestScore || distance < bestDistance) {
                row = r;
                column = c;
                bestScore = score;
                bestDistance = distance;
            }
        }
    }
}

bool ComputerOpponent::RegionAllShot(int firstRow, int firstColumn, int lastRow, int lastColumn) const {
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (Blank(r, c)) return false;
    return true;
}

double ComputerOpponent::CellDistance(double row1, double column1, double row2, double column2) {
    return std::sqrt((row1 - row2) * (row1 - row2) + (column1 - column2) * (column1 - column2));
}

std::pair<int, int> ComputerOpponent::PopPending() {
    for (PendingCell& slot : data_.Pending.Slots) {
        if (slot.IsFree()) continue;
        const std::pair<int, int> cell{slot.Row, slot.Col};
        slot.Free();
        return cell;
    }
    return {kNoCell, kNoCell};
}

void ComputerOpponent::AddPending(int row, int column) {
    for (int number = 1; number < PendingList::kSlots; ++number) {
        PendingCell& slot = data_.Pending.Slot(number);
        if (slot.IsFree()) {
            slot = PendingCell{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
            return;
        }
    }
    // Slots 1..kSlots-1 were all taken, so the last slot is overwritten and its earlier cell is
    // lost.
    data_.Pending.Slot(PendingList::kSlots) = PendingCell{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
}

void ComputerOpponent::RemovePending(int row, int column) {
    for (PendingCell& slot : data_.Pending.Slots) {
        if (slot.Row == row && slot.Col == column) slot.Free();
    }
}

// Unlike AddPending, it also takes the last slot when that slot is free.
void ComputerOpponent::PutIntoFreeSlot(int row, int column) {
    const PendingCell cell{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
    for (PendingCell& slot : data_.Pending.Slots) {
        if (slot.IsFree()) {
            slot = cell;
            return;
        }
    }
    // A full list must not hold up the shot: the newest cell takes the last slot.
    data_.Pending.Slot(PendingList::kSlots) = cell;
}

void ComputerOpponent::QueueRun() {
    const TargetingState& t = data_.Targeting;
    if (t.Direction == 'n') return;
    const Step back = Backward(t.Direction);
    int row = t.TargetRow, column = t.TargetCol;
    // After a miss the target is not part of the ship, so the stretch starts one cell back, on the
    // last hit.
    if (t.LastResult != 'H') {
        row += back.dRow;
        column += back.dColumn;
    }
    // The stretch runs from the start cell back over the hits behind it.
    int length = 1;
    // Example: direction E with a miss at (2,8) gives start (2,7). With hits at (2,6) and (2,5)
    // and none at (2,4), length is 3.
    while (OnBoard(row + length * back.dRow, column + length * back.dColumn) &&
           Hit(row + length * back.dRow, column + length * back.dColumn))
        ++length;
    // Queued in increasing row or column order, whichever way the line was followed.
    const bool backIsIncreasing = back.dRow + back.dColumn > 0;
    for (int i = 0; i < length; ++i) {
        // Continuing the example: back is west, so k runs 2, 1, 0 and the queue gets (2,5), (2,6),
        // (2,7) in that order.
        const int k = backIsIncreasing ? i : length - 1 - i;
        PutIntoFreeSlot(row + k * back.dRow, column + k * back.dColumn);
    }
}

}  // namespace model
