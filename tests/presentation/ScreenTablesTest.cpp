// The two placement tables of the battle screen: known places from the layout, and the
// properties the ship and marker pictures are drawn against.

#include "presentation/CellScreenTable.h"
#include "presentation/ShipScreenTable.h"

#include "model/FleetTable.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using presentation::BuildCellScreenTable;
using presentation::BuildShipScreenTable;
using presentation::CellScreenTable;
using presentation::MarkerPlace;
using presentation::ShipPlace;
using presentation::ShipScreenTable;

// Orientation codes passed to ShipScreenTable::At; AnchorCanLie treats only this value as vertical
// and every other value as horizontal.
constexpr int kVertical = 1;
constexpr int kHorizontal = 2;

// Copies the first five lengths of model::kShipSizes into an array indexed by ship kind, the form
// BuildShipScreenTable takes; ShipTableShapeTest passes other arrays in the same form.
std::array<int, 5> FleetSizes() {
    std::array<int, 5> sizes{};
    for (std::size_t kind = 0; kind < sizes.size(); ++kind) {
        sizes[kind] = model::kShipSizes[kind];
    }
    return sizes;
}

// ---------------------------------------------------------------------------------------------
// Marker places

struct MarkerCase {
    // Description of the case, printed by PrintTo when the case fails.
    const char* what;
    int row;
    int column;
    int slot;
    // The place the table must hold for this row, column and marker slot: x and y on the screen
    // and how much the marker is shrunk.
    MarkerPlace expected;
};

// Lets gtest print a failing parameter as its description rather than as raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.what; }

class MarkerPlaceTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPlaceTest, IsWhereTheLayoutPutsIt) {
    const MarkerCase& c = GetParam();
    // Static, so the cell table is built once and shared by every instance of this parameterised
    // test.
    static const CellScreenTable table = BuildCellScreenTable();
    EXPECT_EQ(table.At(c.row, c.column, c.slot), c.expected);
}

// The expected x values trace a constant step per column within a row: in row 9, column 0 is at 55
// and column 2 at 163, which is 55 + 2 * 54. The far rows start farther right with smaller steps,
// such as 195 + 9 * 26 in row 0, and with larger shrinks.
INSTANTIATE_TEST_SUITE_P(
    Layout, MarkerPlaceTest,
    testing::Values(
        MarkerCase{"nearest left hit, full size", 9, 0, presentation::HitSlot, {55, 323, 0}},
        MarkerCase{"nearest row steps 54 per column", 9, 2, presentation::HitSlot, {163, 323, 0}},
        MarkerCase{"farthest left hit, shrunk 28", 0, 0, presentation::HitSlot, {189, 210, 28}},
        MarkerCase{"farthest right miss", 0, 9, presentation::MissSlot, {195 + 9 * 26, 225, 9}},
        MarkerCase{"middle sunk", 5, 4, presentation::SunkSlot, {127 + 4 * 40, 288, 8}},
        MarkerCase{"row 8 right sunk", 8, 9, presentation::SunkSlot, {76 + 9 * 51, 334, 3}},
        MarkerCase{"row 1 hit", 1, 3, presentation::HitSlot, {179 + 3 * 29, 225, 27}}),
    [](const testing::TestParamInfo<MarkerCase>& tested) {
        // Builds names such as "r9c2s" followed by the slot number, so each case must differ in
        // row, column or slot, or gtest rejects the duplicate name.
        return "r" + std::to_string(tested.param.row) + "c" + std::to_string(tested.param.column) +
               "s" + std::to_string(tested.param.slot);
    });

TEST(MarkerPlaces, FollowTheFloorFromFarToNear) {
    // The floor widens towards the viewer: a marker one row nearer is lower down, starts
    // farther left and its row spreads wider across.
    const CellScreenTable table = BuildCellScreenTable();
    // Each slot and each pair of neighbouring rows is checked at both ends of the row, columns 0
    // and 9.
    for (int slot = 0; slot < presentation::kMarkerSlots; ++slot) {
        for (int row = 1; row < 10; ++row) {
            const MarkerPlace& farLeft = table.At(row - 1, 0, slot);
            const MarkerPlace& nearLeft = table.At(row, 0, slot);
            const MarkerPlace& farRight = table.At(row - 1, 9, slot);
            const MarkerPlace& nearRight = table.At(row, 9, slot);
            SCOPED_TRACE("slot " + std::to_string(slot) + " row " + std::to_string(row));
            EXPECT_GT(nearLeft.y, farLeft.y);
            EXPECT_LT(nearLeft.x, farLeft.x);
            // The distance from column 0 to column 9 is the row's spread, which must grow as the
            // row comes nearer.
            EXPECT_GT(nearRight.x - nearLeft.x, farRight.x - farLeft.x);
        }
        // Column 5 stands for the whole nearest row here; only its shrink is checked.
        EXPECT_EQ(table.At(9, 5, slot).shrink, 0) << "the nearest row shows markers at full size";
    }
}

