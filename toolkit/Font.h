#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace toolkit {

/** A control's font as the program names it: family, size in pixels, style and colour. */
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

/**
 * The Qt font for `font`. The program's Windows family names render with metric-compatible
 * faces (Arial as Liberation Sans, and so on) so that text fits where it was laid out.
 */
QFont ToQFont(const Font& font);

}  // namespace toolkit
