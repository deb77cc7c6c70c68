#pragma once

#include <QRect>
#include <QSize>

class QPainter;

namespace assetgen {

/** The five ship letters in fleet order, longest ship first. */
inline constexpr char kShipLetters[] = {'C', 'B', 'R', 'S', 'D'};

QSize HorizontalShipSize(char letter);

/** The size of one ship picture: column 0..9 into the view, or -1 for the one lying across. */
QSize ShipPictureSize(char letter, int column);

/**
 * The ship pointing into the view from floor column `column` (0..9). Perspective makes its far
 * end lean towards the middle of the floor, so each column has its own picture.
 */
void DrawVerticalShip(QPainter& painter, const QRect& area, char letter, int column);

/** The ship lying across the view, bow to the right. */
void DrawHorizontalShip(QPainter& painter, const QRect& area, char letter);

}  // namespace assetgen
