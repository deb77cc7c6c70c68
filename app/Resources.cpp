#include "app/Resources.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace app {

QIcon ProgramIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A sunset over the sea with a small ship: the show in a stamp.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0x90, 0x30));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setBrush(QColor(0x1a, 0x3a, 0x78));
    painter.drawChord(QRectF(2, 2, 28, 28), 180 * 16, 180 * 16);
    painter.setBrush(QColor(0x50, 0x50, 0x58));
    painter.drawPolygon(QPolygonF({QPointF(8, 16), QPointF(24, 16), QPointF(21, 20), QPointF(11, 20)}));
    painter.drawRect(QRectF(14, 11, 4, 5));
    return QIcon(pixmap);
}

QCursor FireCursorResource() {
    // Monochrome cursors are a bitmap and a mask: mask 1 with bitmap 1 is black, mask 1 with
    // bitmap 0 is white, mask 0 lets the screen through.
    QBitmap shape(32, 32);
    QBitmap mask(32, 32);
    shape.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter maskPainter(&mask);
    QPainter shapePainter(&shape);

    // A white halo under black strokes keeps the cross hairs visible on dark sea and on sky.
    maskPainter.setPen(QPen(Qt::color1, 3));
    maskPainter.drawEllipse(QRect(8, 8, 16, 16));
    maskPainter.drawLine(16, 1, 16, 12);
    maskPainter.drawLine(16, 20, 16, 30);
    maskPainter.drawLine(1, 16, 12, 16);
    maskPainter.drawLine(20, 16, 30, 16);
    shapePainter.setPen(QPen(Qt::color1, 1));
    shapePainter.drawEllipse(QRect(8, 8, 16, 16));
    shapePainter.drawLine(16, 1, 16, 12);
    shapePainter.drawLine(16, 20, 16, 30);
    shapePainter.drawLine(1, 16, 12, 16);
    shapePainter.drawLine(20, 16, 30, 16);
    maskPainter.drawPoint(16, 16);
    shapePainter.drawPoint(16, 16);
    maskPainter.end();
    shapePainter.end();
    return QCursor(shape, mask, 16, 16);
}

}  // namespace app
