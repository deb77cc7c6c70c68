#include "toolkit/Font.h"

#include <QHash>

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
}  // namespace

QFont ToQFont(const Font& font) {
    QFont result(FaceFor(font.name));
    result.setPixelSize(font.pixelSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

}  // namespace toolkit
