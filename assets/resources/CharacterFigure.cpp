/*
 * Paints a cartoon character in a 65 × 55 coordinate space from two inputs: a Look with fixed
 * colours and features, and a Pose with the per-frame expression, limb angles and transform.
 * DrawFigure sets antialiasing and a transform about the feet at (32, 54). It then paints the body
 * (legs, torso and its decorations, arms), then the face (ears, head, hair, whiskers, cheeks,
 * eyes, brows, nose, mouth), then the hat unless it is off. Later layers cover earlier ones, so
 * this call order decides what overlaps what. FigureImage runs the same drawing into a transparent
 * image, and each Look function returns a function-local static.
 */
#include "assets/resources/CharacterFigure.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace resources {

namespace {

// The outline colour for every pen built by Outline, for the dark outer stroke of the arms and for
// the pupils.
const QColor kInk(0x20, 0x20, 0x24);
// Only the head ellipse uses these. Ears, hair, eyes, brows, nose, mouth and hat are placed with
// their own literal coordinates around it, so moving the head means moving all of them too.
constexpr QPointF kHeadCentre(32, 16);
constexpr double kHeadRx = 10.5;
constexpr double kHeadRy = 10;

// Interpolates each RGB channel linearly, and the result is opaque. t is clamped first, so t = 0
// gives a, t = 1 gives b, and a pose value beyond 1 acts as 1. For example, a channel of 0.2 mixed
// towards 1.0 at t = 0.25 becomes 0.2 + 0.8 × 0.25 = 0.4.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Round caps and joins keep polylines and short strokes free of sharp corners. The width is in
// figure units, so it scales with the painter's transform and the pixel ratio.
QPen Outline(double width = 1.0) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Charred overrides both tints. Otherwise rage is mixed in first and fright is mixed onto that
// result, so with red and pale both at 1 the pale colour replaces everything.
QColor SkinOf(const Look& look, const Pose& pose) {
    if (pose.charred) return QColor(0x38, 0x34, 0x30);
    QColor skin = Mix(look.skin, QColor(0xe8, 0x20, 0x18), pose.red);
    return Mix(skin, QColor(0xc8, 0xe0, 0xc0), pose.pale);
}

// Draws a two-segment arm. side is -1 for the picture's left arm and +1 for its right, mirroring
// x. Each segment points along (side·sin a, cos a), so 0° hangs down, 90° points outwards and 180°
// points straight up. The forearm angle is upper + fore. For example, a right arm with upper 150
// and fore 25 puts the elbow at the shoulder + (4.0, -6.9) and the hand a further (0.6, -7.0) on.
void DrawArm(QPainter& p, const Look& look, const Pose& pose, const Arm& arm, double side) {
    // The shoulder sits 2.5 units inside the torso edge at 32 ± shoulders, 3 units below the top
    // of the torso.
    const QPointF shoulder(32 + side * (look.shoulders - 2.5), 29);
    const double a1 = qDegreesToRadians(arm.upper);
    const double a2 = qDegreesToRadians(arm.upper + arm.fore);
    const QPointF elbow = shoulder + QPointF(side * std::sin(a1), std::cos(a1)) * 8.0;
    const QPointF hand = elbow + QPointF(side * std::sin(a2), std::cos(a2)) * 7.0;
    const QColor sleeve = pose.charred ? QColor(0x40, 0x40, 0x40) : look.shirt;
    QPainterPath path(shoulder);
    path.lineTo(elbow);
    path.lineTo(hand);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: a 6-wide ink stroke, then a 4-wide sleeve stroke on top.
    // This leaves a one-unit outline on each side without building an outline shape.
    p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(sleeve, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Outline(0.8));
    p.setBrush(SkinOf(look, pose));
    // A fist is drawn as a slightly larger hand.
    const double r = arm.fist ? 2.6 : 2.3;
    p.drawEllipse(hand, r, r);
    if (arm.thumbUp) {
        // The thumb always points up in figure space, whatever the arm's direction, because it is
        // placed relative to the hand's centre and not to the forearm.
        p.drawRoundedRect(QRectF(hand.x() - 1, hand.y() - 5, 2.2, 4), 1, 1);
    }
}

// Draws the legs first so the torso's lower edge covers their tops, and the arms last so they lie
// over the shirt and its decorations. Each shoe is the upper half of an ellipse, a chord from 0°
// to 180° in Qt's sixteenths of a degree.
void DrawBody(QPainter& p, const Look& look, const Pose& pose) {
    const QColor shirt = pose.charred ? QColor(0x40, 0x40, 0x40) : look.shirt;
    const QColor trousers = pose.charred ? QColor(0x30, 0x30, 0x30) : look.trousers;
    p.setPen(Outline());
    if (!pose.legsHidden) {
        p.setBrush(trousers);
        p.drawRect(QRectF(26.5, 41, 5, 11));
        p.drawRect(QRectF(32.5, 41, 5, 11));
        p.setBrush(QColor(0x28, 0x20, 0x18));
        p.drawChord(QRectF(24, 50, 8.5, 7), 0, 180 * 16);
        p.drawChord(QRectF(32, 50, 8.5, 7), 0, 180 * 16);
    }
    // The torso narrows from the shoulders to the belt.
    const double s = look.shoulders;
    // For shoulders 13, the top edge runs from 19 to 45 and the belt line from 22 to 42.
    QPainterPath torso;
    torso.moveTo(32 - s, 31);
    torso.quadTo(32 - s, 26, 32 - s + 5, 26);
    torso.lineTo(32 + s - 5, 26);
    torso.quadTo(32 + s, 26, 32 + s, 31);
    torso.lineTo(32 + s - 3, 44);
    torso.lineTo(32 - s + 3, 44);
    torso.closeSubpath();
    p.setBrush(shirt);
    p.drawPath(torso);
    // A charred shirt stays plain, with no stripes, collar, belt or epaulettes.
    if (!pose.charred) {
        // The clip keeps every decoration inside the torso. Restoring afterwards drops the clip,
        // so the torso outline can be stroked again on top of the decorations.
        p.save();
        p.setClipPath(torso);
        if (look.stripedShirt) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.stripe);
            // The loop gives five stripes, at y 28.5, 32, 35.5, 39 and 42.5. They are over-wide on
            // purpose and are trimmed by the clip.
            for (double y = 28.5; y < 44; y += 3.5) p.drawRect(QRectF(10, y, 45, 1.6));
        }
        if (look.sailorCollar) {
            p.setPen(Outline(0.7));
            p.setBrush(look.stripe);
            // The collar is a triangle from shoulder to shoulder down to a point at (32, 35), with
            // a small knot triangle drawn over its tip.
            p.drawPolygon(QPolygonF({QPointF(32 - s + 3, 25), QPointF(32 + s - 3, 25), QPointF(32, 35)}));
            p.setBrush(QColor(0xd0, 0x20, 0x20));
            p.drawPolygon(QPolygonF({QPointF(30, 32), QPointF(34, 32), QPointF(32, 36)}));
        }
        if (look.bandolier) {
            const QPolygonF belt({QPointF(32 - s, 27), QPointF(32 - s + 5, 26), QPointF(32 + s, 42), QPointF(32 + s - 5, 44)});
            p.setPen(Outline(0.7));
            p.setBrush(QColor(0x6a, 0x46, 0x24));
            p.drawPolygon(belt);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe8, 0xb8, 0x40));
            for (int i = 0; i < 5; ++i) {
                // The cartridges step along the belt, diagonally, equally in x and y. For
                // GunnerLook's shoulders of 15.5, each step is (31 − 6) / 4.6 ≈ 5.4 units.
                const QPointF at = QPointF(32 - s + 3.5, 28) + QPointF(i * 1.0, i * 1.0) * (2 * s - 6) / 4.6;
                p.drawRect(QRectF(at.x() - 0.8, at.y() - 1.6, 1.6, 2.6));
            }
        }
        // The button rows and belt line go inside the clip. The shoulder boards are drawn later,
        // after the clip is gone.
        if (look.epaulettes) {
            // Two rows of buttons and a braided belt line.
            p.setPen(Qt::NoPen);
            p.setBrush(look.stripe);
            for (int i = 0; i < 3; ++i) {
                p.drawEllipse(QPointF(29, 31 + i * 4), 0.9, 0.9);
                p.drawEllipse(QPointF(35, 31 + i * 4), 0.9, 0.9);
            }
            p.drawRect(QRectF(20, 41, 24, 1.5));
        }
        p.restore();
        p.setPen(Outline());
        p.setBrush(Qt::NoBrush);
        p.drawPath(torso);
        if (look.epaulettes) {
            p.setPen(Outline(0.7));
            p.setBrush(look.stripe);
            // Each board starts one unit outside its shoulder edge, so it must be drawn without
            // the torso clip.
            p.drawRoundedRect(QRectF(32 - s - 1, 25.5, 8, 3.5), 1.5, 1.5);
            p.drawRoundedRect(QRectF(32 + s - 7, 25.5, 8, 3.5), 1.5, 1.5);
        }
    }
    DrawArm(p, look, pose, pose.left, -1);
    DrawArm(p, look, pose, pose.right, 1);
}

