#include "assets/ProgramIconPicture.h"

#include <QPainter>
#include <QPolygonF>

namespace assetgen {

namespace {

// The drawing is laid out on a grid of this many units a side, the size it was first drawn at.
constexpr double kDesignSide = 32.0;

}  // namespace

QImage DrawProgramIcon(int side) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kDesignSide, side / kDesignSide);
    painter.setPen(Qt::NoPen);
    // The sun fills the disc; the sea is its lower half; the ship sits on the horizon.
    const QRectF disc(2, 2, 28, 28);
    painter.setBrush(QColor(0xf0, 0x90, 0x30));
    painter.drawEllipse(disc);
    painter.setBrush(QColor(0x1a, 0x3a, 0x78));
    painter.drawChord(disc, 180 * 16, 180 * 16);
    painter.setBrush(QColor(0x50, 0x50, 0x58));
    painter.drawPolygon(QPolygonF({QPointF(8, 16), QPointF(24, 16), QPointF(21, 20), QPointF(11, 20)}));
    painter.drawRect(QRectF(14, 11, 4, 5));
    return icon;
}

}  // namespace assetgen
