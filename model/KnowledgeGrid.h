#pragma once

#include <array>
#include <cassert>

namespace model {

/**
 * The computer opponent's own record of its shots at the left fleet: " " not fired at, "H" hit
 * (the sinking shot included), "M" miss. Row-major, addressed 1-based. It may lag behind the
 * board: a ship destroyed by the kamikaze stays blank here.
 */
struct KnowledgeGrid {
    std::array<char, 100> Cells{};

    char& At(int row, int column) { return Cells[Index(row, column)]; }
    char At(int row, int column) const { return Cells[Index(row, column)]; }

    void Clear() { Cells.fill(' '); }

private:
    // A column off the board would land in the next row unnoticed, so debug builds check both.
    static int Index(int row, int column) {
        assert(row >= 1 && row <= 10 && column >= 1 && column <= 10);
        return (row - 1) * 10 + (column - 1);
    }
};

}  // namespace model
