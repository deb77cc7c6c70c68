// The battle area as the battle screen composes it: where each marker and ship picture lands,
// what covers what, and what a sunk ship leaves behind. The pictures are small solid blocks of
// colours found nowhere else, so every colour's footprint in the work picture can be compared
// with the rectangles the placement rules give.

#include "presentation/BattleScreen.h"

#include "model/FleetTable.h"
#include "model/GameData.h"
#include "model/ShipKind.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using presentation::BattlePictures;
using presentation::BattleScreen;
using presentation::FloorCell;
using toolkit::Picture;

// The battle area in design pixels. SameArea clips every expected region to it, because markers
// and ships near the edges may reach past it.
constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 370;

constexpr QRgb kWorkColour = 0xff202020;
constexpr QRgb kBackgroundColour = 0xff406080;
constexpr QRgb kHitColour = 0xffd01010;
constexpr QRgb kMissColour = 0xff1010d0;
constexpr QRgb kSunkColour = 0xff101010;
constexpr QRgb kHit2Colour = 0xffff8000;
constexpr QRgb kMiss2Colour = 0xff00e0e0;
// Indexed by ship kind. Every test colour has full alpha because Format_RGB32 pixels read back
// with alpha 0xff, and Where matches colours exactly.
constexpr std::array<QRgb, model::kShipCount> kShipColours{0xff10a010, 0xff60c060, 0xffa0a000, 0xffa000a0, 0xff806040};

// Sizes differ from each other so that a picture drawn at another's size shows.
constexpr QSize kHitSize(30, 26);
constexpr QSize kMissSize(16, 14);
constexpr QSize kSunkSize(44, 40);
constexpr QSize kHit2Size(40, 36);
constexpr QSize kMiss2Size(38, 34);
// Every seen ship picture has this size. ShipAt then adds the table's width and height adjustments
// for the ship's place.
constexpr QSize kShipSize(90, 70);

// Builds a picture filled with one colour, so each pixel of it in the work picture can be traced
// back to this picture.
Picture Solid(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    Picture picture;
    picture.Assign(image);
    return picture;
}

/** Every pixel of `colour` in `image`, as a region built from runs along each line. */
QRegion Where(const QImage& image, QRgb colour) {
    // Each run of matching pixels on a line becomes a rectangle one pixel high. A solid 30x26
    // marker comes back as 26 such runs, covering the same pixels as its rectangle.
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            if (image.pixel(x, y) != colour) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && image.pixel(x, y) == colour) ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

/** A region as its rectangles, for failure messages. */
std::string Describe(const QRegion& region) {
    std::ostringstream text;
    text << "{";
    for (const QRect& r : region) text << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    text << " }";
    return text.str();
}

/**
 * Whether `actual` covers the same pixels as `expected` does within the battle area; regions
 * built differently compare unequal even when they cover the same pixels.
 */
