#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace resources {

/** The window background the characters stand on; every strip frame starts filled with it. */
inline constexpr QRgb kSilver = 0xffc0c0c0;

/** Filled into the uncovered pixels of keyed pictures; the program takes the bottom-left pixel's
 *  colour as see-through, so that pixel always keeps it. */
inline constexpr QRgb kKey = 0xffff00ff;

/** Every character strip frame is this size; frame k starts at column 65k. */
inline constexpr int kFrameWidth = 65;
inline constexpr int kFrameHeight = 55;

enum class Backdrop {
    Opaque,  ///< covers its whole area, on silver
    Keyed    ///< drawn without the colour of its bottom-left pixel
};

/** Paints frame `frame` into (0, 0)–frameSize; the backdrop is already there. The painter may be
 *  scaled to a larger picture: a drawer that makes pictures of its own to draw in (FigureImage)
 *  makes them at the painter's device pixel ratio. */
using FrameDrawer = std::function<void(QPainter& painter, int frame)>;

/** One picture of the program's own, a strip of `frames` frames laid side by side. */
struct ResourceSpec {
    QString path;  ///< resource path without the leading ":/", '/'-separated
    QSize frameSize;
    int frames = 1;
    Backdrop backdrop = Backdrop::Opaque;
    FrameDrawer draw;
};

/**
 * The whole strip, frames side by side, fully opaque (keyed pictures carry kKey instead of alpha).
 * At `scale` 2 or 3 the same drawing comes out that many times larger in each direction, every
 * frame drawn from its shapes at that size, for screens that show the program enlarged; the
 * frames keep their count and order, and keyed pictures keep the key and its bottom-left pixel.
 */
QImage RenderResource(const ResourceSpec& spec, int scale = 1);

}  // namespace resources
