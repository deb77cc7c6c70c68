#pragma once

#include <cstdint>

namespace model {

/** Stands for "no cell" in the computer opponent's 1-based cell numbers. */
constexpr std::int32_t kNoCell = 15;

/** The computer opponent's follow-up state. Cells are 1-based. */
struct TargetingState {
    std::int32_t FirstHitRow = 0;  // kNoCell: no run of hits is active
    std::int32_t FirstHitCol = 0;
    std::int32_t TargetRow = 0;    // the next cell to fire at, then the cell fired at
    std::int32_t TargetCol = 0;
    std::int32_t ProbeIndex = 0;   // next probe (0..8) around the first hit while no direction is known
    char Direction = 0;            // 'n' not yet known, or 'N', 'E', 'S', 'W'
    char LastResult = 0;           // 'H', 'M' or 'S'
    std::int32_t FreshCount = 0;   // fresh targets chosen in this battle
    std::int32_t RunHits = 0;
    bool SunkInRun = false;
    bool Reversed = false;

    /** Ends the current run: no first hit, no target, no direction. FreshCount stays. */
    void ResetRun() {
        FirstHitRow = FirstHitCol = kNoCell;
        TargetRow = TargetCol = kNoCell;
        ProbeIndex = 0;
        RunHits = 0;
        Direction = 'n';
        LastResult = 'M';
        SunkInRun = false;
        Reversed = false;
    }
};

}  // namespace model
