#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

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
 * faces (Arial as Liberation Sans, and so on) so that text fits where it was laid out; behind
 * that face come faces that cover every script a player's name may be written in.
 */
QFont ToQFont(const Font& font);

/**
 * The faces `font` is drawn with, in the order Qt looks for a character's glyph: the design
 * face first, so that Latin text keeps the metrics it was laid out with, then the Noto faces
 * of the other scripts (fonts-noto-core and fonts-noto-cjk) and the emoji (fonts-noto-color-emoji).
 */
QStringList FacesFor(const Font& font);

/**
 * `base` drawn in the face it resolves to, with the Chinese, Japanese and Korean faces behind it,
 * the one of the default locale's language first: for the menus and Qt's own boxes of a program
 * that speaks Chinese or Japanese, which are drawn in the application's font rather than a
 * control's.
 */
QFont WithHanFaces(const QFont& base);

}  // namespace toolkit
