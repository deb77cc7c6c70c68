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

QPainterPath StarPath(QPointF centre, double outerRadius, double rotationDegrees) {
    const double innerRadius = outerRadius * 0.381966;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : innerRadius;
        const double angle =
            (rotationDegrees - 90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace assetgen
