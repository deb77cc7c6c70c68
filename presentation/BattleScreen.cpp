/*
 * Paints the battle area into the work picture in layers. Rebuild lays down the background,
 * DrawHitsMisses adds the floor misses and the upright grid's marks, and ComposeShips then draws
 * each ship or its sunk markers. The floor positions come from the two screen tables. Both Build
 * methods must run before anything is drawn, and the ship table needs the fleet sizes to be set
 * first; until then every place is zero. The floor's marks are read column-major from
 * Player1Board, and the upright grid's marks row-major from Player2Board.
 */
#include "presentation/BattleScreen.h"

#include "model/FleetTable.h"

#include <algorithm>

namespace presentation {

BattleScreen::BattleScreen(const BattlePictures& pictures, const model::GameData& data)
    : pictures_(pictures), data_(data) {}

void BattleScreen::BuildShipScreenTable() {
    std::array<int, 5> sizes{};
    for (int kind = 0; kind < model::kShipCount; ++kind) sizes[kind] = data_.Fleet[kind].Size;
    ships_ = presentation::BuildShipScreenTable(sizes);
}

void BattleScreen::BuildCellScreenTable() { cells_ = presentation::BuildCellScreenTable(); }

void BattleScreen::DrawBmp(const QRect& rect, const toolkit::Picture& picture) {
    // A far-away ship can be scaled below one pixel; there is nothing to show then.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    pictures_.Work.GetCanvas().StretchDraw(rect, picture);
}

QRect BattleScreen::MarkerRect(FloorCell cell, int slot, const toolkit::Picture& picture) const {
    const MarkerPlace& place = cells_.At(cell.row, cell.column, slot);
    return QRect(place.x, place.y, picture.Width() - place.shrink, picture.Height() - place.shrink);
}

void BattleScreen::DrawMarker(FloorCell cell, int slot, const toolkit::Picture& picture) {
    DrawBmp(MarkerRect(cell, slot, picture), picture);
}

void BattleScreen::PaintShip(int kind) {
    const model::FleetEntry& entry = data_.Fleet[kind];
    // Orientation selects the table's last index, so it must be 1 or 2; At throws
    // std::out_of_range otherwise.
    const ShipPlace& place = ships_.At(kind, entry.AnchorRow, entry.AnchorColumn, entry.Orientation);
    const toolkit::Picture& ship = pictures_.Ships[kind];
    DrawBmp(QRect(place.x, place.y, ship.Width() + place.widthAdjust, ship.Height() + place.heightAdjust), ship);
    // The hit markers lie on the ship's own picture but under the ships drawn after it.
    DrawHits(kind);
}

std::vector<FloorCell> BattleScreen::CellsFromAnchor(int kind) const {
    const model::FleetEntry& entry = data_.Fleet[kind];
    std::vector<FloorCell> cells;
    for (int i = 0; i < entry.Size; ++i) {
        // A vertical ship runs from its anchor row towards row 0, so anchor row 9 with size 3
        // gives rows 9, 8 and 7.
        if (entry.Orientation == model::Vertical) cells.push_back({entry.AnchorRow - i, entry.AnchorColumn});
        else cells.push_back({entry.AnchorRow, entry.AnchorColumn + i});
    }
    return cells;
}

std::vector<FloorCell> BattleScreen::ShipCells(int kind) const {
    std::vector<FloorCell> cells = CellsFromAnchor(kind);
    // Reversing turns that example into rows 7, 8 and 9, far end first.
    if (data_.Fleet[kind].Orientation == model::Vertical) std::reverse(cells.begin(), cells.end());
    return cells;
}

void BattleScreen::DrawHits(int kind) {
    for (const FloorCell cell : CellsFromAnchor(kind))
        if (data_.Player1Board.ColumnMajor(cell.row, cell.column).Mark == 'H')
            DrawMarker(cell, HitSlot, pictures_.Hit2);
}

void BattleScreen::DrawSunk(int kind) {
    for (const FloorCell cell : CellsFromAnchor(kind)) DrawMarker(cell, SunkSlot, pictures_.Sunk);
}

void BattleScreen::ComposeShips() {
    for (int order = 1; order <= model::kShipCount; ++order) {
        for (int kind = 0; kind < model::kShipCount; ++kind) {
            const model::FleetEntry& entry = data_.Fleet[kind];
            // Kinds that share an order are drawn in fleet order, and a ship whose order is
            // outside 1..5 is never drawn.
            if (entry.DrawOrder != order) continue;
            // A sunk ship is shown by its sunk markers alone; its picture is gone.
            if (data_.Player1Board.ColumnMajor(entry.AnchorRow, entry.AnchorColumn).Mark == 'S') DrawSunk(kind);
            else PaintShip(kind);
        }
    }
}

void BattleScreen::DrawHitsMisses() {
    const toolkit::Picture& miss = pictures_.Miss;
    for (int row = 0; row < model::kBoardSize; ++row) {
        for (int column = 0; column < model::kBoardSize; ++column) {
            if (data_.Player1Board.ColumnMajor(row, column).Mark == 'M')
                DrawMarker({row, column}, MissSlot, pictures_.Miss2);
            const char upright = data_.Player2Board.RowMajor(row, column).Mark;
            if (!model::IsBlank(upright)) {
                // Row 2, column 3 lands at (271, 46). Every mark is drawn at the miss picture's
                // size: 'M' shows the miss picture, and any other non-blank mark shows the hit
                // picture.
                const QPoint at = FindScreenCoord(column, row);
                DrawBmp(QRect(at.x(), at.y(), miss.Width(), miss.Height()), upright == 'M' ? miss : pictures_.Hit);
            }
        }
    }
}

void BattleScreen::Rebuild() {
    // The markers go down before the ships, so a ship's picture covers the floor misses under it.
    pictures_.Work.GetCanvas().Draw(0, 0, pictures_.Background);
    DrawHitsMisses();
    ComposeShips();
}

}  // namespace presentation
