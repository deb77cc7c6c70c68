#include "assets/PictureRendering.h"

#include <QPainter>

namespace assetgen {

namespace {

// A subject pixel that happens to match the key would vanish on screen; this is the nearest
// colour the keying leaves alone.
constexpr QRgb kNearKeyColour = 0xfffe00ff;

/**
 * Paints `spec` at `scale` times its size. The image's device pixel ratio makes the painter
 * scale every shape, pen and gradient, so the drawers keep working in the picture's own pixels
 * and a larger picture is the same drawing, finer, not the small one enlarged.
 */
QImage Paint(const PictureSpec& spec, int scale, QImage::Format format, const QColor& ground) {
    QImage image(spec.size * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    spec.draw(painter, QRect(QPoint(0, 0), spec.size));
    painter.end();
    // Callers count pixels, and a PNG carries no ratio; the file name says it instead.
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

QImage RenderPicture(const PictureSpec& spec) {
    if (spec.backdrop == Backdrop::Opaque) {
        return Paint(spec, 1, QImage::Format_RGB32, Qt::black);
    }
    const QImage layer =
        Paint(spec, 1, QImage::Format_ARGB32_Premultiplied, Qt::transparent).convertToFormat(QImage::Format_ARGB32);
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

QImage RenderPictureVariant(const PictureSpec& spec, int scale) {
    if (spec.backdrop == Backdrop::Opaque) {
        return Paint(spec, scale, QImage::Format_RGB32, Qt::black);
    }
    QImage layer =
        Paint(spec, scale, QImage::Format_ARGB32_Premultiplied, Qt::transparent).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = line[x];
            const bool clear = qAlpha(pixel) == 0 || (x < scale && y >= layer.height() - scale);
            if (clear) {
                line[x] = 0;
            } else if ((pixel | 0xff000000u) == kKeyColour) {
                line[x] = (kNearKeyColour & 0x00ffffffu) | (pixel & 0xff000000u);
            }
        }
    }
    return layer;
}

}  // namespace assetgen
