#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace assetgen {

/** Centres `text` in `box` in a bold sans face `pixelSize` pixels high. */
void DrawLabel(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
               int pixelSize);

/** A star-like outline of `points` spikes, the first pointing up (turned by `rotationDegrees`). */
QPainterPath BurstPath(QPointF centre, double outerRadius, double innerRadius, int points,
                       double rotationDegrees = 0.0);

/** A five-pointed star with one point straight up, the inner radius at the classic 0.382 ratio. */
QPainterPath StarPath(QPointF centre, double outerRadius, double rotationDegrees = 0.0);

}  // namespace assetgen
