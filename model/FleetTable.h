#pragma once

#include "model/ShipKind.h"

#include <array>
#include <cstdint>

namespace model {

enum Orientation : std::int32_t {
    Unplaced = 0,
    Vertical = 1,    // consecutive rows of one column: points into the view on the left grid
    Horizontal = 2,  // consecutive columns of one row
};

/**
 * Where one ship of the left fleet lies. Seven 32-bit fields in this order, as the table is
 * also handled as a block. Rows and columns are 0-based. A horizontal ship is anchored at its
 * westmost cell; a finished vertical ship at its southernmost cell (during set-up the anchor
 * row is still the northernmost one).
 */
struct FleetEntry {
    std::int32_t AnchorRow = 0;
    std::int32_t AnchorColumn = 0;
    std::int32_t Orientation = Unplaced;
    std::int32_t DrawOrder = 0;
    std::int32_t Size = 0;
    std::int32_t Hits = 0;
    std::int32_t Reserved = 0;
};
static_assert(sizeof(FleetEntry) == 7 * 4);

/** Indexed by ShipKind 0..4. */
using FleetTable = std::array<FleetEntry, kShipCount>;

/** Cells of each kind: Carrier 5, Battleship 4, Cruiser 3, Submarine 3, Destroyer 2. */
constexpr std::array<std::int32_t, kShipCount> kShipSizes{5, 4, 3, 3, 2};

}  // namespace model
