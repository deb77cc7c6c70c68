#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace assetgen {

/**
 * How the program lays a picture over the battle area: opaque pictures cover their whole
 * rectangle; keyed ones are drawn without the colour of their bottom-left pixel.
 */
enum class Backdrop { Opaque, Keyed };

/** The colour left in every uncovered pixel of a keyed picture, the bottom-left one included. */
inline constexpr QRgb kKeyColour = 0xffff00ff;

/** Paints one picture into `area`; keyed pictures paint only their subject, on transparency. */
using PictureDrawer = std::function<void(QPainter& painter, const QRect& area)>;

struct PictureSpec {
    QString path;  ///< relative to the run folder, '/'-separated
    QSize size;
    Backdrop backdrop = Backdrop::Keyed;
    PictureDrawer draw;
};

}  // namespace assetgen
