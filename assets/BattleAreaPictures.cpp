#include "assets/BattleAreaPictures.h"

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

// Where sky meets sea. The upright grid covers the sky's middle down to y 221, the floor grid
// the sea below it; both keep to calm mid tones so that silver and black lines read on them.
constexpr int kHorizonY = 158;
constexpr QPointF kSunCentre(98, 160);

/** A small fixed pseudo-random sequence, so the picture comes out the same every build. */
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<double>((state_ >> 8) & 0xffffu) / 65536.0;
    }

private:
    unsigned state_;
};

bool InsideGrids(double x, double y) {
    if (y <= 222) return x >= 190 && x <= 450;
    const double t = (y - 221) / 145.0;
    return x >= 195 - 155 * t - 6 && x <= 445 + 155 * t + 6;
}

}  // namespace

void DrawSunset(QPainter& painter, const QRect& area) {
    painter.save();
    const QRectF sky(area.left(), area.top(), area.width(), kHorizonY - area.top());
    QLinearGradient skyFill(sky.topLeft(), sky.bottomLeft());
    skyFill.setColorAt(0.0, QColor(112, 86, 156));
    skyFill.setColorAt(0.35, QColor(178, 104, 150));
    skyFill.setColorAt(0.65, QColor(232, 128, 116));
    skyFill.setColorAt(0.88, QColor(250, 168, 96));
    skyFill.setColorAt(1.0, QColor(255, 204, 128));
    painter.fillRect(sky, skyFill);

    // A glow around the sun.
    QRadialGradient glow(kSunCentre, 170);
    glow.setColorAt(0.0, QColor(255, 236, 170, 200));
    glow.setColorAt(0.4, QColor(255, 190, 120, 80));
    glow.setColorAt(1.0, QColor(255, 160, 110, 0));
    painter.setClipRect(sky);
    painter.fillRect(sky, glow);

    // Long thin clouds lit from below; faint where the upright grid stands.
    Dice dice(7);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const double y = 14 + dice.Next() * 120;
        const double x = -60 + dice.Next() * 700;
        const double length = 60 + dice.Next() * 170;
        const double thick = 2 + dice.Next() * 4;
        const bool calm = InsideGrids(x + length / 2, y);
        const int alpha = calm ? 40 : 110;
        const QColor lit = y < 70 ? QColor(250, 170, 190, alpha) : QColor(255, 214, 160, alpha);
        painter.setBrush(lit);
        painter.drawRoundedRect(QRectF(x, y, length, thick), thick / 2, thick / 2);
        painter.setBrush(QColor(120, 70, 120, alpha / 2));
        painter.drawRoundedRect(QRectF(x + 12, y + thick, length * 0.8, thick * 0.6), thick / 3, thick / 3);
    }

    QRadialGradient sunFill(kSunCentre, 30);
    sunFill.setColorAt(0.0, QColor(255, 250, 214));
    sunFill.setColorAt(0.7, QColor(255, 226, 140));
    sunFill.setColorAt(1.0, QColor(255, 186, 96));
    painter.setBrush(sunFill);
    painter.drawEllipse(kSunCentre, 30, 30);

    // Distant headlands on the horizon, right and far left.
    QPainterPath land;
    land.moveTo(455, kHorizonY + 1);
    land.cubicTo(480, kHorizonY - 10, 520, kHorizonY - 16, 548, kHorizonY - 9);
    land.cubicTo(575, kHorizonY - 4, 600, kHorizonY - 14, 640, kHorizonY - 8);
    land.lineTo(640, kHorizonY + 1);
    land.closeSubpath();
    land.moveTo(0, kHorizonY + 1);
    land.lineTo(0, kHorizonY - 6);
    land.cubicTo(16, kHorizonY - 9, 34, kHorizonY - 4, 52, kHorizonY + 1);
    land.closeSubpath();
    painter.setBrush(QColor(104, 62, 100));
    painter.drawPath(land);

    // A few birds.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 40, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& bird : {QPointF(470, 22), QPointF(486, 30), QPointF(460, 34), QPointF(170, 20)}) {
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-5, -2));
        wings.quadTo(bird + QPointF(-2, -3), bird);
        wings.quadTo(bird + QPointF(2, -3), bird + QPointF(5, -2));
        painter.drawPath(wings);
    }
    painter.setClipping(false);

    const QRectF sea(area.left(), kHorizonY, area.width(), area.bottom() + 1 - kHorizonY);
    QLinearGradient seaFill(sea.topLeft(), sea.bottomLeft());
    seaFill.setColorAt(0.0, QColor(214, 140, 128));
    seaFill.setColorAt(0.2, QColor(150, 110, 140));
    seaFill.setColorAt(0.4, QColor(98, 104, 146));
    seaFill.setColorAt(1.0, QColor(62, 92, 138));
    painter.fillRect(sea, seaFill);

    // Ripples: short light and dark strokes, longer towards the viewer and quiet on the floor.
    for (int i = 0; i < 420; ++i) {
        const double depth = dice.Next();
        const double y = kHorizonY + 2 + depth * depth * (area.bottom() - kHorizonY - 2);
        const double x = dice.Next() * 660 - 10;
        const double length = 4 + (y - kHorizonY) * 0.12 * (0.5 + dice.Next());
        const bool calm = InsideGrids(x, y);
        const bool light = dice.Next() < 0.5;
        const int alpha = calm ? 22 : 60;
        painter.setPen(QPen(light ? QColor(255, 220, 200, alpha) : QColor(30, 40, 80, alpha),
                            1 + (y - kHorizonY) / 120.0));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    }

    // The sun's path on the water: glints that widen and scatter towards the viewer.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const double depth = dice.Next();
        const double y = kHorizonY + 2 + depth * 150;
        const double spread = 10 + depth * 60;
        const double x = kSunCentre.x() + (dice.Next() - 0.5) * 2 * spread;
        const double length = 3 + depth * 16 * dice.Next();
        const int alpha = InsideGrids(x, y) ? 40 : static_cast<int>(210 - depth * 120);
        painter.setBrush(QColor(255, 222, 150, alpha));
        painter.drawRect(QRectF(x - length / 2, y, length, 1.2 + depth * 1.5));
    }
    painter.restore();
}

