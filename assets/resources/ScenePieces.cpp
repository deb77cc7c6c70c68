/*
 * Draws small effect shapes for character strip frames and turns a figure picture into broken-up
 * versions of itself (static, dissolving, shattering). Every scattered or random-looking choice
 * comes from Noise, a pure hash of a cell and a seed, so any frame can be rendered alone and comes
 * out the same each time. The drawing helpers wrap their work in save and restore, so pens,
 * brushes and hints never leak into the caller's painter. The figure transforms group image pixels
 * by the picture's device pixel ratio, so an enlarged figure breaks up in the same pattern as its
 * one-to-one rendering.
 */
#include "assets/resources/ScenePieces.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <cstdint>
#include <vector>

namespace resources {

namespace {

const QColor kInk(0x20, 0x20, 0x24);

// Alternates outer and inner radius over 2 × points vertices, each 180/points degrees apart,
// starting straight up (the −π/2) and turned by `rotation` degrees; with points 4 and rotation 0
// the eight vertices are 45° apart and the tips point up, right, down and left.
QPainterPath StarShape(QPointF centre, double outer, double inner, int points, double rotation) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = qDegreesToRadians(rotation + 180.0 * i / points) - M_PI / 2;
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

// All arithmetic is unsigned 32-bit and wraps, so negative cells are fine; the low 24 bits over
// 2^24 give a value in [0, 1) that never reaches 1.
double Noise(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0x1000000);
}

void DrawWater(QPainter& p, double level, int phase) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sea;
    sea.moveTo(-2, 60);
    // Sampled every pixel from x −2 to 67, past both sides of the 65-wide frame, and closed at y
    // 60 below its 55-pixel height, so no antialiased edge shows inside the frame; each phase step
    // moves the waves 3 pixels.
    for (int x = -2; x <= 67; x += 1) {
        sea.lineTo(x, level + 1.4 * std::sin((x + phase * 3.0) * 0.35));
    }
    sea.lineTo(67, 60);
    sea.closeSubpath();
    p.setPen(QPen(QColor(0xe8, 0xf4, 0xff), 1.2));
    p.setBrush(QColor(0x20, 0x60, 0xc0, 0xd8));
    p.drawPath(sea);
    // A deeper band near the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x30, 0x80, 0x60));
    // The band starts 8 below the surface but never above y 48: level 30 gives 48, level 45 gives
    // 53.
    p.drawRect(QRectF(-2, qMax(level + 8, 48.0), 69, 20));
    p.restore();
}

void DrawBubble(QPainter& p, QPointF c, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0xf0, 0xff), 0.8));
    p.setBrush(QColor(0x90, 0xc8, 0xff, 0x80));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
    p.restore();
}

void DrawFish(QPainter& p, QPointF c, double wag) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(0xff, 0x90, 0x20));
    // Only the tail's back corners move, by 2 × wag, so wag −1..1 swings them 2 pixels up or down
    // while the tip stays at the body.
    p.drawPolygon(QPolygonF({c + QPointF(-5, 0), c + QPointF(-10, -4 + wag * 2), c + QPointF(-10, 4 + wag * 2)}));
    p.drawEllipse(c, 6.5, 4);
    p.setBrush(QColor(0xff, 0xd0, 0x40));
    // Qt angles count sixteenths of a degree, so this is the upper half of the 5 × 6 ellipse, a
    // fin rising above the body's top at y − 4.
    p.drawChord(QRectF(c.x() - 3, c.y() - 6, 5, 6), 0, 180 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(3, -1), 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(3.4, -1), 0.8, 0.8);
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(c + QPointF(-1, -3), c + QPointF(-1, 3));
    p.restore();
}

void DrawSweatDrop(QPainter& p, QPointF tip, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop(tip);
    drop.cubicTo(tip + QPointF(-2.5 * size, 3 * size), tip + QPointF(-1.8 * size, 5 * size), tip + QPointF(0, 5 * size));
    drop.cubicTo(tip + QPointF(1.8 * size, 5 * size), tip + QPointF(2.5 * size, 3 * size), tip);
    p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 0.7));
    p.setBrush(QColor(0x90, 0xd0, 0xff));
    p.drawPath(drop);
    p.restore();
}

