#include "app/Resources.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace app {

QIcon ProgramIcon() {
    // The generator draws the icon at each size the desktop asks for; the same files are
    // installed in the icon theme, so the window and the launcher show the same picture. The
    // window carries the sizes a task bar or a window switcher shows: on X11 each one given is
    // decoded and sent to the server before the window maps, and a launcher takes the larger
    // ones from the icon theme. Each file is named by its size and decoded only when drawn.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& file : sizes.entryList(QDir::Files)) {
        bool isSize = false;
        const int side = QFileInfo(file).completeBaseName().toInt(&isSize);
        if (isSize && side <= kLargestWindowIcon) icon.addFile(sizes.filePath(file), QSize(side, side));
    }
    return icon;
}

QCursor FireCursorResource(double scale) {
    // Monochrome cursors are a bitmap and a mask: mask 1 with bitmap 1 is black, mask 1 with
    // bitmap 0 is white, mask 0 lets the screen through. On a full screen the sights are drawn
    // as much larger as the show is, so the room can follow them.
    const int side = static_cast<int>(std::lround(32 * scale));
    const auto drawSights = [scale](QBitmap& bitmap, int penWidth) {
        bitmap.fill(Qt::color0);
        QPainter painter(&bitmap);
        painter.scale(scale, scale);
        painter.setPen(QPen(Qt::color1, penWidth));
        painter.drawEllipse(QRect(8, 8, 16, 16));
        painter.drawLine(16, 1, 16, 12);
        painter.drawLine(16, 20, 16, 30);
        painter.drawLine(1, 16, 12, 16);
        painter.drawLine(20, 16, 30, 16);
        painter.drawPoint(16, 16);
    };
    // A white halo under thin black strokes keeps the sights visible on dark sea and on sky.
    QBitmap shape(side, side);
    QBitmap mask(side, side);
    drawSights(shape, 1);
    drawSights(mask, 3);
    return QCursor(shape, mask, side / 2, side / 2);
}

QImage FireCursorPicture() {
    const QCursor cursor = FireCursorResource();
    const QImage shape = cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
    QImage picture(shape.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (mask.pixelIndex(x, y) == 0) continue;
            picture.setPixel(x, y, shape.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return picture;
}

}  // namespace app
