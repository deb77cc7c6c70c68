#pragma once

#include "model/BoardCell.h"

#include <array>
#include <cassert>

namespace model {

constexpr int kBoardSize = 10;
constexpr int kBoardBytes = kBoardSize * kBoardSize * 2;

/** Byte offset of cell (row, column), both 0-based, in a board stored row by row. */
constexpr int RowMajorOffset(int row, int column) { return row * 20 + column * 2; }

/** Byte offset of cell (row, column), both 0-based, in a board stored column by column. */
constexpr int ColumnMajorOffset(int row, int column) { return column * 20 + row * 2; }

/**
 * Ten lines of ten cells. Whether a line is a row or a column is a property of the variable
 * holding the board, not of the type: the left fleet's board is kept column by column, the
 * others row by row, and TransposeBoard moves a board between the two orders.
 */
struct Board {
    std::array<BoardCell, kBoardSize * kBoardSize> Cells{};

    /** Cell (row, column), 0-based, of a board stored row by row. */
    BoardCell& RowMajor(int row, int column) { return Cells[Index(row, column)]; }
    const BoardCell& RowMajor(int row, int column) const { return Cells[Index(row, column)]; }

    /** Cell (row, column), 0-based, of a board stored column by column. */
    BoardCell& ColumnMajor(int row, int column) { return Cells[Index(column, row)]; }
    const BoardCell& ColumnMajor(int row, int column) const { return Cells[Index(column, row)]; }

    /** The board as its 200 raw bytes, in storage order. */
    char* Bytes() { return &Cells[0].Letter; }
    const char* Bytes() const { return &Cells[0].Letter; }

    /** Every cell blank: water, not fired at. */
    void Clear();

    bool operator==(const Board&) const = default;

private:
    // An index off the board would land in a neighbouring line unnoticed; debug builds check.
    static int Index(int line, int position) {
        assert(line >= 0 && line < kBoardSize && position >= 0 && position < kBoardSize);
        return line * kBoardSize + position;
    }
};
static_assert(sizeof(Board) == kBoardBytes);

/**
 * Copies `source` to `destination` with rows and columns exchanged. Source and destination may
 * be the same board, because the source is copied aside first.
 */
void TransposeBoard(const Board& source, Board& destination);

}  // namespace model