void DrawSteamPuff(QPainter& p, QPointF c, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.7));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawEllipse(c, 2.2 * size, 1.8 * size);
    p.drawEllipse(c + QPointF(1.8 * size, -1.2 * size), 1.8 * size, 1.5 * size);
    p.drawEllipse(c + QPointF(-1.6 * size, -1.0 * size), 1.6 * size, 1.4 * size);
    p.restore();
}

void DrawDizzyStars(QPainter& p, QPointF c, double phase) {
    for (int i = 0; i < 3; ++i) {
        // Three stars 120° apart on a flattened ellipse, 11 across and 3.5 high in radius, so they
        // read as a ring around the head; a growing phase carries them round.
        const double a = phase + i * 2 * M_PI / 3;
        const QPointF at = c + QPointF(std::cos(a) * 11, std::sin(a) * 3.5);
        DrawSparkle(p, at, 2.8, QColor(0xff, 0xe0, 0x20));
    }
}

void DrawSparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 0.6));
    p.setBrush(colour);
    p.drawPath(StarShape(c, r, r * 0.38, 4, 0));
    p.restore();
}

void DrawBurst(QPainter& p, QPointF c, double outer, double inner, int points, const QColor& fill, double rotation) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(170), 1));
    p.setBrush(fill);
    p.drawPath(StarShape(c, outer, inner, points, rotation));
    p.restore();
}

void DrawShakeLines(QPainter& p, double x, double y, bool right) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1, Qt::SolidLine, Qt::RoundCap));
    // Each of the three strokes, 4 pixels apart, runs 3 pixels right (or left when d is −1) and
    // rises 1.
    const double d = right ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(x, y + i * 4), QPointF(x + d * 3, y + i * 4 - 1));
    }
    p.restore();
}

QImage StaticFigure(const QImage& figure, int seed, double amount, int bandY) {
    // Rows, shifts and grain are laid out in the figure's own pixels, so a figure drawn larger
    // breaks up the same way; its outline still comes from the larger picture's pixels.
    const int ratio = qMax(1, qRound(figure.devicePixelRatio()));
    // Starts transparent, so wherever the shifted source pixel is transparent the output stays
    // empty and static never spills outside the figure.
    QImage out(figure.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(figure.devicePixelRatio());
    out.fill(Qt::transparent);
    const QImage src = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < src.height(); ++y) {
        const int row = y / ratio;
        const bool noisy = Noise(0, row, seed) < amount;
        // Noise × 7 truncates to 0..6, minus 3 gives a shift of −3..3 figure pixels, then scaled
        // to image pixels.
        const int shift = noisy ? (int(Noise(1, row, seed + 7) * 7) - 3) * ratio : 0;
        // The band covers the five rows with |row − bandY| < 3.
        const bool inBand = std::abs(row - bandY) < 3;
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Clamped to the picture's edge, so a shifted row repeats its edge pixel instead of
            // reading outside the line.
            const int sx = qBound(0, x - shift, src.width() - 1);
            const QRgb pixel = in[sx];
            if (qAlpha(pixel) == 0) continue;
            if (!noisy) {
                line[x] = pixel;
                continue;
            }
            // Grain is 0..254 per figure pixel column; inside the band it is divided by three,
            // darker; the result is premultiplied because out is.
            int v = int(Noise(x / ratio, row, seed) * 255);
            if (inBand) v = v / 3;
            line[x] = qPremultiply(qRgba(v, v, v, qAlpha(pixel)));
        }
    }
    return out;
}

QImage DissolvedFigure(const QImage& figure, double gone) {
    const int ratio = qMax(1, qRound(figure.devicePixelRatio()));
    QImage out = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int row = y / ratio;
        for (int x = 0; x < out.width(); ++x) {
            // Pieces of 2 × 2 of the figure's pixels go together; the top goes a little
            // earlier than the feet.
            const double order = Noise(x / ratio / 2, row / 2, 99) * 0.8 + (55 - row) / 55.0 * 0.2;
            // For rows 0..55 order stays below 1, so gone 1 clears every pixel there; a cleared
            // pixel is 0, fully transparent in the premultiplied format.
            if (order < gone) line[x] = 0;
        }
    }
    return out;
}