// Resolves Wink per eye: the right eye becomes a Happy arc and the left stays Normal. Happy,
// Squeezed and Dizzy are line-only and return early, so they ignore lid, eyeX and eyeY. The
// Squeezed chevrons point towards the nose, because d flips their direction for the right eye.
void DrawEye(QPainter& p, const Pose& pose, QPointF c, bool isRight, const QColor& skin) {
    Eyes eyes = pose.eyes;
    if (eyes == Eyes::Wink) eyes = isRight ? Eyes::Happy : Eyes::Normal;
    p.setPen(Outline(1.1));
    p.setBrush(Qt::NoBrush);
    switch (eyes) {
    case Eyes::Happy: {
        QPainterPath arc(c + QPointF(-2.4, 1));
        arc.quadTo(c + QPointF(0, -3), c + QPointF(2.4, 1));
        p.drawPath(arc);
        return;
    }
    case Eyes::Squeezed: {
        const double d = isRight ? -1 : 1;
        p.drawPolyline(QPolygonF({c + QPointF(-2.2 * d, -2), c + QPointF(2.2 * d, 0), c + QPointF(-2.2 * d, 2)}));
        return;
    }
    case Eyes::Dizzy:
        p.drawLine(c + QPointF(-2, -2), c + QPointF(2, 2));
        p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
        return;
    default:
        break;
    }
    // Only Normal and Wide reach this point.
    const bool wide = eyes == Eyes::Wide;
    const double rx = wide ? 3.2 : 2.5;
    const double ry = wide ? 4.0 : 3.1;
    QPainterPath white;
    white.addEllipse(c, rx, ry);
    p.setPen(Outline(0.8));
    p.setBrush(pose.charred ? QColor(0xf0, 0xf0, 0xf0) : Qt::white);
    p.drawPath(white);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const double pr = wide ? 1.1 : 1.5;
    // The pupil's travel is scaled so that eyeX or eyeY of ±1 keeps it just inside the white. For
    // a normal eye, x travel is 2.5 − 1.5 − 0.2 = 0.8 units.
    p.drawEllipse(c + QPointF(pose.eyeX * (rx - pr - 0.2), pose.eyeY * (ry - pr - 0.3)), pr, pr);
    // The lid is a skin-coloured rectangle clipped to the white, covering it from the top by the
    // fraction lid. A line is then drawn along its edge, with the half-width found from the
    // ellipse equation. For lid 0.55 on a normal eye, y = c.y + 0.31 and half ≈ 2.49. qMax keeps
    // the square root real where y lands on or just outside the ellipse.
    if (pose.lid > 0) {
        p.save();
        p.setClipPath(white);
        p.setBrush(skin);
        p.drawRect(QRectF(c.x() - rx - 1, c.y() - ry - 1, 2 * rx + 2, (2 * ry + 1) * pose.lid + 1));
        p.restore();
        p.setPen(Outline(0.9));
        const double y = c.y() - ry + 2 * ry * pose.lid;
        const double half = rx * std::sqrt(qMax(0.0, 1 - std::pow((y - c.y()) / ry, 2)));
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
}

// drop lowers the whole mouth. open is clamped to 0..1 and is read only by Open, Oh and Teeth.
void DrawMouth(QPainter& p, const Pose& pose, double drop) {
    const QPointF m(32, 23.6 + drop);
    const double open = qBound(0.0, pose.mouthOpen, 1.0);
    p.setPen(Outline(1.0));
    p.setBrush(Qt::NoBrush);
    switch (pose.mouth) {
    case Mouth::Neutral:
        p.drawLine(m + QPointF(-2.5, 0), m + QPointF(2.5, 0));
        break;
    case Mouth::Smile: {
        QPainterPath path(m + QPointF(-3.5, -1));
        path.quadTo(m + QPointF(0, 2.5), m + QPointF(3.5, -1));
        p.drawPath(path);
        break;
    }
    case Mouth::Frown: {
        QPainterPath path(m + QPointF(-3, 1));
        path.quadTo(m + QPointF(0, -2), m + QPointF(3, 1));
        p.drawPath(path);
        break;
    }
    case Mouth::Wavy:
        p.drawPolyline(QPolygonF({m + QPointF(-3.5, 0), m + QPointF(-2, -1), m + QPointF(-0.5, 1),
                                  m + QPointF(1, -1), m + QPointF(2.5, 1), m + QPointF(3.5, 0)}));
        break;
    case Mouth::Grin: {
        // The Grin is a closed shape made of a nearly flat top curve and a deep lower curve. A
        // white band clipped to that shape makes the upper teeth, and the outline is stroked again
        // over the band.
        QPainterPath path(m + QPointF(-4.5, -1.5));
        path.quadTo(m + QPointF(0, -0.5), m + QPointF(4.5, -1.5));
        path.quadTo(m + QPointF(0, 5.5), m + QPointF(-4.5, -1.5));
        p.setBrush(QColor(0x80, 0x18, 0x18));
        p.drawPath(path);
        p.save();
        p.setClipPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(m.x() - 5, m.y() - 2, 10, 2.2));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    case Mouth::Open:
    case Mouth::Oh: {
        const bool round = pose.mouth == Mouth::Oh;
        // Oh is narrower than Open at the same openness. At open 1, Oh has w 2.6 and Open has w
        // 4.0, and both have h 3.4. The centre is lowered by 0.4h so the mouth hangs below the
        // mouth line.
        const double w = round ? 1.4 + open * 1.2 : 2.5 + open * 1.5;
        const double h = 0.8 + open * 2.6;
        p.setBrush(QColor(0x80, 0x18, 0x18));
        p.drawEllipse(m + QPointF(0, h * 0.4), w, h);
        // The tongue appears only on a wide Open past 0.4.
        if (!round && open > 0.4) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0x60, 0x60));
            p.drawEllipse(m + QPointF(0, h * 1.0), w * 0.6, h * 0.35);
        }
        break;
    }
    case Mouth::Teeth: {
        const QRectF box(m.x() - 4, m.y() - 1.5, 8, 3.2 + open);
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 1, 1);
        p.setPen(Outline(0.6));
        p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        // With the box spanning x 28 to 36, dividers fall at 30, 32 and 34, giving four teeth in
        // each of the two rows.
        for (double x = box.left() + 2; x < box.right() - 0.5; x += 2) {
            p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
        break;
    }
    }
}

