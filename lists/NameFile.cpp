#include "lists/NameFile.h"

#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QByteArrayView>
#include <QStringConverter>
#include <QStringDecoder>

#include <optional>

namespace lists {

namespace {

/**
 * The UTF-16 and UTF-32 decoders let a lone surrogate (or, from UTF-32, a number past U+10FFFF)
 * through as half a character, which the editor cannot show and a save cannot write back.
 */
QString WithBrokenCharactersReplaced(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return text;
}

QString FromWindows1252(QByteArrayView bytes) {
    // ICU reads the five bytes Windows-1252 leaves undefined as the control characters of the
    // same number, so every byte stays a character.
    QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    // A Qt built without ICU knows no code pages; Latin-1 then still keeps every letter.
    if (!windows1252.isValid()) return QString::fromLatin1(bytes);
    return windows1252.decode(bytes);
}

}  // namespace

QString DecodeTextFile(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        // Without ConvertInitialBom the decoder drops the mark itself.
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        return WithBrokenCharactersReplaced(decoder.decode(bytes));
    }
    const QByteArrayView body = marked ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    // Decided on the whole file at once: a decoder fed the file would keep a cut-off last
    // character as pending input and report nothing wrong, losing the file's last letter.
    if (!body.isValidUtf8()) return FromWindows1252(body);
    // The one mark is already gone; a second one is the text's own zero-width no-break space.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(body);
}

QString DecodeNameFile(const QByteArray& bytes) {
    QString text = DecodeTextFile(bytes);
    // One pass in place: a list of a hundred thousand names is opened while the operator waits.
    const qsizetype firstReturn = text.indexOf(QLatin1Char('\r'));
    if (firstReturn < 0) return text;
    QChar* const chars = text.data();
    const qsizetype size = text.size();
    qsizetype kept = firstReturn;
    for (qsizetype i = firstReturn; i < size; ++i) {
        if (chars[i] != QLatin1Char('\r')) {
            chars[kept++] = chars[i];
            continue;
        }
        chars[kept++] = QLatin1Char('\n');
        if (i + 1 < size && chars[i + 1] == QLatin1Char('\n')) ++i;
    }
    text.truncate(kept);
    return text;
}

QByteArray EncodeNameFile(const QString& text) {
    QString withLineEnds = text;
    withLineEnds.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return withLineEnds.toUtf8();
}

QString ReadNameFile(const QString& path) { return DecodeNameFile(toolkit::ReadWholeFile(path, path)); }

void WriteNameFile(const QString& path, const QString& text) { toolkit::SaveWholeFile(path, EncodeNameFile(text)); }

}  // namespace lists