void DrawShattered(QPainter& p, const QImage& figure, double cracks, double fall) {
    // A jittered grid of triangles covers the figure; every triangle is one shard.
    constexpr int cols = 4;
    constexpr int rows = 6;
    // The grid spans x 14..51 and y −1..55 (cells 9.25 wide, about 9.33 tall); only inner points
    // move, by up to 35% of a cell each way, so the outer edge stays a rectangle.
    const double left = 14;
    const double cellW = 37.0 / cols;
    const double cellH = 56.0 / rows;
    std::vector<QPointF> grid;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const bool edge = r == 0 || r == rows || c == 0 || c == cols;
            const double jx = edge ? 0 : (Noise(c, r, 3) - 0.5) * cellW * 0.7;
            const double jy = edge ? 0 : (Noise(c, r, 4) - 0.5) * cellH * 0.7;
            grid.emplace_back(left + c * cellW + jx, -1 + r * cellH + jy);
        }
    }
    // Index r × (cols + 1) + c: column 2 of row 1 is grid[7].
    const auto at = [&](int c, int r) { return grid[std::size_t(r * (cols + 1) + c)]; };
    std::vector<QPolygonF> shards;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Two triangles per cell, the diagonal alternating with the parity of r + c; 4 × 6
            // cells give 48 shards.
            if ((r + c) % 2 == 0) {
                shards.push_back(QPolygonF({at(c, r), at(c + 1, r), at(c + 1, r + 1)}));
                shards.push_back(QPolygonF({at(c, r), at(c + 1, r + 1), at(c, r + 1)}));
            } else {
                shards.push_back(QPolygonF({at(c, r), at(c + 1, r), at(c, r + 1)}));
                shards.push_back(QPolygonF({at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)}));
            }
        }
    }
    // Cracks are the shards' edges, a share of them at a time, kept to the figure's pixels.
    QImage cracked = figure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter c(&cracked);
        c.setRenderHint(QPainter::Antialiasing);
        c.setPen(QPen(QColor(0x30, 0x30, 0x38, 0xd0), 0.7));
        c.setBrush(Qt::NoBrush);
        // A shard's outline appears once share passes its own noise value, so raising cracks only
        // adds outlines; once fall starts every crack shows.
        const double share = fall > 0 ? 1.0 : cracks;
        for (std::size_t i = 0; i < shards.size(); ++i) {
            if (Noise(int(i), 6, 5) < share) c.drawPolygon(shards[i]);
        }
        // DestinationIn keeps the cracked picture only where the figure is opaque, so crack lines
        // over its transparent surroundings vanish.
        c.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        c.drawImage(0, 0, figure);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const QPolygonF& shard = shards[i];
        const QPointF centre = shard.boundingRect().center();
        // Lower shards let go first; each falls with its own spin and drift and lands on a
        // floor that rises a little as the pile grows.
        const double delay = (55 - centre.y()) / 55.0 * 0.3 + Noise(int(i), 1, 5) * 0.1;
        // A bottom shard's delay is 0..0.1, a top one's about 0.3..0.4; t maps fall from delay..1
        // onto 0..1: centre y 27.5 and noise 0.5 give delay 0.2, so fall 0.6 gives t 0.5.
        const double t = qBound(0.0, (fall - delay) / (1 - delay), 1.0);
        const double floorY = 51 - Noise(int(i), 2, 5) * 4 - (centre.y() < 30 ? 2 : 0);
        // The fall is quadratic in t but capped at the distance to the floor (51 less up to 4, and
        // 2 higher for shards centred above y 30); a shard already below its floor doesn't move.
        const double drop = qMin(t * t * 90, qMax(0.0, floorY - centre.y()));
        // A random drift of ±12 × t plus a spread away from x 32 of 0.3 of the offset, and a spin
        // of up to ±110° at t 1.
        const double drift = (Noise(int(i), 3, 5) - 0.5) * 24 * t + (centre.x() - 32) * 0.3 * t;
        const double spin = (Noise(int(i), 4, 5) - 0.5) * 220 * t;
        p.save();
        // Turns the shard about its own centre, then moves it by drift and drop; the clip below is
        // set in these coordinates, so the triangle turns with its piece of picture.
        p.translate(centre + QPointF(drift, drop));
        p.rotate(spin);
        p.translate(-centre);
        QPainterPath clip;
        clip.addPolygon(shard);
        clip.closeSubpath();
        p.setClipPath(clip, Qt::IntersectClip);
        // Every shard draws the whole cracked picture, clipped to its triangle and to any clip the
        // caller had set.
        p.drawImage(0, 0, cracked);
        p.restore();
    }
    p.restore();
}

}  // namespace resources