// The Helmet hides all hair. The side tufts show under any other hat. The crown shows only when
// the hat is off or lifted more than 2 units, because at smaller lifts the hat still covers it.
void DrawHair(QPainter& p, const Look& look, const Pose& pose) {
    if (look.hat == Hat::Helmet) return;
    p.setPen(Qt::NoPen);
    p.setBrush(pose.charred ? QColor(0x18, 0x18, 0x18) : look.hair);
    p.drawEllipse(QRectF(20.5, 10, 4, 7));
    p.drawEllipse(QRectF(39.5, 10, 4, 7));
    if (pose.hatOff || pose.hatLift > 2) {
        // A bare head shows its crown: wispy for the old hands, spiky when singed.
        QPainterPath top;
        top.moveTo(21.5, 13);
        if (pose.charred) {
            // The singed crown is a zigzag of nine points from x 22 to 42. The y alternates
            // between 5 on even steps and 0.5 on odd steps.
            for (int i = 0; i <= 8; ++i) top.lineTo(22 + i * 2.5, i % 2 ? 0.5 : 5);
            top.lineTo(42.5, 13);
        } else {
            top.cubicTo(22, 3, 42, 3, 42.5, 13);
            top.cubicTo(36, 8, 28, 8, 21.5, 13);
        }
        p.setPen(Outline(0.7));
        p.drawPath(top);
    }
}