void DrawGridHit(QPainter& painter, const QRect& area) {
    const QRectF box = QRectF(area).adjusted(4, 3, -4, -3);
    QPainterPath cross;
    cross.moveTo(box.topLeft());
    cross.lineTo(box.bottomRight());
    cross.moveTo(box.topRight());
    cross.lineTo(box.bottomLeft());
    painter.strokePath(cross, QPen(QColor(110, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(cross, QPen(QColor(230, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
}

void DrawGridMiss(QPainter& painter, const QRect& area) {
    const QPointF centre = QRectF(area).center();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 80, 110), 4.5));
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.setPen(QPen(QColor(250, 250, 250), 2.5));
    painter.drawEllipse(centre, 6.5, 6.5);
}

void DrawFloorHit(QPainter& painter, const QRect& area) {
    // A flame standing on the deck: it is drawn over the ship picture, base at the bottom. The
    // cell table puts every hit marker at a row's x plus a fixed step per column, which runs
    // ahead of the cells on the left of the far rows and lags on the right of the near ones,
    // and shrinks it by the row; seen through that, a flame 22 wide, standing 7 right of the
    // middle and 24 high on the bottom edge stays within its cell's width at every cell, its
    // base within the cell's depth, and no taller than the next row, so it fits on the deck
    // of even the smallest ship. (darivo-contact-sheet's hit2-all-cells.png shows every cell.)
    const double w = area.width() / 40.0;
    const double h = area.height() / 40.0;
    const QPointF base(area.left() + 28.0 * w, area.top() + 38.5 * h);
    const double half = 10.5 * w;
    const double high = 23.0 * h;
    const auto at = [&](double x, double y) { return QPointF(base.x() + x * half, base.y() - y * high); };
    QPainterPath flame;
    flame.moveTo(at(-0.85, 0));
    flame.cubicTo(at(-1.0, 0.55), at(-0.35, 0.7), at(-0.4, 1.0));
    flame.cubicTo(at(0.1, 0.8), at(0.35, 0.95), at(0.45, 0.78));
    flame.cubicTo(at(1.0, 0.6), at(1.0, 0.25), at(0.85, 0));
    flame.closeSubpath();
    painter.setPen(QPen(QColor(140, 20, 0), 1.2));
    QLinearGradient fill(at(0, 1), at(0, 0));
    fill.setColorAt(0.0, QColor(255, 220, 60));
    fill.setColorAt(0.6, QColor(250, 120, 20));
    fill.setColorAt(1.0, QColor(210, 40, 10));
    painter.setBrush(fill);
    painter.drawPath(flame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 150));
    painter.drawEllipse(at(0, 0.3), 0.3 * half, 0.22 * high);
}

void DrawFloorMiss(QPainter& painter, const QRect& area) {
    // A splash: a ring spreading on the water, flattened by the view, round a small spout.
    const QRectF box(area);
    const QRectF ring(box.left() + 2, box.top() + box.height() * 0.38, box.width() - 4,
                      box.height() * 0.58);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 60, 100), 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(240, 248, 255), 2.2));
    painter.drawEllipse(ring);
    const QPointF foot(ring.center().x(), ring.center().y() + 1);
    QPainterPath spout;
    spout.moveTo(foot + QPointF(-5, 0));
    spout.quadTo(foot + QPointF(-3, -6), foot + QPointF(-1.5, -box.height() * 0.62));
    spout.lineTo(foot + QPointF(1.5, -box.height() * 0.62));
    spout.quadTo(foot + QPointF(3, -6), foot + QPointF(5, 0));
    spout.closeSubpath();
    painter.setPen(QPen(QColor(60, 90, 140), 1));
    painter.setBrush(QColor(226, 240, 255));
    painter.drawPath(spout);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 246, 255));
    for (const QPointF& drop : {QPointF(-8, -5), QPointF(8, -6), QPointF(-4, -9), QPointF(5, -10)}) {
        painter.drawEllipse(foot + drop, 1.4, 1.4);
    }
}

