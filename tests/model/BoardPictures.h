#pragma once

// Boards and grids drawn as ten strings of ten characters, row 1 (north) first; '.' is blank.

#include "model/Board.h"
#include "model/FleetTable.h"
#include "model/KnowledgeGrid.h"
#include "model/ShipKind.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

using Picture = std::array<const char*, 10>;

inline const Picture kBlankPicture{
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

inline char FromPicture(char drawn) { return drawn == '.' ? ' ' : drawn; }
inline char ToPicture(char stored) { return stored == ' ' ? '.' : stored; }

inline void CheckPicture(const Picture& picture) {
    for (const char* row : picture)
        if (std::strlen(row) != 10) throw std::invalid_argument(std::string("picture row of wrong width: ") + row);
}

/** A row-major board with these ship letters and shot marks. */
inline model::Board RowMajorBoard(const Picture& letters, const Picture& marks = kBlankPicture) {
    CheckPicture(letters);
    CheckPicture(marks);
    model::Board board;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            board.RowMajor(row, column) = {FromPicture(letters[row][column]), FromPicture(marks[row][column])};
    return board;
}

/** The shot marks of a row-major board, drawn the way the pictures are written. */
inline std::string MarksOf(const model::Board& board) {
    std::string drawn;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) drawn += ToPicture(board.RowMajor(row, column).Mark);
        drawn += '\n';
    }
    return drawn;
}

inline std::string Drawn(const Picture& picture) {
    std::string drawn;
    for (const char* row : picture) drawn += std::string(row) + '\n';
    return drawn;
}

inline model::KnowledgeGrid Knowledge(const Picture& rows) {
    CheckPicture(rows);
    model::KnowledgeGrid grid;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) grid.At(row, column) = FromPicture(rows[row - 1][column - 1]);
    return grid;
}

/**
 * The finished fleet table of the ships on a row-major board: a horizontal ship anchored at its
 * westmost cell, a vertical one at its southernmost, 0-based, sizes filled in.
 */
inline model::FleetTable FleetOf(const model::Board& board) {
    model::FleetTable fleet{};
    for (int kind = 0; kind < model::kShipCount; ++kind) {
        auto& entry = fleet[kind];
        entry.Size = model::kShipSizes[kind];
        const char letter = model::LetterOfShipKind(kind);
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column) {
                if (board.RowMajor(row, column).Letter != letter) continue;
                const bool eastToo = column < 9 && board.RowMajor(row, column + 1).Letter == letter;
                if (entry.Orientation == model::Unplaced) {
                    entry.AnchorRow = row;
                    entry.AnchorColumn = column;
                    entry.Orientation = eastToo ? model::Horizontal : model::Vertical;
                } else if (entry.Orientation == model::Vertical) {
                    entry.AnchorRow = row;  // moves on to the southernmost cell
                }
            }
    }
    return fleet;
}

}  // namespace testing_support
