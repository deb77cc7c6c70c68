/*
 * Builds the picture specs for the players' introduction: five ship silhouettes, a speech bubble
 * and a two-state New Players glyph. Each is one keyed frame, drawn on transparency and then keyed
 * out by the catalogue's renderer. Its draw callback paints in frame units and ignores the frame
 * index. The ships share the colour constants and the Prepare, Hull and Turret helpers. Pen and
 * brush carry over from one helper call to the next, so each ship's drawing calls must stay in
 * their order. DialogPictures lists the ships first, then the bubble, then the glyph.
 */
#include "assets/resources/DialogPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace resources {

namespace {

const QColor kInk(0x20, 0x20, 0x24);
const QColor kHull(0x70, 0x78, 0x84);
const QColor kDeck(0xa8, 0xb0, 0xb8);
const QColor kBoot(0xb0, 0x30, 0x28);  // the red below the waterline

// Ship runs this before every ship drawing, so each ship lambda starts with a thin, round-joined
// ink pen.
void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

/** A hull in side view over the full width: bow on the right, flat bottom at `bottom`. */
void Hull(QPainter& p, double w, double deckY, double bottom, double bowRake) {
    // The deck falls by one unit toward the bow, and the bow's foot sits bowRake units back from
    // the deck's end. For Ship1 (89, 11, 18, 5) the corners are (1,11), (88,10), (83,18) and
    // (4,18).
    QPainterPath hull;
    hull.moveTo(1, deckY);
    hull.lineTo(w - 1, deckY - 1);
    hull.lineTo(w - 1 - bowRake, bottom);
    hull.lineTo(4, bottom);
    hull.closeSubpath();
    p.setBrush(kHull);
    p.drawPath(hull);
    // The clip and NoPen are undone at restore, which also brings back the kHull brush. The band
    // runs from bottom−2.2 to bottom+0.8, and the clip leaves only a 2.2-unit red stripe inside
    // the hull.
    p.save();
    p.setClipPath(hull);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoot);
    p.drawRect(QRectF(0, bottom - 2.2, w, 3));
    p.restore();
}

// The 6×3 housing is centred on x and ends half a unit above y, so it rests on a deck at y. The
// barrel points right when forward is true and left otherwise. Afterwards the brush stays kDeck
// and the pen returns to width 0.8, but with square rather than round caps.
void Turret(QPainter& p, double x, double y, bool forward) {
    p.setBrush(kDeck);
    p.drawRoundedRect(QRectF(x - 3, y - 2.5, 6, 3), 1, 1);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(forward ? x + 2 : x - 2, y - 1.6), QPointF(forward ? x + 7 : x - 7, y - 2.6));
    p.setPen(QPen(kInk, 0.8));
}

ResourceSpec Ship(const QString& path, QSize size, std::function<void(QPainter&)> draw) {
    // The frame index is ignored, which fits because the frame count is 1. Prepare runs before
    // draw, so the pen and antialiasing do not depend on what the renderer left.
    return ResourceSpec{path, size, 1, Backdrop::Keyed, [draw = std::move(draw)](QPainter& p, int) {
        Prepare(p);
        draw(p);
    }};
}

std::vector<ResourceSpec> Ships() {
    std::vector<ResourceSpec> ships;
    ships.push_back(Ship("profiles/Ship1.png", QSize(89, 20), [](QPainter& p) {
        // A flat-top: long flight deck, island to starboard, two aircraft parked aft.
        Hull(p, 89, 11, 18, 5);
        p.setBrush(kDeck);
        p.drawRect(QRectF(0.5, 9, 88, 2.5));
        p.setBrush(kHull);
        p.drawRect(QRectF(56, 2, 7, 7));
        p.drawRect(QRectF(58, 0.5, 2, 2));
        p.setBrush(QColor(0x40, 0x48, 0x50));
        p.drawRect(QRectF(57.5, 3.5, 4, 1.5));
        p.setBrush(QColor(0x50, 0x60, 0x40));
        for (double x : {12.0, 22.0}) {
            p.drawPolygon(QPolygonF({QPointF(x, 8.8), QPointF(x + 6, 8.8), QPointF(x + 3, 6.5)}));
        }
    }));
    ships.push_back(Ship("profiles/Ship2.png", QSize(75, 21), [](QPainter& p) {
        // Big guns fore and aft, a tall superstructure and one funnel.
        Hull(p, 75, 12, 19, 6);
        p.setBrush(kDeck);
        p.drawRect(QRectF(28, 7, 18, 5));
        p.drawRect(QRectF(32, 3, 9, 4));
        p.setBrush(QColor(0x50, 0x50, 0x58));
        p.drawRect(QRectF(44, 2, 4, 6));
        p.drawLine(QPointF(36, 3), QPointF(36, 0.5));
        // Ship2 gets three turrets: the two aft ones (x 10 and 18) face backwards and the one at
        // 58 faces forward.
        Turret(p, 18, 12, false);
        Turret(p, 58, 12, true);
        Turret(p, 10, 12, false);
    }));
    ships.push_back(Ship("profiles/Ship3.png", QSize(60, 15), [](QPainter& p) {
        // A sleek cruiser with a raked bow.
        Hull(p, 60, 9, 13.5, 6);
        p.setBrush(kDeck);
        p.drawRect(QRectF(22, 4.5, 14, 4.5));
        p.setBrush(QColor(0x50, 0x50, 0x58));
        p.drawRect(QRectF(30, 2, 3, 3));
        p.drawLine(QPointF(26, 4.5), QPointF(26, 0.5));
        Turret(p, 13, 9, false);
        Turret(p, 45, 9, true);
    }));
    ships.push_back(Ship("profiles/Ship4.png", QSize(60, 15), [](QPainter& p) {
        // Running on the surface: a long low hull, the conning tower and its periscope.
        QPainterPath hull;
        // Ship4 does not use Hull. It draws its own curved hull and ends with a blue waterline
        // laid over the hull's lower part.
        hull.moveTo(2, 10);
        hull.cubicTo(8, 6.5, 50, 6.5, 58, 9);
        hull.cubicTo(54, 13.5, 10, 13.5, 2, 10);
        p.setBrush(QColor(0x40, 0x48, 0x50));
        p.drawPath(hull);
        p.setBrush(QColor(0x58, 0x60, 0x6c));
        QPainterPath tower;
        tower.moveTo(24, 7.5);
        tower.lineTo(25, 3);
        tower.lineTo(35, 3);
        tower.lineTo(37, 7.5);
        tower.closeSubpath();
        p.drawPath(tower);
        p.drawLine(QPointF(30, 3), QPointF(30, 0.5));
        p.drawLine(QPointF(30, 0.5), QPointF(32, 0.5));
        p.setPen(QPen(QColor(0x30, 0x70, 0xc0), 1));
        p.drawLine(QPointF(1, 12.5), QPointF(59, 12.5));
    }));
    ships.push_back(Ship("profiles/Ship5.png", QSize(45, 17), [](QPainter& p) {
        // A small, fast destroyer: one gun forward, two thin funnels.
        Hull(p, 45, 10, 15, 5);
        p.setBrush(kDeck);
        p.drawRect(QRectF(16, 5, 10, 5));
        p.setBrush(QColor(0x50, 0x50, 0x58));
        p.drawRect(QRectF(18, 1.5, 2.5, 3.5));
        p.drawRect(QRectF(22.5, 2, 2.5, 3));
        Turret(p, 34, 10, true);
    }));
    return ships;
}

