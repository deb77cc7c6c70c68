#pragma once

#include "model/TargetingState.h"

#include <array>
#include <cstdint>

namespace model {

/** A cell the computer opponent means to come back to; 1-based, row kNoCell = free slot. */
struct PendingCell {
    std::uint8_t Row = 0;
    std::uint8_t Col = 0;

    bool IsFree() const { return Row == kNoCell; }
    void Free() { Row = kNoCell; Col = kNoCell; }
};
static_assert(sizeof(PendingCell) == 2);

/** Twenty slots, numbered 1..20 by the opponent's code (Slot(1) is Slots[0]). */
struct PendingList {
    static constexpr int kSlots = 20;
    std::array<PendingCell, kSlots> Slots{};

    PendingCell& Slot(int number) { return Slots[number - 1]; }
    const PendingCell& Slot(int number) const { return Slots[number - 1]; }
};

}  // namespace model