testing::AssertionResult SameArea(const QRegion& actual, const QRegion& expected) {
    // The work picture can only show pixels inside the area, so the part of expected that lies
    // outside it is dropped before comparing.
    const QRegion clipped = expected & QRect(0, 0, kAreaWidth, kAreaHeight);
    // The symmetric difference holds the pixels covered by exactly one of the two regions. An
    // empty result therefore means the same coverage, however each region was built.
    const QRegion difference = actual ^ clipped;
    if (difference.isEmpty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs in " << Describe(difference) << "\n  actual:   " << Describe(actual)
                                       << "\n  expected: " << Describe(clipped);
}

class BattleScreenTest : public testing::Test {
protected:
    // Each test starts from its own work and background pictures of the whole area and solid
    // marker pictures. Some tests later reassign work or miss2 and expect the screen to draw with
    // the new contents.
    BattleScreenTest() {
        work = Solid({kAreaWidth, kAreaHeight}, kWorkColour);
        background = Solid({kAreaWidth, kAreaHeight}, kBackgroundColour);
        hit = Solid(kHitSize, kHitColour);
        miss = Solid(kMissSize, kMissColour);
        sunk = Solid(kSunkSize, kSunkColour);
        hit2 = Solid(kHit2Size, kHit2Colour);
        miss2 = Solid(kMiss2Size, kMiss2Colour);
        // Both boards are cleared before any ship is placed. The zero-byte test later undoes this
        // on purpose.
        data.Player1Board.Clear();
        data.Player2Board.Clear();
        // Bystanders: every ship needs a real place to be looked up, but these have no picture
        // and lie on the far rows, away from the cells the tests mark.
        for (int kind = 0; kind < model::kShipCount; ++kind) Place(kind, kind, 0, model::Horizontal, kind + 1);
        // The tables are built after Place has set each ship's size, because the ship table
        // follows the fleet's lengths, as ShipPlacesFollowTheFleetsOwnLengths checks.
        screen.BuildCellScreenTable();
        screen.BuildShipScreenTable();
    }

    // Sets one fleet entry. Its size always comes from kShipSizes for that kind, and the other
    // fields are the caller's.
    void Place(int kind, int anchorRow, int anchorColumn, int orientation, int drawOrder) {
        model::FleetEntry& entry = data.Fleet[static_cast<std::size_t>(kind)];
        entry.Size = model::kShipSizes[static_cast<std::size_t>(kind)];
        entry.AnchorRow = anchorRow;
        entry.AnchorColumn = anchorColumn;
        entry.Orientation = orientation;
        entry.DrawOrder = drawOrder;
    }

    /** A ship that is seen: its own colour, the common ship size. */
    void Show(int kind, int anchorRow, int anchorColumn, int orientation, int drawOrder) {
        // Tests that compose ships must call this rather than Place, because a kind left without a
        // picture stays out of sight.
        Place(kind, anchorRow, anchorColumn, orientation, drawOrder);
        ships[static_cast<std::size_t>(kind)] = Solid(kShipSize, kShipColours[static_cast<std::size_t>(kind)]);
    }

    /** The ship's cells by the anchor rule: vertical ships end at the anchor row. */
    std::vector<FloorCell> CellsOf(int kind) const {
        const model::FleetEntry& entry = data.Fleet[static_cast<std::size_t>(kind)];
        std::vector<FloorCell> cells;
        // For example, a vertical Carrier anchored at (9, 3) with size 5 gives rows 5 to 9 in
        // column 3, and a horizontal ship runs rightwards from its anchor column.
        for (int i = 0; i < entry.Size; ++i) {
            if (entry.Orientation == model::Vertical)
                cells.push_back({entry.AnchorRow - entry.Size + 1 + i, entry.AnchorColumn});
            else
                cells.push_back({entry.AnchorRow, entry.AnchorColumn + i});
        }
        return cells;
    }

    // The floor reads Player1Board column-major with (row, column). Tests pick cells whose row and
    // column differ, so a transposed read would show.
    char& FloorMark(FloorCell cell) { return data.Player1Board.ColumnMajor(cell.row, cell.column).Mark; }

    /** Where a marker of `size` goes in `slot` of a floor cell, by the cell table. */
    QRect MarkerAt(FloorCell cell, int slot, QSize size) const {
        const presentation::MarkerPlace& place = screen.Cells().At(cell.row, cell.column, slot);
        // The table gives the top-left corner and one shrink that comes off both the width and the
        // height. For the far cell (0, 0) the shrink is 28, so a 40x36 marker becomes 12x8.
        return {place.x, place.y, size.width() - place.shrink, size.height() - place.shrink};
    }

    /** Where a seen ship's picture goes, by the ship table. */
    QRect ShipAt(int kind) const {
        const model::FleetEntry& entry = data.Fleet[static_cast<std::size_t>(kind)];
        const presentation::ShipPlace& place =
            screen.Ships().At(kind, entry.AnchorRow, entry.AnchorColumn, entry.Orientation);
        // The adjustments can be negative enough to leave an empty rectangle, which
        // ShipShrunkBelowNothingLeavesNoTrace relies on.
        return {place.x, place.y, kShipSize.width() + place.widthAdjust, kShipSize.height() + place.heightAdjust};
    }

    QRegion Shows(QRgb colour) const { return Where(work.Image(), colour); }

    Picture work;
    Picture background;
    Picture hit;
    Picture miss;
    Picture sunk;
    Picture hit2;
    Picture miss2;
    // Kinds that are never passed to Show keep a default picture.
    std::array<Picture, model::kShipCount> ships;
    // Value-initialised, so every byte of the game data starts at zero, as the zero-byte test
    // assumes.
    model::GameData data{};
    // Declared last, because members are initialised in declaration order and the screen's
    // initialiser uses every member above it.
    BattleScreen screen{BattlePictures{work, background, hit, miss, sunk, hit2, miss2, ships}, data};
};

// ---------------------------------------------------------------------------------------------
// Floor markers

struct FloorMarkerCase {
    const char* what;
    FloorCell cell;
    int slot;
    QPoint at;
    // Pixels taken off both the width and the height of the Hit2 picture.
    int shrink;
};

// Lets gtest name a failing parameter by its description instead of dumping the struct's bytes.
void PrintTo(const FloorMarkerCase& c, std::ostream* os) { *os << c.what; }

class FloorMarkerTest : public BattleScreenTest, public testing::WithParamInterface<FloorMarkerCase> {};

TEST_P(FloorMarkerTest, CoversExactlyItsShrunkRectangle) {
    const FloorMarkerCase& c = GetParam();
    // DrawMarker draws the given picture at the table place without reading any board mark.
    screen.DrawMarker(c.cell, c.slot, hit2);
    // The nearest row draws the marker at full size, and the third column lies 108 pixels right of
    // the first. The farthest row starts at (189, 210) and is 28 pixels smaller each way.
    const QRect expected(c.at, QSize(kHit2Size.width() - c.shrink, kHit2Size.height() - c.shrink));
    EXPECT_TRUE(SameArea(Shows(kHit2Colour), QRegion(expected)));
    EXPECT_TRUE(SameArea(Shows(kWorkColour), QRegion(0, 0, kAreaWidth, kAreaHeight) - expected))
        << "nothing else of the work picture changes";
}

INSTANTIATE_TEST_SUITE_P(
    Places, FloorMarkerTest,
    testing::Values(FloorMarkerCase{"nearest row, left edge, full size", {9, 0}, presentation::HitSlot, {55, 323}, 0},
                    FloorMarkerCase{"nearest row, third column", {9, 2}, presentation::HitSlot, {163, 323}, 0},
                    FloorMarkerCase{"farthest row, left edge, shrunk", {0, 0}, presentation::HitSlot, {189, 210}, 28}),
    [](const testing::TestParamInfo<FloorMarkerCase>& tested) {
        // Names each instance by its cell, for example r9c0.
        return "r" + std::to_string(tested.param.cell.row) + "c" + std::to_string(tested.param.cell.column);
    });

TEST_F(BattleScreenTest, FloorMissesComeFromTheColumnMajorBoardInTheMissSlot) {
    // Row and column differ so that a board read the other way round puts the marker elsewhere.
    const FloorCell nearCell{9, 2};
    const FloorCell farCell{1, 6};
    FloorMark(nearCell) = 'M';
    FloorMark(farCell) = 'M';
    // Hits and sinkings on the floor belong to the ships, not to this pass.
    FloorMark({7, 7}) = 'H';
    FloorMark({4, 8}) = 'S';
    screen.DrawHitsMisses();
    // Both misses use the Miss2 picture's size in the miss slot, and the hit and sunk marks draw
    // nothing in this pass.
    EXPECT_TRUE(SameArea(Shows(kMiss2Colour), QRegion(MarkerAt(nearCell, presentation::MissSlot, kMiss2Size)) +
                                                  MarkerAt(farCell, presentation::MissSlot, kMiss2Size)));
    EXPECT_TRUE(Shows(kHit2Colour).isEmpty());
    EXPECT_TRUE(Shows(kSunkColour).isEmpty());
    EXPECT_TRUE(Shows(kMissColour).isEmpty()) << "a floor miss is not an upright-grid marker";
    EXPECT_TRUE(Shows(kHitColour).isEmpty());
}

TEST_F(BattleScreenTest, NearerFloorMissesCoverFartherOnes) {
    // Two colours one above the other, so that which of two overlapping markers came last shows.
    QImage twoTone(kMiss2Size, QImage::Format_RGB32);
    twoTone.fill(kMiss2Colour);
    for (int y = kMiss2Size.height() / 2; y < kMiss2Size.height(); ++y)
        for (int x = 0; x < kMiss2Size.width(); ++x) twoTone.setPixel(x, y, kHit2Colour);
    miss2.Assign(twoTone);

    const FloorCell farCell{8, 5};
    const FloorCell nearCell{9, 5};
    // The two markers must overlap, or drawing order could not show.
    ASSERT_TRUE(MarkerAt(farCell, presentation::MissSlot, kMiss2Size)
                    .intersects(MarkerAt(nearCell, presentation::MissSlot, kMiss2Size)));
    screen.DrawMarker(farCell, presentation::MissSlot, miss2);
    screen.DrawMarker(nearCell, presentation::MissSlot, miss2);
    // This is the reference picture with the nearer row drawn last.
    const QImage nearOnTop = work.Image();
    work = Solid({kAreaWidth, kAreaHeight}, kWorkColour);
    screen.DrawMarker(nearCell, presentation::MissSlot, miss2);
    screen.DrawMarker(farCell, presentation::MissSlot, miss2);
    // Drawing in the other order must give another picture, or the final check would prove
    // nothing.
    ASSERT_NE(work.Image(), nearOnTop) << "the two markers must overlap where their colours differ";

    work = Solid({kAreaWidth, kAreaHeight}, kWorkColour);
    FloorMark(farCell) = 'M';
    FloorMark(nearCell) = 'M';
    screen.DrawHitsMisses();
    // DrawHitsMisses must match the reference, so it draws row 8 before row 9, farther rows before
    // nearer ones.
    EXPECT_EQ(work.Image(), nearOnTop);
}

// ---------------------------------------------------------------------------------------------
// Upright grid markers

struct UprightCase {
    const char* what;
    int row;
    int column;
    char mark;
    QPoint at;
    // The colour the marker must show in, which is the hit colour for both 'H' and 'S'.
    QRgb colour;
};

void PrintTo(const UprightCase& c, std::ostream* os) { *os << c.what; }

class UprightMarkerTest : public BattleScreenTest, public testing::WithParamInterface<UprightCase> {};

TEST_P(UprightMarkerTest, TakesTheMissPicturesSizeAtItsGridPlace) {
    const UprightCase& c = GetParam();
    // The upright grid reads Player2Board row-major, unlike the floor.
    data.Player2Board.RowMajor(c.row, c.column).Mark = c.mark;
    screen.DrawHitsMisses();
    // Both hits and misses take the miss picture's size. The grid starts at (196, 2) with 25
    // pixels per column and 22 per row, so (2, 7) lands at (371, 46) and (9, 9) at (421, 200).
    EXPECT_TRUE(SameArea(Shows(c.colour), QRegion(QRect(c.at, kMissSize))));
    EXPECT_TRUE(SameArea(Shows(kWorkColour), QRegion(0, 0, kAreaWidth, kAreaHeight) - QRect(c.at, kMissSize)))
        << "one marker and nothing on the floor";
}

INSTANTIATE_TEST_SUITE_P(
    Marks, UprightMarkerTest,
    testing::Values(UprightCase{"miss in the last cell", 9, 9, 'M', {421, 200}, kMissColour},
                    UprightCase{"hit in the last cell, at the miss size", 9, 9, 'H', {421, 200}, kHitColour},
                    UprightCase{"sunk shows as a hit", 0, 0, 'S', {196, 2}, kHitColour},
                    UprightCase{"row 2 column 7 read row by row", 2, 7, 'M', {196 + 25 * 7, 2 + 22 * 2}, kMissColour}),
    [](const testing::TestParamInfo<UprightCase>& tested) {
        return "r" + std::to_string(tested.param.row) + "c" + std::to_string(tested.param.column) + "_" +
               std::string(1, tested.param.mark);
    });

TEST_F(BattleScreenTest, BoardsStillInTheirZeroBytesShowNoMarkers) {
    // The game data starts as zero bytes, and the area may be drawn before set-up clears it.
    data.Player1Board = {};
    data.Player2Board = {};
    const QImage before = work.Image();
    screen.DrawHitsMisses();
    EXPECT_EQ(work.Image(), before);
}

// ---------------------------------------------------------------------------------------------
// Ships

struct ShipCase {
    const char* what;
    int kind;
    int anchorRow;
    int anchorColumn;
    int orientation;
};

void PrintTo(const ShipCase& c, std::ostream* os) { *os << c.what; }

class AfloatShipTest : public BattleScreenTest, public testing::WithParamInterface<ShipCase> {};

TEST_P(AfloatShipTest, ShowsItsScaledPictureThenHitMarkersOnItsHitCells) {
    const ShipCase& c = GetParam();
    // Draw order 1 is enough, since no other ship here has a picture.
    Show(c.kind, c.anchorRow, c.anchorColumn, c.orientation, 1);
    const std::vector<FloorCell> cells = CellsOf(c.kind);
    // Both ends are hit. The cells between are not: one still holds the zero byte the game data
    // starts with, which is no more a hit than a blank is.
    FloorMark(cells[1]) = '\0';
    FloorMark(cells.front()) = 'H';
    FloorMark(cells.back()) = 'H';
    const QRegion hits = QRegion(MarkerAt(cells.front(), presentation::HitSlot, kHit2Size)) +
                         MarkerAt(cells.back(), presentation::HitSlot, kHit2Size);

    // Hit markers go over the ship picture: the ship's colour must show everywhere in its
    // rectangle except under them, and they must show whole even where they reach past it.
    screen.ComposeShips();
    const QRect picture = ShipAt(c.kind);
    // An empty picture rectangle would make the colour checks pass trivially.
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_TRUE(SameArea(Shows(kShipColours[static_cast<std::size_t>(c.kind)]), QRegion(picture) - hits));
    EXPECT_TRUE(SameArea(Shows(kHit2Colour), hits));
    EXPECT_TRUE(Shows(kSunkColour).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, AfloatShipTest,
    testing::Values(ShipCase{"Carrier into view at the near left", model::Carrier, 9, 0, model::Vertical},
                    ShipCase{"Destroyer into view at the near right", model::Destroyer, 9, 9, model::Vertical},
                    ShipCase{"Submarine across row 7", model::Submarine, 7, 7, model::Horizontal},
                    ShipCase{"Battleship across row 5", model::Battleship, 5, 2, model::Horizontal}),
    [](const testing::TestParamInfo<ShipCase>& tested) {
        return "k" + std::to_string(tested.param.kind) + "r" + std::to_string(tested.param.anchorRow) + "c" +
               std::to_string(tested.param.anchorColumn) + "o" + std::to_string(tested.param.orientation);
    });

class SunkShipTest : public BattleScreenTest, public testing::WithParamInterface<ShipCase> {};

TEST_P(SunkShipTest, LeavesOneSunkMarkerPerCellAndNothingElse) {
    const ShipCase& c = GetParam();
    // A draw order unique to each kind, from 1 to 5.
    Show(c.kind, c.anchorRow, c.anchorColumn, c.orientation, c.kind + 1);
    const std::vector<FloorCell> cells = CellsOf(c.kind);
    // Only the anchor decides; the other cells keep hits and one is not even marked, and all of
    // them still get their sunk marker.
    for (const FloorCell cell : cells) FloorMark(cell) = 'H';
    FloorMark(cells[1]) = ' ';
    // For a vertical ship, the anchor is the nearest cell. In the Destroyer case it is cells[1],
    // so its blank is overwritten with 'S' and another cell keeps a hit.
    FloorMark({c.anchorRow, c.anchorColumn}) = 'S';
    QRegion sunkMarkers;
    // Every cell of the ship gets a sunk marker in the sunk slot at the sunk picture's size,
    // shrunk by the table.
    for (const FloorCell cell : cells) sunkMarkers += MarkerAt(cell, presentation::SunkSlot, kSunkSize);

    screen.ComposeShips();
    EXPECT_TRUE(SameArea(Shows(kSunkColour), sunkMarkers));
    EXPECT_TRUE(Shows(kShipColours[static_cast<std::size_t>(c.kind)]).isEmpty()) << "the picture is gone";
    EXPECT_TRUE(Shows(kHit2Colour).isEmpty()) << "no hit markers";
    // Nothing else may change. The other kinds have no picture, and their rows carry no marks.
    EXPECT_TRUE(SameArea(Shows(kWorkColour), QRegion(0, 0, kAreaWidth, kAreaHeight) - sunkMarkers));
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunkShipTest,
    testing::Values(ShipCase{"Carrier into view", model::Carrier, 9, 3, model::Vertical},
                    ShipCase{"Cruiser across", model::Cruiser, 6, 2, model::Horizontal},
                    ShipCase{"Destroyer into view, far end in row 7", model::Destroyer, 8, 6, model::Vertical}),
    [](const testing::TestParamInfo<ShipCase>& tested) {
        return "k" + std::to_string(tested.param.kind) + "r" + std::to_string(tested.param.anchorRow) + "c" +
               std::to_string(tested.param.anchorColumn) + "o" + std::to_string(tested.param.orientation);
    });

struct OrderCase {
    const char* what;
    int first;
    int second;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class DrawOrderTest : public BattleScreenTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, LaterShipCoversEarlierShipAndItsHits) {
    const OrderCase& c = GetParam();
    // Two neighbours into the view; which covers which follows the draw order alone, not the
    // fleet order.
    Show(model::Carrier, 9, 0, model::Vertical, model::Carrier == c.first ? 1 : 2);
    Show(model::Battleship, 9, 1, model::Vertical, model::Battleship == c.first ? 1 : 2);
    FloorMark({9, 0}) = 'H';
    FloorMark({9, 1}) = 'H';
    const QRect firstShip = ShipAt(c.first);
    const QRect secondShip = ShipAt(c.second);
    ASSERT_TRUE(firstShip.intersects(secondShip));
    // Both ships are vertical and anchored on row 9, so each anchor is a hit cell.
    const FloorCell firstAnchor{9, data.Fleet[static_cast<std::size_t>(c.first)].AnchorColumn};
    const FloorCell secondAnchor{9, data.Fleet[static_cast<std::size_t>(c.second)].AnchorColumn};
    const QRect firstHit = MarkerAt(firstAnchor, presentation::HitSlot, kHit2Size);
    const QRect secondHit = MarkerAt(secondAnchor, presentation::HitSlot, kHit2Size);

    screen.ComposeShips();
    EXPECT_TRUE(SameArea(Shows(kShipColours[static_cast<std::size_t>(c.second)]), QRegion(secondShip) - secondHit));
    // The earlier ship shows only where neither the later ship nor either hit marker covers it.
    EXPECT_TRUE(SameArea(Shows(kShipColours[static_cast<std::size_t>(c.first)]),
                         QRegion(firstShip) - firstHit - secondShip - secondHit));
    // The earlier ship's hit is covered by the later ship, while the later ship's hit is drawn
    // whole. So each ship's hits are drawn right after that ship and before the next one.
    EXPECT_TRUE(SameArea(Shows(kHit2Colour), (QRegion(firstHit) - secondShip) + secondHit));
}

INSTANTIATE_TEST_SUITE_P(Orders, DrawOrderTest,
                         testing::Values(OrderCase{"Carrier first", model::Carrier, model::Battleship},
                                         OrderCase{"Battleship first", model::Battleship, model::Carrier}),
                         [](const testing::TestParamInfo<OrderCase>& tested) {
                             return tested.param.first == model::Carrier ? std::string("CarrierFirst")
                                                                         : std::string("BattleshipFirst");
                         });

struct ShipCellsCase {
    const char* what;
    int kind;
    int anchorRow;
    int anchorColumn;
    int orientation;
    std::vector<FloorCell> expected;
};

void PrintTo(const ShipCellsCase& c, std::ostream* os) { *os << c.what; }

class ShipCellsTest : public BattleScreenTest, public testing::WithParamInterface<ShipCellsCase> {};

TEST_P(ShipCellsTest, RunFromTheFarOrLeftEnd) {
    const ShipCellsCase& c = GetParam();
    // Only the fleet entry changes. ShipCells works from the entry alone, with no table rebuild.
    Place(c.kind, c.anchorRow, c.anchorColumn, c.orientation, 1);
    EXPECT_EQ(screen.ShipCells(c.kind), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ships, ShipCellsTest,
    testing::Values(
        ShipCellsCase{"Carrier into view ends at its anchor row",
                      model::Carrier,
                      9,
                      3,
                      model::Vertical,
                      {{5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}},
        ShipCellsCase{"Destroyer into view", model::Destroyer, 4, 8, model::Vertical, {{3, 8}, {4, 8}}},
        ShipCellsCase{
            "Cruiser across starts at its anchor", model::Cruiser, 4, 2, model::Horizontal, {{4, 2}, {4, 3}, {4, 4}}}),
    [](const testing::TestParamInfo<ShipCellsCase>& tested) { return "k" + std::to_string(tested.param.kind); });

TEST_F(BattleScreenTest, ShipPlacesFollowTheFleetsOwnLengths) {
    // A fleet of other lengths moves the places where an anchor can lie.
    const std::array<int, model::kShipCount> lengths{2, 3, 3, 4, 5};
    // These lengths are the reverse of the order checked below, so the table must follow which
    // kind has which length, not just the set of lengths.
    for (int kind = 0; kind < model::kShipCount; ++kind)
        data.Fleet[static_cast<std::size_t>(kind)].Size = lengths[static_cast<std::size_t>(kind)];
    screen.BuildShipScreenTable();
    // The screen's table must equal the free function's table for the same lengths in the same
    // kind order.
    EXPECT_EQ(screen.Ships().places, presentation::BuildShipScreenTable(lengths).places);
    EXPECT_NE(screen.Ships().places, presentation::BuildShipScreenTable({5, 4, 3, 3, 2}).places);
}

// ---------------------------------------------------------------------------------------------
// DrawBmp

struct TransparencyCase {
    const char* what;
    bool transparent;
    int scale;
};

void PrintTo(const TransparencyCase& c, std::ostream* os) { *os << c.what; }

class TransparencyTest : public BattleScreenTest, public testing::WithParamInterface<TransparencyCase> {};

TEST_P(TransparencyTest, KeyColourIsLeftOutOnlyWhenTransparent) {
    const TransparencyCase& c = GetParam();
    constexpr QRgb kBody = 0xffe0e040;
    constexpr QRgb kKey = 0xff00ff00;
    constexpr QSize kSize(12, 10);
    // The key is the bottom-left pixel's colour, wherever else it appears.
    const std::vector<QPoint> keyPixels{{0, kSize.height() - 1}, {5, 0}, {5, 1}, {5, 2}, {9, 4}};
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(kBody);
    for (const QPoint p : keyPixels) image.setPixel(p, kKey);
    Picture picture;
    picture.Assign(image);
    picture.SetTransparent(c.transparent);

    const QPoint at(100, 80);
    // The destination is the picture's size times scale. Only scale 1 is instantiated, so each key
    // pixel maps to one pixel.
    const QRect rect(at, kSize * c.scale);
    QRegion keyArea;
    for (const QPoint p : keyPixels) keyArea += QRect(at + p * c.scale, QSize(c.scale, c.scale));
    screen.DrawBmp(rect, picture);
    EXPECT_TRUE(SameArea(Shows(kBody), QRegion(rect) - keyArea));
    // A transparent picture leaves out every key pixel, not just the bottom-left one. An opaque
    // picture draws them in the key colour.
    EXPECT_TRUE(SameArea(Shows(kKey), c.transparent ? QRegion() : keyArea));
    // Outside the rectangle the work stays as it was. When the picture is transparent, the work
    // also shows at each key pixel.
    EXPECT_TRUE(SameArea(Shows(kWorkColour),
                         QRegion(0, 0, kAreaWidth, kAreaHeight) - rect + (c.transparent ? keyArea : QRegion())))
        << "what was there shows through the key colour";
}

INSTANTIATE_TEST_SUITE_P(Pictures, TransparencyTest,
                         testing::Values(TransparencyCase{"transparent, own size", true, 1},
                                         TransparencyCase{"opaque, own size", false, 1}),
                         [](const testing::TestParamInfo<TransparencyCase>& tested) {
                             return std::string(tested.param.transparent ? "Transparent" : "Opaque") + "x" +
                                    std::to_string(tested.param.scale);
                         });

class ScaledTransparencyTest : public BattleScreenTest, public testing::WithParamInterface<int> {};

TEST_P(ScaledTransparencyTest, ScalingSmoothsTheEdgesWithoutBleedingTheKeyColour) {
    // A picture is scaled smoothly, so its edges blend with what lies under it; the key colour
    // is cut out before that, so it is blended into nothing.
    const int scale = GetParam();
    constexpr QRgb kBody = 0xffe0e040;
    constexpr QRgb kKey = 0xff00ff00;
    constexpr QSize kSize(12, 10);
    // A 3x3 block of key colour covering pixels (4, 3) to (6, 5), large enough that its middle
    // stays clear of any blending.
    const QRect hole(4, 3, 3, 3);
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(kBody);
    image.setPixel(0, kSize.height() - 1, kKey);
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x) image.setPixel(x, y, kKey);
    Picture picture;
    picture.Assign(image);
    picture.SetTransparent(true);

    const QPoint at(100, 80);
    const QRect rect(at, kSize * scale);
    screen.DrawBmp(rect, picture);

    const QImage& shown = work.Image();
    const auto between = [](int value, int a, int b) {
        // Allows one step either side for rounding in the blend.
        return value >= std::min(a, b) - 1 && value <= std::max(a, b) + 1;
    };
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = shown.pixel(x, y);
            // Each channel must lie between the body's channel and the work colour's channel. The
            // key's green of 255 is above the body's 224, so any bleed of the key fails here.
            ASSERT_TRUE(between(qRed(p), qRed(kBody), qRed(kWorkColour)) &&
                        between(qGreen(p), qGreen(kBody), qGreen(kWorkColour)) &&
                        between(qBlue(p), qBlue(kBody), qBlue(kWorkColour)))
                << "pixel " << x << "," << y << " is " << std::hex << p << ": not a blend of the picture and the work";
        }
    }
    // hole.center() is (5, 4), so at scale 2 the checked pixel is at + (10, 8) + (1, 1), the
    // middle of a scaled source pixel inside the hole.
    EXPECT_EQ(shown.pixel(at + (hole.center() * scale) + QPoint(scale / 2, scale / 2)), kWorkColour)
        << "the middle of the hole shows what was there";
    EXPECT_EQ(shown.pixel(at + QPoint(10, 1) * scale), kBody) << "away from the edges the picture is itself";
    // Smoothing must not spill past the rectangle at either corner.
    EXPECT_EQ(shown.pixel(at - QPoint(1, 1)), kWorkColour);
    EXPECT_EQ(shown.pixel(rect.bottomRight() + QPoint(1, 1)), kWorkColour);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaledTransparencyTest, testing::Values(2, 3));

struct EmptyRectCase {
    const char* what;
    QRect rect;
};

void PrintTo(const EmptyRectCase& c, std::ostream* os) { *os << c.what; }

class EmptyRectTest : public BattleScreenTest, public testing::WithParamInterface<EmptyRectCase> {};

TEST_P(EmptyRectTest, DrawsNothing) {
    // Qt would mirror a picture into a rectangle of negative size instead of leaving it out.
    const QImage before = work.Image();
    screen.DrawBmp(GetParam().rect, hit2);
    EXPECT_EQ(work.Image(), before);
}

INSTANTIATE_TEST_SUITE_P(Rects, EmptyRectTest,
                         testing::Values(EmptyRectCase{"no width", QRect(100, 100, 0, 20)},
                                         EmptyRectCase{"no height", QRect(100, 100, 20, 0)},
                                         EmptyRectCase{"negative width", QRect(100, 100, -15, 20)},
                                         EmptyRectCase{"negative height", QRect(100, 100, 20, -15)}),
                         [](const testing::TestParamInfo<EmptyRectCase>& tested) {
                             // Names by index, since the rectangles give no short unique text.
                             return "case" + std::to_string(tested.index);
                         });

TEST_F(BattleScreenTest, ShipShrunkBelowNothingLeavesNoTrace) {
    // The Carrier across the far row shrinks by more than the picture's own size.
    Show(model::Carrier, 0, 5, model::Horizontal, 1);
    // Checks that the table really gives an empty rectangle for this place, or the test would
    // prove nothing.
    ASSERT_TRUE(ShipAt(model::Carrier).isEmpty());
    const QImage before = work.Image();
    screen.ComposeShips();
    EXPECT_EQ(work.Image(), before);
}

// ---------------------------------------------------------------------------------------------
// The whole area

TEST_F(BattleScreenTest, RebuildStartsFromTheBackgroundAndPutsShipsOverMarkers) {
    // Whatever the work picture held before is gone, everywhere.
    work.GetCanvas().SetBrushColor(QColor(0xff, 0x00, 0xff));
    // Fills the whole work picture with a colour no picture uses, so any pixel that Rebuild leaves
    // alone would show.
    work.GetCanvas().FillRect(QRect(0, 0, kAreaWidth, kAreaHeight));
    Show(model::Destroyer, 9, 5, model::Vertical, 5);
    const FloorCell missed{9, 3};
    FloorMark(missed) = 'M';
    // Upright cell (3, 4), which the grid places at (296, 68).
    data.Player2Board.RowMajor(3, 4).Mark = 'M';
    const QRect ship = ShipAt(model::Destroyer);
    const QRect floorMiss = MarkerAt(missed, presentation::MissSlot, kMiss2Size);
    const QRect uprightMiss(196 + 25 * 4, 2 + 22 * 3, kMissSize.width(), kMissSize.height());
    // The ship must cover part of the floor miss and leave part visible, so the test shows which
    // of the two lies on top.
    ASSERT_TRUE(ship.intersects(floorMiss));
    ASSERT_FALSE((QRegion(floorMiss) - ship).isEmpty()) << "part of the miss must stay in sight";

    // Rebuild starts from the background, then draws the markers, then the ships over them.
    screen.Rebuild();
    EXPECT_TRUE(SameArea(Shows(kShipColours[model::Destroyer]), QRegion(ship)));
    EXPECT_TRUE(SameArea(Shows(kMiss2Colour), QRegion(floorMiss) - ship));
    EXPECT_TRUE(SameArea(Shows(kMissColour), QRegion(uprightMiss)));
    EXPECT_TRUE(
        SameArea(Shows(kBackgroundColour), QRegion(0, 0, kAreaWidth, kAreaHeight) - ship - floorMiss - uprightMiss));
}

// ---------------------------------------------------------------------------------------------
// At a dense screen's drawing ratio

/** A design-pixel region as the device pixels it covers at `ratio`. */
QRegion Scaled(const QRegion& region, int ratio) {
    QRegion scaled;
    // Each design rectangle maps to a device rectangle ratio times larger. A 16x14 marker at (296,
    // 68) covers 48x42 device pixels at (888, 204) when the ratio is 3.
    for (const QRect& r : region) scaled += QRect(r.topLeft() * ratio, r.size() * ratio);
    return scaled;
}

class DrawingRatioTest : public BattleScreenTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // SetUp runs after the fixture's constructor, so the screen already holds this work
        // picture when its size and drawing ratio change.
        work.SetSize(kAreaWidth, kAreaHeight, GetParam());
        work.GetCanvas().SetBrushColor(QColor(kWorkColour));
        // Refills the work with the work colour in design coordinates, as the base fixture's Solid
        // picture had.
        work.GetCanvas().FillRect(QRect(0, 0, kAreaWidth, kAreaHeight));
    }

    /** The work picture's pixels of `colour`, in device pixels. */
    QRegion Shows(QRgb colour) const { return Where(work.Image(), colour); }
    testing::AssertionResult SameScaledArea(const QRegion& actual, const QRegion& expected) const {
        const int k = GetParam();
        // Expected regions stay in design pixels. They are clipped to the area first and then
        // scaled to device pixels.
        const QRegion difference = actual ^ Scaled(expected & QRect(0, 0, kAreaWidth, kAreaHeight), k);
        if (difference.isEmpty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "differs in " << Describe(difference);
    }
};

