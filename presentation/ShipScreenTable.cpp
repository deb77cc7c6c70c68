#include "presentation/ShipScreenTable.h"

#include "model/SeededRandom.h"

namespace presentation {

namespace {

/**
 * A ship pointing into the view, for one kind and column: its place with the anchor in the
 * nearest row, and how the place moves and the picture shrinks for each row farther away.
 */
struct IntoViewStart {
    int x;
    int y;
    double dx;
    double dy;
    double da;  ///< subtracted from the adjustment, so the picture shrinks
};

// [kind][column]. The left columns lean right towards the vanishing point and the right ones
// left; the two middle columns are nearly straight on.
constexpr IntoViewStart kIntoView[5][10] = {
    {  // Carrier
        {50, 270, 19, -14.5, 3.5}, {105, 265, 14.9, -13, 4.9}, {160, 262, 11, -13, 4.5},
        {213, 265, 7, -13, 4.5}, {270, 267, 3, -13, 4.5}, {267, 267, 2.5, -11.5, 5.5},
        {322, 265, -1.6, -13, 4.5}, {377, 262, -6.2, -13, 4.5}, {432, 265, -9, -13, 4.9},
        {486, 270, -13.5, -14.5, 3.5}},
    {  // Battleship
        {62, 277, 18, -15, 3}, {117, 275, 14, -14, 4}, {170, 280, 10, -16, 3},
        {222, 276, 7, -15, 3.5}, {275, 276, 3, -14.2, 4.5}, {261, 276, 2.6, -12, 5.5},
        {315, 274, -1.5, -14.2, 4}, {367, 278, -6, -15, 3.6}, {420, 275, -9.3, -14, 4},
        {476, 277, -13, -14.5, 4}},
    {  // Cruiser
        {62, 292, 19, -16, 3}, {114, 292, 15, -16, 3}, {169, 292, 11, -16, 3},
        {220, 292, 8, -16, 3.5}, {275, 290, 3.5, -15.7, 3.5}, {259, 290, 2.5, -13.5, 5},
        {315, 292, -1.5, -15.5, 3.5}, {369, 292, -6.6, -16, 3}, {420, 292, -10, -16, 3},
        {471, 292, -14, -16, 3}},
    {  // Submarine
        {67, 306, 18.5, -17, 3}, {120, 305, 15, -17, 3}, {173, 305, 11, -16, 3.2},
        {231, 304, 6.5, -16.5, 3.2}, {278, 302, 3, -16.5, 3.2}, {254, 302, 2.8, -14, 5},
        {306, 304, -1.5, -16.5, 3.2}, {363, 305, -6, -16, 3.2}, {415, 305, -10, -17, 3},
        {469, 302, -13.5, -16, 3.5}},
    {  // Destroyer
        {62, 316, 20, -17.5, 3}, {118, 315, 15, -17.4, 3}, {170, 315, 11.5, -17.4, 3},
        {223, 315, 7.5, -17.2, 3}, {278, 315, 3, -17.2, 3.5}, {255, 315, 3, -14, 5.5},
        {308, 316, -0.6, -17.2, 3.5}, {365, 315, -6, -17.4, 3}, {417, 315, -10, -17.4, 3},
        {469, 315, -11.5, -16.3, 4}},
};

constexpr int kIntoViewStartAdjust = -8;
// One Battleship picture sits a little larger in its nearest row than the rest.
constexpr int kBattleshipColumn7StartAdjust = -6;

// Per row farther away the steps themselves shrink and the shrinking grows, as perspective
// does; column 5, almost straight on, decays more gently in all three.
constexpr int kGentleColumn = 5;
constexpr double kStepDecay = 0.92;
constexpr double kShrinkGrowth = 1.1;
constexpr double kGentleDecay = 0.98;

/** A ship lying across the view, for one kind and row. */
struct AcrossRow {
    int row;
    int x0;  ///< x with the anchor in column 0
    int y;
    int step;
    int adjust;
};

// [kind][nearest row first].
constexpr AcrossRow kAcross[5][10] = {
    {  // Carrier
        {9, 43, 298, 55, -1}, {8, 57, 282, 52, -18}, {7, 75, 272, 48, -38}, {6, 92, 262, 45, -55},
        {5, 118, 248, 41, -75}, {4, 128, 238, 38, -90}, {3, 143, 228, 35, -105},
        {2, 161, 220, 32, -125}, {1, 172, 210, 29, -135}, {0, 184, 200, 27, -145}},
    {  // Battleship
        {9, 43, 285, 55, -1}, {8, 63, 274, 52, -18}, {7, 80, 262, 48, -30}, {6, 96, 250, 45, -40},
        {5, 114, 239, 41, -55}, {4, 126, 227, 38, -65}, {3, 144, 220, 35, -80},
        {2, 159, 211, 32, -92}, {1, 175, 203, 29, -105}, {0, 186, 193, 27, -110}},
    {  // Cruiser
        {9, 43, 300, 55, -1}, {8, 68, 288, 51, -18}, {7, 87, 276, 47, -26}, {6, 102, 265, 44, -38},
        {5, 116, 250, 41, -45}, {4, 131, 238, 38, -53}, {3, 144, 228, 35, -60},
        {2, 159, 219, 32, -70}, {1, 176, 211, 29, -82}, {0, 188, 202, 27, -88}},
    {  // Submarine
        {9, 43, 312, 55, -1}, {8, 68, 300, 51, -18}, {7, 85, 283, 47, -26}, {6, 96, 271, 45, -38},
        {5, 112, 259, 41, -45}, {4, 130, 246, 38, -53}, {3, 141, 234, 35, -60},
        {2, 156, 225, 32, -70}, {1, 173, 215, 29, -82}, {0, 183, 205, 27, -88}},
    {  // Destroyer
        {9, 43, 320, 55, -1}, {8, 68, 310, 51, -18}, {7, 80, 295, 48, -20}, {6, 100, 280, 44, -26},
        {5, 113, 268, 41, -32}, {4, 129, 256, 38, -40}, {3, 143, 243, 35, -42},
        {2, 159, 232, 32, -50}, {1, 176, 222, 29, -58}, {0, 186, 212, 27, -64}},
};

constexpr int kBattleship = 1;

}  // namespace

ShipScreenTable BuildShipScreenTable(const std::array<int, 5>& sizes) {
    ShipScreenTable table;
    for (int kind = 0; kind < 5; ++kind) {
        const int length = sizes.at(static_cast<std::size_t>(kind));
        auto& ofKind = table.places.at(static_cast<std::size_t>(kind));

        for (int column = 0; column < 10; ++column) {
            const IntoViewStart& start = kIntoView[kind][column];
            int x = start.x;
            int y = start.y;
            int adjust = (kind == kBattleship && column == 7) ? kBattleshipColumn7StartAdjust
                                                               : kIntoViewStartAdjust;
            double dx = start.dx;
            double dy = start.dy;
            double da = start.da;
            const bool gentle = column == kGentleColumn;
            const double stepDecay = gentle ? kGentleDecay : kStepDecay;
            const double shrinkGrowth = gentle ? kGentleDecay : kShrinkGrowth;
            for (int row = 9; row >= length - 1 && row >= 0; --row) {
                ofKind.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))[0] =
                    {x, y, adjust, adjust};
                // Each step is rounded as it stands, before it decays for the next row.
                x += model::RoundHalfEven(dx);
                y += model::RoundHalfEven(dy);
                adjust -= model::RoundHalfEven(da);
                dx *= stepDecay;
                dy *= stepDecay;
                da *= shrinkGrowth;
            }
        }

        for (const AcrossRow& line : kAcross[kind]) {
            for (int column = 0; column <= 10 - length; ++column) {
                ofKind.at(static_cast<std::size_t>(line.row))
                    .at(static_cast<std::size_t>(column))[1] = {line.x0 + column * line.step, line.y,
                                                                line.adjust, line.adjust};
            }
        }
    }
    return table;
}

}  // namespace presentation
