#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace resources {

/** A repeatable pseudo-random number in 0..1 for a grid cell and a seed; no state, so every
 *  frame can be drawn on its own and in any order. */
double Noise(int x, int y, int seed);

/** The sea up from `level` to the frame's bottom, its waves shifted by `phase`; a little
 *  see-through, so what sinks stays faintly visible. */
void DrawWater(QPainter& painter, double level, int phase);
void DrawBubble(QPainter& painter, QPointF centre, double radius);
/** A fish swimming to the right; `wag` swings its tail, -1..1. */
void DrawFish(QPainter& painter, QPointF centre, double wag);
void DrawSweatDrop(QPainter& painter, QPointF tip, double size = 1);
void DrawSteamPuff(QPainter& painter, QPointF centre, double size);
/** Three little stars circling a dazed head. */
void DrawDizzyStars(QPainter& painter, QPointF centre, double phase);
void DrawSparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour = QColor(0xff, 0xf0, 0x60));
void DrawBurst(QPainter& painter, QPointF centre, double outer, double inner, int points,
               const QColor& fill, double rotation = 0);
/** Short strokes beside a shaking figure. */
void DrawShakeLines(QPainter& painter, double x, double y, bool right);

/** `figure` with a share `amount` (0..1) of its rows turned to grey static, every static row
 *  shifted sideways; a dark rolling band at `bandY`. Only the figure's pixels are touched. Rows
 *  and grain count in the figure's own pixels, whatever its device pixel ratio. */
QImage StaticFigure(const QImage& figure, int seed, double amount, int bandY);

/** `figure` with a share `gone` (0..1) of its pixels removed in a scattered pattern, in pieces
 *  of the figure's own pixels whatever its device pixel ratio. */
QImage DissolvedFigure(const QImage& figure, double gone);

/** `figure` cut into shards: cracks drawn while `fall` is 0 (`cracks` 0..1 of them shown),
 *  then the pieces tumble down and settle on the floor as `fall` runs to 1. */
void DrawShattered(QPainter& painter, const QImage& figure, double cracks, double fall);

}  // namespace resources
