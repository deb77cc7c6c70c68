#pragma once

#include "model/GameData.h"
#include "model/RandomSource.h"

#include <utility>

namespace model {

/** Where the computer opponent's follow-up logic stands; derived from the TargetingState. */
enum class FollowUpState {
    Idle,       // no run of hits: FirstHitRow is kNoCell
    Probing,    // a first hit, no direction yet: the neighbours are probed in turn
    Following,  // a direction is known: the line is followed, and turned back once
};

/**
 * The computer opponent's choice of target and its memory of its shots at the left fleet. It
 * decides on its own KnowledgeGrid, never on the fleet's letters. Rows and columns are 1-based.
 */
class ComputerOpponent {
public:
    ComputerOpponent(GameData& data, RandomSource& random) : data_(data), random_(random) {}

    FollowUpState State() const;

    /** Chooses the next target, leaves it in TargetRow / TargetCol and copies it out. */
    void NextTarget(int& row, int& column);

    /** Records the shot at the target, whose result is in LastResult, and moves the state on. */
    void RecordShot();

    /** Ends the current run; the fresh count, the pending list and the knowledge stay. */
    void ResetFollowUp();

    /** Chooses a target without a lead: the opening pattern, then mostly the best cell. */
    void FreshTarget(int& row, int& column);

    /** The blank cell with the largest free cross; `row` and `column` stay when none is blank. */
    static void BestCell(const KnowledgeGrid& grid, int& row, int& column);

    /** True when no cell of the rectangle is blank (and for an empty rectangle). */
    bool RegionAllShot(int firstRow, int firstColumn, int lastRow, int lastColumn) const;

    static double CellDistance(double row1, double column1, double row2, double column2);

    /** Takes the cell of the lowest occupied slot; (kNoCell, kNoCell) when all are free. */
    std::pair<int, int> PopPending();
    /** Into the lowest free slot of 1..19; overwrites slot 20 when those are all taken. */
    void AddPending(int row, int column);
    /** Frees every slot holding exactly this cell. */
    void RemovePending(int row, int column);
    /** Puts the hit cells of the current run into the pending list, in row or column order. */
    void QueueRun();

    /** How deeply NextTarget has called itself in its last call (1 = no nested call). */
    int LastNesting() const { return deepestNesting_; }

private:
    void ChooseTarget();
    void TakeNextPendingLead();
    void ProbeAroundFirstHit();
    void FollowTheLine();
    void GiveUpOnFirstHit();
    void EndTheRun();
    void PutIntoFreeSlot(int row, int column);

    char K(int row, int column) const { return data_.Knowledge.At(row, column); }
    bool Blank(int row, int column) const { return K(row, column) == ' '; }
    bool Hit(int row, int column) const { return K(row, column) == 'H'; }

    GameData& data_;
    RandomSource& random_;
    int nesting_ = 0;
    int deepestNesting_ = 0;
};

}  // namespace model