TEST_P(DrawingRatioTest, EveryMarkerAndShipCoversItsTableRectangleScaledAndARebuildEqualsAFreshComposition) {
    const int k = GetParam();
    // The image grows by the ratio while Width still reports design pixels.
    ASSERT_EQ(work.Image().size(), QSize(kAreaWidth, kAreaHeight) * k);
    ASSERT_EQ(work.Width(), kAreaWidth) << "the work picture still measures in design pixels";
    Show(model::Destroyer, 9, 5, model::Vertical, 5);
    // The Carrier is drawn before the Destroyer, so the Destroyer covers it where they meet.
    Show(model::Carrier, 6, 0, model::Horizontal, 4);
    const FloorCell missed{9, 2};
    FloorMark(missed) = 'M';
    data.Player2Board.RowMajor(3, 4).Mark = 'M';
    const QRect destroyer = ShipAt(model::Destroyer);
    const QRect carrier = ShipAt(model::Carrier);
    const QRect floorMiss = MarkerAt(missed, presentation::MissSlot, kMiss2Size);
    const QRect uprightMiss(196 + 25 * 4, 2 + 22 * 3, kMissSize.width(), kMissSize.height());

    screen.Rebuild();
    EXPECT_TRUE(SameScaledArea(Shows(kShipColours[model::Destroyer]), QRegion(destroyer)));
    EXPECT_TRUE(SameScaledArea(Shows(kShipColours[model::Carrier]), QRegion(carrier) - destroyer));
    EXPECT_TRUE(SameScaledArea(Shows(kMiss2Colour), QRegion(floorMiss) - destroyer - carrier));
    EXPECT_TRUE(SameScaledArea(Shows(kMissColour), QRegion(uprightMiss)));
    EXPECT_TRUE(SameScaledArea(Shows(kBackgroundColour),
                               QRegion(0, 0, kAreaWidth, kAreaHeight) - destroyer - carrier - floorMiss - uprightMiss));

    // More marks drawn one at a time, then the whole area composed afresh by another screen
    // on a new work picture: the same pixels.
    FloorMark({8, 7}) = 'M';
    screen.DrawMarker({8, 7}, presentation::MissSlot, miss2);
    screen.DrawHits(model::Destroyer);
    screen.ComposeShips();
    // Rebuild after the drawing done one call at a time must leave nothing of it that a fresh
    // composition lacks.
    screen.Rebuild();
    Picture freshWork;
    freshWork.SetSize(kAreaWidth, kAreaHeight, k);
    // A second screen shares the data and every picture except the work, and builds its own
    // tables.
    BattleScreen fresh{BattlePictures{freshWork, background, hit, miss, sunk, hit2, miss2, ships}, data};
    fresh.BuildCellScreenTable();
    fresh.BuildShipScreenTable();
    fresh.Rebuild();
    // The two pictures must match pixel for pixel at every ratio.
    EXPECT_TRUE(freshWork.Image() == work.Image());
}

INSTANTIATE_TEST_SUITE_P(Ratios, DrawingRatioTest, testing::Values(1, 2, 3));

}  // namespace
