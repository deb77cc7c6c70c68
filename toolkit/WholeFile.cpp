#include "toolkit/WholeFile.h"

#include "toolkit/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace toolkit {

namespace {
[[noreturn]] void Fail(const QString& path, const QSaveFile& file) {
    throw FileError(path, file.errorString() + QLatin1Char('.'));
}
}  // namespace

QByteArray ReadWholeFile(const QString& path, const QString& nameInErrors) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileError(nameInErrors, file.errorString() + QLatin1Char('.'));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw FileError(nameInErrors, file.errorString() + QLatin1Char('.'));
    return bytes;
}

void SaveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(path, file);
    // A write can stop part of the way (the disk has just filled); the next one then says why.
    // On failure the new file goes with the QSaveFile, and the old one was never touched.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw FileError(path, reason + QLatin1Char('.'));
        }
        done += written;
    }
    if (!file.commit()) Fail(path, file);
}

FileStamp FileStamp::Of(const QString& path) {
    const QFileInfo file(path);
    return {file.isFile(), file.size(), file.lastModified()};
}

}  // namespace toolkit