// Ears are drawn before the head so the head overlaps them, and hair goes on top of the head. The
// moustache is drawn last so it lies over the mouth. A charred face gets no beard, stubble or
// moustache.
void DrawFace(QPainter& p, const Look& look, const Pose& pose) {
    const QColor skin = SkinOf(look, pose);
    p.setPen(Outline());
    p.setBrush(skin);
    p.drawEllipse(QRectF(19.3, 14, 3.5, 5));  // ears
    p.drawEllipse(QRectF(41.2, 14, 3.5, 5));
    p.drawEllipse(kHeadCentre, kHeadRx, kHeadRy);
    DrawHair(p, look, pose);
    if (!pose.charred) {
        p.setPen(Qt::NoPen);
        switch (look.whiskers) {
        case Whiskers::Beard: {
            QPainterPath beard;
            beard.moveTo(21.6, 17);
            beard.cubicTo(22, 30, 42, 30, 42.4, 17);
            beard.cubicTo(40, 22, 35, 21, 32, 21);
            beard.cubicTo(29, 21, 24, 22, 21.6, 17);
            p.setBrush(look.hair);
            p.setPen(Outline(0.7));
            p.drawPath(beard);
            break;
        }
        case Whiskers::Stubble:
            p.setBrush(Mix(skin, QColor(0x30, 0x30, 0x40), 0.35));
            // Shades the part of the ellipse from 200° through 340°, which is the lower jaw.
            p.drawChord(QRectF(22, 8, 20, 18), 200 * 16, 140 * 16);
            break;
        default:
            break;
        }
    }
    // Cheeks show when blushing or when red is above 0.3. Their alpha rises with red: 90 at 0, 150
    // at 0.6 and 190 at 1.
    if (pose.blush || pose.red > 0.3) {
        p.setPen(Qt::NoPen);
        QColor cheek(0xff, 0x50, 0x50, int(90 + 100 * pose.red));
        p.setBrush(cheek);
        p.drawEllipse(QPointF(25.5, 20.5), 2.2, 1.3);
        p.drawEllipse(QPointF(38.5, 20.5), 2.2, 1.3);
    }
    DrawEye(p, pose, QPointF(28, 15.5), false, skin);
    DrawEye(p, pose, QPointF(36, 15.5), true, skin);
    // Brows: the inner ends drop for anger and rise for worry.
    p.setPen(QPen(pose.charred ? QColor(0x10, 0x10, 0x10) : look.hair.darker(150), 1.4, Qt::SolidLine, Qt::RoundCap));
    // browLift raises both brows. tiltB moves the inner ends (x 30 and 34) by −tiltB and the outer
    // ends by 0.2·tiltB. With brow −1, the inner ends drop 1.6 units and the outer ends rise 0.32.
    const double by = 11.3 - pose.browLift;
    const double tiltB = pose.brow * 1.6;
    p.drawLine(QPointF(25.5, by + tiltB * 0.2), QPointF(30, by - tiltB));
    p.drawLine(QPointF(34, by - tiltB), QPointF(38.5, by + tiltB * 0.2));
    // The nose.
    p.setPen(Outline(0.8));
    p.setBrush(skin.darker(112));
    p.drawEllipse(QPointF(32, 19.6), 1.8, 1.5);
    // Under a moustache the mouth sits a little lower, or every smile would hide behind it.
    DrawMouth(p, pose, look.whiskers == Whiskers::Moustache && !pose.charred ? 1.6 : 0);
    if (look.whiskers == Whiskers::Moustache && !pose.charred) {
        QPainterPath tache;
        tache.moveTo(32, 21.2);
        tache.cubicTo(30, 20.2, 26, 20.5, 25, 23.5);
        tache.cubicTo(28, 22.2, 30, 23.2, 32, 22.4);
        tache.cubicTo(34, 23.2, 36, 22.2, 39, 23.5);
        tache.cubicTo(38, 20.5, 34, 20.2, 32, 21.2);
        p.setPen(Outline(0.6));
        p.setBrush(look.hair);
        p.drawPath(tache);
    }
}

}  // namespace

