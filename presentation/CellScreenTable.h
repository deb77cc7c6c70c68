#pragma once

#include <array>

namespace presentation {

/** Which marker a floor position is for; the effects reuse the hit and sunk positions. */
enum MarkerSlot : int {
    HitSlot = 0,   // also where the bomb and the plane aim
    MissSlot = 1,
    SunkSlot = 2,  // also where a sinking ship's explosions go
};

constexpr int kMarkerSlots = 3;

/**
 * Where a marker picture goes on one floor cell: its top-left corner in the battle area and
 * how many pixels its width and its height both lose, so that far cells get smaller markers.
 */
struct MarkerPlace {
    int x = 0;
    int y = 0;
    int shrink = 0;

    friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

/** Marker places for every cell of the perspective floor, read-only once built. */
struct CellScreenTable {
    /** [row][column][slot]; row 0 is the far edge of the floor, column 0 its left edge. */
    std::array<std::array<std::array<MarkerPlace, kMarkerSlots>, 10>, 10> places{};

    const MarkerPlace& At(int row, int column, int slot) const {
        return places.at(static_cast<std::size_t>(row))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(slot));
    }
};

CellScreenTable BuildCellScreenTable();

}  // namespace presentation