// ---------------------------------------------------------------------------------------------
// Ship places

struct ShipCase {
    const char* what;
    int kind;
    int row;
    int column;
    int orientation;
    // The place the table must hold for this kind, anchor cell and orientation.
    ShipPlace expected;
};

void PrintTo(const ShipCase& c, std::ostream* os) { *os << c.what; }

class ShipPlaceTest : public testing::TestWithParam<ShipCase> {};

TEST_P(ShipPlaceTest, IsWhereTheLayoutPutsIt) {
    const ShipCase& c = GetParam();
    // Static like the marker table, and built from the fleet's own lengths.
    static const ShipScreenTable table = BuildShipScreenTable(FleetSizes());
    EXPECT_EQ(table.At(c.kind, c.row, c.column, c.orientation), c.expected);
}

// The far-away entries of the vertical Carrier sum steps that were rounded halves to even and
// then decayed; rounding halves away from zero, rounding after the decay or decaying in whole
// numbers all land somewhere else.
INSTANTIATE_TEST_SUITE_P(
    Layout, ShipPlaceTest,
    testing::Values(
        ShipCase{"Carrier into view, column 0, row 9", model::Carrier, 9, 0, kVertical,
                 {50, 270, -8, -8}},
        ShipCase{"Carrier into view, column 0, row 8: -14.5 rounds to -14", model::Carrier, 8, 0,
                 kVertical, {69, 256, -12, -12}},
        ShipCase{"Carrier into view, column 0, row 7", model::Carrier, 7, 0, kVertical,
                 {86, 243, -16, -16}},
        ShipCase{"Carrier into view, column 0, row 6", model::Carrier, 6, 0, kVertical,
                 {102, 231, -20, -20}},
        ShipCase{"Carrier into view, column 0, row 5", model::Carrier, 5, 0, kVertical,
                 {117, 220, -25, -25}},
        ShipCase{"Carrier into view, column 0, row 4", model::Carrier, 4, 0, kVertical,
                 {131, 210, -30, -30}},
        ShipCase{"Carrier into view, gentle column 5, row 9", model::Carrier, 9, 5, kVertical,
                 {267, 267, -8, -8}},
        ShipCase{"Carrier into view, gentle column 5, row 8: 2.5 and 5.5 round to even",
                 model::Carrier, 8, 5, kVertical, {269, 255, -14, -14}},
        ShipCase{"Carrier into view, gentle column 5, row 4", model::Carrier, 4, 5, kVertical,
                 {277, 211, -34, -34}},
        ShipCase{"Battleship into view, column 7, starts at -6", model::Battleship, 9, 7,
                 kVertical, {367, 278, -6, -6}},
        ShipCase{"Battleship into view, column 6, starts at -8", model::Battleship, 9, 6,
                 kVertical, {315, 274, -8, -8}},
        ShipCase{"Destroyer into view, column 9, row 9", model::Destroyer, 9, 9, kVertical,
                 {469, 315, -8, -8}},
        ShipCase{"Carrier across, far row, column 5", model::Carrier, 0, 5, kHorizontal,
                 {184 + 5 * 27, 200, -145, -145}},
        ShipCase{"Carrier across, near row, column 0", model::Carrier, 9, 0, kHorizontal,
                 {43, 298, -1, -1}},
        ShipCase{"Submarine across, row 7, column 7", model::Submarine, 7, 7, kHorizontal,
                 {85 + 7 * 47, 283, -26, -26}},
        ShipCase{"Destroyer across, row 3, column 8", model::Destroyer, 3, 8, kHorizontal,
                 {143 + 8 * 35, 243, -42, -42}}),
    [](const testing::TestParamInfo<ShipCase>& tested) {
        const ShipCase& c = tested.param;
        // Names such as "k<kind>r9c0o1" for a vertical ship anchored at row 9, column 0; kind,
        // anchor and orientation together must be unique.
        return "k" + std::to_string(c.kind) + "r" + std::to_string(c.row) + "c" +
               std::to_string(c.column) + "o" + std::to_string(c.orientation);
    });

// A vertical anchor needs size - 1 rows with smaller numbers before it, and a horizontal one needs
// size - 1 columns after it. For a length of 2, a vertical anchor at row 0 fails (0 < 1) and one
// at row 1 fits, while a horizontal anchor at column 8 fits (8 <= 8) and one at column 9 fails.
bool AnchorCanLie(int size, int row, int column, int orientation) {
    return orientation == kVertical ? row >= size - 1 : column <= 10 - size;
}

struct SizesCase {
    const char* what;
    // Ship lengths indexed by kind, the same form FleetSizes returns.
    std::array<int, 5> sizes;
};