// Fields are set in Look's order: hat, whiskers, skin, shirt, stripe, trousers, hatMain, hatTrim,
// hair, shoulders, then the flags. Omitted trailing flags stay false, so here only epaulettes is
// on.
const Look& AdmiralLook() {
    static const Look look{Hat::AdmiralCap, Whiskers::Moustache, QColor(0xf4, 0xc8, 0xa0),
                           QColor(0x1c, 0x2c, 0x6c), QColor(0xf0, 0xc0, 0x20), QColor(0x1c, 0x2c, 0x6c),
                           QColor(0xfa, 0xfa, 0xfa), QColor(0x1c, 0x2c, 0x6c), QColor(0xf0, 0xf0, 0xf0),
                           13, false, false, true};
    return look;
}

// The fourth flag, bandolier, is on. The shoulders are the broadest of the five looks.
const Look& GunnerLook() {
    static const Look look{Hat::Helmet, Whiskers::Stubble, QColor(0xe0, 0xa8, 0x78),
                           QColor(0xa8, 0x98, 0x60), QColor(0x60, 0x58, 0x30), QColor(0x50, 0x58, 0x30),
                           QColor(0x5c, 0x6c, 0x30), QColor(0x3c, 0x48, 0x20), QColor(0x30, 0x20, 0x18),
                           15.5, false, false, false, true};
    return look;
}

