#pragma once

// Comparisons between a picture and its larger variants, shared by the run-folder and the
// compiled-in picture tests. A variant is judged against its 1x picture, which the program has
// always shown, so a variant drawn from the wrong shapes, at the wrong place or just enlarged
// shows up as a difference from it.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace variant_checks {

/** The 1x picture as the program shows it: its key colour, if any, made see-through. */
inline QImage WithoutKey(const QImage& picture, bool keyed) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    if (!keyed) return out;
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
        }
    }
    return out;
}

/**
 * The mean difference per colour channel (0..255) between `oneX` and `variant` smoothly shrunk
 * to its size, over `area` of the 1x picture and only where the 1x picture shows something.
 * Both pictures come see-through already (WithoutKey). Where the shrunk variant is partly
 * see-through its colour is laid over `ground`, when the 1x picture's own edges were laid over
 * one, or else compared unblended; where it shows nothing at all the 1x pixel counts as wholly
 * different.
 */
inline double ScaledDownDifference(const QImage& oneX, const QImage& variant, const QRect& area,
                                   std::optional<QRgb> ground = std::nullopt) {
    QImage shrunk = variant.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shrunk.setDevicePixelRatio(1);
    shrunk = shrunk.scaled(oneX.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int counted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb want = oneX.pixel(x, y);
            if (qAlpha(want) == 0) continue;
            QRgb got = shrunk.pixel(x, y);
            ++counted;
            if (qAlpha(got) == 0) {
                sum += 255;
                continue;
            }
            if (ground) {
                const int a = qAlpha(got);
                const auto over = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
                got = qRgb(over(qRed(got), qRed(*ground)), over(qGreen(got), qGreen(*ground)),
                           over(qBlue(got), qBlue(*ground)));
            }
            sum += (std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                    std::abs(qBlue(want) - qBlue(got))) /
                   3.0;
        }
    }
    return counted == 0 ? 0.0 : sum / counted;
}

/**
 * The share of the variant's pixels over `area` of the 1x picture that differ clearly from the
 * 1x picture enlarged pixel for pixel: smoothed edges and finer detail that an enlargement of
 * the small picture cannot have.
 */
inline double ShareUnlikeEnlargement(const QImage& oneX, const QImage& variant, const QRect& area) {
    const QImage a = oneX.convertToFormat(QImage::Format_ARGB32);
    const QImage b = variant.convertToFormat(QImage::Format_ARGB32);
    const int scale = b.width() / a.width();
    const QRect region(area.topLeft() * scale, area.size() * scale);
    int unlike = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb enlarged = a.pixel(x / scale, y / scale);
            const QRgb drawn = b.pixel(x, y);
            const int difference = std::abs(qRed(enlarged) - qRed(drawn)) + std::abs(qGreen(enlarged) - qGreen(drawn)) +
                                   std::abs(qBlue(enlarged) - qBlue(drawn)) +
                                   std::abs(qAlpha(enlarged) - qAlpha(drawn));
            unlike += difference > 24;
        }
    }
    return double(unlike) / (double(region.width()) * region.height());
}

/** A colour with a good share of magenta in it: what a key colour leaves in a blended edge. */
inline bool LeansTowardsMagenta(QRgb colour) {
    return qRed(colour) - qGreen(colour) > 60 && qBlue(colour) - qGreen(colour) > 60;
}

}  // namespace variant_checks
