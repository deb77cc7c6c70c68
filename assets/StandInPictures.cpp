#include "assets/StandInPictures.h"

#include "assets/PaintHelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Where sky meets sea; the upright grid hides the middle of it, the floor grid lies below.
constexpr int kHorizonY = 186;

}  // namespace

void DrawSunset(QPainter& painter, const QRect& area) {
    // The sky runs from the area's top down to the fixed horizon at y 186, not to a height
    // relative to the area, so the area must start above that line.
    const QRect sky(area.left(), area.top(), area.width(), kHorizonY - area.top());
    QLinearGradient skyFill(sky.topLeft(), sky.bottomLeft());
    skyFill.setColorAt(0.0, QColor(88, 40, 110));
    skyFill.setColorAt(0.45, QColor(214, 86, 128));
    skyFill.setColorAt(1.0, QColor(255, 160, 72));
    painter.fillRect(sky, skyFill);

    // The sun is centred on the horizon. Clipping to the sky hides its lower half, and restore
    // drops the clip before the sea is filled.
    const QPointF sun(110, kHorizonY);
    painter.save();
    painter.setClipRect(sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 120));
    painter.drawEllipse(sun, 34, 34);
    painter.restore();

    // The + 1 is needed because QRect::bottom() is one less than top + height.
    const QRect sea(area.left(), kHorizonY, area.width(), area.bottom() + 1 - kHorizonY);
    QLinearGradient seaFill(sea.topLeft(), sea.bottomLeft());
    seaFill.setColorAt(0.0, QColor(40, 62, 120));
    seaFill.setColorAt(1.0, QColor(10, 20, 52));
    painter.fillRect(sea, seaFill);

    // The sun's path on the water: short streaks that widen towards the viewer.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // Gaps grow with the square of i, so the six streaks lie 4, 7, 16, 31, 52 and 79 px below
        // the horizon. They are 28 to 78 px wide, with alpha falling from 150 to 60.
        const double y = kHorizonY + 4 + i * i * 3.0;
        const double halfWidth = 14 + i * 5;
        painter.setBrush(QColor(255, 170, 90, 150 - i * 18));
        painter.drawRect(QRectF(sun.x() - halfWidth, y, 2 * halfWidth, 2));
    }

    DrawLabel(painter, QRect(area.right() - 90, area.bottom() - 20, 86, 16),
              QStringLiteral("sunset4"), QColor(150, 160, 200), 11);
}

void DrawGridHit(QPainter& painter, const QRect& area) {
    const QRectF box = QRectF(area).adjusted(4, 3, -4, -3);
    QPainterPath cross;
    cross.moveTo(box.topLeft());
    cross.lineTo(box.bottomRight());
    cross.moveTo(box.topRight());
    cross.lineTo(box.bottomLeft());
    // The wide dark stroke is drawn first and the narrower red one over it, which leaves a dark
    // border. The inset leaves room for the round caps.
    painter.strokePath(cross, QPen(QColor(110, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(cross, QPen(QColor(230, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
}

void DrawGridMiss(QPainter& painter, const QRect& area) {
    const QPointF centre = QRectF(area).center();
    painter.setBrush(Qt::NoBrush);
    // Uses the same outline approach as the hit mark: a 4.5 px dark ring sits under a 2.5 px white
    // ring of the same radius.
    painter.setPen(QPen(QColor(60, 80, 110), 4.5));
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.setPen(QPen(QColor(250, 250, 250), 2.5));
    painter.drawEllipse(centre, 6.5, 6.5);
}

void DrawFloorHit(QPainter& painter, const QRect& area) {
    // A flame standing on the deck: it is drawn over the ship picture, base at the bottom.
    const QPointF base(area.center().x() + 0.5, area.bottom() - 4.0);
    QPainterPath flame;
    flame.moveTo(base.x() - 15, base.y());
    flame.cubicTo(base.x() - 18, base.y() - 14, base.x() - 6, base.y() - 18, base.x() - 7,
                  area.top() + 4);
    flame.cubicTo(base.x() + 2, base.y() - 22, base.x() + 6, base.y() - 26, base.x() + 8,
                  area.top() + 10);
    flame.cubicTo(base.x() + 18, base.y() - 16, base.x() + 18, base.y() - 6, base.x() + 15,
                  base.y());
    flame.closeSubpath();
    painter.setPen(QPen(QColor(140, 20, 0), 1.5));
    // Only y matters in this gradient: it runs from yellow at the area's top through orange to red
    // at its bottom.
    QLinearGradient fill(QPointF(0, area.top()), QPointF(0, area.bottom()));
    fill.setColorAt(0.0, QColor(255, 220, 60));
    fill.setColorAt(0.6, QColor(250, 120, 20));
    fill.setColorAt(1.0, QColor(210, 40, 10));
    painter.setBrush(fill);
    painter.drawPath(flame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 150));
    painter.drawEllipse(QPointF(base.x(), base.y() - 8), 5, 7);
}

void DrawFloorMiss(QPainter& painter, const QRect& area) {
    // A splash ring lying on the floor, flattened by the view.
    const QRectF ring = QRectF(area).adjusted(3, 3, -3, -3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 80, 110), 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(245, 248, 255), 2));
    painter.drawEllipse(ring);
}

void DrawSunkMarker(QPainter& painter, const QRect& area) {
    const QRectF patch = QRectF(area).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(180, 30, 20), 2));
    painter.setBrush(QColor(38, 36, 40));
    painter.drawEllipse(patch);
    painter.setPen(QPen(QColor(120, 120, 120), 1.5));
    const QPointF centre = patch.center();
    painter.drawLine(QPointF(centre.x() - 6, centre.y() - 3), QPointF(centre.x() + 6, centre.y() + 3));
    painter.drawLine(QPointF(centre.x() - 6, centre.y() + 3), QPointF(centre.x() + 6, centre.y() - 3));
}

void DrawBomb(QPainter& painter, const QRect& area) {
    // Falls nose first: fins at the top, nose at the bottom.
    const double cx = area.center().x() + 0.5;
    const QColor outline(20, 20, 24);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(90, 96, 100));
    QPolygonF fins;
    fins << QPointF(cx - 7, area.top() + 1) << QPointF(cx + 7, area.top() + 1)
         << QPointF(cx + 3, area.top() + 11) << QPointF(cx - 3, area.top() + 11);
    painter.drawPolygon(fins);
    QLinearGradient body(QPointF(cx - 6, 0), QPointF(cx + 6, 0));
    body.setColorAt(0.0, QColor(70, 74, 80));
    body.setColorAt(0.4, QColor(160, 166, 172));
    body.setColorAt(1.0, QColor(60, 62, 66));
    painter.setBrush(body);
    painter.drawEllipse(QRectF(cx - 6, area.top() + 7, 12, area.height() - 9));
}

