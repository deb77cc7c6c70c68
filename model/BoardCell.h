#pragma once

namespace model {

/** One square of a board: the ship letter (" ", "C", "B", "R", "S", "D") and the shot mark
 *  (" ", "H", "M", "S"). Two bytes, because the boards are handled as raw 200-byte blocks. */
struct BoardCell {
    char Letter = 0;
    char Mark = 0;

    bool operator==(const BoardCell&) const = default;
};
static_assert(sizeof(BoardCell) == 2);

/** A letter or mark that holds nothing: a blank, or the zero byte of a board never set up. */
constexpr bool IsBlank(char value) { return value == ' ' || value == 0; }

}  // namespace model
