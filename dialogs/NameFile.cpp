/*
 * Converts name files between bytes and the editor's text: UTF-8 in and out, a Latin-1 fallback
 * for undecodable files, LF in the editor and CR LF on disk, with whole-file reading and saving
 * left to toolkit.
 */
#include "dialogs/NameFile.h"

#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QStringDecoder>

namespace dialogs {

QString DecodeNameFile(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    // On any invalid sequence the whole body, not just the bad part, is reread as Latin-1.
    if (utf8.hasError()) text = QString::fromLatin1(body);
    // CR LF first, or the bare-CR step would leave two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QByteArray EncodeNameFile(const QString& text) {
    QString withLineEnds = text;
    withLineEnds.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return withLineEnds.toUtf8();
}

QString ReadNameFile(const QString& path) { return DecodeNameFile(toolkit::ReadWholeFile(path, path)); }

void WriteNameFile(const QString& path, const QString& text) { toolkit::SaveWholeFile(path, EncodeNameFile(text)); }

}  // namespace dialogs