void DrawSunkMarker(QPainter& painter, const QRect& area) {
    // What is left of a ship on one cell: an oil slick with wreckage, still burning a little.
    const QRectF box(area);
    const QRectF slick(box.left() + 1, box.top() + box.height() * 0.45, box.width() - 2,
                       box.height() * 0.52);
    QRadialGradient oil(slick.center(), slick.width() / 2);
    oil.setColorAt(0.0, QColor(24, 22, 26));
    oil.setColorAt(0.75, QColor(40, 36, 46));
    oil.setColorAt(1.0, QColor(86, 70, 110));
    painter.setPen(QPen(QColor(18, 16, 20), 1));
    painter.setBrush(oil);
    painter.drawEllipse(slick);
    // Floating wreckage.
    painter.setPen(QPen(QColor(30, 24, 20), 0.8));
    painter.setBrush(QColor(120, 88, 60));
    painter.drawRect(QRectF(slick.left() + slick.width() * 0.12, slick.center().y() - 1, 9, 3));
    painter.setBrush(QColor(110, 116, 122));
    painter.drawRect(QRectF(slick.left() + slick.width() * 0.62, slick.center().y() + 1, 8, 2.5));
    // A small fire with a wisp of smoke.
    const QPointF base(slick.center().x() - 1, slick.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 66, 70));
    painter.drawEllipse(QPointF(base.x() + 5, box.top() + 3.5), 4.5, 3.5);
    painter.drawEllipse(QPointF(base.x() + 1, box.top() + 6), 4, 3.5);
    QPainterPath flame;
    flame.moveTo(base + QPointF(-6, 1));
    flame.quadTo(base + QPointF(-6, -6), base + QPointF(-1, -box.height() * 0.5));
    flame.quadTo(base + QPointF(0, -5), base + QPointF(3, -box.height() * 0.38));
    flame.quadTo(base + QPointF(7, -4), base + QPointF(6, 1));
    flame.closeSubpath();
    QLinearGradient fire(QPointF(0, base.y() - box.height() * 0.5), QPointF(0, base.y() + 1));
    fire.setColorAt(0.0, QColor(255, 230, 110));
    fire.setColorAt(1.0, QColor(230, 70, 20));
    painter.setPen(QPen(QColor(150, 40, 10), 0.8));
    painter.setBrush(fire);
    painter.drawPath(flame);
}

