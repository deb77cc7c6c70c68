#include "assets/FlagPictures.h"

#include "assets/PaintHelpers.h"

#include <QPainter>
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

void DrawIrishFlag(QPainter& painter, const QRect& area) {
    Bands(painter, area, Qt::Vertical, {QColor(22, 155, 98), Qt::white, QColor(255, 136, 62)});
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