void DrawDivingPlane(QPainter& painter, const QRect& area) {
    // Side view, nose down to the right, the way it dives onto the floor.
    painter.save();
    // Shapes are drawn in local coordinates about the area's centre, turned 20 degrees clockwise
    // on screen and shrunk to 85 %. Before that transform they span x from -28 to 24 and y from
    // -13 to 8.
    painter.translate(QRectF(area).center());
    painter.rotate(20);
    painter.scale(0.85, 0.85);
    const QColor outline(25, 30, 20);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(96, 112, 70));
    painter.drawRoundedRect(QRectF(-24, -5, 46, 10), 5, 5);  // fuselage
    QPolygonF tail;
    tail << QPointF(-24, -3) << QPointF(-28, -13) << QPointF(-19, -13) << QPointF(-15, -4);
    painter.drawPolygon(tail);
    painter.setBrush(QColor(120, 136, 88));
    painter.drawRoundedRect(QRectF(-6, -2, 16, 5), 2, 2);  // wing, edge on
    painter.setBrush(QColor(170, 200, 220));
    painter.drawEllipse(QRectF(0, -9, 10, 7));  // canopy
    painter.setBrush(QColor(50, 50, 50));
    painter.drawRect(QRectF(22, -8, 2, 16));  // propeller
    painter.restore();
}

void DrawExplosion(QPainter& painter, const QRect& area, int stage) {
    struct Look {
        double outer;
        double inner;
        QColor rim;
        QColor core;
    };
    static const std::array<Look, 5> looks{{
        {12, 6, QColor(230, 60, 10), QColor(255, 240, 120)},
        {20, 11, QColor(235, 80, 10), QColor(255, 220, 90)},
        {28, 17, QColor(210, 60, 20), QColor(255, 180, 60)},
        {27, 19, QColor(110, 90, 80), QColor(200, 120, 70)},
        {24, 18, QColor(150, 150, 150), QColor(190, 190, 186)},
    }};
    // Stage is counted from 1, so stage 3 reads looks[2]. A stage outside 1 to 5 takes the look at
    // the nearer end.
    const Look& look = looks.at(static_cast<std::size_t>(std::clamp(stage, 1, 5) - 1));
    const QPointF centre = QRectF(area).center();
    if (stage <= 3) {
        QRadialGradient fill(centre, look.outer);
        fill.setColorAt(0.0, look.core);
        fill.setColorAt(1.0, look.rim);
        painter.setPen(QPen(look.rim.darker(150), 1));
        painter.setBrush(fill);
        // Stages 1 to 3 each draw a single burst. Its outer radius grows 12, 20, 28, and its last
        // argument rises 8, 9, 10 with the stage.
        painter.drawPath(BurstPath(centre, look.outer, look.inner, 7 + stage));
        return;
    }
    // Smoke: separate puffs that thin out, so the keyed picture reads as fading away.
    const int puffs = stage == 4 ? 7 : 5;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        // Puffs sit evenly on a circle of radius look.inner (19 at stage 4, 18 at stage 5), with
        // the ring turned by 0.3 × stage radians. Colours alternate between core and rim.
        const double angle = 2.0 * std::numbers::pi * i / puffs + 0.3 * stage;
        const QPointF at(centre.x() + look.inner * std::cos(angle),
                         centre.y() + look.inner * std::sin(angle));
        const double radius = stage == 4 ? 9.0 : 6.0;
        painter.setBrush(i % 2 == 0 ? look.core : look.rim);
        painter.drawEllipse(at, radius, radius);
    }
    if (stage == 4) {
        painter.setBrush(look.core);
        painter.drawEllipse(centre, 10, 10);
    }
}

}  // namespace assetgen
