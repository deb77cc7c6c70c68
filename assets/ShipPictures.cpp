#include "assets/ShipPictures.h"

#include "assets/PaintHelpers.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct DeckPart {
    double from;  ///< along the hull, 0 = stern, 1 = bow
    double to;
    int height;  ///< above the deck, pixels
};

/**
 * Each picture is scaled by the battle screen before it is laid on the floor, so the hull is
 * placed where that scaling brings it onto the ship's own cells; the rest stays transparent.
 * The positions were found by fitting against the floor's cell outlines at every anchor.
 */
struct ShipLook {
    char letter;
    int cells;
    QColor hull;
    // Pointing into the view.
    QSize verticalSize;
    int nearY;  ///< stern, on the near edge of the anchor cell
    int farY;   ///< bow, on the far edge of the farthest cell
    int nearXLeftColumns;   ///< stern centre for columns 0..4
    int nearXRightColumns;  ///< stern centre for columns 5..9
    // Lying across the view.
    QSize horizontalSize;
    int sternX;
    int bowX;
    int waterlineY;
    int freeboard;
    std::vector<DeckPart> deck;
    double mastAt;  ///< along the hull; negative for none
    int mastHeight;
};

const std::vector<ShipLook>& Looks() {
    static const std::vector<ShipLook> looks{
        {'C', 5, QColor(150, 156, 162), QSize(160, 190), 95, 17, 26, 79, QSize(276, 264), 10, 272,
         63, 14, {{0.0, 1.0, 3}, {0.66, 0.8, 15}}, 0.73, 26},
        {'B', 4, QColor(122, 128, 136), QSize(160, 160), 87, 23, 17, 88, QSize(220, 210), 7, 216,
         75, 14, {{0.1, 0.22, 6}, {0.36, 0.6, 18}, {0.74, 0.86, 6}}, 0.5, 38},
        {'R', 3, QColor(142, 142, 136), QSize(160, 160), 72, 25, 15, 89, QSize(176, 162), 4, 166,
         60, 12, {{0.12, 0.24, 5}, {0.38, 0.62, 14}, {0.74, 0.86, 5}}, 0.52, 30},
        {'S', 3, QColor(74, 80, 88), QSize(160, 160), 59, 12, 10, 94, QSize(176, 164), 7, 170, 50,
         8, {{0.42, 0.58, 12}}, 0.5, 20},
        {'D', 2, QColor(164, 168, 170), QSize(160, 160), 48, 17, 12, 90, QSize(160, 160), 6, 107,
         34, 10, {{0.4, 0.62, 9}, {0.22, 0.3, 7}}, 0.5, 20},
    };
    return looks;
}

const ShipLook& LookOf(char letter) {
    for (const ShipLook& look : Looks()) {
        if (look.letter == letter) {
            return look;
        }
    }
    throw std::invalid_argument("no ship is lettered " + std::string(1, letter));
}

// How far the bow moves sideways per cell of length, for a column one step from the middle.
constexpr double kLeanPerCell = 3.5;

}  // namespace

QSize VerticalShipSize(char letter) { return LookOf(letter).verticalSize; }

QSize HorizontalShipSize(char letter) { return LookOf(letter).horizontalSize; }

void DrawVerticalShip(QPainter& painter, const QRect& area, char letter, int column) {
    const ShipLook& look = LookOf(letter);
    const double nearX = column < 5 ? look.nearXLeftColumns : look.nearXRightColumns;
    const double farX = nearX + (4.5 - column) * kLeanPerCell * (look.cells - 1);
    const QPointF stern(area.left() + nearX, area.top() + look.nearY);
    const QPointF bow(area.left() + farX, area.top() + look.farY);

    // Work along the keel: u runs stern to bow, v across it; far parts are drawn narrower.
    const QPointF along = bow - stern;
    const double length = QLineF(stern, bow).length();
    const QPointF across(-along.y() / length, along.x() / length);
    const auto at = [&](double u, double v) { return stern + along * u + across * v; };
    const double nearHalf = 10.0;
    const double farHalf = 6.0;

    QPolygonF hull;
    hull << at(0.0, -nearHalf * 0.8) << at(0.04, -nearHalf) << at(0.72, -farHalf) << at(1.0, 0.0)
         << at(0.72, farHalf) << at(0.04, nearHalf) << at(0.0, nearHalf * 0.8);
    QLinearGradient shade(at(0.0, -nearHalf), at(0.0, nearHalf));
    shade.setColorAt(0.0, look.hull.lighter(125));
    shade.setColorAt(1.0, look.hull.darker(140));
    painter.setPen(QPen(QColor(30, 32, 36), 1.2));
    painter.setBrush(shade);
    painter.drawPolygon(hull);

    QPolygonF house;
    house << at(0.38, -nearHalf * 0.5) << at(0.62, -nearHalf * 0.42) << at(0.62, nearHalf * 0.42)
          << at(0.38, nearHalf * 0.5);
    painter.setBrush(look.hull.darker(130));
    painter.drawPolygon(house);

    const QPointF labelAt = at(0.17, 0.0);
    DrawLabel(painter, QRectF(labelAt.x() - 10, labelAt.y() - 8, 20, 16).toRect(),
              QString(QChar(letter)), QColor(255, 255, 255), 12);
}

void DrawHorizontalShip(QPainter& painter, const QRect& area, char letter) {
    const ShipLook& look = LookOf(letter);
    const double left = area.left() + look.sternX;
    const double right = area.left() + look.bowX;
    const double waterline = area.top() + look.waterlineY;
    const double deckY = waterline - look.freeboard;
    const double keelY = waterline + 3;
    const double length = right - left;
    const auto x = [&](double along) { return left + length * along; };

    painter.setPen(QPen(QColor(30, 32, 36), 1.2));
    painter.setBrush(look.hull.darker(125));
    for (const DeckPart& part : look.deck) {
        painter.drawRect(QRectF(x(part.from), deckY - part.height, x(part.to) - x(part.from),
                                part.height));
    }
    if (look.mastAt >= 0.0) {
        painter.drawLine(QPointF(x(look.mastAt), deckY - look.mastHeight),
                         QPointF(x(look.mastAt), deckY));
    }

    QPolygonF hull;
    hull << QPointF(left, deckY) << QPointF(right, deckY) << QPointF(right - 12, keelY)
         << QPointF(left + 4, keelY);
    QLinearGradient shade(QPointF(0, deckY), QPointF(0, keelY));
    shade.setColorAt(0.0, look.hull.lighter(120));
    shade.setColorAt(1.0, look.hull.darker(150));
    painter.setBrush(shade);
    painter.drawPolygon(hull);

    DrawLabel(painter, QRectF(x(0.2) - 14, deckY, 28, keelY - deckY).toRect(),
              QString(QChar(letter)) + QLatin1Char('h'), QColor(255, 255, 255),
              std::min(12, look.freeboard + 1));
}

}  // namespace assetgen
