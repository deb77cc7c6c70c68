#include "presentation/CellScreenTable.h"

#include <cstddef>

namespace presentation {

namespace {

/** One floor row's markers of one kind: x grows by `step` per column, the rest is shared. */
struct RowLine {
    int x0;
    int step;
    int y;
    int shrink;
};

// A row's cells widen towards the viewer, and each marker sits where its picture looks right
// inside the cell rather than at the cell's corner. Hit markers burn on a deck, above the
// water line of their cell, so they sit higher than the others.
constexpr RowLine kRowLines[10][kMarkerSlots] = {
    //  hit                 miss                sunk
    {{189, 27, 210, 28}, {195, 26, 225, 9}, {191, 26, 225, 11}},  // row 0, farthest
    {{179, 29, 225, 27}, {182, 29, 236, 9}, {176, 29, 236, 12}},
    {{163, 32, 233, 25}, {172, 31, 248, 9}, {169, 31, 248, 9}},
    {{152, 35, 245, 23}, {159, 34, 260, 8}, {156, 34, 260, 8}},
    {{140, 37, 260, 22}, {145, 37, 275, 8}, {142, 37, 275, 8}},
    {{122, 41, 270, 18}, {130, 40, 288, 8}, {127, 40, 288, 8}},
    {{104, 44, 280, 12}, {112, 44, 303, 7}, {108, 44, 303, 7}},
    {{85, 48, 290, 6}, {97, 47, 318, 5}, {94, 47, 318, 5}},
    {{65, 52, 305, 2}, {79, 51, 334, 3}, {76, 51, 334, 3}},
    {{55, 54, 323, 0}, {64, 54, 350, 0}, {58, 54, 350, 0}},  // row 9, nearest
};

}  // namespace

CellScreenTable BuildCellScreenTable() {
    CellScreenTable table;
    for (std::size_t row = 0; row < 10; ++row) {
        for (std::size_t slot = 0; slot < kMarkerSlots; ++slot) {
            const RowLine& line = kRowLines[row][slot];
            for (std::size_t column = 0; column < 10; ++column) {
                table.places[row][column][slot] = {
                    line.x0 + static_cast<int>(column) * line.step, line.y, line.shrink};
            }
        }
    }
    return table;
}

}  // namespace presentation