void DrawBomb(QPainter& painter, const QRect& area) {
    // Falls nose first: fins at the top, nose at the bottom.
    const double cx = area.center().x() + 0.5;
    const double top = area.top();
    const double height = area.height();
    const QColor outline(20, 20, 24);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(QColor(76, 82, 70));
    // Tail fins with the ring that braces them.
    painter.drawPolygon(QPolygonF{QPointF(cx - 7.5, top + 1), QPointF(cx - 2, top + 1),
                                  QPointF(cx - 2, top + 12), QPointF(cx - 5, top + 12)});
    painter.drawPolygon(QPolygonF{QPointF(cx + 7.5, top + 1), QPointF(cx + 2, top + 1),
                                  QPointF(cx + 2, top + 12), QPointF(cx + 5, top + 12)});
    painter.drawRect(QRectF(cx - 6.5, top + 3, 13, 3));
    QLinearGradient body(QPointF(cx - 6, 0), QPointF(cx + 6, 0));
    body.setColorAt(0.0, QColor(54, 60, 50));
    body.setColorAt(0.35, QColor(150, 158, 136));
    body.setColorAt(1.0, QColor(44, 48, 40));
    painter.setBrush(body);
    QPainterPath shell;
    shell.moveTo(cx - 3, top + 8);
    shell.cubicTo(cx - 7, top + 12, cx - 6.5, top + height * 0.55, cx - 6, top + height * 0.7);
    shell.cubicTo(cx - 5.5, top + height - 2, cx + 5.5, top + height - 2, cx + 6, top + height * 0.7);
    shell.cubicTo(cx + 6.5, top + height * 0.55, cx + 7, top + 12, cx + 3, top + 8);
    shell.closeSubpath();
    painter.drawPath(shell);
    // A yellow band round the body.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 190, 40));
    painter.drawRect(QRectF(cx - 6, top + height * 0.42, 12, 2.5));
}

void DrawDivingPlane(QPainter& painter, const QRect& area) {
    // A fighter seen from the side and a little above, diving nose first to the lower right,
    // trailing smoke from its engine.
    painter.save();
    painter.translate(QRectF(area).center() + QPointF(3, 1));
    painter.rotate(32);
    painter.scale(0.86, 0.86);
    const QColor outline(26, 30, 22);
    const QColor body(104, 122, 76);

    // Smoke trailing behind.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const int grey = 150 - i * 12;
        painter.setBrush(QColor(grey, grey, grey + 4));
        painter.drawEllipse(QPointF(-26 - i * 5.5, -1 - i * 0.8), 4.5 - i * 0.6, 3.8 - i * 0.5);
    }

    painter.setPen(QPen(outline, 1));
    // Far wing, behind the fuselage.
    painter.setBrush(body.darker(125));
    painter.drawPolygon(QPolygonF{QPointF(-2, -2), QPointF(8, -2), QPointF(2, -14), QPointF(-5, -14)});
    // Tailplane and fin.
    painter.setBrush(body.darker(110));
    painter.drawPolygon(QPolygonF{QPointF(-22, -1), QPointF(-15, -1), QPointF(-19, -6), QPointF(-24, -6)});
    painter.drawPolygon(QPolygonF{QPointF(-23, -2), QPointF(-14, -3), QPointF(-19, -12), QPointF(-24, -12)});
    // Fuselage: a tapered body with a rounded engine cowling.
    QPainterPath fuselage;
    fuselage.moveTo(-24, -2);
    fuselage.cubicTo(-10, -6, 10, -7, 18, -5);
    fuselage.lineTo(18, 5);
    fuselage.cubicTo(10, 6, -10, 5, -24, 1);
    fuselage.closeSubpath();
    QLinearGradient shade(QPointF(0, -7), QPointF(0, 6));
    shade.setColorAt(0.0, body.lighter(135));
    shade.setColorAt(0.6, body);
    shade.setColorAt(1.0, body.darker(150));
    painter.setBrush(shade);
    painter.drawPath(fuselage);
    painter.setBrush(QColor(60, 60, 64));
    painter.drawRoundedRect(QRectF(15, -5.5, 6, 11), 2.5, 2.5);  // cowling
    painter.setBrush(QColor(200, 40, 30));
    painter.drawEllipse(QPointF(23, 0), 2.2, 2.2);  // spinner
    // Propeller, a blur seen edge on.
    painter.setPen(QPen(QColor(210, 210, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(24, -10), QPointF(24, 10));
    painter.setPen(QPen(outline, 1));
    // Canopy.
    painter.setBrush(QColor(170, 206, 226));
    painter.drawChord(QRectF(-6, -10, 13, 9), 0, 180 * 16);
    // Near wing, in front of the fuselage, with its roundel.
    painter.setBrush(body.lighter(112));
    painter.drawPolygon(QPolygonF{QPointF(-4, 2), QPointF(9, 2), QPointF(4, 17), QPointF(-6, 17)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 245, 240));
    painter.drawEllipse(QPointF(0.5, 10), 3.6, 3.2);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QPointF(0.5, 10), 2.4, 2.1);
    // A stripe round the fuselage.
    painter.setBrush(QColor(230, 220, 190));
    painter.drawRect(QRectF(-15, -4.2, 2.5, 8.2));
    painter.restore();
}