void PrintTo(const SizesCase& c, std::ostream* os) { *os << c.what; }

class ShipTableShapeTest : public testing::TestWithParam<SizesCase> {};

// Visits all 5 kinds by 100 cells by 2 orientations, that is 1000 entries, and sorts each into
// filled or empty with AnchorCanLie.
TEST_P(ShipTableShapeTest, FillsExactlyThePlacesAnAnchorCanTake) {
    const std::array<int, 5>& sizes = GetParam().sizes;
    const ShipScreenTable table = BuildShipScreenTable(sizes);
    for (int kind = 0; kind < 5; ++kind) {
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                for (const int orientation : {kVertical, kHorizontal}) {
                    const ShipPlace& place = table.At(kind, row, column, orientation);
                    SCOPED_TRACE("kind " + std::to_string(kind) + " row " + std::to_string(row) +
                                 " column " + std::to_string(column) + " orientation " +
                                 std::to_string(orientation));
                    if (AnchorCanLie(sizes[static_cast<std::size_t>(kind)], row, column,
                                     orientation)) {
                        // The ship pictures are designed to survive this range of shrinking
                        // and to keep their proportions.
                        EXPECT_EQ(place.widthAdjust, place.heightAdjust);
                        // Every filled entry is shrunk by at least one and at most 145, and its
                        // width and height are shrunk alike.
                        EXPECT_LE(place.widthAdjust, -1);
                        EXPECT_GE(place.widthAdjust, -145);
                    } else {
                        // An unfilled entry must equal a default ShipPlace; the table marks places
                        // no anchor can take in no other way.
                        EXPECT_EQ(place, ShipPlace{}) << "no anchor can lie here";
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShipTableShapeTest,
    testing::Values(SizesCase{"the fleet", {5, 4, 3, 3, 2}},
                    // Ships of other lengths must move the edges of the filled area with them.
                    SizesCase{"reversed lengths", {2, 3, 3, 4, 5}}),
    [](const testing::TestParamInfo<SizesCase>& tested) {
        // The size arrays cannot be put into a name, so the index picks one of the two fixed
        // names; a third instance would also get "Reversed" and clash.
        return tested.index == 0 ? std::string("Fleet") : std::string("Reversed");
    });

// The four lookups sit on both sides of both edges AnchorCanLie draws for a ship of length two.
TEST(ShipPlaces, DestroyerAnchorsOnlyWhereItFits) {
    const ShipScreenTable table = BuildShipScreenTable(FleetSizes());
    EXPECT_FALSE(table.At(model::Destroyer, 0, 4, kVertical).IsSet());
    EXPECT_TRUE(table.At(model::Destroyer, 1, 4, kVertical).IsSet());
    EXPECT_TRUE(table.At(model::Destroyer, 4, 8, kHorizontal).IsSet());
    EXPECT_FALSE(table.At(model::Destroyer, 4, 9, kHorizontal).IsSet());
}

TEST(ShipPlaces, ShrinkAndRiseWithDistance) {
    // A ship farther away is drawn higher up and no larger; the ship pictures rely on it.
    const std::array<int, 5> sizes = FleetSizes();
    const ShipScreenTable table = BuildShipScreenTable(sizes);
    for (int kind = 0; kind < 5; ++kind) {
        const int size = sizes[static_cast<std::size_t>(kind)];
        for (int column = 0; column < 10; ++column) {
            // Starts at row = size so that row - 1 is still a valid vertical anchor, since row - 1
            // >= size - 1. For a length of 5, rows 5 to 9 are compared with rows 4 to 8.
            for (int row = size; row < 10; ++row) {
                const ShipPlace& nearer = table.At(kind, row, column, kVertical);
                const ShipPlace& farther = table.At(kind, row - 1, column, kVertical);
                SCOPED_TRACE("kind " + std::to_string(kind) + " column " + std::to_string(column) +
                             " row " + std::to_string(row));
                EXPECT_LT(farther.y, nearer.y);
                // Vertical ships may keep the same adjustment from one row to the next, so only
                // "no larger" is required here.
                EXPECT_LE(farther.widthAdjust, nearer.widthAdjust);
            }
        }
        // Column 0 takes a horizontal anchor of any length up to 10, so every row pair is filled;
        // across the rows the shrink must strictly grow with distance.
        for (int row = 1; row < 10; ++row) {
            const ShipPlace& nearer = table.At(kind, row, 0, kHorizontal);
            const ShipPlace& farther = table.At(kind, row - 1, 0, kHorizontal);
            EXPECT_LT(farther.y, nearer.y) << "kind " << kind << " row " << row;
            EXPECT_LT(farther.widthAdjust, nearer.widthAdjust) << "kind " << kind << " row " << row;
        }
    }
}

}  // namespace
