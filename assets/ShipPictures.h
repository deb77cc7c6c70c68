#pragma once

#include <QLineF>
#include <QPointF>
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

/** Where the hull lies inside one ship picture, in the picture's pixels. */
struct ShipFit {
    QSize size;
    QPointF stern;  ///< middle of the stern at the waterline
    QPointF bow;
    double sternHalf;  ///< half the beam there: pixels across (into the view: the floor's depth)
    double bowHalf;
};

/** The fit the picture of `letter` at `column` (-1: lying across) is drawn with. */
ShipFit ShipPictureFit(char letter, int column);

/**
 * Draws that ship as its picture would be drawn with `fit` in place of its own, so a search
 * for a better fit can look at the pixels the generator would really produce. Returns the keel
 * as drawn, stern to bow, relative to the area's top left: where the picture is too narrow for
 * the hull, its ends are moved from where `fit` puts them.
 */
QLineF DrawShipWithFit(QPainter& painter, const QRect& area, char letter, int column, const ShipFit& fit);

}  // namespace assetgen