ResourceSpec SpeechBubble() {
    return ResourceSpec{"profiles/Saying.png", QSize(145, 110), 1, Backdrop::Keyed, [](QPainter& p, int) {
        p.setRenderHint(QPainter::Antialiasing);
        // The tail points down-left, at the skipper in the row below.
        QPainterPath bubble;
        // Uniting the ellipse with the tail gives one outline, so no stroke is drawn where the
        // tail joins the bubble.
        bubble.addEllipse(QRectF(3, 2, 139, 94));
        QPainterPath tail;
        tail.moveTo(26, 80);
        tail.quadTo(20, 96, 6, 106);
        tail.quadTo(30, 100, 46, 88);
        tail.closeSubpath();
        const QPainterPath shape = bubble.united(tail);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x80, 0x80, 0x80));
        // A 2-unit offset still fits the frame: the ellipse's right edge reaches 144 of 145, and
        // the tail tip reaches 108 of 110.
        p.drawPath(shape.translated(2, 2));  // a soft drop shadow
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(shape);
    }};
}

ResourceSpec NewPlayersGlyph() {
    // Two states side by side, as the button shows them: ready, and greyed out.
    return ResourceSpec{"profiles/NewPlayers.png", QSize(36, 18), 1, Backdrop::Keyed, [](QPainter& p, int) {
        p.setRenderHint(QPainter::Antialiasing);
        for (int state = 0; state < 2; ++state) {
            const bool ready = state == 0;
            p.save();
            // Each state gets its own 18-unit half of the 36-unit frame; restore at the end undoes
            // the shift before the next state.
            p.translate(state * 18, 0);
            const QColor back = ready ? QColor(0x20, 0x60, 0xc0) : QColor(0x90, 0x90, 0x90);
            const QColor front = ready ? QColor(0xd0, 0x30, 0x20) : QColor(0x80, 0x80, 0x80);
            const QColor face = ready ? QColor(0xf4, 0xc8, 0xa0) : QColor(0xc8, 0xc8, 0xc8);
            const QPen ink(ready ? kInk : QColor(0x60, 0x60, 0x60), 0.8);
            // Two players, one behind the other...
            p.setPen(ink);
            p.setBrush(back);
            // Chord angles are in sixteenths of a degree, so 0 to 180*16 gives the upper half disc
            // as shoulders. The back player is drawn first so that the front one overlaps it.
            p.drawChord(QRectF(6, 9, 10, 10), 0, 180 * 16);
            p.setBrush(face);
            p.drawEllipse(QPointF(11, 7), 2.6, 2.6);
            p.setBrush(front);
            p.drawChord(QRectF(1, 11, 10, 10), 0, 180 * 16);
            p.setBrush(face);
            p.drawEllipse(QPointF(6, 9.5), 2.6, 2.6);
            // ...and a turning arrow: draw again.
            p.setPen(QPen(ready ? QColor(0x10, 0x90, 0x30) : QColor(0x70, 0x70, 0x70), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The arc starts at 200° and runs 250°, and the filled triangle at its left end makes
            // the arrowhead.
            p.drawArc(QRectF(10, 1, 7, 7), 200 * 16, 250 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(ready ? QColor(0x10, 0x90, 0x30) : QColor(0x70, 0x70, 0x70));
            p.drawPolygon(QPolygonF({QPointF(9.5, 2.5), QPointF(13, 4.5), QPointF(9.2, 6.8)}));
            p.restore();
        }
    }};
}

}  // namespace

std::vector<ResourceSpec> DialogPictures() {
    // The order of the list is ships, then bubble, then glyph.
    std::vector<ResourceSpec> pictures = Ships();
    pictures.push_back(SpeechBubble());
    pictures.push_back(NewPlayersGlyph());
    return pictures;
}

}  // namespace resources
