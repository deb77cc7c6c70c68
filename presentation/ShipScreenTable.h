#pragma once

#include <array>
#include <cstddef>

namespace presentation {

/**
 * Where a ship picture goes for one anchor: its top-left corner in the battle area and how
 * much its width and height change when it is scaled (always negative, the two always equal,
 * so the picture keeps its proportions and shrinks with distance).
 */
struct ShipPlace {
    int x = 0;
    int y = 0;
    int widthAdjust = 0;
    int heightAdjust = 0;

    /** Entries where no anchor can lie stay all zero; a real one always shrinks the picture. */
    bool IsSet() const { return widthAdjust != 0; }

    friend bool operator==(const ShipPlace&, const ShipPlace&) = default;
};

/** Ship picture places for every kind, anchor cell and orientation, read-only once built. */
struct ShipScreenTable {
    /** [kind][row][column][orientation - 1]; orientation 1 points into the view, 2 lies across. */
    std::array<std::array<std::array<std::array<ShipPlace, 2>, 10>, 10>, 5> places{};

    const ShipPlace& At(int kind, int row, int column, int orientation) const {
        return places.at(static_cast<std::size_t>(kind))
            .at(static_cast<std::size_t>(row))
            .at(static_cast<std::size_t>(column))
            .at(static_cast<std::size_t>(orientation - 1));
    }
};

/**
 * `sizes` holds the length in cells of each ship kind, in fleet order. A ship pointing into the
 * view is anchored at its nearest cell, so it can only anchor in rows size-1..9; one lying
 * across is anchored at its leftmost cell, in columns 0..10-size.
 */
ShipScreenTable BuildShipScreenTable(const std::array<int, 5>& sizes);

}  // namespace presentation