void DrawExplosion(QPainter& painter, const QRect& area, int stage) {
    // Flash, fireball, biggest fireball with sparks, fire sinking into smoke, smoke drifting.
    struct Look {
        double radius;   ///< of the fire
        double smoke;    ///< share of the cloud that has turned to smoke, 0..1
        int spikes;      ///< flame tongues around the fire
        int sparks;
    };
    static const std::array<Look, 5> looks{{
        {11, 0.0, 10, 0},
        {19, 0.0, 12, 6},
        {26, 0.2, 14, 12},
        {25, 0.65, 9, 6},
        {22, 1.0, 0, 0},
    }};
    const int index = std::clamp(stage, 1, 5) - 1;
    const Look& look = looks.at(static_cast<std::size_t>(index));
    const QPointF centre = QRectF(area).center() + QPointF(0, 4);
    Dice dice(101 + static_cast<unsigned>(stage) * 17);

    // Sparks and bits of wreck flying out.
    painter.setPen(QPen(QColor(255, 230, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < look.sparks; ++i) {
        const double angle = -std::numbers::pi * (0.1 + 0.8 * dice.Next()) - (dice.Next() < 0.3 ? 1.2 : 0);
        const double from = look.radius * 0.8;
        const double to = look.radius * (1.1 + 0.35 * dice.Next());
        painter.drawLine(centre + QPointF(std::cos(angle) * from, std::sin(angle) * from),
                         centre + QPointF(std::cos(angle) * to, std::sin(angle) * to));
    }

    // Smoke billows, rising above the fire.
    if (look.smoke > 0) {
        painter.setPen(QPen(QColor(40, 36, 40), 1));
        const int puffs = 9;
        for (int i = 0; i < puffs; ++i) {
            const double angle = 2 * std::numbers::pi * i / puffs + dice.Next() * 0.4;
            const double reach = look.radius * (0.45 + 0.3 * dice.Next());
            const QPointF at = centre + QPointF(std::cos(angle) * reach,
                                                std::sin(angle) * reach * 0.8 - look.smoke * 8);
            const double r = look.radius * (0.38 + 0.18 * dice.Next());
            const int grey = static_cast<int>(70 + 70 * look.smoke + 30 * dice.Next());
            // Young smoke still glows from the fire beneath it.
            const int warm = look.smoke < 0.5 ? 60 : 0;
            QRadialGradient puff(at - QPointF(r * 0.3, r * 0.4), r * 1.2);
            puff.setColorAt(0.0, QColor(std::min(255, grey + 40 + warm * 2), grey + 36 + warm / 2, grey + 34));
            puff.setColorAt(1.0, QColor(grey - 30 + warm, grey - 34, grey - 36));
            painter.setBrush(puff);
            painter.drawEllipse(at, r, r);
        }
    }

    // The fire: a ring of flame tongues around a hot core, shrinking as smoke takes over.
    const double fire = look.radius * (1.0 - look.smoke * 0.75);
    if (look.smoke < 1.0) {
        QPainterPath flames = BurstPath(centre, fire, fire * 0.62, std::max(look.spikes, 6),
                                        dice.Next() * 30);
        QRadialGradient heat(centre, fire);
        heat.setColorAt(0.0, QColor(255, 255, 226));
        heat.setColorAt(0.35, QColor(255, 228, 110));
        heat.setColorAt(0.7, QColor(250, 140, 30));
        heat.setColorAt(1.0, QColor(200, 50, 16));
        painter.setPen(QPen(QColor(150, 30, 10), 1.2));
        painter.setBrush(heat);
        painter.drawPath(flames);
        // Hot blobs inside for a lumpy fireball.
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            const double angle = 2 * std::numbers::pi * dice.Next();
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * fire * 0.35;
            painter.setBrush(QColor(255, 244, 170));
            painter.drawEllipse(at, fire * 0.22, fire * 0.18);
        }
    }
}

}  // namespace assetgen
