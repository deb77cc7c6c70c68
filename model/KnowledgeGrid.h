#pragma once

#include <array>

namespace model {

/**
 * The computer opponent's own record of its shots at the left fleet: " " not fired at, "H" hit
 * (the sinking shot included), "M" miss. Row-major, addressed 1-based. It may lag behind the
 * board: a ship destroyed by the kamikaze stays blank here.
 */
struct KnowledgeGrid {
    std::array<char, 100> Cells{};

    char& At(int row, int column) { return Cells[(row - 1) * 10 + (column - 1)]; }
    char At(int row, int column) const { return Cells[(row - 1) * 10 + (column - 1)]; }

    void Clear() { Cells.fill(' '); }
};

}  // namespace model
