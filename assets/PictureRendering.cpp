#include "assets/PictureRendering.h"

#include <QPainter>

namespace assetgen {

namespace {

// A subject pixel that happens to match the key would vanish on screen; this is the nearest
// colour the keying leaves alone.
constexpr QRgb kNearKeyColour = 0xfffe00ff;

QImage Paint(const PictureSpec& spec, QImage::Format format, const QColor& ground) {
    QImage image(spec.size, format);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    spec.draw(painter, image.rect());
    painter.end();
    return image;
}

}  // namespace

QImage RenderPicture(const PictureSpec& spec) {
    if (spec.backdrop == Backdrop::Opaque) {
        return Paint(spec, QImage::Format_RGB32, Qt::black);
    }
    const QImage layer = Paint(spec, QImage::Format_ARGB32_Premultiplied, Qt::transparent)
                             .convertToFormat(QImage::Format_ARGB32);
    QImage flat(spec.size, QImage::Format_RGB32);
    for (int y = 0; y < layer.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = in[x];
            if (qAlpha(pixel) < 128) {
                out[x] = kKeyColour;
            } else {
                const QRgb solid = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
                out[x] = solid == kKeyColour ? kNearKeyColour : solid;
            }
        }
    }
    // The program takes the key from this one pixel, whatever the art put there.
    flat.setPixel(0, flat.height() - 1, kKeyColour);
    return flat;
}

}  // namespace assetgen
