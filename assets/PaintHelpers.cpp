#include "assets/PaintHelpers.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace assetgen {

void DrawLabel(QPainter& painter, const QRect& box, const QString& text, const QColor& colour,
               int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Hinting varies with the desktop's settings; fixing it keeps the pictures byte-identical
    // from one build to the next on the same machine.
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QPainterPath BurstPath(QPointF centre, double outerRadius, double innerRadius, int points,
                       double rotationDegrees) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        const double angle = (rotationDegrees - 90.0 + 180.0 * i / points) * std::numbers::pi / 180.0;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath StarPath(QPointF centre, double outerRadius, double rotationDegrees) {
    // The inner radius of a regular five-pointed star.
    return BurstPath(centre, outerRadius, outerRadius * 0.381966, 5, rotationDegrees);
}

}  // namespace assetgen
