#include "assets/resources/ResourceCatalogue.h"

#include "assets/resources/CharacterStrips.h"
#include "assets/resources/DialogPictures.h"

#include <QPainter>

namespace resources {

namespace {

/** Keyed pictures are drawn on transparency first; every pixel the drawing covers at least half
 *  is laid on silver (the dialog's face, so smoothed edges match it), the rest gets the key. */
QImage KeyOut(const QImage& drawn) {
    QImage out(drawn.size(), QImage::Format_RGB32);
    const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            const int a = qAlpha(c);
            if (a < 128) {
                line[x] = kKey;
                continue;
            }
            const auto over = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            line[x] = qRgb(over(qRed(c), qRed(kSilver)), over(qGreen(c), qGreen(kSilver)),
                           over(qBlue(c), qBlue(kSilver)));
        }
    }
    // However a drawing spreads, the see-through colour is read from the bottom-left pixel.
    out.setPixel(0, out.height() - 1, kKey);
    return out;
}

}  // namespace

QImage RenderResource(const ResourceSpec& spec, int scale) {
    const int w = spec.frameSize.width() * scale;
    const int h = spec.frameSize.height() * scale;
    QImage strip(w * spec.frames, h, QImage::Format_RGB32);
    QPainter stripPainter(&strip);
    for (int k = 0; k < spec.frames; ++k) {
        // Each frame is drawn on its own canvas, so nothing a frame draws spills into the next.
        // The canvas's pixel ratio scales the drawer's painter, so a larger frame is the same
        // drawing made finer rather than the small one enlarged.
        QImage frame(w, h, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(scale);
        frame.fill(spec.backdrop == Backdrop::Opaque ? QColor::fromRgb(kSilver) : QColor(Qt::transparent));
        {
            QPainter painter(&frame);
            spec.draw(painter, k);
        }
        frame.setDevicePixelRatio(1);
        if (spec.backdrop == Backdrop::Keyed) frame = KeyOut(frame);
        stripPainter.drawImage(k * w, 0, frame);
    }
    stripPainter.end();
    return strip;
}

std::vector<ResourceSpec> BuildResourceCatalogue() {
    std::vector<ResourceSpec> all = MainWindowStrips();
    for (auto* part : {&ProfileStrips, &WinnerPictures, &DialogPictures}) {
        std::vector<ResourceSpec> more = (*part)();
        all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return all;
}

}  // namespace resources