// Only sailorCollar is set.
const Look& SailorLook() {
    static const Look look{Hat::SailorCap, Whiskers::None, QColor(0xfc, 0xdc, 0xc0),
                           QColor(0xf8, 0xf8, 0xf8), QColor(0x30, 0x60, 0xc0), QColor(0x20, 0x38, 0x88),
                           QColor(0xfc, 0xfc, 0xfc), QColor(0x30, 0x60, 0xc0), QColor(0xe0, 0x90, 0x40),
                           10.5, false, true};
    return look;
}

// All four flags keep their false defaults.
const Look& SkipperLook() {
    static const Look look{Hat::KnitCap, Whiskers::Beard, QColor(0xf0, 0xc0, 0x98),
                           QColor(0x18, 0x5c, 0x5c), QColor(0x10, 0x40, 0x40), QColor(0x30, 0x30, 0x38),
                           QColor(0x24, 0x28, 0x50), QColor(0x34, 0x3a, 0x6c), QColor(0xc8, 0x60, 0x20),
                           13};
    return look;
}

// Only stripedShirt is set.
const Look& DeckhandLook() {
    static const Look look{Hat::Beanie, Whiskers::None, QColor(0xd8, 0x9c, 0x70),
                           QColor(0xf8, 0xf8, 0xf8), QColor(0x20, 0x40, 0xb0), QColor(0x50, 0x70, 0xa8),
                           QColor(0xd8, 0x28, 0x28), QColor(0xf8, 0xf8, 0xf8), QColor(0x38, 0x24, 0x14),
                           12, true};
    return look;
}

