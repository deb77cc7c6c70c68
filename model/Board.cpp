/*
 * Blanks every cell of a board with spaces, and transposes one board into another, moving each
 * two-byte cell whole.
 */
#include "model/Board.h"

#include <cstring>

namespace model {

void Board::Clear() { Cells.fill(BoardCell{' ', ' '}); }

void TransposeBoard(const Board& source, Board& destination) {
    // Copying first lets destination be the same board as source.
    Board scratch;
    std::memcpy(scratch.Bytes(), source.Bytes(), kBoardBytes);
    for (int line = 0; line < kBoardSize; ++line) {
        for (int position = 0; position < kBoardSize; ++position) {
            std::memcpy(destination.Bytes() + line * 20 + position * 2,
                        scratch.Bytes() + position * 20 + line * 2, 2);
        }
    }
}

}  // namespace model
