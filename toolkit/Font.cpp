#include "toolkit/Font.h"

#include <QFontInfo>
#include <QHash>
#include <QLocale>

namespace toolkit {

namespace {
QString FaceFor(const QString& name) {
    static const QHash<QString, QString> faces{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(name, name);
}

// A name can be in any script, and fontconfig's own choice of a face for a character depends on
// the machine's locale and on which faces it happens to rank first. Naming the faces makes every
// machine with the fonts of scripts/setup draw a name with the same glyphs.
//
// Arabic, Devanagari and Thai come in their UI cuts, made to keep a line as tall as a Latin
// one: the book cuts take up to twice the height, and would make a short Arabic name shrink to
// fit the line over the battle. Qt asks each face in turn whether it can shape Devanagari and
// warns of each that cannot, so the Devanagari face comes straight after the design face.
// The emoji come last, so that no character a face of letters has is drawn as a picture: a
// prize is as often named with one as a guest is.
const QStringList kSansFaces{
    QStringLiteral("Noto Sans Devanagari UI"), QStringLiteral("Noto Sans"),
    QStringLiteral("Noto Sans Arabic UI"),     QStringLiteral("Noto Sans Hebrew"),
    QStringLiteral("Noto Sans Thai UI"),
};
const QString kEmojiFace = QStringLiteral("Noto Color Emoji");
// Serif text keeps serif letters where a serif face of the script exists; the sans faces stay
// behind them for the rest.
const QStringList kSerifFaces{
    QStringLiteral("Noto Serif Devanagari"), QStringLiteral("Noto Serif"),      QStringLiteral("Noto Naskh Arabic UI"),
    QStringLiteral("Noto Serif Hebrew"),     QStringLiteral("Noto Serif Thai"),
};

/**
 * The Chinese, Japanese and Korean faces of a family ("Noto Sans CJK"), the one of the room's
 * language first. Each of the three holds every Han character, kana and hangul, but draws many
 * Han characters in its own country's form: a Japanese room reads 直 and 骨 as Japan writes
 * them. Simplified Chinese comes first in every other language only because one has to.
 */
QStringList HanFaces(const QString& family) {
    QStringList regions{QStringLiteral("SC"), QStringLiteral("JP"), QStringLiteral("KR")};
    const QLocale::Language language = QLocale().language();
    if (language == QLocale::Japanese) regions.move(1, 0);
    if (language == QLocale::Korean) regions.move(2, 0);
    QStringList faces;
    for (const QString& region : regions) faces << family + QLatin1Char(' ') + region;
    return faces;
}
}  // namespace

QStringList FacesFor(const Font& font) {
    const QString face = FaceFor(font.name);
    QStringList faces{face};
    if (face == QLatin1String("Liberation Serif")) faces << kSerifFaces << HanFaces(QStringLiteral("Noto Serif CJK"));
    faces << kSansFaces << HanFaces(QStringLiteral("Noto Sans CJK")) << kEmojiFace;
    return faces;
}

QFont WithHanFaces(const QFont& base) {
    QFont font = base;
    // The face the desktop's font is drawn in, by its own name: a family list that began with an
    // alias such as "Sans Serif" would take its first real family, a Chinese one, for every letter,
    // and draw Latin quotation marks full width.
    font.setFamilies(QStringList{QFontInfo(base).family()} << HanFaces(QStringLiteral("Noto Sans CJK")));
    return font;
}

QFont ToQFont(const Font& font) {
    QFont result;
    result.setFamilies(FacesFor(font));
    result.setPixelSize(font.pixelSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

}  // namespace toolkit