// Each hat is laid out in figure coordinates around (32, 7). The transform maps that point to
// centre and turns the hat about it. DrawFigure passes (32, 7 − hatLift) with angle 0, which
// leaves the hat on the head unmoved.
void DrawHat(QPainter& p, const Look& look, QPointF centre, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.translate(-32, -7);
    p.setPen(Outline());
    switch (look.hat) {
    case Hat::AdmiralCap:
        p.setBrush(look.hatMain);
        p.drawEllipse(QRectF(18, 0.5, 28, 8));
        p.setBrush(look.hatTrim);
        p.drawRect(QRectF(21, 5.5, 22, 4));
        p.setBrush(kInk);
        // The dark peak is the lower half of an ellipse under the band.
        p.drawChord(QRectF(20, 6.5, 24, 6), 180 * 16, 180 * 16);
        p.setPen(QPen(QColor(0xf0, 0xc0, 0x20), 1));
        p.drawLine(QPointF(23, 9.8), QPointF(41, 9.8));
        p.setPen(Outline(0.5));
        p.setBrush(QColor(0xf0, 0xc0, 0x20));
        p.drawEllipse(QPointF(32, 7.3), 2.2, 1.9);
        break;
    case Hat::Helmet:
        p.setBrush(look.hatMain);
        p.drawChord(QRectF(19, -2, 26, 22), 0, 180 * 16);
        p.setBrush(look.hatTrim);
        p.drawRoundedRect(QRectF(17, 7.5, 30, 3.5), 1.5, 1.5);
        p.setPen(QPen(look.hatMain.lighter(140), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(23, 1, 12, 10), 100 * 16, 60 * 16);
        break;
    case Hat::SailorCap:
        p.setBrush(look.hatMain);
        p.drawChord(QRectF(23, 0, 18, 14), 0, 180 * 16);
        p.drawRoundedRect(QRectF(20, 5.5, 24, 4.5), 2, 2);
        p.setPen(QPen(look.hatTrim, 1));
        p.drawLine(QPointF(22, 7.8), QPointF(42, 7.8));
        break;
    case Hat::KnitCap:
        p.setBrush(look.hatMain);
        p.drawRoundedRect(QRectF(21, 0, 22, 10), 7, 5);
        p.setBrush(look.hatTrim);
        p.drawRoundedRect(QRectF(20, 5.5, 24, 5), 1.5, 1.5);
        p.setPen(QPen(look.hatMain, 0.8));
        for (double x = 22.5; x < 43; x += 2.5) p.drawLine(QPointF(x, 6.5), QPointF(x, 9.5));
        break;
    case Hat::Beanie:
        p.setBrush(look.hatMain);
        p.drawChord(QRectF(21, 1.5, 22, 16), 0, 180 * 16);
        p.setBrush(look.hatTrim);
        p.drawRoundedRect(QRectF(20.5, 6.5, 23, 4), 1.5, 1.5);
        p.drawEllipse(QPointF(32, 2.4), 2.3, 2.3);
        break;
    }
    p.restore();
}

// Applies offset first, then tilt and squash about the feet. A squash of 0.94 shortens the figure
// while keeping the feet on the ground, and a tilt of −90 lays it on its side around the feet.
// save and restore leave the caller's painter state unchanged. The hat follows the same transform
// and is raised by hatLift.
void DrawFigure(QPainter& p, const Look& look, const Pose& pose) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(pose.offset);
    p.translate(32, 54);
    p.rotate(pose.tilt);
    p.scale(1, pose.squash);
    p.translate(-32, -54);
    DrawBody(p, look, pose);
    DrawFace(p, look, pose);
    if (!pose.hatOff) DrawHat(p, look, QPointF(32, 7 - pose.hatLift), 0);
    p.restore();
}

// The physical size is 65 × 55 times pixelRatio. Setting the device pixel ratio lets DrawFigure
// keep using the logical 65 × 55 coordinates. The transparent fill leaves every pixel outside the
// figure empty.
QImage FigureImage(const Look& look, const Pose& pose, int pixelRatio) {
    QImage image(65 * pixelRatio, 55 * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawFigure(painter, look, pose);
    return image;
}

}  // namespace resources
