#include "assets/FlagPictures.h"

#include "assets/PaintHelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace assetgen {

namespace {

void Frame(QPainter& painter, const QRect& area) {
    painter.setPen(QPen(QColor(40, 40, 44), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
}

/** Equal bands from the hoist to the fly (vertical) or from the top down (horizontal). */
void Bands(QPainter& painter, const QRect& area, Qt::Orientation orientation,
           std::initializer_list<QColor> colours) {
    const int count = static_cast<int>(colours.size());
    int index = 0;
    for (const QColor& colour : colours) {
        if (orientation == Qt::Vertical) {
            const int from = area.left() + area.width() * index / count;
            const int to = area.left() + area.width() * (index + 1) / count;
            painter.fillRect(QRect(from, area.top(), to - from, area.height()), colour);
        } else {
            const int from = area.top() + area.height() * index / count;
            const int to = area.top() + area.height() * (index + 1) / count;
            painter.fillRect(QRect(area.left(), from, area.width(), to - from), colour);
        }
        ++index;
    }
}

}  // namespace

void DrawBritishFlag(QPainter& painter, const QRect& area) {
    const QColor blue(1, 33, 105);
    const QColor red(200, 16, 46);
    const QRectF field(area);
    const double h = field.height();
    painter.fillRect(area, blue);
    painter.save();
    painter.setClipRect(area);
    const QLineF down(field.topLeft(), field.bottomRight());
    const QLineF up(field.bottomLeft(), field.topRight());
    painter.setPen(QPen(Qt::white, h / 5.0));
    painter.drawLine(down);
    painter.drawLine(up);
    painter.setPen(QPen(red, h / 15.0));
    painter.drawLine(down);
    painter.drawLine(up);
    const QPointF c = field.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(field.left(), c.y() - h / 6.0, field.width(), h / 3.0));
    painter.drawRect(QRectF(c.x() - h / 6.0, field.top(), h / 3.0, h));
    painter.setBrush(red);
    painter.drawRect(QRectF(field.left(), c.y() - h / 10.0, field.width(), h / 5.0));
    painter.drawRect(QRectF(c.x() - h / 10.0, field.top(), h / 5.0, h));
    painter.restore();
    Frame(painter, area);
}

void DrawFrenchFlag(QPainter& painter, const QRect& area) {
    Bands(painter, area, Qt::Vertical, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)});
    Frame(painter, area);
}

void DrawJapaneseFlag(QPainter& painter, const QRect& area) {
    painter.fillRect(area, Qt::white);
    const double radius = area.height() * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(188, 0, 45));
    painter.drawEllipse(QRectF(area).center(), radius, radius);
    Frame(painter, area);
}

void DrawGermanFlag(QPainter& painter, const QRect& area) {
    Bands(painter, area, Qt::Horizontal, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)});
    Frame(painter, area);
}

void DrawIraqiFlag(QPainter& painter, const QRect& area) {
    Bands(painter, area, Qt::Horizontal, {QColor(206, 17, 38), Qt::white, Qt::black});
    // The green takbir across the white band, reduced to the strokes that read as script from
    // the back of a hall: two words, right to left, on one baseline. Laid out in a box over the
    // middle of the band, u across it (0 at the left), v down from the tall letters' tops (0) to
    // the baseline (1); below 1 are the tails and the dot.
    const QRectF field(area);
    const double band = field.height() / 3.0;
    const QRectF box(field.left() + field.width() * 0.29, field.top() + band * 1.18, field.width() * 0.42, band * 0.56);
    const auto at = [&box](double u, double v) {
        return QPointF(box.left() + u * box.width(), box.top() + v * box.height());
    };
    QPainterPath script;
    // The right-hand word: alif, two lams on a shared baseline, and the looped final letter.
    for (const double u : {0.97, 0.86, 0.76}) {
        script.moveTo(at(u, 0.0));
        script.lineTo(at(u, 1.0));
    }
    script.moveTo(at(0.97, 1.0));
    script.lineTo(at(0.62, 1.0));
    script.addEllipse(QRectF(at(0.57, 0.52), at(0.67, 1.0)));
    // The left-hand word: a free alif, the tall kaf with its arm, a short tooth with its dot
    // below, and the tail that ends the word.
    script.moveTo(at(0.47, 0.0));
    script.lineTo(at(0.47, 1.0));
    script.moveTo(at(0.27, 0.05));
    script.lineTo(at(0.37, 0.0));
    script.lineTo(at(0.37, 1.0));
    script.lineTo(at(0.12, 1.0));
    script.moveTo(at(0.21, 0.62));
    script.lineTo(at(0.21, 1.0));
    script.moveTo(at(0.12, 1.0));
    script.quadTo(at(0.08, 1.32), at(0.01, 1.34));
    const QColor green(0, 122, 61);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(green, band * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(script);
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawEllipse(at(0.21, 1.38), band * 0.05, band * 0.05);
    painter.restore();
    Frame(painter, area);
}

void DrawCubanFlag(QPainter& painter, const QRect& area) {
    const QColor blue(0, 42, 143);
    Bands(painter, area, Qt::Horizontal, {blue, Qt::white, blue, Qt::white, blue});
    const QRectF field(area);
    const double apex = field.height() * std::numbers::sqrt3 / 2.0;
    QPolygonF triangle;
    triangle << field.topLeft() << QPointF(field.left() + apex, field.center().y())
             << field.bottomLeft();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(207, 20, 43));
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::white);
    painter.drawPath(StarPath(QPointF(field.left() + apex / 3.0, field.center().y()),
                              field.height() * 0.16));
    Frame(painter, area);
}

void DrawChineseFlag(QPainter& painter, const QRect& area) {
    painter.fillRect(area, QColor(238, 28, 37));
    const QRectF field(area);
    // Laid out on a grid of 30 by 20 squares over the flag.
    const double ux = field.width() / 30.0;
    const double uy = field.height() / 20.0;
    const auto grid = [&](double gx, double gy) {
        return QPointF(field.left() + gx * ux, field.top() + gy * uy);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 0));
    const QPointF big = grid(5, 5);
    painter.drawPath(StarPath(big, 3.0 * uy));
    for (const QPointF& small : {grid(10, 2), grid(12, 4), grid(12, 7), grid(10, 9)}) {
        // Each small star points one tip at the large star.
        const double towards =
            std::atan2(big.y() - small.y(), big.x() - small.x()) * 180.0 / std::numbers::pi;
        painter.drawPath(StarPath(small, uy, towards + 90.0));
    }
    Frame(painter, area);
}

void DrawAmericanFlag(QPainter& painter, const QRect& area) {
    const QColor red(178, 34, 52);
    const QRectF field(area);
    const double stripe = field.height() / 13.0;
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    for (int i = 0; i < 13; i += 2) {
        painter.drawRect(QRectF(field.left(), field.top() + i * stripe, field.width(), stripe));
    }
    const QRectF canton(field.left(), field.top(), field.width() * 0.4, stripe * 7.0);
    painter.setBrush(QColor(60, 59, 110));
    painter.drawRect(canton);
    painter.setBrush(Qt::white);
    const double dx = canton.width() / 12.0;
    const double dy = canton.height() / 10.0;
    for (int row = 0; row < 9; ++row) {
        for (int col = row % 2; col < 11; col += 2) {
            painter.drawPath(StarPath(
                QPointF(canton.left() + (col + 1) * dx, canton.top() + (row + 1) * dy), dy * 0.8));
        }
    }
    Frame(painter, area);
}

}  // namespace assetgen
