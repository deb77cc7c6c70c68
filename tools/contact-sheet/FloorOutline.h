#pragma once

// The battle floor's lines as the battle screen draws them, unrounded, and how far a point lies
// outside an area of it: what the contact sheet fits ships to and the asset tests hold them to.

#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace floor_outline {

/** Eleven lines across at these heights; eleven depth lines from the upright grid's foot (y 221, x 195 + 25 k) to the
 * bottom edge (y 366, x 40 + 56 k). */
inline constexpr std::array<int, 11> kFloorLineY{221, 232, 244, 257, 270, 284, 299, 315, 331, 348, 366};

/** Where depth line k crosses height y. */
inline double DepthLineX(int k, double y) {
    const double top = 195 + 25 * k;
    const double bottom = 40 + 56 * k;
    return top + (bottom - top) * (y - 221) / (366 - 221);
}

/** Columns `column`..`lastColumn` of the floor between heights `farY` and `nearY`. */
inline QPolygonF FloorArea(double farY, double nearY, int column, int lastColumn) {
    return QPolygonF{QPointF(DepthLineX(column, farY), farY), QPointF(DepthLineX(lastColumn + 1, farY), farY),
                     QPointF(DepthLineX(lastColumn + 1, nearY), nearY), QPointF(DepthLineX(column, nearY), nearY)};
}

inline double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

/** How far `p` lies outside the convex `area`; 0 inside. */
inline double DistanceOutside(const QPointF& p, const QPolygonF& area) {
    if (area.containsPoint(p, Qt::OddEvenFill)) return 0;
    double nearest = 1e9;
    for (qsizetype i = 0; i < area.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, area[i], area[(i + 1) % area.size()]));
    return nearest;
}

}  // namespace floor_outline
