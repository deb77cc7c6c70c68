#pragma once

#include "model/GameData.h"
#include "presentation/CellScreenTable.h"
#include "presentation/ShipScreenTable.h"
#include "toolkit/Picture.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

namespace presentation {

/** The pictures the battle area is composed from; the main window owns them. */
struct BattlePictures {
    toolkit::Picture& Work;
    toolkit::Picture& Background;
    toolkit::Picture& Hit;
    toolkit::Picture& Miss;
    toolkit::Picture& Sunk;
    toolkit::Picture& Hit2;
    toolkit::Picture& Miss2;
    std::array<toolkit::Picture, 5>& Ships;
};

/** One cell of the left fleet's board, 0-based: row is the depth, column across the floor. */
struct FloorCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const FloorCell&, const FloorCell&) = default;
};

/**
 * Composes the battle area in the work picture: the two grids' markers and the left fleet's
 * ships on the perspective floor. Nothing here reaches the window; the main window copies the
 * work picture when it wants the result seen.
 */
class BattleScreen {
public:
    BattleScreen(const BattlePictures& pictures, const model::GameData& data);

    void BuildShipScreenTable();
    void BuildCellScreenTable();
    const CellScreenTable& Cells() const { return cells_; }
    const ShipScreenTable& Ships() const { return ships_; }

    /** Lays `picture`, scaled to `rect`, over the work picture; nothing when `rect` is empty. */
    void DrawBmp(const QRect& rect, const toolkit::Picture& picture);
    /** `picture` in one marker slot of a floor cell, shrunk by the cell's distance. */
    void DrawMarker(FloorCell cell, int slot, const toolkit::Picture& picture);
    /** The rectangle a picture of `picture`'s size takes in that slot. */
    QRect MarkerRect(FloorCell cell, int slot, const toolkit::Picture& picture) const;

    /** The ship's picture at its anchor, then its hit markers over it. */
    void PaintShip(int kind);
    void DrawHits(int kind);
    void DrawSunk(int kind);
    /** The five ships in their drawing order, afloat or sunk. */
    void ComposeShips();
    /** Floor misses far to near, then every marker of the upright grid. */
    void DrawHitsMisses();
    /** Background, markers, ships: the whole area from scratch. */
    void Rebuild();

    /** The ship's cells from its far end (vertical) or its left end (horizontal). */
    std::vector<FloorCell> ShipCells(int kind) const;

    /** Top-left corner of a marker in cell (row, column) of the upright grid. */
    static QPoint FindScreenCoord(int column, int row) { return {196 + 25 * column, 2 + 22 * row}; }

private:
    /** Cells in the order the markers are drawn: from the anchor outwards. */
    std::vector<FloorCell> CellsFromAnchor(int kind) const;

    BattlePictures pictures_;
    const model::GameData& data_;
    CellScreenTable cells_;
    ShipScreenTable ships_;
};

}  // namespace presentation
